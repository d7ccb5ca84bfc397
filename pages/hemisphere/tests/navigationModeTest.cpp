// The navigation modes page through the real Hemisphere proxy: first fill
// (the constellation rows inverted), later reports only in the label,
// Reset, what Apply sends and in which order (only what the receiver has
// reported), the query order, altitude aiding with its parameter pages and
// the dynamic mode with the Vector flag.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiNavigationMode.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <iterator>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace navigation_mode_cases {

namespace {

// One switch row: how the receiver reports it, the row's widgets, and
// whether "Yes" means the receiver's item is false.
struct row_t {
    unsigned id;
    void (*report)(proxyFixture_t&, bool);
    const char* label;
    const char* combo;
    bool inverted;
};

const row_t rows[] = {
    {72, reportFlag<hemisphereSbasRangingModeMsg_t>, "sbasRangingLabel", "sbasRangingCombo", false},
    {74, reportFlag<hemisphereSureTrackModeMsg_t>, "sureTrackLabel", "sureTrackCombo", false},
    {64, reportFlag<hemisphereForestModeMsg_t>, "forestLabel", "forestCombo", false},
    {75, reportFlag<hemisphereTunnelModeMsg_t>, "tunnelLabel", "tunnelCombo", false},
    {76, reportFlag<hemisphereUncorrectedSatsModeMsg_t>, "mixedLabel", "mixedCombo", false},
    {67, reportFlag<hemisphereGpsOffModeMsg_t>, "gpsLabel", "gpsCombo", true},
    {69, reportFlag<hemisphereL1OnlyModeMsg_t>, "l1OnlyLabel", "l1OnlyCombo", false},
    {65, reportFlag<hemisphereGlonassOffModeMsg_t>, "glonassLabel", "glonassCombo", true},
    {66, reportFlag<hemisphereGlonassRtcm3ModeMsg_t>, "glonassRtcm3Label", "glonassRtcm3Combo", false},
    {61, reportFlag<hemisphereBeidouOffModeMsg_t>, "beidouLabel", "beidouCombo", true},
    {100, reportFlag<hemisphereSignalGalileoMsg_t>, "galileoLabel", "galileoCombo", false},
};

void reportAltitudeAiding(proxyFixture_t& f, unsigned mode, double pdop, unsigned satCount, double height)
{
    hemisphereAltitudeAidingConfigMsg_t m;
    m.config.mode = hemisphereAltitudeAidingMode_t(mode);
    m.config.pdop = pdop;
    m.config.satCount = std::uint8_t(satCount);
    m.config.fixedHeight = height;
    f.inject(m);
}

void reportDynamicMode(proxyFixture_t& f, unsigned mode)
{
    hemisphereDynamicModeConfigMsg_t m;
    m.config.mode = hemisphereDynamicMode_t(mode);
    m.config.isVectorDevice = false;
    f.inject(m);
}

QComboBox* combo(QWidget& page, const char* name)
{
    return page.findChild<QComboBox*>(name);
}

} // namespace

class navigationModeTest : public QObject {
    Q_OBJECT
private slots:
    // Before any report: no data, every row disabled at "No", the altitude
    // aiding list at "Never" and the dynamic list at its first preset, and
    // Apply sends nothing at all (a fresh page once switched GPS, GLONASS
    // and BeiDou off), saying so; Reset changes nothing.
    void emptyProxySendsNothing()
    {
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        page.show();
        for (const row_t& r : rows) {
            QCOMPARE(labelText(page, r.label), NoDataString);
            QVERIFY2(!combo(page, r.combo)->isEnabled(), r.combo);
            QCOMPARE(combo(page, r.combo)->currentText(), QString("No"));
        }
        QCOMPARE(labelText(page, "altitudeAidingModeLabel"), NoDataString);
        QCOMPARE(combo(page, "altitudeAidingModeCombo")->currentText(), QString("Never"));
        QCOMPARE(labelText(page, "dynamicModeLabel"), NoDataString);
        QCOMPARE(combo(page, "dynamicModeCombo")->currentText(), QString("DP (~ 0-2 knots)"));
        freshScreenshot(page, "hemisphere-navigationMode-empty");
        f.seam.clearSent();
        QVERIFY(apply(page).isEmpty());
        QCOMPARE(sentTypes(f), QList<unsigned>());
        QVERIFY(takeNothingSentNotice(page));
        pressReset(page);
        for (const row_t& r : rows)
            QCOMPARE(combo(page, r.combo)->currentText(), QString("No"));
    }

