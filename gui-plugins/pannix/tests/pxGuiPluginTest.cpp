// The pannix (and, built against the torvel libraries, the torvel)
// device-GUI plug-in as the device window uses it: loaded from its file,
// its factory answers the interface by name and identifier, the menu holds
// the family's pages in order, each page lives on the proxy; the DTM-warning
// flag goes to and comes from the settings store under the device's prefix.

#include "deviceGuiPluginSupport.h"
#include "familyMenus.h"
#include "pageTestSupport.h"

#include <vorn_common_qt_gui/qcBases.h>
#include <vorn_common_qt_gui/qcGraphsView.h>
#include <vorn_common_qt_gui/tarselPage.h>
#include <zqconfig/config.h>

#include <QGroupBox>
#include <QLabel>

#include <memory>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

namespace {

const char* const plugin = "tarsel-gui-" PXG_STR(PXQ_WORD);
const QString word = QStringLiteral(PXG_STR(PXQ_WORD));
const QString family = word.left(1).toUpper() + word.mid(1);

} // namespace

class pxGuiPluginTest : public QObject {
    Q_OBJECT
private slots:
    void factoryAnswersByNameAndIdentifier()
    {
        QPluginLoader loader(pluginPathname(plugin));
        QObject* root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        const QByteArray factoryName = ("vorn_common_qt_gui::tarsel" + family + "GuiFactory_t").toLatin1();
        QCOMPARE(root->qt_metacast(factoryName.constData()), static_cast<void*>(root));
        void* byName = root->qt_metacast("tarselDeviceGuiFactory_t");
        QVERIFY(byName);
        QCOMPARE(root->qt_metacast(tarselDeviceGuiFactory_iid), byName);
        QObject window;
        tarselDeviceGui_t* gui = createDeviceGui(plugin, &window);
        QCOMPARE(gui->parent(), &window);
        const QByteArray guiName = ("vorn_common_qt_gui::tarsel" + family + "Gui_t").toLatin1();
        QVERIFY(gui->qt_metacast(guiName.constData()));
    }

    void menuOfTheFamilysPages()
    {
        proxyFixture_t f;
        QObject window;
        tarselDeviceGui_t* gui = createDeviceGui(plugin, &window);
        gui->setDevice(f.dev);
        const QStringList expected = page_test::familyMenu(word);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(menuTexts(gui), expected);
        QCOMPARE(gui->pageGroup()->pages().size(), int(expected.size() - expected.count("-")));
        QCOMPARE(gui->qualityDisplayWidgets().size(), 1);
        // Every page is on the live proxy: a report reaches the first one.
        f.inject(report(&M(ElevationMaskMsg_t)::mask, 12.5));
        // The lists these pages show on purpose before a report: the fixed
        // constellation rows (GPS used, BeiDou not), the Ethernet mode that
        // can be set before the first report, and torvel's SBAS "Yes".
        QStringList presets{"gpsCombo", "beidouCombo", "modeCombo"};
        if (word == QLatin1String("torvel"))
            presets << "sbasEnabledCombo";
        openEveryPage(gui, word, "12.5", [](QWidget& w, const QString& n) { screenshot(w, n); }, presets);
        QVERIFY(f.dev->showDtmWarning());
        // A second initUi rebuilds the menu rather than adding to it.
        gui->setDevice(f.dev);
        QCOMPARE(menuTexts(gui), expected);

        checkQcObjects(gui);
    }

    // The RTK entry opens the family's RTK page: pannix's says it is the RTK
    // configuration, torvel's holds the moving-base antenna alignment alone.
    void rtkEntryOpensTheRtkPage()
    {
        proxyFixture_t f;
        QObject window;
        tarselDeviceGui_t* gui = createDeviceGui(plugin, &window);
        gui->setDevice(f.dev);
        tarselPage_t* rtk = nullptr;
        for (tarselPage_t* page : gui->pageGroup()->pages())
            if (page->title() == "RTK Configuration...")
                rtk = page;
        QVERIFY(rtk);
        gui->pageGroup()->action(rtk)->trigger();
        QStringList titles;
        for (auto* box : rtk->widget()->findChildren<QGroupBox*>())
            if (box->isVisible())
                titles << box->title();
        const bool torvel = word == QLatin1String("torvel");
        QVERIFY2(titles.filter("RTK Configuration").isEmpty() == torvel, qPrintable(titles.join('|')));
        QVERIFY2(titles.filter("Antenna Alignment Configuration").isEmpty() != torvel, qPrintable(titles.join('|')));
        screenshot(*rtk->widget(), word + "-plugin-rtk-entry");
    }

    void warningFlagKeptOnRebinding()
    {
        checkDtmFlagKeptOnRebinding<proxyFixture_t>(plugin, "port_3_" + word.toStdString() + "_show_dtm_warning");
    }

    void warningFlagPerDevice()
    {
        proxyFixture_t f;
        QObject window;
        tarselDeviceGui_t* gui = createDeviceGui(plugin, &window);
        gui->setDevice(f.dev);
        const std::string rateKey = "port_3_" + word.toStdString() + "_monitor_data_rate";
        const std::string dtmKey = "port_3_" + word.toStdString() + "_show_dtm_warning";
        zqconfig::config_t store;
        f.dev->setShowDtmWarning(false);
        gui->saveSettings(store);
        QVERIFY(!store.contains(rateKey));  // the driver never reports the rate
        bool dtm = true;
        QVERIFY(store.get(dtmKey, dtm) && !dtm);
        store.set(dtmKey, true);
        gui->loadSettings(store);
        QVERIFY(f.dev->showDtmWarning());
    }

    // Another family's device gets no pages and keeps nothing here.
    void withoutADeviceNothingHappens() { checkWithoutDeviceNothingKept(plugin); }

    // The device goes with every page dialog open: none reaches the freed proxy.
    void pageDialogsEndWithTheProxy() { checkPageDialogsEndWithProxy(plugin, word); }

    // So do the dialogs a press of a page's button opens, with and without a
    // USB drive (last: the drive watcher stays).
    void pressedPageDialogsEndWithTheProxy() { checkPressedPageDialogsEndWithProxy(plugin, word); }
};

QTEST_MAIN(pxGuiPluginTest)
#include "pxGuiPluginTest.moc"
