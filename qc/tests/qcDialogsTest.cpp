// The per-device settings dialogs: extended data logging with its CSV
// channel and field mask, the QC settings, and the quality display
// configuration with the thresholds of the older "qc_" keys.

#include "qcTestSupport.h"

#include "tarsel/qc/dlgExtLogData.h"
#include "tarsel/qc/dlgQcSettings.h"
#include "tarsel/qc/dlgQualityDisplayConfiguration.h"

#include "vorn-common-qt/qualitySettings.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-wire/server_protocol.h"
#include "vorn_common_qt_gui/csvOutputCfgWidget.h"

#include "zqconfig/config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using tarsel::qc::dlgExtLogData_t;
using vorn_common_qt::csvOutputCfg_t;
using vorn_common_qt::logCfg_t;
using vorn_common_qt::logChannelCsv;

namespace {
// Decodes the captured messages whose key carries the CSV output type, in the order the seam lists
// them. Other requests are skipped, so a test can count CSV requests exactly however much else the
// device sends. The list reaches back to the last clearSent().
QList<vorn_wire::csv_output_config_t> sentCsvConfigs(const vorn_common_qt::testSeam_t &seam)
{
    QList<vorn_wire::csv_output_config_t> out;
    for (const auto &m : seam.sent())
        if (m.key.type == vorn_wire::req_csv_output_config)
            out << vorn_wire::payload_from<vorn_wire::csv_output_config_t>(m.contents);
    return out;
}

// Answers the last CSV request as a server whose files opened: the state the
// request asked for.
void answerLastCsvConfig(vorn_common_qt::testSeam_t &seam, unsigned port)
{
    const auto sent = sentCsvConfigs(seam);
    // QVERIFY returns from this helper, not from the test that called it: with nothing sent the
    // test is marked failed and sent.last() is not reached on an empty list, but the caller's next
    // lines still run.
    QVERIFY(!sent.isEmpty());
    // Request and report share one payload struct, so the request's bytes can be echoed unchanged
    // as the event. Just the newest request is answered; earlier ones in the list stay without a
    // report.
    seam.injectEvent(port, vorn_wire::ev_csv_output_config, vorn_wire::payload_bytes(sent.last()));
}

// Standard buttons are looked up by role through their box, which keeps the tests independent of
// button captions. The dialog must have a child named "buttonBox", and the result is null if that
// box lacks the button asked for.
QPushButton *button(QDialog *dlg, QDialogButtonBox::StandardButton which)
{
    return dlg->findChild<QDialogButtonBox *>("buttonBox")->button(which);
}
} // namespace

// Drives the dialogs through their child widgets, found by object name, so renaming a widget
// breaks these tests. The usual path is a click or a settings load, the request captured by the
// seam, an injected server report, then a check of the remote device's state or of the widgets.
class qcDialogsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<qctest::app_t> app;

