// The general settings: UTC offset texts and the sign of small negative
// offsets, times of day, the day/night switch by the time of day, the keys
// of the settings file with their older names, and input checks.

#include "qcTestSupport.h"

#include "tarsel/qc/dlgGeneralSettings.h"
#include "tarsel/qc/styleSheets.h"

#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/styleManager.h"

#include "vorn-wire/server_protocol.h"
#include "zqconfig/config.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using tarsel::qc::dlgGeneralSettings_t;
using vorn_common_qt_gui::displayModeDay;
using vorn_common_qt_gui::displayModeNight;
using vorn_common_qt_gui::guiSettings_t;

// Each test gets its own application and dialog from init, and cleanup removes them. The tests
// work the dialog through its widgets, found by object name, and then check its labels, the shared
// guiSettings_t and the messages recorded by app->seam.
class generalSettingsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<qctest::app_t> app;
    // Has no parent, so cleanup must delete it.
    dlgGeneralSettings_t *dlg = nullptr;

    template <typename T>
    T *child(const char *name)
    {
        // A wrong name stops the whole run through qFatal, so callers can use the result without a
        // null check.
        T *w = dlg->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QString label(const char *name) { return child<QLabel>(name)->text(); }
    // Runs submit inside answeringBoxes because a refused input raises a message box. The texts of
    // the boxes are dropped; a test that needs them calls answeringBoxes itself.
    bool apply()
    {
        bool ok = false;
        qctest::answeringBoxes([&] { ok = dlg->submit(); });
        return ok;
    }
    // The rate-of-turn sample sizes sent to the server.
    QList<unsigned> sentRotSampleSizes() const
    {
        // Sizes are listed in the order of the seam's record, and messages of other types are
        // skipped. Callers use last() for the newest.
        QList<unsigned> sizes;
        for (const auto &m : app->seam->sent())
            if (m.key.type == vorn_wire::req_rot_sample_size)
                sizes << vorn_wire::payload_from<vorn_wire::rot_sample_size_t>(m.contents).size;
        return sizes;
    }
    // Plays the server's part by reporting the sample size it holds, which a test needs before it
    // can check the label.
    void serverReportsRotSampleSize(unsigned size)
    {
        app->seam->injectEvent(vorn_wire::route_server, vorn_wire::ev_rot_sample_size,
                               vorn_wire::payload_bytes(vorn_wire::rot_sample_size_t{size}));
    }
    // The offset that makes the local time hh:mm (a few seconds into the
    // minute) now.
    static int offsetForLocalTime(int hh, int mm)
    {
        // At 10:00:00 UTC intoDay is 36000, so asking for 22:00 gives 79200 + 20 - 36000 = 43220,
        // which makes the local time 22:00:20. The 20 seconds keep the result clear of the
        // minute's edge. Offsets can exceed those of real time zones: just after midnight UTC,
        // 22:00 needs about 79220.
        const qint64 now = qint64(vorn_common_qt::dataTimestamp());
        const qint64 intoDay = now % 86400;
        return int(hh * 3600 + mm * 60 + 20 - intoDay);
    }

private slots:
    void init()
    {
        app.reset(new qctest::app_t);
        // Defaults are restored before the dialog is built, so that values left by an earlier test
        // cannot reach it.
        guiSettings_t::get()->useDefaults();
        dlg = new dlgGeneralSettings_t(app->context.get(), nullptr);
    }
    void cleanup()
    {
        // The dialog goes first because it was built on the context that app holds. Clearing the
        // pointer matters as well: saveAndLoadTheKeys calls this function in mid-test and then
        // builds a new dialog.
        delete dlg;
        dlg = nullptr;
        app.reset();
    }

    // minuteListed tells whether the minute combo offers the value, and so whether the offset can
    // be entered again through the editors.
    void utcOffsetTexts_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<bool>("minuteListed");
        QTest::newRow("-5:30") << -19800 << "-5" << "30" << true;
        // The hour part is zero, and an integer zero cannot carry a minus sign. The sign must
        // therefore survive in the text, or -0:30 would come back as +0:30.
        QTest::newRow("-0:30 keeps its sign") << -1800 << "-0" << "30" << true;
        QTest::newRow("-0:15") << -900 << "-0" << "15" << true;
        QTest::newRow("+5:45") << 20700 << "5" << "45" << true;
        QTest::newRow("0") << 0 << "0" << "00" << true;
        QTest::newRow("-12") << -43200 << "-12" << "00" << true;
        QTest::newRow("+14") << 50400 << "14" << "00" << true;
        // 1000 seconds are 16 minutes and 40 seconds. The label drops the seconds, and the combo
        // has no entry for 16.
        QTest::newRow("not a quarter hour") << 1000 << "0" << "16" << false;
    }
    void utcOffsetTexts()
    {
        QFETCH(int, offset);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(bool, minuteListed);
        guiSettings_t::get()->setUtcOffset(offset);
        QCOMPARE(label("utcOffsetLabel"), hours + ":" + minutes);
        QCOMPARE(child<QComboBox>("utcOffsetHourCombo")->currentText(), hours);
        auto *minuteCombo = child<QComboBox>("utcOffsetMinuteCombo");
        // A combo box has index -1 when nothing is selected, which is what an unlisted minute must
        // lead to.
        QCOMPARE(minuteCombo->currentIndex() >= 0, minuteListed);
        if (!minuteListed)
            return;
        // Apply stores what the editors show: the same offset, sign and all.
        guiSettings_t::get()->setUtcOffset(12345);
        // The editors follow the setting, so the unrelated offset set just above has changed them
        // and they are filled in again. That offset also keeps the last comparison from passing
        // merely because the old value was still stored.
        child<QComboBox>("utcOffsetHourCombo")->setCurrentText(hours);
        minuteCombo->setCurrentText(minutes);
        QVERIFY(apply());
        QCOMPARE(guiSettings_t::get()->utcOffset(), offset);
    }

    void timesOfDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<unsigned>("hour");
        QTest::addColumn<unsigned>("minute");
        QTest::newRow("07:05") << "07:05" << true << 7u << 5u;
        // Single digits are accepted without padding.
        QTest::newRow("7:5") << "7:5" << true << 7u << 5u;
        QTest::newRow("leading space") << " 6:30" << true << 6u << 30u;
        QTest::newRow("23:59") << "23:59" << true << 23u << 59u;
        // What follows the minute is ignored rather than making the text invalid.
        QTest::newRow("text after the minute") << "12:30xyz" << true << 12u << 30u;
        QTest::newRow("24:00") << "24:00" << false << 0u << 0u;
        QTest::newRow("12:60") << "12:60" << false << 0u << 0u;
        QTest::newRow("12-30") << "12-30" << false << 0u << 0u;
        // This is how a masked time field looks when its digits have been erased.
        QTest::newRow("blank mask") << "  :  " << false << 0u << 0u;
        QTest::newRow("negative hour") << "-1:00" << false << 0u << 0u;
    }
    void timesOfDay()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(unsigned, hour);
        QFETCH(unsigned, minute);
        // 99 is neither a valid hour nor a valid minute, so an output that was never written
        // cannot match an expected value.
        unsigned h = 99, m = 99;
        QCOMPARE(dlgGeneralSettings_t::parseTimeOfDay(text, h, m), valid);
        // For rejected text only the return value is checked; what the outputs hold then is left
        // open.
        if (valid) {
            QCOMPARE(h, hour);
            QCOMPARE(m, minute);
        }
    }

    // Times are minutes after midnight: 06:00 is 360 and 19:00 is 1140. Both start times are
    // inclusive, so 359 is night, 360 is day, 1139 is day and 1140 is night.
    void dayOrNightByMinute_data()
    {
        QTest::addColumn<unsigned>("t");
        QTest::addColumn<unsigned>("day");
        QTest::addColumn<unsigned>("night");
        QTest::addColumn<int>("mode");
        const unsigned d6 = 6 * 60, n19 = 19 * 60, d20 = 20 * 60, n4 = 4 * 60;
        QTest::newRow("05:59 before day") << 5 * 60u + 59 << d6 << n19 << int(displayModeNight);
        QTest::newRow("06:00 day starts") << d6 << d6 << n19 << int(displayModeDay);
        QTest::newRow("18:59 still day") << 18 * 60u + 59 << d6 << n19 << int(displayModeDay);
        QTest::newRow("19:00 night starts") << n19 << d6 << n19 << int(displayModeNight);
        // Here day starts at 1200 and night at 240, so the day runs across midnight: 239 is still
        // day, 240 to 1199 is night and 1200 is day again.
        QTest::newRow("D>=N 03:59 day") << 3 * 60u + 59 << d20 << n4 << int(displayModeDay);
        QTest::newRow("D>=N 04:00 night") << n4 << d20 << n4 << int(displayModeNight);
        QTest::newRow("D>=N 19:59 night") << 19 * 60u + 59 << d20 << n4 << int(displayModeNight);
        QTest::newRow("D>=N 20:00 day") << d20 << d20 << n4 << int(displayModeDay);
        // With equal start times there is no night at all, checked before, at and after the shared
        // time.
        QTest::newRow("equal, midnight") << 0u << d6 << d6 << int(displayModeDay);
        QTest::newRow("equal, at the time") << d6 << d6 << d6 << int(displayModeDay);
        QTest::newRow("equal, evening") << 23 * 60u << d6 << d6 << int(displayModeDay);
    }
    void dayOrNightByMinute()
    {
        QFETCH(unsigned, t);
        QFETCH(unsigned, day);
        QFETCH(unsigned, night);
        QFETCH(int, mode);
        // The mode is compared as an int because the data column holds ints.
        QCOMPARE(int(dlgGeneralSettings_t::modeAt(t, day, night)), mode);
    }

    // Automatic mode follows the local time of day: the whole application
    // changes palette, style sheet and style tags, and the timer keeps
    // checking.
    void automaticModeSwitchesTheApplication()
    {
        // Index 0 is automatic mode, as autoMode() confirms after Apply; index 2, used further
        // down, is night.
        child<QComboBox>("modeCombo")->setCurrentIndex(0);
        child<QLineEdit>("dayStartLineEdit")->setText("06:00");
        child<QLineEdit>("nightStartLineEdit")->setText("19:00");
        child<QComboBox>("utcOffsetHourCombo")->setCurrentText("0");
        child<QComboBox>("utcOffsetMinuteCombo")->setCurrentText("00");
        QVERIFY(apply());
        QVERIFY(dlg->autoMode());
        QVERIFY(dlg->modeTimerActive());
        QCOMPARE(label("modeLabel"), QStringLiteral("Auto"));

        // Shifting the offset moves the local time to 22:00 without touching the clock. The checks
        // follow at once, with no event loop in between, so the mode must change on the offset
        // itself and not at the next timer tick.
        guiSettings_t::get()->setUtcOffset(offsetForLocalTime(22, 0));
        QCOMPARE(guiSettings_t::get()->displayMode(), displayModeNight);
        QCOMPARE(label("currentModeLabel"), QStringLiteral("Night"));
        QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor("#999999"));
        QCOMPARE(qApp->styleSheet(), tarsel::qc::getStyleSheet(tarsel::qc::styleSheetNight));
        auto tags = vorn_common_qt_gui::styleManager_t::get()->globalTags();
        // Both conditions are needed: a switch that added the new tag without removing the old one
        // would leave the two styles mixed.
        QVERIFY(tags.contains(guiSettings_t::nightModeTag) && !tags.contains(guiSettings_t::dayModeTag));
        dlg->show();
        qctest::screenshot(dlg, "general_settings_night");

        guiSettings_t::get()->setUtcOffset(offsetForLocalTime(12, 0));
        QCOMPARE(guiSettings_t::get()->displayMode(), displayModeDay);
        QCOMPARE(label("currentModeLabel"), QStringLiteral("Day"));
        // Only a difference from the night colour is required, since the day colour is not fixed
        // by this test.
        QVERIFY(QApplication::palette().color(QPalette::Active, QPalette::Window) != QColor("#999999"));
        tags = vorn_common_qt_gui::styleManager_t::get()->globalTags();
        QVERIFY(tags.contains(guiSettings_t::dayModeTag) && !tags.contains(guiSettings_t::nightModeTag));
        qctest::screenshot(dlg, "general_settings_day");

        // A manual choice stops the clock-driven switch.
        child<QComboBox>("modeCombo")->setCurrentIndex(2);
        // The local time is still about noon, when automatic mode would choose day. Night below
        // can therefore come only from the manual choice.
        QVERIFY(apply());
        QVERIFY(!dlg->modeTimerActive());
        QCOMPARE(guiSettings_t::get()->displayMode(), displayModeNight);
        QCOMPARE(label("modeLabel"), QStringLiteral("Night"));
    }

    // Four fields are wrong at once, and one submit must name all of them in a single box. The
    // hour set to 3 is valid in itself, but must not be stored alongside rejected input.
    void invalidInputIsReportedAndStoresNothing()
    {
        // A known value that differs from the 3 hours chosen below, so a partial store would show
        // up.
        guiSettings_t::get()->setUtcOffset(3600);
        child<QLineEdit>("dayStartLineEdit")->setText("25:00");
        child<QLineEdit>("nightStartLineEdit")->setText("12:61");
        child<QComboBox>("qualityAlarmsCombo")->setCurrentIndex(1);
        child<QLineEdit>("timeIntervalLineEdit")->setText("  ");
        child<QLineEdit>("rotSampleSizeLineEdit")->setText("  ");
        child<QComboBox>("utcOffsetHourCombo")->setCurrentText("3");
        bool ok = true;
        const QStringList boxes = qctest::answeringBoxes([&] { ok = dlg->submit(); });
        QVERIFY(!ok);
        QCOMPARE(boxes.size(), 1);
        for (const char *m : {"Day start time is invalid", "Night start time is invalid", "Audio Time Interval is invalid",
                              "ROT sample size is invalid"})
            QVERIFY2(boxes.first().contains(QLatin1String(m)), m);
        // Still one hour: the valid part of a refused submit was not applied.
        QCOMPARE(guiSettings_t::get()->utcOffset(), 3600);

        // The interval is only checked while quality alarms are on.
        child<QComboBox>("qualityAlarmsCombo")->setCurrentIndex(0);
        // The interval field is still blank at this point, yet the Apply below must succeed.
        QVERIFY(!child<QLineEdit>("timeIntervalLineEdit")->isEnabled());
        child<QLineEdit>("dayStartLineEdit")->setText("06:00");
        child<QLineEdit>("nightStartLineEdit")->setText("19:00");
        child<QLineEdit>("rotSampleSizeLineEdit")->setText("12");
        // Forgets earlier messages, so that the list checked below holds just what this Apply
        // sends.
        app->seam->clearSent();
        QVERIFY(apply());
        // The hour combo kept its 3 through the refused submit, so the offset is now 10800
        // seconds.
        QCOMPARE(guiSettings_t::get()->utcOffset(), 3 * 3600);
        QCOMPARE(sentRotSampleSizes(), QList<unsigned>({12u}));
    }

    // Makes the round trip from editors and settings to a configuration, then into a new dialog.
    // The texts are checked in between, because a load that mirrored a wrong save would otherwise
    // hide the error.
    void saveAndLoadTheKeys()
    {
        guiSettings_t *gs = guiSettings_t::get();
        gs->setUtcOffset(-1800);
        gs->setDistanceUnit(vorn_common_qt::distanceUsSurveyFeet);
        gs->setSpeedUnit(vorn_common_qt::speedKilometersPerHour);
        gs->setLatLonFormat(vorn_common_qt::latLonDegreesMinutesSeconds);
        gs->setBackgroundColor(QColor("#102030"));
        child<QComboBox>("modeCombo")->setCurrentIndex(2);
        child<QLineEdit>("dayStartLineEdit")->setText("07:15");
        child<QLineEdit>("nightStartLineEdit")->setText("20:45");
        child<QComboBox>("qualityAlarmsCombo")->setCurrentIndex(1);
        child<QComboBox>("qualitySoundCombo")->setCurrentText("general_alarm.wav");
        // Typed with a leading zero to show that the number is stored, not the text: the key below
        // holds 9.
        child<QLineEdit>("timeIntervalLineEdit")->setText("09");
        child<QLineEdit>("rotSampleSizeLineEdit")->setText("07");
        QVERIFY(apply());
        QCOMPARE(sentRotSampleSizes().last(), 7u);
        serverReportsRotSampleSize(7);  // the server holds the value
        // Checked only after the server's report, which is the value this label stands for.
        QCOMPARE(label("rotSampleSizeLabel"), QStringLiteral("7"));

        zqconfig::config_t config;
        dlg->saveSettings(config, -1);
        auto text = [&config](const char *key) {
            std::string v;
            config.getValue(key, v);
            return QString::fromStdString(v);
        };
        // The offset is stored in seconds as a single number, so the sign of -0:30 needs no
        // special form in the file.
        QCOMPARE(text("timezone_offset"), QStringLiteral("-1800"));
        QCOMPARE(text("dist_unit"), vorn_common_qt::distanceUnitString(vorn_common_qt::distanceUsSurveyFeet));
        QCOMPARE(text("graph_background_color"), QStringLiteral("#102030"));
        QCOMPARE(text("display_mode"), QStringLiteral("night"));
        QCOMPARE(text("display_day_mode_time"), QStringLiteral("07:15"));
        QCOMPARE(text("display_night_mode_time"), QStringLiteral("20:45"));
        QCOMPARE(text("quality_alarm_sound"), QStringLiteral("general_alarm.wav"));
        QCOMPARE(text("quality_time"), QStringLiteral("9"));
        QCOMPARE(text("rot_sample_size"), QStringLiteral("7"));

        // Everything comes back in a fresh application.
        cleanup();
        // init also restores the defaults, so the values checked below can come only from the
        // configuration. The gs pointer taken earlier is used again afterwards, which relies on
        // the settings object outliving the application object.
        init();
        dlg->loadSettings(config, -1);
        QCOMPARE(gs->utcOffset(), -1800);
        QCOMPARE(gs->distanceUnit(), vorn_common_qt::distanceUsSurveyFeet);
        QCOMPARE(gs->speedUnit(), vorn_common_qt::speedKilometersPerHour);
        QCOMPARE(gs->latLonFormat(), vorn_common_qt::latLonDegreesMinutesSeconds);
        QCOMPARE(gs->backgroundColor(), QColor("#102030"));
        QVERIFY(!dlg->autoMode());
        QCOMPARE(gs->displayMode(), displayModeNight);
        QCOMPARE(label("dayStartLabel"), QStringLiteral("07:15"));
        QVERIFY(gs->qualityAlertSoundSettings().enabled());
        QCOMPARE(gs->qualityAlertSoundSettings().interval(), 9);
        // The configuration holds the bare file name, while the loaded setting holds the full path
        // made by the context.
        QCOMPARE(gs->qualityAlertSoundSettings().soundFile(), app->context->soundFilePath("general_alarm.wav"));
        // The new application has its own record of messages, so this 7 was sent by loading the
        // settings and is not left from the Apply above.
        QCOMPARE(sentRotSampleSizes().last(), 7u);
        QCOMPARE(label("utcOffsetLabel"), QStringLiteral("-0:30"));
    }

    // The display rows' editors show the value beside them: in a new
    // dialog (06:00, 19:00, day), and after settings are loaded.
    void editorsShowTheValuesBesideThem()
    {
        // Pairs each label with the text of its editor, so one comparison catches a label and an
        // editor that disagree.
        const auto rows = [&] {
            return QStringList{label("modeLabel") + " / " + child<QComboBox>("modeCombo")->currentText(),
                               label("dayStartLabel") + " / " + child<QLineEdit>("dayStartLineEdit")->text(),
                               label("nightStartLabel") + " / " + child<QLineEdit>("nightStartLineEdit")->text()};
        };
        QCOMPARE(rows(), (QStringList{"Day / Day", "06:00 / 06:00", "19:00 / 19:00"}));

        zqconfig::config_t config;
        config.setValue("display_mode", "auto");
        config.setValue("display_day_mode_time", "05:45");
        config.setValue("display_night_mode_time", "20:10");
        dlg->loadSettings(config, -1);
        QCOMPARE(rows(), (QStringList{"Auto / Auto", "05:45 / 05:45", "20:10 / 20:10"}));
        // The same configuration is loaded again with only the mode changed, which checks that a
        // second load into an open dialog also updates the combo.
        config.setValue("display_mode", "night");
        dlg->loadSettings(config, -1);
        QCOMPARE(rows().first(), QStringLiteral("Night / Night"));
    }

    // Loads a configuration that has older names for some keys and unusable or absent values for
    // others. It shows which fallback applies: the older key, the default, or no change.
    void olderKeysAndMissingKeys()
    {
        zqconfig::config_t config;
        config.setValue("distance_units", vorn_common_qt::distanceUnitString(vorn_common_qt::distanceUsSurveyFeet).toStdString());
        config.setValue("speed_units", vorn_common_qt::speedUnitString(vorn_common_qt::speedMilesPerHour).toStdString());
        config.setValue("lat_lon_units", vorn_common_qt::latLonFormatString(vorn_common_qt::latLonDegreesMinutes).toStdString());
        config.setValue("display_day_mode_time", "99:99");  // unparsable: the older key wins
        config.setValue("day_start_time", "05:30");
        config.setValue("night_start_time", "21:10");
        config.setValue("display_mode", "sometimes");       // ignored
        config.setValue("quality_alarm_sound", "");         // empty: the default sound
        dlg->loadSettings(config, -1);
        guiSettings_t *gs = guiSettings_t::get();
        QCOMPARE(gs->distanceUnit(), vorn_common_qt::distanceUsSurveyFeet);
        QCOMPARE(gs->speedUnit(), vorn_common_qt::speedMilesPerHour);
        QCOMPARE(gs->latLonFormat(), vorn_common_qt::latLonDegreesMinutes);
        QCOMPARE(label("dayStartLabel"), QStringLiteral("05:30"));
        QCOMPARE(label("nightStartLabel"), QStringLiteral("21:10"));
        // An unknown mode text must not switch automatic mode on.
        QVERIFY(!dlg->autoMode());
        // Without "enable_quality_sounds" the quality alarms are on ...
        QVERIFY(gs->qualityAlertSoundSettings().enabled());
        QCOMPARE(gs->qualityAlertSoundSettings().soundFile(), app->context->soundFilePath("quality_alarm.wav"));
        QCOMPARE(label("qualityAlarmsLabel"), vorn_common_qt::YesString);
        // ... and the defaults turn them off.
        dlg->useDefaults();
        QVERIFY(!gs->qualityAlertSoundSettings().enabled());
        // Five is the default interval, checked apart from the enabled flag because useDefaults
        // has to restore both.
        QCOMPARE(gs->qualityAlertSoundSettings().interval(), 5);
        QCOMPARE(label("qualityAlarmsLabel"), vorn_common_qt::NoString);
    }

    // A sound file that the combo does not list must clear the selection. Leaving the former entry
    // selected would show a sound that is not the one in use.
    void unknownSoundLeavesNoSelection()
    {
        auto *combo = child<QComboBox>("generalSoundCombo");
        // Confirms that the list is filled, so the -1 below means "not found" and not merely an
        // empty combo.
        QVERIFY(combo->findText("general_alarm.wav") >= 0);
        vorn_common_qt_gui::alertSoundSettings_t s(true, QString(), 1);
        s.setSoundFile(app->context->soundFilePath("elsewhere.wav"));
        guiSettings_t::get()->setGeneralAlertSoundSettings(s);
        QCOMPARE(combo->currentIndex(), -1);
        // The label still names the file, and shows the name without its directory.
        QCOMPARE(label("generalSoundLabel"), QStringLiteral("elsewhere.wav"));
    }
};

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(generalSettingsTest)
#include "generalSettingsTest.moc"
