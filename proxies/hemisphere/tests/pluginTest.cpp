// The Hemisphere proxy plug-in, loaded from its file as the controller
// does: each of the four device types gets its model's proxy class, on its
// model's device information (the heading receivers' on the heading proxy),
// and its quality settings.

#include "qtest_group.h"

#include "hemisphereFixture.h"

#include "vorn-message-hemisphere/deviceInfoHemisphere.h"

#include "vorn-common-qt/proxyPlugin.h"

namespace plugin_cases {

using namespace vorn_common_qt;
using namespace hemisphere_test;

// Checks the plug-in through the two routes that lead to its proxies. The first test builds a
// device from each type word with modelFixture_t and compares its class, information record and
// quality settings with a table, then asks the registered factory for the same record. The second
// looks at that factory itself: the words it lists, that they share it, and its answer to a
// foreign word. Both go through proxyFactories_t::instance(), so the factory has to be registered
// by the time it is looked up.
class hemispherePluginTest : public QObject {
    Q_OBJECT
private slots:
    void eachTypeGetsItsModelClass()
    {
        const struct {
            const char* word;
            const char* className;
            const deviceInfo_t* info;
            bool vector;
        } models[] = {
            {eclipseWord, "vorn_common_qt::remoteHemisphereEclipseDevice_t", &deviceInfoHemisphereEclipse_t::instance(), false},
            {r623Word, "vorn_common_qt::remoteHemisphereR623Device_t", &deviceInfoHemisphereR623_t::instance(), false},
            {v500Word, "vorn_common_qt::remoteHemisphereV500Device_t", &deviceInfoHemisphereV500_t::instance(), true},
            {vectorWord, "vorn_common_qt::remoteHemisphereVectorDevice_t", &deviceInfoHemisphereVector_t::instance(), true},
        };
        for (const auto& m : models) {
            modelFixture_t f(m.word);
            // A null device ends the test here, before the lines below dereference it.
            QVERIFY2(f.dev, m.word);
            QCOMPARE(f.dev->metaObject()->className(), m.className);
            // Addresses are compared, so an equal copy of the record would not pass.
            QCOMPARE(&f.dev->deviceInfo(), m.info);
            QCOMPARE(f.dev->isVector(), m.vector);
            // A heading receiver's proxy has the heading prefix.
            QCOMPARE(qobject_cast<remoteHemisphereHeadingDevice_t*>(f.dev) != nullptr, m.vector);
            QCOMPARE(f.dev->type(), std::string(m.word));
            qualitySettings_t* q = f.dev->createQualitySettings();
            // createQualitySettings() returns a base pointer; the cast gives null unless the
            // object is of the family's own settings type.
            QVERIFY(dynamic_cast<hemisphereQualitySettings_t*>(q));
            delete q;

            remoteDeviceFactory_t* factory = proxyFactories_t::instance().find(m.word);
            QVERIFY(factory);
            QCOMPARE(factory->deviceInfo(m.word), m.info);
        }
    }

    void oneFactoryServesTheFourTypesAndNoOther()
    {
        remoteDeviceFactory_t* factory = proxyFactories_t::instance().find(vectorWord);
        QVERIFY(factory);
        QCOMPARE(factory->typeWords(), std::vector<std::string>({eclipseWord, r623Word, v500Word, vectorWord}));
        // Pointer equality shows one shared factory object, not four alike.
        for (const char* word : {eclipseWord, r623Word, v500Word})
            QCOMPARE(proxyFactories_t::instance().find(word), factory);
        // For a word outside its list the factory returns null, both for the record and for the
        // device.
        QVERIFY(!factory->deviceInfo("pannix"));
        QVERIFY(!factory->createDevice("pannix", nullptr, nullptr));
    }
};

} // namespace plugin_cases

using plugin_cases::hemispherePluginTest;

SUITE_QTEST_CLASS(hemispherePluginTest)
#include "pluginTest.moc"