private slots:
    void init() { app.reset(new qctest::app_t); }
    // Destroying the context closes every device in the store, which is a shared instance, so
    // windows of one test do not reach the next.
    void cleanup() { app.reset(); }

    // The text has 28 places for a 32-bit mask, so a round trip is not the identity: the upper
    // four bits are lost when written and come back set when read. The "loaded" column holds that
    // result, for instance 0 turning into 0xF0000000.
    void fieldMaskTexts_data()
    {
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("loaded");
        const QString zeros(28, QLatin1Char('0'));
        QString bits0_2_27 = zeros;
        // The character index is the bit number, lowest bit first: places 0, 2 and 27 stand for 1
        // + 4 + 0x08000000, which is 0x08000005.
        bits0_2_27[0] = bits0_2_27[2] = bits0_2_27[27] = QLatin1Char('1');
        QTest::newRow("bits 0, 2, 27") << quint32(0x08000005) << bits0_2_27 << quint32(0xF8000005);
        QTest::newRow("none") << quint32(0) << zeros << quint32(0xF0000000);
        QTest::newRow("all") << quint32(0xFFFFFFFF) << QString(28, QLatin1Char('1')) << quint32(0xFFFFFFFF);
    }
    void fieldMaskTexts()
    {
        QFETCH(quint32, mask);
        QFETCH(QString, text);
        QFETCH(quint32, loaded);
        QCOMPARE(dlgExtLogData_t::fieldsText(mask), text);
        QCOMPARE(quint32(dlgExtLogData_t::fieldsFromText(text)), loaded);
    }

    void shortOrOddFieldTexts()
    {
        // A shorter text clears the bits it does not reach; only "1" sets.
        QCOMPARE(quint32(dlgExtLogData_t::fieldsFromText("11")), quint32(0xF0000003));
        // Characters other than "1" still take up their place: the ones at index 0 and 2 give 1 +
        // 4 = 5, and "x" and "Y" leave bits 1 and 3 clear.
        QCOMPARE(quint32(dlgExtLogData_t::fieldsFromText("1x1Y")), quint32(0xF0000005));
        QCOMPARE(quint32(dlgExtLogData_t::fieldsFromText(QString())), quint32(0xF0000000));
    }

    void csvControlsComeWithTheCsvChannel()
    {
        tarsel::qc::qcDevice_t *w = app->window("Sim", 1);
        auto *dlg = qobject_cast<dlgExtLogData_t *>(w->dlgLogData());
        QVERIFY(dlg);
        // Before any report the button must not exist at all, rather than be hidden, since the
        // controls are built when the CSV channel becomes known.
        QVERIFY(!dlg->findChild<QPushButton *>("csvLoggingButton"));
        QVERIFY(!dlg->csvMode());

        // The server reports the device's CSV channel: the controls appear,
        // in raw mode.
        vorn_wire::csv_output_config_t report;
        app->seam->injectEvent(1, vorn_wire::ev_csv_output_config, vorn_wire::payload_bytes(report));
        auto *csvButton = dlg->findChild<QPushButton *>("csvLoggingButton");
        auto *rawButton = dlg->findChild<QPushButton *>("rawLoggingButton");
        QVERIFY(csvButton && rawButton);
        // isVisible() is false for a child of a hidden window, so the dialog has to be shown
        // before the two buttons can be told apart.
        dlg->show();
        QVERIFY(csvButton->isVisible() && !rawButton->isVisible());
        QVERIFY(!dlg->csvMode());
        app->seam->injectEvent(1, vorn_wire::ev_csv_output_config, vorn_wire::payload_bytes(report));  // built once
        QCOMPARE(dlg->findChildren<QPushButton *>("csvLoggingButton").size(), 1);

        csvButton->click();
        QVERIFY(dlg->csvMode());
        QVERIFY(rawButton->isVisible() && !csvButton->isVisible());
        auto *fields = dlg->csvFieldsWidget();
        // the reported channel writes every column: the boxes show it
        for (auto *box : fields->findChildren<QCheckBox *>())
            QVERIFY(box->isChecked());
        // The boxes start out all checked, so they are cleared first; otherwise the mask sent
        // below would hold more than the three chosen bits.
        for (auto *box : fields->findChildren<QCheckBox *>())
            box->setChecked(false);
        // Bits 0, 2 and 7 make 1 + 4 + 128 = 133, the 0x85 expected in the request.
        for (int i : {0, 2, 7})
            fields->findChild<QCheckBox *>(QStringLiteral("csvField%1").arg(i))->setChecked(true);
        dlg->newFileCombo()->setCurrentIndex(1);   // hourly files in a folder
        dlg->directoryEdit()->setText(app->dir.path());
        // Leading zeros are accepted: "002" is read as two days and leaves as 2 * SECONDS_PER_DAY.
        dlg->ageEdit()->setText("002");
        // Drops what was captured so far, so that the single request counted below is the one from
        // the start button.
        app->seam->clearSent();
        dlg->startButton()->click();
        const auto sent = sentCsvConfigs(*app->seam);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().enabled);
        QCOMPARE(QString::fromStdString(sent.first().path), app->dir.path());
        QCOMPARE(int(sent.first().new_file_mode), 1);
        QCOMPARE(sent.first().delete_age, 2 * vorn_common_qt::SECONDS_PER_DAY);
        // The upper four bits have no place in the field text, so the comparison masks them out
        // and checks just the 28 that do.
        QCOMPARE(sent.first().fields & 0x0FFFFFFFu, 0x85u);
        QCOMPARE(sent.first().base_name, std::string("Sim"));
        answerLastCsvConfig(*app->seam, 1);
        QVERIFY(w->remoteDevice()->csvOutputCfg());
        QCOMPARE(*w->remoteDevice()->csvOutputCfg() & 0x0FFFFFFFu, csvOutputCfg_t(0x85));
        // The field choice is locked while the channel is logging and opens again after the stop
        // request has been answered.
        QVERIFY(!dlg->findChild<QGroupBox *>("csvFieldsGroup")->isEnabled());
        qctest::screenshot(dlg, "ext_log_data_csv");

        dlg->stopButton()->click();
        answerLastCsvConfig(*app->seam, 1);
        QVERIFY(!w->remoteDevice()->logCfg(logChannelCsv)->active);
        QVERIFY(dlg->findChild<QGroupBox *>("csvFieldsGroup")->isEnabled());

        rawButton->click();
        QVERIFY(!dlg->csvMode());
    }

    // Placed low on the screen, the dialog stays on it in CSV mode (its
    // buttons reachable), and takes its raw height back in raw mode.
    void logDataFitsTheScreenInBothModes()
    {
        tarsel::qc::qcDevice_t *w = app->window("Sim", 1);
        auto *dlg = qobject_cast<dlgExtLogData_t *>(w->dlgLogData());
        QVERIFY(dlg);
        vorn_wire::csv_output_config_t report;
        app->seam->injectEvent(1, vorn_wire::ev_csv_output_config, vorn_wire::payload_bytes(report));
        dlg->show();
        // Frame size and position are dependable only once the window system has shown the window,
        // so this wait comes before any geometry is read.
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        const QRect avail = dlg->screen()->availableGeometry();
        const int rawHeight = dlg->height();
        // Leaves about 60 pixels under the raw dialog. With a bottom edge at 1000 and a raw height
        // of 300, the top goes to 640 and the bottom to about 940, so a CSV layout that grows by
        // more than the gap must move the dialog up to stay on screen.
        dlg->move(avail.left() + 40, avail.bottom() - rawHeight - 60);
        dlg->findChild<QPushButton *>("csvLoggingButton")->click();
        QVERIFY(dlg->csvMode());
        QVERIFY(dlg->height() > rawHeight);
        // frameGeometry() includes the title bar and borders, so the check covers the whole window
        // and not just its contents.
        QVERIFY2(avail.contains(dlg->frameGeometry()), qPrintable(QString("%1,%2 %3x%4 outside %5x%6")
                                                                      .arg(dlg->frameGeometry().x())
                                                                      .arg(dlg->frameGeometry().y())
                                                                      .arg(dlg->frameGeometry().width())
                                                                      .arg(dlg->frameGeometry().height())
                                                                      .arg(avail.width())
                                                                      .arg(avail.height())));
        qctest::screenshot(dlg, "ext_log_data_csv_on_screen");
        dlg->findChild<QPushButton *>("rawLoggingButton")->click();
        QVERIFY(!dlg->csvMode());
        QCOMPARE(dlg->height(), rawHeight);
        QVERIFY(avail.contains(dlg->frameGeometry()));
        qctest::screenshot(dlg, "ext_log_data_raw_after_csv");
        dlg->hide();
    }

    // Saved while it showed the CSV fields, the dialog comes back in raw
    // mode at the raw mode's height, with no gap where the fields were.
    void logDataComesBackAtItsModesHeight()
    {
        tarsel::qc::qcDevice_t *w = app->window("Sim", 1);
        auto *dlg = qobject_cast<dlgExtLogData_t *>(w->dlgLogData());
        QVERIFY(dlg);
        vorn_wire::csv_output_config_t report;
        app->seam->injectEvent(1, vorn_wire::ev_csv_output_config, vorn_wire::payload_bytes(report));
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        const int rawHeight = dlg->height();
        dlg->findChild<QPushButton *>("csvLoggingButton")->click();
        QVERIFY(dlg->height() > rawHeight);
        zqconfig::config_t config;
        // Saved while the dialog is at its taller CSV height; a load that simply restored that
        // height would fail the comparison at the end.
        dlg->saveSettings(config, 1);
        dlg->findChild<QPushButton *>("rawLoggingButton")->click();
        QCOMPARE(dlg->height(), rawHeight);
        dlg->loadSettings(config, 1);
        QVERIFY(!dlg->csvMode());
        QCOMPARE(dlg->height(), rawHeight);
        qctest::screenshot(dlg, "ext_log_data_raw_come_back");
        dlg->hide();
    }

    void csvKeysSaveAndLoad()
    {
        tarsel::qc::qcDevice_t *w = app->window("Sim", 1);
        auto *dlg = qobject_cast<dlgExtLogData_t *>(w->dlgLogData());
        vorn_common_qt::remoteDevice_t *dev = w->remoteDevice();
        logCfg_t cfg;
        cfg.fileMode = 2;
        cfg.path = "/var/log/qc";
        cfg.active = true;
        // The 500 extra seconds show that the age is stored in whole days: three days and 500
        // seconds are saved as "3".
        cfg.ageSeconds = 3 * vorn_common_qt::SECONDS_PER_DAY + 500;
        dev->setCsvOutputCfg(0x08000005);
        dev->setLogCfg(logChannelCsv, cfg);
        // The report confirms the state asked for before it is saved, so the dialog writes the
        // device's current CSV configuration.
        answerLastCsvConfig(*app->seam, 1);
        zqconfig::config_t config;
        // With -1 as the port argument the keys still come out under "port_1_", the port this
        // window sits on.
        dlg->saveSettings(config, -1);
        auto text = [&config](const char *key) {
            std::string v;
            config.getValue(std::string("port_1_") + key, v);
            return QString::fromStdString(v);
        };
        QCOMPARE(text("log_csv_mode"), QStringLiteral("2"));
        QCOMPARE(text("log_csv_path"), QStringLiteral("/var/log/qc"));
        QCOMPARE(text("log_csv_age"), QStringLiteral("3"));
        QCOMPARE(text("log_csv_fields"), dlgExtLogData_t::fieldsText(0x08000005));

        // Loaded into a fresh application, the configuration goes to the device.
        cleanup();
        // The old windows are gone after cleanup(), so w and dlg point to destroyed objects until
        // they are fetched again below. The config object is local to the test and carries the
        // saved keys across.
        init();
        w = app->window("Sim", 1);
        dlg = qobject_cast<dlgExtLogData_t *>(w->dlgLogData());
        app->seam->clearSent();
        // 999 is the largest age that is taken; the load further down tries 1000.
        config.setValue("port_1_log_csv_age", "999");
        dlg->loadSettings(config, -1);
        answerLastCsvConfig(*app->seam, 1);
        const logCfg_t *loaded = w->remoteDevice()->logCfg(logChannelCsv);
        QVERIFY(loaded);
        QCOMPARE(loaded->fileMode, 2);
        QCOMPARE(loaded->path, std::string("/var/log/qc"));
        QVERIFY(loaded->active);
        QCOMPARE(loaded->ageSeconds, 999 * vorn_common_qt::SECONDS_PER_DAY);
        // The mask was set as 0x08000005 but went through the 28-character text, so it returns
        // with its upper four bits set.
        QCOMPARE(*w->remoteDevice()->csvOutputCfg(), csvOutputCfg_t(0xF8000005));
        // Mode, path, age, active state and fields travel together in one request instead of one
        // for each key.
        QCOMPARE(sentCsvConfigs(*app->seam).size(), 1);
        QVERIFY(dlg->findChild<QPushButton *>("csvLoggingButton"));  // the report built the controls

        // An age of 1000 days or more keeps the default.
        config.setValue("port_1_log_csv_age", "1000");
        dlg->loadSettings(config, -1);
        answerLastCsvConfig(*app->seam, 1);
        // The earlier load had set 999 days, so this also shows that a refused age falls back to
        // the default rather than keeping the previous value.
        QCOMPARE(w->remoteDevice()->logCfg(logChannelCsv)->ageSeconds, logCfg_t().ageSeconds);
    }

    // The fields key decides whether the CSV group is read: without it the other four keys, valid
    // as they are, leave the device with no CSV channel and no mask.
    void csvKeysWithoutFieldsLoadNothing()
    {
        tarsel::qc::qcDevice_t *w = app->window("Sim", 1);
        zqconfig::config_t config;
        config.setValue("port_1_log_csv_mode", "1");
        config.setValue("port_1_log_csv_path", "/tmp");
        config.setValue("port_1_log_csv_active", "true");
        config.setValue("port_1_log_csv_age", "3");
        w->dlgLogData()->loadSettings(config, -1);
        QVERIFY(!w->remoteDevice()->logCfg(logChannelCsv));
        QVERIFY(!w->remoteDevice()->csvOutputCfg());
    }

    void qcSettingsDialogHostsTheEditor()
    {
        tarsel::qc::qcDevice_t *w = app->window("Sim", 1);
        auto *dlg = qctest::pageDialog<tarsel::qc::dlgQcSettings_t>(w);
        QVERIFY(dlg);
        auto *stack = dlg->findChild<QStackedWidget *>("configStack");
        // The stack leaves its blank page once the dialog is updated for a device that has QC
        // settings, so this must precede the search for a spin box.
        dlg->updateUi();
        QVERIFY(stack->currentWidget()->objectName() != "blankPage");
        auto *qc = dynamic_cast<vorn_common_qt::qcSettings_t *>(w->remoteDevice()->qcSettings());
        QDoubleSpinBox *first = stack->currentWidget()->findChild<QDoubleSpinBox *>();
        QVERIFY(first);
        const double stored = first->value();
        first->setValue(stored + 2.0);
        button(dlg, QDialogButtonBox::Reset)->click();  // back to the stored value
        QCOMPARE(first->value(), stored);
        first->setValue(stored + 2.0);
        // Created after the Reset click, so the count covers Apply alone.
        QSignalSpy modified(dlg, &vorn_common_qt_gui::tarselDialog_t::configurationModified);
        button(dlg, QDialogButtonBox::Apply)->click();
        QCOMPARE(modified.count(), 1);
        // The test does not fix which limit the first spin box edits, so either one holding the
        // new value will do.
        QVERIFY(qc->horizontalLimit == stored + 2.0 || qc->verticalLimit == stored + 2.0);
        dlg->show();
        qctest::screenshot(dlg, "qc_settings");
    }

    void settingsDialogsWithoutDevice()
    {
        // No port is given, so the window is never bound to a simulated device. Apply must then
        // report no change, and the quality page must disable its buttons.
        tarsel::qc::qcDevice_t *w = app->window("Unconnected");
        auto *qcDlg = qctest::pageDialog<tarsel::qc::dlgQcSettings_t>(w);
        QSignalSpy modified(qcDlg, &vorn_common_qt_gui::tarselDialog_t::configurationModified);
        button(qcDlg, QDialogButtonBox::Apply)->click();
        QCOMPARE(modified.count(), 0);
        auto *quality = qctest::pageDialog<tarsel::qc::dlgQualityDisplayConfiguration_t>(w);
        quality->updateUi();
        QVERIFY(!quality->findChild<QGroupBox *>("buttonsGroup")->isEnabled());
    }

    void olderQualityKeysAreTakenOver()
    {
        tarsel::qc::qcDevice_t *w = app->window("Sim", 1);
        auto *dlg = qctest::pageDialog<tarsel::qc::dlgQualityDisplayConfiguration_t>(w);
        vorn_common_qt::qualitySettings_t *q = w->qualitySettings();
        QVERIFY(q);
        dlg->useDefaults();
        // A copy by value: q points to the live settings, which the loads below change, so the
        // baseline has to be kept apart.
        const vorn_common_qt::qualitySettings_t defaults = *q;
        dlg->updateUi();
        QVERIFY(dlg->findChild<QGroupBox *>("buttonsGroup")->isEnabled());

        // Without the first key nothing is read.
        zqconfig::config_t partial;
        // The color key "qc_color_freq_ca" is what marks a configuration as having the older keys;
        // a threshold on its own is ignored.
        partial.setValue("port_1_qc_pdop_less", "2.5");
        dlg->loadSettings(partial, 1);
        QCOMPARE(q->pdopLess, defaults.pdopLess);

        zqconfig::config_t older;
        const struct
        {
            const char *key;
            const char *value;
        } keys[] = {
            {"qc_color_freq_ca", "3"}, {"qc_pdop_less", "2.5"}, {"qc_hdop_greater", "7.25"},
            {"qc_age_less", "11"},     {"qc_sat_used_less", "4"}, {"qc_snr_less", "28.5"},
            {"qc_type_corr_red", "2"},
        };
        for (const auto &k : keys)
            older.setValue(std::string("port_1_") + k.key, k.value);
        // The settings are still at their defaults here, so each value checked below comes from
        // the seven keys, and fields without a key must still match the baseline.
        dlg->loadSettings(older, 1);
        QCOMPARE(q->colorFreqCa, 3u);
        QCOMPARE(q->pdopLess, 2.5f);
        QCOMPARE(q->hdopGreater, 7.25f);
        QCOMPARE(q->ageLess, 11u);
        QCOMPARE(q->satUsedLess, 4u);
        QCOMPARE(q->snrLess, 28.5f);
        QCOMPARE(q->typeCorrRed, 2u);
        // The keys it lacks keep their values.
        QCOMPARE(q->pdopGreater, defaults.pdopGreater);
        QCOMPARE(q->vdopLess, defaults.vdopLess);
        QCOMPARE(q->typeCorrYellow, defaults.typeCorrYellow);
        QCOMPARE(q->colorModeAuto2d, defaults.colorModeAuto2d);

        // Reset shows the stored thresholds again; Apply stores the editor's.
        auto *stack = dlg->findChild<QStackedWidget *>("stackedWidget");
        QDoubleSpinBox *pdop = stack->currentWidget()->findChild<QDoubleSpinBox *>();
        QVERIFY(pdop);
        QCOMPARE(float(pdop->value()), 2.5f);
        pdop->setValue(3.0);
        button(dlg, QDialogButtonBox::Reset)->click();
        QCOMPARE(float(pdop->value()), 2.5f);
        // Editing the spin box alone does not touch the stored settings: 3.0 was typed and
        // discarded, and 2.5 is still in place. Only the Apply click below writes it.
        QCOMPARE(q->pdopLess, 2.5f);
        pdop->setValue(3.0);
        QSignalSpy modified(dlg, &vorn_common_qt_gui::tarselDialog_t::configurationModified);
        button(dlg, QDialogButtonBox::Apply)->click();
        QCOMPARE(q->pdopLess, 3.0f);
        QCOMPARE(modified.count(), 1);
        dlg->show();
        qctest::screenshot(dlg, "quality_display_configuration");
    }
};

// Supplies main() with an application object and runs each private slot as a test, with init()
// before it and cleanup() after it; slots ending in "_data" feed rows to their namesake instead.
QTEST_MAIN(qcDialogsTest)
#include "qcDialogsTest.moc"
