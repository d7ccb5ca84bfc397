// The misket device-GUI plug-in as the device window uses it: loaded from
// its file, given the proxy, its menu shows working pages; the two
// per-device settings go to and come from the settings store under the
// device's prefix, and only while the device is a misket proxy with a port.

#include "deviceGuiPluginSupport.h"
#include "familyMenus.h"
#include "pageTestSupport.h"

#include <vorn-common-qt/strings.h>
#include <vorn_common_qt_gui/qcBases.h>
#include <vorn_common_qt_gui/qcGraphsView.h>
#include <vorn_common_qt_gui/tarselDeviceGui.h>
#include <vorn_common_qt_gui/tarselPage.h>
#include <zqconfig/config.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPluginLoader>

#include <memory>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

namespace {

tarselDeviceGui_t* createGui(QObject* parent) { return createDeviceGui("tarsel-gui-misket", parent); }

} // namespace

class misketGuiPluginTest : public QObject {
    Q_OBJECT
private slots:
    void menuOfPagesOnTheProxy()
    {
        proxyFixture_t f;
        QObject window;
        tarselDeviceGui_t* gui = createGui(&window);
        QCOMPARE(gui->parent(), &window);
        gui->setDevice(f.dev);
        QStringList titles;
        QStringList menu;
        for (QAction* a : gui->menu()->actions()) {
            menu << (a->isSeparator() ? QString("-") : a->text());
            if (!a->isSeparator())
                titles << a->text();
        }
        QVERIFY(titles.contains("Solution Control..."));
        // The maintenance pages close the menu: restart, the firmware update
        // between separators, then the receiver's status.
        const QStringList tail = {"Restart...", "-", "Firmware Update...", "-", "Receiver Information...",
                                  "Extended Nav Info..."};
        QCOMPARE(menu.mid(menu.size() - tail.size()), tail);
        QCOMPARE(menu, familyMenu("misket"));
        QVERIFY(titles.contains("Settings Profiles..."));
        QVERIFY(titles.contains("Web Interface Settings..."));
        for (const char* t : {"1PPS Configuration...", "Ethernet/WiFi Settings...", "NTRIP (WQL OTI) Settings...",
                              "Bluetooth Settings..."})
            QVERIFY2(titles.contains(t), t);
        // The communication and output pages follow the corrections receiver.
        QCOMPARE(titles.mid(1, 3),
                 (QStringList{"Corrections Receiver...", "Output Configuration...", "Port Configuration..."}));
        QCOMPARE(gui->pageGroup()->pages().size(), titles.size());
        QCOMPARE(gui->qualityDisplayWidgets().size(), 1);
        // Each page is on the live proxy: a report reaches it.
        f.inject(report(&misketElevationMaskMsg_t::mask, 15.0));
        openEveryPage(gui, "misket", "15.0", [](QWidget& w, const QString& n) { screenshot(w, n); });

        // A second initUi rebuilds the menu rather than adding to it.
        const int count = gui->menu()->actions().size();
        gui->setDevice(f.dev);
        QCOMPARE(gui->menu()->actions().size(), count);

        checkQcObjects(gui);
    }

    void settingsPerDevice() { checkRateAndDtmFlagPerDevice<misketMonitorRateMsg_t>("tarsel-gui-misket", "misket"); }

    void warningFlagKeptOnRebinding()
    {
        checkDtmFlagKeptOnRebinding<proxyFixture_t>("tarsel-gui-misket", "port_3_misket_show_dtm_warning");
    }

    void withoutAMisketDeviceNothingHappens() { checkWithoutDeviceNothingKept("tarsel-gui-misket"); }

    // The device goes with every page dialog open: none reaches the freed proxy.
    void pageDialogsEndWithTheProxy() { checkPageDialogsEndWithProxy("tarsel-gui-misket", "misket"); }

    // So do the dialogs a press of a page's button opens, with and without a
    // USB drive (last: the drive watcher stays).
    void pressedPageDialogsEndWithTheProxy() { checkPressedPageDialogsEndWithProxy("tarsel-gui-misket", "misket"); }
};

QTEST_MAIN(misketGuiPluginTest)
#include "misketGuiPluginTest.moc"
