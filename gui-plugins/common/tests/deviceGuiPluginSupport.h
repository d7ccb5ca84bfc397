#ifndef GUI_PLUGINS_COMMON_TESTS_DEVICEGUIPLUGINSUPPORT_H
#define GUI_PLUGINS_COMMON_TESTS_DEVICEGUIPLUGINSUPPORT_H

// Test support for device-GUI plug-ins: a plug-in loaded from its file as
// the device window loads it, its menu as text, and the settings it keeps
// per device (over the family's proxy fixture, pageTestSupport.h).

#include "dialogLifetimeSupport.h"
#include "pageTestSupport.h"

#include <vorn-common-qt/strings.h>
#include <vorn-common-qt/usbDrive.h>
#include <vorn_common_qt_gui/tarselDeviceGui.h>

#include <vorn_common_qt_gui/qcBases.h>
#include <vorn_common_qt_gui/qcGraphsView.h>
#include <vorn_common_qt_gui/tarselPage.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPluginLoader>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <zqconfig/config.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace page_test {

// A new device GUI of the plug-in file "tarsel-gui-<type word>".
inline vorn_common_qt_gui::tarselDeviceGui_t* createDeviceGui(const char* plugin, QObject* parent)
{
    QPluginLoader loader(vorn_common_qt::pluginPathname(plugin));
    auto* factory = qobject_cast<vorn_common_qt_gui::tarselDeviceGuiFactory_t*>(loader.instance());
    if (!factory)
        qFatal("plug-in not loaded: %s", qPrintable(loader.errorString()));
    return factory->createDeviceGui(parent);
}

