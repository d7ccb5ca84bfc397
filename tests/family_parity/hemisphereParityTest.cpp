// The Hemisphere device information of both halves, model by model, from
// the one family data file: every field agrees but the two each half gives
// per model on its own (the capability word and the default baud rate),
// which are named here with both halves' values.

#include "hemisphere_uimsg/device_info.h"
#include "vorn-message-hemisphere/deviceInfoHemisphere.h"
#include "vorn-message-hemisphere/remoteHemisphereModels.h"

#include "familyParity.h"

#include <QtTest>

using namespace family_parity;

static_assert(usesBaseOffsetsAndWindStatus<vorn_common_qt::remoteBramlet_t>());
static_assert(usesBaseOffsetsAndWindStatus<vorn_common_qt::remoteHemisphereEclipseDevice_t>());
static_assert(usesBaseOffsetsAndWindStatus<vorn_common_qt::remoteHemisphereR623Device_t>());
static_assert(usesBaseOffsetsAndWindStatus<vorn_common_qt::remoteHemisphereV500Device_t>());
static_assert(usesBaseOffsetsAndWindStatus<vorn_common_qt::remoteHemisphereVectorDevice_t>());

class hemisphereParityTest : public QObject {
    Q_OBJECT
private slots:
    void bothHalvesAgreeButForTheNamedFields()
    {
        namespace fam = hemisphere_family;
        const struct {
            const vorn::deviceInfoHemisphere_t* driver;
            const vorn_common_qt::deviceInfoHemisphere_t* app;
            unsigned driverCapabilities;
            int appCapabilities;
            unsigned appBaud;
        } models[] = {
            {&vorn::deviceInfoHemisphereEclipse_t::instance(), &vorn_common_qt::deviceInfoHemisphereEclipse_t::instance(),
             0x5B0EE, 0x5B0EE, 57600},
            {&vorn::deviceInfoHemisphereR623_t::instance(), &vorn_common_qt::deviceInfoHemisphereR623_t::instance(),
             0x5F0EE, 0x5B0EE, 115200},
            {&vorn::deviceInfoHemisphereV500_t::instance(), &vorn_common_qt::deviceInfoHemisphereV500_t::instance(),
             0x5B3EE, 0x5B3EE, 19200},
            {&vorn::deviceInfoHemisphereVector_t::instance(), &vorn_common_qt::deviceInfoHemisphereVector_t::instance(),
             0x5F3EE, 0x5B3EE, 115200},
        };
        for (const auto& m : models) {
            compareHalves(*m.app, *m.driver, differentCapabilities | differentDefaultSpeed);
            QCOMPARE(m.driver->capabilities, m.driverCapabilities);
            QCOMPARE(m.app->capabilities(), m.appCapabilities);
            QCOMPARE(m.driver->default_baud, fam::default_baud);
            QCOMPARE(m.app->defaultSpeed(), m.appBaud);
        }
        // The alarm the driver raises by number shows its own text.
        QCOMPARE(vorn_common_qt::deviceInfoHemisphereVector_t::instance().alarmText(int(fam::alarm_accuracy)),
                 QString("Accuracy not suitable for navigation"));
    }
};

QTEST_GUILESS_MAIN(hemisphereParityTest)
#include "hemisphereParityTest.moc"
