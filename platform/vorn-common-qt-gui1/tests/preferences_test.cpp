// Alert sounds and the style manager.
#include "qtest_group.h"

#include <vorn_common_qt_gui/alertSoundSettings.h>
#include <vorn_common_qt_gui/guiSettings.h>
#include <vorn_common_qt_gui/qualityConfigWidgets.h>
#include <vorn_common_qt_gui/qualityWidgets.h>
#include <vorn-common-qt/deviceInfo.h>
#include <vorn-common-qt/qualitySettings.h>
#include <vorn_common_qt_gui/scatterPlotWidget.h>
#include <vorn_common_qt_gui/styleManager.h>

#include <QSignalSpy>

#include <QDir>
#include <QLabel>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QMap>
#include <QtEndian>

namespace preferences_cases {

using namespace vorn_common_qt_gui;

namespace {

// A short silent 8 kHz mono WAV file.
bool writeWav(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // At 8000 samples a second, 800 samples last 0.1 s; with two bytes each they take 1600 bytes.
    const quint32 samples = 800;
    QByteArray d;
    // Appends the number's bytes as they lie in memory. Header fields have fixed widths, so
    // picking u32 where the format wants u16 would shift everything after it.
    auto u32 = [&d](quint32 v) { d.append(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&d](quint16 v) { d.append(reinterpret_cast<const char *>(&v), 2); };
    d.append("RIFF");
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header and the samples, so 36 + 1600 = 1636.
    u32(36 + samples * 2);
    d.append("WAVEfmt ");
    // Format chunk: its length 16, PCM, one channel, the sample rate, bytes per second (8000 * 2),
    // bytes per sample frame, bits per sample. The last four must agree with each other and with
    // the data length.
    u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
    d.append("data");
    u32(samples * 2);
    d.append(QByteArray(samples * 2, '\0'));
    // A failed or short write gives false. QFile's destructor flushes and closes the file on
    // return, so the caller can play it at once.
    return f.write(d) == d.size();
}

} // namespace

// Qt Test runs the private slots in the order declared, in one process. The style manager and GUI
// settings are shared instances, so sheets, tags and units set by one slot are still there for the
// next; a slot that changes the unit puts the defaults back at its end.
class preferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void alertSoundValue();
    void alertSoundSilentWhenItCannotPlay();
    void styleSheetsByTags();
    void displayPreferences();
    void plotsFollowTheDistanceUnit();
    void qualityGrades_data();
    void qualityGrades();
    void qualityLightsAndPanels();
    void aNewValueRepaintsTheLightAlone();
    void qualityEditorsRoundTrip();
};

void preferencesTest::alertSoundValue()
{
    alertSoundSettings_t sound(true, QString(), 1);
    QVERIFY(sound.enabled());
    QCOMPARE(sound.interval(), 1);
    sound.setSoundFile("/x/general_alarm.wav");
    sound.setInterval(5);
    sound.setEnabled(false);
    alertSoundSettings_t copy = sound;
    QCOMPARE(copy, sound);
    QCOMPARE(copy.soundFile(), QString("/x/general_alarm.wav"));
    QCOMPARE(copy.interval(), 5);
    QVERIFY(!copy.enabled());
    // A negative interval is stored as 0. That also makes the copy differ from the original, which
    // still holds 5, and so shows that the two share no state.
    copy.setInterval(-3);
    QCOMPARE(copy.interval(), 0);
    QVERIFY(copy != sound);
}

void preferencesTest::alertSoundSilentWhenItCannotPlay()
{
    // Removed with the WAV file when the test returns, so playback must be asked for while it is
    // in scope.
    QTemporaryDir dir;
    const QString wav = dir.filePath("general_alarm.wav");
    QVERIFY(writeWav(wav));
    QVERIFY(!alertSoundSettings_t(false, wav, 1).playSound());            // disabled
    QVERIFY(!alertSoundSettings_t(true, QString(), 1).playSound());       // no file set
    // A path is set here but no such file was written, a different case from the empty path above.
    QVERIFY(!alertSoundSettings_t(true, dir.filePath("gone.wav"), 1).playSound());
    // With a file it plays exactly when there is somewhere to play it.
    QCOMPARE(alertSoundSettings_t(true, wav, 1).playSound(),
             !QMediaDevices::audioOutputs().isEmpty());
}

void preferencesTest::styleSheetsByTags()
{
    styleManager_t *sm = styleManager_t::get();
    QCOMPARE(styleManager_t::get(), sm);
    // Sheets are keyed by a whole set of tags. A widget gets the sheet registered for the global
    // tags joined with its own: the plain label looks up {day}, the bad one {day, bad}. Sheets of
    // smaller sets are not merged in, so the red sheet comes without the black text rule.
    sm->setSheet({"day"}, "QLabel { color: black; }");
    sm->setSheet({"day", widgetQuality_t::badString}, "QLabel { background: red; }");
    sm->setSheet({"night", widgetQuality_t::badString}, "QLabel { background: maroon; }");
    sm->setGlobalTags({"day"});

    QLabel plain, bad;
    sm->setWidgetTags(&plain, {});
    sm->setWidgetTags(&bad, {widgetQuality_t::badString});
    QCOMPARE(plain.styleSheet(), QString("QLabel { color: black; }"));
    QCOMPARE(bad.styleSheet(), QString("QLabel { background: red; }"));

    // A mode switch re-styles the registered widgets.
    styleTags_t tags = sm->globalTags();
    // The swap is made on a copy and set in one call, so no widget is styled for a set with
    // neither mode or with both.
    tags.remove("day");
    tags.insert("night");
    sm->setGlobalTags(tags);
    QCOMPARE(bad.styleSheet(), QString("QLabel { background: maroon; }"));
    // Nothing is registered for {night} alone, so the label's day sheet must be cleared rather
    // than left standing.
    QCOMPARE(plain.styleSheet(), QString());
    // A sheet registered again under the same tags replaces the old one.
    sm->setSheet({"night", widgetQuality_t::badString}, "QLabel { background: purple; }");
    // No tags were set since the new sheet came in: setSheet itself must restyle the widgets
    // already registered.
    QCOMPARE(bad.styleSheet(), QString("QLabel { background: purple; }"));
    {
        // Registered and then destroyed at the end of the block, so the next change of global tags
        // would reach a dead widget if the manager still held it.
        QLabel temporary;
        sm->setWidgetTags(&temporary, {widgetQuality_t::goodString});
    }
    sm->setGlobalTags({"day"}); // the destroyed label is gone from the list
    QCOMPARE(widgetQuality_t::warnString, QString("warn"));
}

void preferencesTest::displayPreferences()
{
    guiSettings_t *gs = guiSettings_t::get();
    QCOMPARE(guiSettings_t::get(), gs);
    // The spies are connected before the first setter, as they count only what is emitted after
    // that.
    QSignalSpy unit(gs, &guiSettings_t::distanceUnitChanged);
    QSignalSpy offset(gs, &guiSettings_t::utcOffsetChanged);
    QSignalSpy sound(gs, &guiSettings_t::generalAlertSoundSettingsChanged);
    gs->setDistanceUnit(vorn_common_qt::distanceUsSurveyFeet);
    gs->setDistanceUnit(vorn_common_qt::distanceUsSurveyFeet); // same value: signal all the same
    QCOMPARE(unit.count(), 2);
    QCOMPARE(unit.last().first().value<vorn_common_qt::distanceUnit_t>(),
             vorn_common_qt::distanceUsSurveyFeet);
    // The offset is in seconds: -18000 for five hours and -1800 for the half hour give -19800.
    gs->setUtcOffset(-5 * 3600 - 30 * 60);
    QCOMPARE(gs->utcOffset(), -19800);
    QCOMPARE(offset.count(), 1);
    gs->setGeneralAlertSoundSettings(alertSoundSettings_t(true, "/s/general_alarm.wav", 5));
    QCOMPARE(sound.count(), 1);
    QCOMPARE(gs->generalAlertSoundSettings().interval(), 5);
    gs->setDisplayMode(displayModeNight);
    QCOMPARE(gs->displayModeTag(), guiSettings_t::nightModeTag);
    gs->setDisplayMode(displayMode_t(7)); // not a mode: stays night
    QCOMPARE(gs->displayMode(), displayModeNight);
    gs->setGridColor(QColor());           // invalid: kept
    QVERIFY(gs->gridColor().isValid());

    // The reset goes through the same signals as the setters: the unit count rises from 2 to 3 and
    // the sound count from 1 to 2. It also leaves metres set for the plot test that follows.
    gs->useDefaults();
    QCOMPARE(gs->distanceUnit(), vorn_common_qt::distanceMeters);
    QCOMPARE(gs->utcOffset(), 0);
    QCOMPARE(gs->displayMode(), displayModeDay);
    QCOMPARE(gs->displayModeTag(), QString("day"));
    QVERIFY(gs->generalAlertSoundSettings().enabled());
    QVERIFY(!gs->qualityAlertSoundSettings().enabled());
    QCOMPARE(unit.count(), 3);
    QCOMPARE(sound.count(), 2);
}

void preferencesTest::plotsFollowTheDistanceUnit()
{
    guiSettings_t *gs = guiSettings_t::get();
    scatterPlotWidget_t plot;
    plot.setRange(10.0);
    QCOMPARE(plot.distanceLabel(2.5), vorn_common_qt::distanceString(2.5, vorn_common_qt::distanceMeters, 1));
    // A range of 10 m is cut into steps of 2.5 m; the outer edge itself is not in the list.
    QCOMPARE(plot.ringMetres(), (QList<double>{2.5, 5.0, 7.5}));
    gs->setDistanceUnit(vorn_common_qt::distanceUsSurveyFeet);
    // 10 m is about 32.8 US survey feet: rings at round numbers of feet.
    const QList<double> rings = plot.ringMetres();
    QCOMPARE(rings.size(), 3);
    // Rings are kept in metres, so the first, about 3.05 m, is converted back to feet; the
    // tolerance allows for rounding in the two conversions.
    QVERIFY(qAbs(vorn_common_qt::convertDistance(rings.first(), vorn_common_qt::distanceUsSurveyFeet)
                 - 10.0) < 1e-9);
    // The settings outlive this test, and later ones would otherwise start in feet.
    gs->useDefaults();
}

void preferencesTest::qualityGrades_data()
{
    // Default thresholds: PDOP good below 3, bad above 6; satellites good
    // above 6, bad below 4.
    QTest::addColumn<bool>("dop");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("grade");
    QTest::newRow("pdop 1.2") << true << 1.2 << int(qualityGood);
    // A value on a threshold belongs to the warning band: 3 is not below 3, and 6 is not above 6.
    QTest::newRow("pdop 3") << true << 3.0 << int(qualityWarning);
    QTest::newRow("pdop 6") << true << 6.0 << int(qualityWarning);
    QTest::newRow("pdop 6.1") << true << 6.1 << int(qualityBad);
    QTest::newRow("sats 12") << false << 12.0 << int(qualityGood);
    QTest::newRow("sats 5") << false << 5.0 << int(qualityWarning);
    QTest::newRow("sats 3") << false << 3.0 << int(qualityBad);
}

void preferencesTest::qualityGrades()
{
    QFETCH(bool, dop);
    QFETCH(double, value);
    QFETCH(int, grade);
    const vorn_common_qt::qualitySettings_t q;
    // Both calls take the good limit first and the bad one second. For DOP the good limit is the
    // lower number, for satellites the higher, hence the swapped Less and Greater.
    QCOMPARE(dop ? qualityGrades_t::dop(value, q.pdopLess, q.pdopGreater)
                 : qualityGrades_t::atLeast(value, q.satUsedGreater, q.satUsedLess),
             grade);
    QCOMPARE(qualityGrades_t::dop(value, 0.0f, 0.0f), int(qualityNone)); // no thresholds
}

void preferencesTest::qualityLightsAndPanels()
{
    QCOMPARE(qualityColor(qualityGood), QColor(0x2e, 0x9e, 0x4f));
    QVERIFY(qualityColor(qualityBad) != qualityColor(qualityGood));
    // A level outside the known ones gets the colour of no quality.
    QCOMPARE(qualityColor(42), qualityColor(qualityNone));

    // A light carries its level as a style tag.
    styleManager_t::get()->setGlobalTags({guiSettings_t::dayModeTag});
    styleManager_t::get()->setSheet({guiSettings_t::dayModeTag, widgetQuality_t::goodString},
                                    "qualityLight { color: green; }");
    qualityLight_t light("SBAS");
    // Asked of the manager rather than written out, because sheets registered by earlier tests are
    // still in force.
    const QString untagged = styleManager_t::get()->sheetFor({});
    QCOMPARE(light.quality(), int(qualityNone));
    QCOMPARE(light.styleSheet(), untagged);
    light.setQuality(3);
    QCOMPARE(light.styleSheet(), QString("qualityLight { color: green; }"));
    // Going back to level 0 must take the tag off again, or the light would stay green.
    light.setQuality(0);
    QCOMPARE(light.styleSheet(), untagged);
    light.setQuality(9); // not a level: none
    QCOMPARE(light.quality(), int(qualityNone));

    qualityPanel_t panel;
    QCOMPARE(panel.lights().size(), 5);
    // The satellite count is the solution's, and says so (a sky plot beside
    // it may list fewer).
    QCOMPARE(panel.lights().first()->label(), QString("Sats in solution"));
    QVERIFY(panel.lights().first()->toolTip().contains("solution"));
    panel.refresh(1000.0); // no device: every light off and "--"
    for (qualityLight_t *l : panel.lights()) {
        QCOMPARE(l->quality(), int(qualityNone));
        QVERIFY(l->valueText().isEmpty());
    }
    qcQualityPanel_t qc;
    // A null device is accepted, and clearing afterwards leaves the lights at no quality.
    qc.update(1000.0, nullptr);
    qc.clear();
    QCOMPARE(qc.panel()->lights().first()->quality(), int(qualityNone));
}

// A device window's lights change every second, often under other windows:
// each change repaints the light, never the panel (and the dock and window)
// behind it.
void preferencesTest::aNewValueRepaintsTheLightAlone()
{
    // Counts paint events for each watched object. Returning false lets each event go on to its
    // widget, so watching changes nothing.
    struct paintCounter_t : QObject {
        QMap<QObject *, int> paints;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints[o];
            return false;
        }
    } counter;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new qualityPanel_t(&window);
    layout->addWidget(panel);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 5000));
    // Lets the paints of the first showing finish before the filters go in, so that they are not
    // counted.
    QTest::qWait(50);
    qualityLight_t *light = panel->lights().at(1);
    window.installEventFilter(&counter);
    panel->installEventFilter(&counter);
    light->installEventFilter(&counter);

    light->setValueText(QStringLiteral("1.4"));
    // Qt delivers the paint later, from the event loop, and merges updates still waiting. Without
    // this wait the next change could share one paint with this one, and the count might never
    // pass 1.
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints.value(light) > 0, 5000);
    light->setValueText(QStringLiteral("1.5"));
    light->setQuality(qualityWarning);
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints.value(light) > 1, 5000);
    // A missing key reads as 0. Qt paints the parent behind a child that is not opaque, so a light
    // that stopped covering its whole area would show up here.
    QCOMPARE(counter.paints.value(panel), 0);
    QCOMPARE(counter.paints.value(&window), 0);
    const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    // Grabbing renders the window and its children, which sends them paint events too, so it has
    // to come after the counts are checked.
    QVERIFY(window.grab().save(dir + QStringLiteral("/quality_panel.png")));
}

