// A device-GUI plug-in is found by its file name and its GUI is created
// through the interface identifier.
#include "qtest_group.h"

#include <vorn_common_qt_gui/deviceWidget.h>
#include <vorn_common_qt_gui/tarselDeviceGui.h>
#include <vorn_common_qt_gui/tarselPage.h>

#include <vorn-common-qt/remoteController.h>
#include <vorn-common-qt/remoteDevice.h>
#include <vorn-common-qt/strings.h>
#include <vorn-common-qt/testSeam.h>
#include <vorn_common_qt_gui/deviceGraphSet.h>
#include <vorn_common_qt_gui/pelkoDeviceGui.h>
#include <vorn_common_qt_gui/qualityDisplayWidget.h>
#include <vorn_common_qt_gui/tarselDialog.h>
#include <zqconfig/config.h>

#include <QMenu>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>
#include <QTest>

namespace plugin_cases {

using namespace vorn_common_qt_gui;

class pluginTest : public QObject
{
    Q_OBJECT

private slots:
    void interfaceIdentifier();
    void pluginFoundAndCreated();
    void secondHostBases();
};

void pluginTest::interfaceIdentifier()
{
    const QString iid = QString::fromLatin1(qobject_interface_iid<tarselDeviceGuiFactory_t *>());
    QVERIFY(iid.endsWith(".vorn.tarselDeviceGuiFactory/1.0"));
}

void pluginTest::pluginFoundAndCreated()
{
    QPluginLoader loader;
    // Named like the real ones ("tarsel-gui-" + word), but kept in the
    // tests' own plug-in folder, where the application never looks.
    const QString normal = vorn_common_qt::pluginPathname("tarsel-gui-qtguitest");
    loader.setFileName(QCoreApplication::applicationDirPath() + "/../test-plugins/"
                       + QFileInfo(normal).fileName());
    QObject *instance = loader.instance();
    QVERIFY2(instance, qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value("IID").toString(),
             QString::fromLatin1(tarselDeviceGuiFactory_iid));
    auto *factory = qobject_cast<tarselDeviceGuiFactory_t *>(instance);
    QVERIFY(factory);

    QObject window;
    QPointer<tarselDeviceGui_t> gui(factory->createDeviceGui(&window));
    QVERIFY(gui);
    QCOMPARE(gui->parent(), &window);
    QVERIFY(gui->device() == nullptr);
    QVERIFY(gui->menu()->isEmpty()); // pages come with the device
    QVERIFY(gui->pageGroup()->pages().isEmpty());
    QVERIFY(gui->deviceWidget());
    QVERIFY(gui->deviceWidget()->displayWidget());
    QVERIFY(!gui->createQcPanel());
    // Every receiver's GUI offers the graphs of what every proxy keeps,
    // its own plug-in overriding nothing.
    QVERIFY(gui->graphSet());
    QCOMPARE(deviceGraphSettings_t(gui->graphSet()).ids(), (QStringList{"num_sats", "hdop", "pdop", "vdop"}));
    QCOMPARE(gui->outputKey("rate", 4), std::string("port_4_rate"));
    QCOMPARE(gui->portId(), -1);

    // With a device the GUI builds its pages; building again replaces them.
    vorn_common_qt::remoteController_t controller;
    vorn_common_qt::testSeam_t seam(&controller);
    seam.connectAndInitialize();
    seam.addPort(6, "ttyS6", vorn_common_qt::portKindSerial, "sim");
    vorn_common_qt::remoteDevice_t *device = controller.device(6);
    QVERIFY(device);
    for (int round = 0; round < 2; ++round) {
        gui->setDevice(device);
        QCOMPARE(gui->device(), device);
        QCOMPARE(gui->portId(), 6);
        QCOMPARE(gui->menu()->actions().size(), 2);
        QCOMPARE(gui->menu()->actions().first()->text(), QString("First Page..."));
        QCOMPARE(gui->pageGroup()->pages().size(), 2);
        QCOMPARE(gui->qualityDisplayWidgets().size(), 1);
        QCOMPARE(gui->qualityDisplayWidgets().first()->device(), device);
    }
    // A dialog among the pages keeps its settings under the device's port.
    auto *dlg = new tarselDialog_t;
    dlg->setObjectName("dlgExtra");
    gui->pageGroup()->addPage(new tarselPage_t("Extra...", dlg));
    dlg->move(20, 30);   // it has a place to keep
    zqconfig::config_t config;
    gui->saveSettings(config);
    QVERIFY(config.contains("port_6_dlgextra_geometry"));

    delete gui.data();
}

void pluginTest::secondHostBases()
{
    vorn_common_qt::remoteController_t controller;
    vorn_common_qt::testSeam_t seam(&controller);
    seam.connectAndInitialize();
    seam.addPort(2, "ttyS2", vorn_common_qt::portKindSerial, "sim");
    QPointer<deviceGraphSet_t> set(new deviceGraphSet_t);
    QPointer<qualityDisplayWidget_t> panel(new qualityDisplayWidget_t);
    QPointer<QWidget> pageWidget(new QWidget);
    {
        pelkoDeviceGui_t gui(controller.device(2), set, nullptr);
        QCOMPARE(gui.device(), controller.device(2));
        QCOMPARE(gui.graphSet(), set.data());
        QVERIFY(!gui.pageGroup());
        gui.addQualityDisplayWidget(panel);
        gui.addQualityDisplayWidget(nullptr);
        QCOMPARE(gui.qualityDisplayWidgets().size(), 1);
        QCOMPARE(panel->device(), controller.device(2));
        zqconfig::config_t config;
        gui.saveUiSettings(&config, "pelko_");
        QCOMPARE(config.size(), std::size_t(0));

        pelkoPageGroup_t group;
        group.addPage(new pelkoPage_t("Solution Control", pageWidget, "hemisphere/solution.html"));
        group.addPage(nullptr);
        QCOMPARE(group.pages().size(), 1);
        QCOMPARE(group.page("Solution Control")->helpPage(), QString("hemisphere/solution.html"));
        QCOMPARE(group.pages().first()->widget(), pageWidget.data());
    }
    // Graph set, parentless quality widget and page widget went with them.
    QVERIFY(!set);
    QVERIFY(!panel);
    QVERIFY(!pageWidget);
}

} // namespace plugin_cases

using plugin_cases::pluginTest;

SUITE_QTEST_CLASS(pluginTest)
#include "plugin_test.moc"