    void firstFill_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("reported");
        for (int i = 0; i < int(std::size(rows)); ++i)
            for (bool v : {false, true})
                QTest::addRow("%s %d", rows[i].combo, int(v)) << i << v;
    }

    // The first report seeds the combo; a later one changes only the label;
    // Reset takes the receiver's value again.
    void firstFill()
    {
        QFETCH(int, row);
        QFETCH(bool, reported);
        const row_t& r = rows[row];
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        r.report(f, reported);
        const bool yes = reported != r.inverted;
        QCOMPARE(labelText(page, r.label), yes ? YesString : NoString);
        QCOMPARE(combo(page, r.combo)->currentIndex(), yes ? 1 : 0);
        QVERIFY(combo(page, r.combo)->isEnabled());
        // the operator picks the other answer; the receiver reports again
        combo(page, r.combo)->setCurrentIndex(yes ? 0 : 1);
        r.report(f, !reported);
        QCOMPARE(labelText(page, r.label), yes ? NoString : YesString);
        QCOMPARE(combo(page, r.combo)->currentIndex(), yes ? 0 : 1);
        r.report(f, reported);
        combo(page, r.combo)->setCurrentIndex(yes ? 0 : 1);
        pressReset(page);
        QCOMPARE(combo(page, r.combo)->currentIndex(), yes ? 1 : 0);
    }

    // Every row reported: Apply sends the eleven flags in row order (the
    // constellation rows negated), then altitude aiding, then the dynamic
    // mode with the Vector flag.
    void submitOrder()
    {
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        for (const row_t& r : rows)
            r.report(f, false);
        reportAltitudeAiding(f, 0, 0, 0, 0);
        reportDynamicMode(f, 0);
        combo(page, "sureTrackCombo")->setCurrentIndex(1);
        combo(page, "gpsCombo")->setCurrentIndex(0);  // do not use GPS: gpsOffMode true
        combo(page, "altitudeAidingModeCombo")->setCurrentIndex(1);
        page.findChild<QLineEdit*>("pdopThresholdLineEdit")->setText("02.5");
        combo(page, "dynamicModeCombo")->setCurrentIndex(2);
        page.show();
        freshScreenshot(page, "hemisphere-navigationMode-filled");
        f.seam.clearSent();
        QVERIFY(apply(page).isEmpty());
        QStringList expected;
        for (const row_t& r : rows) {
            // all reported false and left so, but SureTrack switched on and
            // GPS not to be used
            const bool sent = r.id == 74 || r.id == 67;
            expected << QString("%1=%2").arg(r.id).arg(sent ? 1 : 0);
        }
        const auto types = [&] {
            QList<unsigned> t;
            for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
                t << s.key.type;
            return t;
        }();
        // a Vector's dynamic mode brings its heading and rate-of-turn
        // smoothing presets (52, 53) from the proxy
        QCOMPARE(types.mid(11, 2), (QList<unsigned>{95, 103}));
        QCOMPARE(types.mid(13), (QList<unsigned>{52, 53}));
        const auto aiding = lastSent<hemisphereAltitudeAidingConfigMsg_t>(f);
        QCOMPARE(unsigned(aiding.config.mode), 1u);
        QCOMPARE(aiding.config.pdop, 2.5);
        const auto dynamic = lastSent<hemisphereDynamicModeConfigMsg_t>(f);
        QCOMPARE(unsigned(dynamic.config.mode), 2u);
        QVERIFY(dynamic.config.isVectorDevice);
        // the flags alone, in row order
        QStringList flags;
        for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            if (!QList<unsigned>{95, 103, 52, 53}.contains(s.key.type)) {
                msgDecoder_t d(s.key, s.contents.data(), s.contents.size());
                flags << QString("%1=%2").arg(s.key.type).arg(hemisphereFlagMsg_t(s.key.type, d).value ? 1 : 0);
            }
        QCOMPARE(flags, expected);
    }

    // Only what the receiver reported goes out: GPS alone, then the
    // dynamic mode alone on a receiver that is not a Vector.
    void onlyReportedGroups()
    {
        proxyFixture_t f("hemisphereEclipse");
        hemisphereUiNavigationMode_t page(f.dev);
        reportFlag<hemisphereGpsOffModeMsg_t>(f, false);
        f.seam.clearSent();
        apply(page);
        QCOMPARE(sentFlags(f), QStringList{"67=0"});
        f.seam.clearSent();
        reportDynamicMode(f, 3);
        apply(page);
        int count = 0;
        const auto dynamic = lastSent<hemisphereDynamicModeConfigMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QCOMPARE(unsigned(dynamic.config.mode), 3u);
        QVERIFY(!dynamic.config.isVectorDevice);
    }

    // The dynamic mode list starts on its first preset, disabled beside
    // "--", until the receiver has answered, then shows the preset it
    // reports.
    void dynamicModeListStartsOnFirstPreset()
    {
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        page.show();
        const auto rows = {listBesideLabel_t{"dynamicModeCombo", "dynamicModeLabel"}};
        QCOMPARE(labelText(page, "dynamicModeLabel"), NoDataString);
        QCOMPARE(combo(page, "dynamicModeCombo")->currentText(), QString("DP (~ 0-2 knots)"));
        QVERIFY(!combo(page, "dynamicModeCombo")->isEnabled());
        freshScreenshot(page, "hemisphere-navigationMode-dynamicUnknown");
        reportDynamicMode(f, 1);
        QCOMPARE(listsAgreeWithLabels(page, rows, true), QString());
        freshScreenshot(page, "hemisphere-navigationMode-dynamicReported");
    }

    // A receiver whose settings match no preset reports no dynamic mode.
    // Once it has answered the page, the operator can still choose a
    // preset: the list opens on no item beside "--", Apply sends the
    // choice, and the preset that comes back shows; what the operator
    // chose is not taken back by later reports of the other rows.
    void dynamicModeChosenOnAReceiverInNoPreset()
    {
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        page.show();
        auto* dynamic = combo(page, "dynamicModeCombo");
        QVERIFY(!dynamic->isEnabled());
        reportFlag<hemisphereGpsOffModeMsg_t>(f, false);
        reportAltitudeAiding(f, 0, 0, 0, 0);
        QVERIFY(dynamic->isEnabled());
        QCOMPARE(dynamic->currentIndex(), -1);
        QCOMPARE(labelText(page, "dynamicModeLabel"), NoDataString);
        freshScreenshot(page, "hemisphere-navigationMode-noPreset");
        // nothing chosen: no dynamic mode goes out
        f.seam.clearSent();
        apply(page);
        int count = 0;
        lastSent<hemisphereDynamicModeConfigMsg_t>(f, &count);
        QCOMPARE(count, 0);
        dynamic->setCurrentIndex(dynamic->findData(2u));
        reportFlag<hemisphereGpsOffModeMsg_t>(f, true);
        QCOMPARE(dynamic->currentData().toUInt(), 2u);
        f.seam.clearSent();
        QVERIFY(apply(page).isEmpty());
        const auto sent = lastSent<hemisphereDynamicModeConfigMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QCOMPARE(unsigned(sent.config.mode), 2u);
        QVERIFY(!takeNothingSentNotice(page));
        reportDynamicMode(f, 2);
        QCOMPARE(labelText(page, "dynamicModeLabel"), toString(hemisphereDynamicMode_t(2)));
        QCOMPARE(dynamic->currentData().toUInt(), 2u);
    }

    // A preset reported before any choice selects itself.
    void reportedPresetSeedsTheList()
    {
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        reportFlag<hemisphereGpsOffModeMsg_t>(f, false);
        QCOMPARE(combo(page, "dynamicModeCombo")->currentIndex(), -1);
        reportDynamicMode(f, 3);
        QCOMPARE(combo(page, "dynamicModeCombo")->currentData().toUInt(), 3u);
    }

    void parameterThatDoesNotReadIsRefused_data()
    {
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        // (a typed point alone reads 00.0, as the other masked numbers do)
        QTest::newRow("emptied PDOP") << 1u << "" << "PDOP Threshold must be 0 - 99.9";
        QTest::newRow("emptied sat count") << 2u << "" << "Sat Count must be 0 - 99";
        QTest::newRow("height with a letter") << 3u << "12x.5" << "Fixed Height is not a valid height";
        QTest::newRow("emptied height") << 4u << "" << "Fixed Height is not a valid height";
    }

    // The PDOP threshold typed as the operator writes it reads "02.5", never
    // "2 .5", and goes out as typed.
    void typedThresholdKeepsItsForm()
    {
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        reportFlag<hemisphereGpsOffModeMsg_t>(f, false);
        reportAltitudeAiding(f, 1, 9.0, 7, 12.0);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QCOMPARE(typeIntoMaskedNumbers(page), 1);
        f.seam.clearSent();
        QCOMPARE(apply(page), QStringList());
        QCOMPARE(lastSent<hemisphereAltitudeAidingConfigMsg_t>(f).config.pdop, 2.5);
    }

    // A threshold or height the operator cannot have meant is refused with
    // a line saying which; it is never sent as 0 or as the last good value,
    // and the other rows still go out.
    void parameterThatDoesNotReadIsRefused()
    {
        QFETCH(unsigned, mode);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        reportFlag<hemisphereGpsOffModeMsg_t>(f, false);
        reportAltitudeAiding(f, mode, 2.5, 7, 12.0);
        page.show();
        QLineEdit* edit = mode == 1   ? page.findChild<QLineEdit*>("pdopThresholdLineEdit")
                          : mode == 2 ? page.findChild<QLineEdit*>("satCountLineEdit")
                                      : page.findChild<distanceEdit_t*>("fixedHeightEdit")->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        f.seam.clearSent();
        QCOMPARE(apply(page), QStringList{error});
        int count = 0;
        lastSent<hemisphereAltitudeAidingConfigMsg_t>(f, &count);
        QCOMPARE(count, 0);
        QCOMPARE(sentFlags(f), QStringList{"67=0"});
        QVERIFY(!takeNothingSentNotice(page));
    }

    // The note's "help page" opens the page's help.
    void noteLinksToTheHelpPage()
    {
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        auto* note = page.findChild<QLabel*>("noteLabel");
        QCOMPARE(note->property("helpPage").toString(), QString("hemisphere/navModes.html"));
        QVERIFY(note->text().contains("<a href=\"hemisphere/navModes.html\">help page</a>"));
    }

    void queryOrder()
    {
        proxyFixture_t f("hemisphereEclipse");
        hemisphereUiNavigationMode_t page(f.dev);
        f.seam.clearSent();
        pressQuery(page);
        QCOMPARE(queriedIds(f), (QList<unsigned>{72, 74, 64, 75, 76, 67, 69, 65, 66, 61, 100, 95, 103}));
    }

    void altitudeAiding_data()
    {
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("edit");
        QTest::newRow("never") << 0u << "neverPage" << "Never" << "";
        QTest::newRow("pdop") << 1u << "pdopPage" << "PDOP Threshold, 2.5" << "02.5";
        QTest::newRow("sat count") << 2u << "satCountPage" << "Sat Count Threshold, 7" << "07";
        QTest::newRow("ellipsoidal") << 3u << "alwaysPage" << "" << "";
        QTest::newRow("geoidal") << 4u << "alwaysPage" << "" << "";
    }

    // A reported configuration selects its mode, shows its parameter page
    // and seeds the parameter; Apply sends it back as reported.
    void altitudeAiding()
    {
        QFETCH(unsigned, mode);
        QFETCH(QString, page);
        QFETCH(QString, label);
        QFETCH(QString, edit);
        proxyFixture_t f;
        hemisphereUiNavigationMode_t p(f.dev);
        auto* modeCombo = combo(p, "altitudeAidingModeCombo");
        QCOMPARE(modeCombo->count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(modeCombo->itemData(i).toUInt(), unsigned(i));
        QCOMPARE(combo(p, "dynamicModeCombo")->count(), 4);
        reportAltitudeAiding(f, mode, 2.5, 7, 12.5);
        QCOMPARE(modeCombo->currentData().toUInt(), mode);
        QCOMPARE(p.findChild<QStackedWidget*>("altitudeAidingModeStack")->currentWidget()->objectName(), page);
        if (!label.isEmpty())
            QCOMPARE(labelText(p, "altitudeAidingModeLabel"), label);
        else
            QVERIFY(labelText(p, "altitudeAidingModeLabel").startsWith(toString(hemisphereAltitudeAidingMode_t(mode)) + ", "));
        if (mode == 1)
            QCOMPARE(p.findChild<QLineEdit*>("pdopThresholdLineEdit")->text(), edit);
        if (mode == 2)
            QCOMPARE(p.findChild<QLineEdit*>("satCountLineEdit")->text(), edit);
        if (mode >= 3)
            QCOMPARE(p.findChild<distanceEdit_t*>("fixedHeightEdit")->meters(), 12.5);
        p.show();
        freshScreenshot(p, QString("hemisphere-navigationMode-aiding-%1").arg(mode));
        f.seam.clearSent();
        apply(p);
        int count = 0;
        const auto sent = lastSent<hemisphereAltitudeAidingConfigMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QCOMPARE(unsigned(sent.config.mode), mode);
        QCOMPARE(sent.config.pdop, mode == 1 ? 2.5 : 0.0);
        QCOMPARE(unsigned(sent.config.satCount), mode == 2 ? 7u : 0u);
        QCOMPARE(sent.config.fixedHeight, mode >= 3 ? 12.5 : 0.0);
    }
};

} // namespace navigation_mode_cases

using navigation_mode_cases::navigationModeTest;

SUITE_QTEST_CLASS(navigationModeTest)
#include "navigationModeTest.moc"
