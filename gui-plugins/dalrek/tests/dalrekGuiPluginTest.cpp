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
        proxyFixture_t f;
        QObject window;
        tarselDeviceGui_t* gui = createDeviceGui("tarsel-gui-dalrek", &window);
        gui->setDevice(f.dev);
        const std::string rateKey = "port_3_dalrek_monitor_data_rate", dtmKey = "port_3_dalrek_show_dtm_warning";
        zqconfig::config_t store;
        f.dev->setShowDtmWarning(false);
        gui->saveSettings(store);
        QVERIFY(!store.contains(rateKey));  // the rate has not been reported
        bool dtm = true;
        QVERIFY(store.get(dtmKey, dtm) && !dtm);
        f.inject(report(&dalrekMonitorRateMsg_t::rate, std::uint8_t(5)));
        gui->saveSettings(store);
        unsigned rate = 0;
        QVERIFY(store.get(rateKey, rate));
        QCOMPARE(rate, 5u);

        store.set(rateKey, 2u);
        store.set(dtmKey, true);
        f.seam.clearSent();
        gui->loadSettings(store);
        QCOMPARE(unsigned(lastSent<dalrekMonitorRateMsg_t>(f).rate), 2u);
        QVERIFY(f.dev->showDtmWarning());

        zqconfig::config_t empty;
        f.dev->setShowDtmWarning(false);
        f.seam.clearSent();
        gui->loadSettings(empty);
        QVERIFY(sentTypes(f).isEmpty());
        QVERIFY(!f.dev->showDtmWarning());
        gui->useDefaults();
        QCOMPARE(unsigned(lastSent<dalrekMonitorRateMsg_t>(f).rate), 1u);
        QVERIFY(f.dev->showDtmWarning());

        // Another family's device gets no pages and keeps nothing here.
        QObject other;
        tarselDeviceGui_t* bare = createDeviceGui("tarsel-gui-dalrek", &other);
        zqconfig::config_t none;
        bare->saveSettings(none);
        bare->useDefaults();
        QCOMPARE(none.size(), std::size_t(0));
        QVERIFY(bare->menu()->actions().isEmpty());
    }
};

QTEST_MAIN(dalrekGuiPluginTest)
#include "dalrekGuiPluginTest.moc"
