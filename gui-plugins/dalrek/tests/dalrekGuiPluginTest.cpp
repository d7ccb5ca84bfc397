// The dalrek device-GUI plug-in as the device window uses it: loaded from
// its file, its factory answers the interface by name and identifier, the
// menu holds the nineteen pages in order with the two separators, each page
// lives on the proxy; the monitoring rate and the DTM-warning flag go to
// and come from the settings store under the device's prefix.

#include "deviceGuiPluginSupport.h"
#include "familyMenus.h"
#include "pageTestSupport.h"

#include <vorn_common_qt_gui/qcBases.h>
#include <vorn_common_qt_gui/qcGraphsView.h>
#include <vorn_common_qt_gui/tarselPage.h>
#include <zqconfig/config.h>

#include <QLabel>

#include <memory>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

class dalrekGuiPluginTest : public QObject {
    Q_OBJECT
private slots:
    void factoryAnswersByNameAndIdentifier()
    {
        QPluginLoader loader(pluginPathname("tarsel-gui-dalrek"));
        QObject* root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        QCOMPARE(root->qt_metacast("vorn_common_qt_gui::tarselDalrekGuiFactory_t"), static_cast<void*>(root));
        void* byName = root->qt_metacast("tarselDeviceGuiFactory_t");
        QVERIFY(byName);
        QCOMPARE(root->qt_metacast(tarselDeviceGuiFactory_iid), byName);
        QVERIFY(!root->qt_metacast(nullptr));
        QObject window;
        tarselDeviceGui_t* gui = createDeviceGui("tarsel-gui-dalrek", &window);
        QCOMPARE(gui->parent(), &window);
        QVERIFY(gui->qt_metacast("vorn_common_qt_gui::tarselDalrekGui_t"));
    }

    void menuOfNineteenPages()
    {
        proxyFixture_t f;
        QObject window;
        tarselDeviceGui_t* gui = createDeviceGui("tarsel-gui-dalrek", &window);
        gui->setDevice(f.dev);
        const QStringList expected = familyMenu("dalrek");
        QCOMPARE(expected.size() - expected.count("-"), 19);
        QCOMPARE(menuTexts(gui), expected);
        QCOMPARE(gui->pageGroup()->pages().size(), 19);
        QCOMPARE(gui->qualityDisplayWidgets().size(), 1);
        // Every page is on the live proxy: a report reaches the first one.
        f.inject(report(&dalrekElevationMaskMsg_t::mask, 12.5));
        openEveryPage(gui, "dalrek", "12.5", [](QWidget& w, const QString& n) { screenshot(w, n); });
        // Building the output page turned the DTM warning on.
        QVERIFY(f.dev->showDtmWarning());
        // A second initUi rebuilds the menu rather than adding to it.
        gui->setDevice(f.dev);
        QCOMPARE(menuTexts(gui), expected);

        checkQcObjects(gui);
    }

    void warningFlagKeptOnRebinding()
    {
        checkDtmFlagKeptOnRebinding<proxyFixture_t>("tarsel-gui-dalrek", "port_3_dalrek_show_dtm_warning");
    }

    void rateAndWarningFlagPerDevice()
    {
        checkRateAndDtmFlagPerDevice<dalrekMonitorRateMsg_t>("tarsel-gui-dalrek", "dalrek");
    }

    // Another family's device gets no pages and keeps nothing here.
    void withoutADalrekDeviceNothingHappens() { checkWithoutDeviceNothingKept("tarsel-gui-dalrek"); }

    // The device goes with every page dialog open: none reaches the freed proxy.
    void pageDialogsEndWithTheProxy() { checkPageDialogsEndWithProxy("tarsel-gui-dalrek", "dalrek"); }

    // So do the dialogs a press of a page's button opens, with and without a
    // USB drive (last: the drive watcher stays).
    void pressedPageDialogsEndWithTheProxy() { checkPressedPageDialogsEndWithProxy("tarsel-gui-dalrek", "dalrek"); }
};

QTEST_MAIN(dalrekGuiPluginTest)
#include "dalrekGuiPluginTest.moc"