// The menu's entries in order, a separator as "-".
inline QStringList menuTexts(vorn_common_qt_gui::tarselDeviceGui_t* gui)
{
    QStringList out;
    for (QAction* a : gui->menu()->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Opens every page of the menu as the device window does, each window
// titled by its menu entry, each one's screenshot as
// "<family>-plugin-<title>"; the first page (the solution control page)
// shows the elevation mask `mask` the test reported. Nothing else has been
// reported: no list shows an item beside a "--" but those in presetLists,
// which the family shows on purpose until the receiver reports.
template <typename Shot>
void openEveryPage(vorn_common_qt_gui::tarselDeviceGui_t* gui, const QString& family, const QString& mask,
                   Shot screenshot, const QStringList& presetLists = {})
{
    QStringList disagreeing;
    for (vorn_common_qt_gui::tarselPage_t* page : gui->pageGroup()->pages()) {
        QVERIFY(page->widget());
        gui->pageGroup()->action(page)->trigger();
        QVERIFY2(page->widget()->isVisible(), qPrintable(page->title()));
        // the window is titled by its menu entry, never by the form's "Form"
        QCOMPARE(page->widget()->windowTitle(), QString(page->title()).remove("..."));
        screenshot(*page->widget(), family + "-plugin-" + page->title().remove("...").replace(' ', '-').toLower());
        for (const QString& list : listsDisagreeingWithLabels(*page->widget(), presetLists))
            disagreeing << page->title() + " " + list;
    }
    for (const QString& line : disagreeing)
        qWarning("%s", qPrintable(line));
    QVERIFY2(disagreeing.isEmpty(), "lists disagree with the labels beside them (listed above)");
    auto* label = gui->pageGroup()->pages().first()->widget()->findChild<QLabel*>("elevationMaskLabel");
    QVERIFY(label);
    QCOMPARE(label->text(), mask);
}

// The quality-control panel, settings widget and graphs are new objects
// without a parent, the caller's to keep.
inline void checkQcObjects(vorn_common_qt_gui::tarselDeviceGui_t* gui)
{
    std::unique_ptr<vorn_common_qt_gui::qcPanelBase_t> panel(gui->createQcPanel());
    std::unique_ptr<vorn_common_qt_gui::qcConfigWidgetBase_t> settings(gui->createQcConfigWidget());
    std::unique_ptr<vorn_common_qt_gui::qcGraphsView_t> graphs(gui->createQcGraphsView());
    QVERIFY(panel && settings && graphs);
    QVERIFY(!panel->parent() && !graphs->parent());
}

// "Do not show again" of the DTM warning survives the window binding a new
// proxy of its device: the flag of the proxy bound before goes to the new
// one, or, when that proxy is gone, the flag loaded from the settings.
// Fixture is the family's proxy fixture; dtmKey the flag's settings key.
template <typename Fixture>
void checkDtmFlagKeptOnRebinding(const char* plugin, const std::string& dtmKey)
{
    std::vector<std::unique_ptr<Fixture>> proxies;
    const auto bind = [&proxies](vorn_common_qt_gui::tarselDeviceGui_t* gui) {
        proxies.push_back(std::make_unique<Fixture>());
        gui->setDevice(proxies.back()->dev);
        return proxies.back()->dev;
    };
    QObject window;
    vorn_common_qt_gui::tarselDeviceGui_t* gui = createDeviceGui(plugin, &window);
    auto* dev = bind(gui);
    QVERIFY(dev->showDtmWarning());
    zqconfig::config_t store;
    store.set(dtmKey, false);
    gui->loadSettings(store);
    QVERIFY(!dev->showDtmWarning());
    dev = bind(gui);
    QVERIFY2(!dev->showDtmWarning(), "loaded flag, old proxy there");

    // Chosen on the page in this session, not saved.
    for (bool show : {true, false, true, false}) {
        dev->setShowDtmWarning(show);
        dev = bind(gui);
        QVERIFY2(dev->showDtmWarning() == show, show ? "shown" : "not shown");
    }

    // The proxy bound before is gone: the loaded flag.
    QObject otherWindow;
    auto* other = createDeviceGui(plugin, &otherWindow);
    bind(other);
    other->loadSettings(store);
    proxies.pop_back();
    dev = bind(other);
    QVERIFY2(!dev->showDtmWarning(), "loaded flag, old proxy gone");
}

// The device of the plug-in's window goes while every dialog of its pages
// is open (dialogLifetimeSupport.h); family names the screenshot.
inline void checkPageDialogsEndWithProxy(const char* plugin, const QString& family)
{
    proxyFixture_t f;
    QObject window;
    const QSet<QWidget*> before = widgetsNow();
    vorn_common_qt_gui::tarselDeviceGui_t* gui = createDeviceGui(plugin, &window);
    gui->setDevice(f.dev);
    checkDialogsEndWithProxy(f.seam, proxyFixture_t::portId, f.dev, pagesOf(gui), before,
                             family + "-plugin-device-gone");
}

// The dialogs a press of a page's button opens end with the device too
// (dialogLifetimeSupport.h): first without a USB drive watcher (the pages
// offer file choosers), then with one that sees a drive (they offer the
// drive lists, which the pages made at once and the first check covers as
// well). Qt's own file dialog is used, the one a test can press. The
// watcher stays for the rest of the process: run this last.
inline void checkPressedPageDialogsEndWithProxy(const char* plugin, const QString& family)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QTemporaryDir media;
    QVERIFY(media.isValid());
    QVERIFY(QDir().mkpath(media.filePath("stick")));
    const QString file = media.filePath("chosen.srec");
    QFile touched(file);
    QVERIFY(touched.open(QIODevice::WriteOnly));
    touched.close();
    for (bool drives : {false, true}) {
        if (drives) {
            auto* manager = vorn_common_qt::usbDriveManager_t::instance();
            if (!manager)
                manager = vorn_common_qt::usbDriveManager_t::create();
            manager->setMediaRoots({media.path()}, false);
            manager->refresh();
            QCOMPARE(manager->drives().size(), 1);
            checkPageDialogsEndWithProxy(plugin, family + "-drives");
            if (QTest::currentTestFailed())
                return;
        }
        proxyFixture_t f;
        QObject window;
        vorn_common_qt_gui::tarselDeviceGui_t* gui = createDeviceGui(plugin, &window);
        gui->setDevice(f.dev);
        checkPressedDialogsEndWithProxy(f.seam, proxyFixture_t::portId, f.dev, pagesOf(gui), file,
                                        family + (drives ? "-plugin-drives-pressed-device-gone"
                                                         : "-plugin-pressed-device-gone"));
        if (QTest::currentTestFailed())
            return;
    }
}

// A device GUI without a device of its family has no pages and keeps no
// settings.
inline void checkWithoutDeviceNothingKept(const char* plugin)
{
    QObject window;
    vorn_common_qt_gui::tarselDeviceGui_t* gui = createDeviceGui(plugin, &window);
    zqconfig::config_t store;
    gui->saveSettings(store);
    gui->useDefaults();
    QCOMPARE(store.size(), std::size_t(0));
    QVERIFY(gui->menu()->actions().isEmpty());
}

// The monitor rate and the DTM warning flag, kept per device on the
// fixture's port: the flag is saved at once, the rate once the receiver
// reported it; loading sends the kept rate to the receiver and restores the
// flag; missing keys change and send nothing; the defaults send rate 1 and
// show the warning. RateMsg is the family's monitor-rate message, word its
// settings word.
template <typename RateMsg>
void checkRateAndDtmFlagPerDevice(const char* plugin, const std::string& word)
{
    proxyFixture_t f;
    QObject window;
    vorn_common_qt_gui::tarselDeviceGui_t* gui = createDeviceGui(plugin, &window);
    gui->setDevice(f.dev);
    const std::string port = "port_" + std::to_string(proxyFixture_t::portId) + "_" + word;
    const std::string rateKey = port + "_monitor_data_rate", dtmKey = port + "_show_dtm_warning";

    // No rate reported yet: only the flag is written.
    zqconfig::config_t store;
    f.dev->setShowDtmWarning(false);
    gui->saveSettings(store);
    QVERIFY(!store.contains(rateKey));
    bool dtm = true;
    QVERIFY(store.get(dtmKey, dtm) && !dtm);

    f.inject(report(&RateMsg::rate, std::uint8_t(5)));
    gui->saveSettings(store);
    unsigned rate = 0;
    QVERIFY(store.get(rateKey, rate));
    QCOMPARE(rate, 5u);

    store.set(rateKey, 2u);
    store.set(dtmKey, true);
    f.seam.clearSent();
    gui->loadSettings(store);
    QCOMPARE(unsigned(lastSent<RateMsg>(f).rate), 2u);
    QVERIFY(f.dev->showDtmWarning());

    zqconfig::config_t empty;
    f.dev->setShowDtmWarning(false);
    f.seam.clearSent();
    gui->loadSettings(empty);
    QVERIFY(sentTypes(f).isEmpty());
    QVERIFY(!f.dev->showDtmWarning());

    gui->useDefaults();
    QCOMPARE(unsigned(lastSent<RateMsg>(f).rate), 1u);
    QVERIFY(f.dev->showDtmWarning());
}

} // namespace page_test

#endif
