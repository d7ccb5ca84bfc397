// A device-GUI plug-in is found by its file name and its GUI is created
// through the interface identifier.
#include <vorn_common_qt_gui/deviceWidget.h>
#include <vorn_common_qt_gui/tarselDeviceGui.h>
#include <vorn_common_qt_gui/tarselPage.h>

#include <QMenu>
#include <QPluginLoader>
#include <QPointer>
#include <QTest>

using namespace vorn_common_qt_gui;

class pluginTest : public QObject
{
    Q_OBJECT

private slots:
    void interfaceIdentifier();
    void pluginFoundAndCreated();
};

void pluginTest::interfaceIdentifier()
{
    const QString iid = QString::fromLatin1(qobject_interface_iid<tarselDeviceGuiFactory_t *>());
    QVERIFY(iid.endsWith(".vorn.tarselDeviceGuiFactory/1.0"));
}

void pluginTest::pluginFoundAndCreated()
{
    QPluginLoader loader;
    loader.setFileName(QStringLiteral(TEST_PLUGIN_PATH));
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
    QVERIFY(!gui->graphSet());
    QCOMPARE(gui->outputKey("rate", 4), std::string("port_4_rate"));
}

QTEST_MAIN(pluginTest)
#include "plugin_test.moc"
