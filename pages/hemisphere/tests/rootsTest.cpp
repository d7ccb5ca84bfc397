// The two device-GUI roots of Hemisphere receivers: the monitoring
// application's menu (through its plug-in file, as the device window loads
// it) and the second host's pages with their help pages, rebuilt without
// duplicates; a device that is not a Hemisphere proxy gets no pages and a
// warning; the pages' dialogs end their work with the proxy.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "dialogLifetimeSupport.h"
#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/pelkoHemisphereGui.h"
#include "vorn-gui-hemisphere/tarselHemisphereGui.h"

#include "hemisphere_family/family_data.h"

#include <vorn-common-qt/strings.h>
#include <vorn_common_qt_gui/tarselPage.h>

#include <QAction>
#include <QMenu>
#include <QPluginLoader>
#include <QRegularExpression>

#include <algorithm>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace roots_cases {

namespace {

// The menu of every model but the Vector, which adds its heading page.
const QStringList tarselMenu = {"Solution Control...",      "Corrections Receiver...",       "Output Configuration...",
                                "Port Configuration...",    "Base Station Configuration...", "Navigation Modes...",
                                "USB Logging...",           "Restart...",                    "-",
                                "Receiver Information...",  "RTK Status...",                 "Extended Nav Info..."};

QStringList tarselMenuOf(int type)
{
    QStringList menu = tarselMenu;
    if (type == int(vorn_common_qt::hemisphereTypeVector))
        menu.insert(2, "Vector Configuration...");
    return menu;
}

QStringList menuOf(tarselDeviceGui_t* gui)
{
    QStringList out;
    for (QAction* a : gui->menu()->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

tarselDeviceGui_t* loadPluginGui(QObject* parent, const QString& word = "hemisphere")
{
    QPluginLoader loader(pluginPathname("tarsel-gui-" + word));
    auto* factory = qobject_cast<tarselDeviceGuiFactory_t*>(loader.instance());
    if (!factory)
        qFatal("plug-in not loaded: %s", qPrintable(loader.errorString()));
    return factory->createDeviceGui(parent);
}

} // namespace

class rootsTest : public QObject {
    Q_OBJECT
private slots:
    void tarselMenuFromThePlugin()
    {
        proxyFixture_t f;
        QObject window;
        tarselDeviceGui_t* gui = loadPluginGui(&window);
        QVERIFY(qobject_cast<tarselHemisphereGui_t*>(gui));
        QCOMPARE(gui->parent(), &window);
        gui->setDevice(f.dev);
        QCOMPARE(menuOf(gui), tarselMenu);
        QCOMPARE(gui->pageGroup()->pages().size(), tarselMenu.size() - 1);
        QCOMPARE(gui->qualityDisplayWidgets().size(), 1);
        // each page works on the live proxy
        reportFlag<hemisphereGpsOffModeMsg_t>(f, false);
        for (tarselPage_t* page : gui->pageGroup()->pages()) {
            QVERIFY(page->widget());
            gui->pageGroup()->action(page)->trigger();
            QVERIFY2(page->widget()->isVisible(), qPrintable(page->title()));
            freshScreenshot(*page->widget()->window(), "hemisphere-plugin-" + page->title().remove("..."));
            // nothing but that flag reported: no list shows a value beside "--"
            const QStringList shown = listsDisagreeingWithLabels(*page->widget());
            QVERIFY2(shown.isEmpty(), qPrintable(page->title() + ": " + shown.join("; ")));
        }
        const auto pages = gui->pageGroup()->pages();
        const auto nav = std::find_if(pages.begin(), pages.end(),
                                      [](tarselPage_t* p) { return p->title() == "Navigation Modes..."; });
        QVERIFY(nav != pages.end());
        QCOMPARE(labelText(*(*nav)->widget(), "gpsLabel"), YesString);
        // a second run rebuilds rather than adds
        gui->setDevice(f.dev);
        QCOMPARE(menuOf(gui), tarselMenu);
        QCOMPARE(gui->pageGroup()->pages().size(), tarselMenu.size() - 1);
    }

    // The device goes with every dialog of the Vector's pages open: none
    // reaches the freed proxy (dialogLifetimeSupport.h).
    void pageDialogsEndWithTheProxy()
    {
        proxyFixture_t f;
        QObject window;
        const QSet<QWidget*> before = widgetsNow();
        tarselDeviceGui_t* gui = loadPluginGui(&window, "hemisphereVector");
        gui->setDevice(f.dev);
        checkDialogsEndWithProxy(f.seam, proxyFixture_t::portId, f.dev, pagesOf(gui), before,
                                 "hemisphere-plugin-device-gone");
    }

    // So do the dialogs a press of a page's button opens (questions,
    // notices): every button of every page pressed, then the device goes.
    void pressedPageDialogsEndWithTheProxy()
    {
        proxyFixture_t f;
        QObject window;
        tarselDeviceGui_t* gui = loadPluginGui(&window, "hemisphereVector");
        gui->setDevice(f.dev);
        checkPressedDialogsEndWithProxy(f.seam, proxyFixture_t::portId, f.dev, pagesOf(gui), QString(),
                                        "hemisphere-plugin-pressed-device-gone");
    }

    // The device window loads "tarsel-gui-" + the device's plug-in word,
    // which a Hemisphere proxy takes from its model: there is one for every
    // model of the family's list, and only the Vector's adds its page.
    void pluginPerModel()
    {
        for (const hemisphere_family::model_t* model : hemisphere_family::models) {
            const char* word = model->type_word;
            proxyFixture_t f(word);
            QObject window;
            QCOMPARE(QString::fromStdString(f.dev->deviceInfo().pluginWord()), QString(word));
            tarselDeviceGui_t* gui = loadPluginGui(&window, QString::fromStdString(f.dev->deviceInfo().pluginWord()));
            QVERIFY(qobject_cast<tarselHemisphereGui_t*>(gui));
            gui->setDevice(f.dev);
            const bool vector = QString(word) == "hemisphereVector";
            QCOMPARE(menuOf(gui), tarselMenuOf(vector ? int(vorn_common_qt::hemisphereTypeVector)
                                                      : int(vorn_common_qt::hemisphereTypeEclipse)));
            // Nothing reported yet: no page of the model shows a list's item
            // beside a "--".
            for (tarselPage_t* page : gui->pageGroup()->pages()) {
                gui->pageGroup()->action(page)->trigger();
                const QStringList shown = listsDisagreeingWithLabels(*page->widget());
                QVERIFY2(shown.isEmpty(), qPrintable(QString(word) + " " + page->title() + ": " + shown.join("; ")));
            }
        }
    }

    void tarselModels_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Vector") << int(hemisphereTypeVector);
        QTest::newRow("Eclipse") << int(hemisphereTypeEclipse);
    }

    // Only the Vector type gets the heading page.
    void tarselModels()
    {
        QFETCH(int, type);
        proxyFixture_t f;
        QObject window;
        auto* gui = new tarselHemisphereGui_t(hemisphereType_t(type), &window);
        gui->setDevice(f.dev);
        QCOMPARE(menuOf(gui), tarselMenuOf(type));
    }

    void notAHemisphereDevice()
    {
        // a port whose device the application has no proxy family for
        proxyFixture_t f;
        f.seam.addPort(4, "ttyS4");
        remoteDevice_t* other = f.seam.loadDevice(4, "unknownReceiver");
        QVERIFY(other);
        QVERIFY(!qobject_cast<remoteBramlet_t*>(other));
        QObject window;
        auto* gui = new tarselHemisphereGui_t(hemisphereTypeVector, &window);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a Hemisphere receiver"));
        gui->setDevice(other);
        QCOMPARE(menuOf(gui), QStringList());
        QCOMPARE(gui->pageGroup()->pages().size(), 0);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no Hemisphere receiver"));
        pelkoHemisphereGui_t pelko(hemisphereTypeVector, nullptr, nullptr);
        QCOMPARE(pelko.pageGroup()->pages().size(), 0);
    }

    void pelkoPages()
    {
        proxyFixture_t f;
        pelkoHemisphereGui_t gui(hemisphereTypeVector, f.dev, nullptr);
        QStringList titles, help;
        for (pelkoPage_t* p : gui.pageGroup()->pages()) {
            titles << p->title();
            help << p->helpPage();
            QVERIFY(p->widget());
        }
        QCOMPARE(titles, (QStringList{"Receiver Information", "Extended Nav Info", "Solution Control",
                                      "Vector Configuration", "Corrections Receiver", "Output Configuration",
                                      "Receiver Port Configuration", "RTK Status", "Base Station Configuration",
                                      "Navigation Modes", "USB Logging", "Restart"}));
        QCOMPARE(help, (QStringList{"hemisphere/receiverInformation.html", "hemisphere/extendedNav.html",
                                    "hemisphere/solution.html", "hemisphere/vectorConfiguration.html",
                                    "hemisphere/sats.html", "hemisphere/output.html", "hemisphere/auxPort.html",
                                    "hemisphere/rtk.html", "hemisphere/baseStation.html",
                                    "hemisphere/navModes.html", "hemisphere/usbLogging.html",
                                    "hemisphere/restart.html"}));
        QCOMPARE(gui.qualityDisplayWidgets().size(), 1);
        QCOMPARE(gui.device(), static_cast<remoteDevice_t*>(f.dev));
        // Another model goes without the heading page.
        pelkoHemisphereGui_t eclipse(hemisphereTypeEclipse, f.dev, nullptr);
        QStringList eclipseTitles;
        for (pelkoPage_t* p : eclipse.pageGroup()->pages())
            eclipseTitles << p->title();
        titles.removeAll("Vector Configuration");
        QCOMPARE(eclipseTitles, titles);
    }
};

} // namespace roots_cases

using roots_cases::rootsTest;

SUITE_QTEST_CLASS(rootsTest)
#include "rootsTest.moc"
