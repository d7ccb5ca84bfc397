// The output monitor page on the real output proxy: the device's text as
// the server forwards it, the settings dialog (closed when the device goes),
// and the settings kept in the host's store under its prefix.

#include "qtest_group.h"

#include "outputPageFixture.h"
#include "dialogLifetimeSupport.h"
#include "pageTestBasics.h"

#include "vorn-gui-output/outputUiMonitor.h"

#include "vorn-common-qt/msg.h"
#include "vorn_common_qt_gui/rawMsgView.h"

#include <vorn-wire/ids.h>
#include <zqconfig/config.h>

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using output_test::outputPageFixture_t;

namespace {

// The server forwards one line of the device's text: the port, the raw
// type, the text.
void forwardText(outputPageFixture_t& f, const std::string& text)
{
    msgEncoder_t e;
    e << outputPageFixture_t::outputPort << 2u << text;
    f.seam.injectEvent(outputPageFixture_t::outputPort, vorn_wire::ev_raw_ascii, e.bytes());
}

rawMsgViewConfig_t changedConfig()
{
    rawMsgViewConfig_t c;
    c.maxLines = 120;
    c.showTimestamps = !c.showTimestamps;
    c.format = rawMsgViewConfig_t::formatHex;
    return c;
}

} // namespace

class outputMonitorTest : public QObject {
    Q_OBJECT
private slots:
    void showsWhatTheDeviceSends()
    {
        outputPageFixture_t f;
        outputUiMonitor_t page(f.proxy);
        page.resize(640, 420);
        auto* view = page.findChild<rawMsgViewWidget_t*>("rawMsgView");
        QVERIFY(view);
        rawMsgViewConfig_t plain;
        plain.showTimestamps = false;
        view->setConfig(plain);
        forwardText(f, "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");
        forwardText(f, "$GPZDA,201530.00,04,07,2002,00,00*60");
        QCOMPARE(view->lines().size(), 2);
        QVERIFY(view->lines().at(0).contains("$GPGGA,123519"));
        QVERIFY(view->lines().at(1).contains("$GPZDA,201530.00"));
        page.show();
        page_test::screenshot(page, "output_monitor_lines");
    }

    void dialogAcceptedChangesTheViewAndAsksToSave()
    {
        outputPageFixture_t f;
        outputUiMonitor_t page(f.proxy);
        auto* view = page.findChild<rawMsgViewWidget_t*>("rawMsgView");
        auto* dialog = page.findChild<rawMsgViewConfigDialog_t*>();
        QVERIFY(dialog);
        QSignalSpy save(&page, &outputUiMonitor_t::saveUiSettingsNeeded);
        QPushButton* settings = page.findChild<QPushButton*>("settingsButton");
        QVERIFY(settings);
        QCOMPARE(settings->text(), QString("Settings"));

        // Cancel: nothing changes, nothing to save.
        settings->click();
        QVERIFY(dialog->isVisible());
        dialog->configWidget()->setConfig(changedConfig());
        dialog->reject();
        QVERIFY(view->config() == rawMsgViewConfig_t());
        QCOMPARE(save.count(), 0);

        // Opened again, the dialog shows the view's settings, not the
        // cancelled edit.
        settings->click();
        QVERIFY(dialog->configWidget()->getConfig() == rawMsgViewConfig_t());
        dialog->configWidget()->setConfig(changedConfig());
        page_test::screenshot(*dialog, "output_monitor_dialog");
        dialog->accept();
        QVERIFY(view->config() == changedConfig());
        QCOMPARE(save.count(), 1);
    }

    // The output device goes with the settings dialog open: the dialog
    // closes and the page is disabled (dialogLifetimeSupport.h).
    void dialogEndsWithTheProxy()
    {
        outputPageFixture_t f;
        const QSet<QWidget*> before = page_test::widgetsNow();
        outputUiMonitor_t page(f.proxy);
        page_test::checkDialogsEndWithProxy(f.seam, outputPageFixture_t::outputPort, f.proxy, {&page}, before,
                                            "output_monitor_device_gone");
    }

    void settingsKeptUnderTheHostsPrefix()
    {
        outputPageFixture_t f;
        outputUiMonitor_t page(f.proxy);
        auto* view = page.findChild<rawMsgViewWidget_t*>("rawMsgView");
        QSignalSpy save(&page, &outputUiMonitor_t::saveUiSettingsNeeded);
        view->setConfig(changedConfig());
        zqconfig::config_t store;
        page.saveUiSettings(&store, "port_3_");
        QVERIFY(store.size() > 0);
        for (const std::string& key : store.keys())
            QVERIFY2(key.rfind("port_3_monitor_", 0) == 0, key.c_str());

        page.useDefaultUiSettings();
        QVERIFY(view->config() == rawMsgViewConfig_t());
        page.loadUiSettings(&store, "port_3_");
        QVERIFY(view->config() == changedConfig());

        // Keys the store lacks keep the view's current values.
        zqconfig::config_t empty;
        page.loadUiSettings(&empty, "port_3_");
        QVERIFY(view->config() == changedConfig());
        // Loading and defaults ask for no save.
        QCOMPARE(save.count(), 0);
    }
};

SUITE_QTEST_CLASS(outputMonitorTest)
#include "outputMonitorTest.moc"