void preferencesTest::qualityEditorsRoundTrip()
{
    multiQualityConfigWidget_t editor;
    auto *general = new generalQualityConfigWidget_t;
    editor.addConfigWidget(general, "GNSS");
    editor.addConfigWidget(new attitudeQualityConfigWidget_t, "Attitude");
    // A null widget is ignored and gets no entry, which leaves two.
    editor.addConfigWidget(nullptr, "none");
    QCOMPARE(editor.configWidgets().size(), 2);
    QCOMPARE(editor.configWidgets().first().first, QString("GNSS"));
    general->setCorrectionModes(&vorn_common_qt::deviceInfoSim_t::instance());
    QVERIFY(!general->correctionModes().isEmpty());

    vorn_common_qt::qualitySettings_t in;
    // These values differ from the defaults (2.5 against 3, 9 against 6), so an editor that
    // dropped them would be caught.
    in.pdopLess = 2.5f;
    in.hdopGreater = 7.0f;
    in.satUsedGreater = 9;
    in.ageGreater = 45;
    in.typeCorrYellow = 1;
    in.typeCorrRed = 0;
    editor.setQualitySettings(&in);
    vorn_common_qt::qualitySettings_t out;
    // A value no one set in the editor: it must be overwritten when the settings are read back.
    out.pdopLess = 99.0f;
    editor.getQualitySettings(&out);
    QCOMPARE(out.pdopLess, 2.5f);
    QCOMPARE(out.hdopGreater, 7.0f);
    QCOMPARE(out.satUsedGreater, 9u);
    QCOMPARE(out.ageGreater, 45u);
    QCOMPARE(out.snrLess, in.snrLess);
    QCOMPARE(out.typeCorrYellow, 1u);
    editor.setQualitySettings(nullptr); // nothing to show: no change
    editor.getQualitySettings(nullptr);

    qcSettingsWidget_t qc;
    vorn_common_qt::qcSettings_t limits;
    // The two limits differ, so fields swapped on the way in or out would fail the comparison.
    limits.horizontalLimit = 0.25;
    limits.verticalLimit = 0.5;
    qc.setQcSettings(&limits);
    vorn_common_qt::qcSettings_t back;
    qc.getQcSettings(&back);
    QCOMPARE(back.horizontalLimit, 0.25);
    QCOMPARE(back.verticalLimit, 0.5);
}

} // namespace preferences_cases

using preferences_cases::preferencesTest;

// Takes the bare class name, hence the using-declaration above. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
SUITE_QTEST_CLASS(preferencesTest)
#include "preferences_test.moc"
