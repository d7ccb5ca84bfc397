// The device information of both halves of each family, field by field:
// the alarm the driver raises by number is the alarm the application shows
// by that number, and the type, names, capabilities and serial choices
// agree.

#include "dalrek_msg/device_info.h"
#include "misket_msg/device_info.h"
#include "vorn-message-dalrek/deviceInfoDalrek.h"
#include "vorn-message-misket/deviceInfoMisket.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"
#include "vorn-message-misket/remoteMisketDevice.h"

#include "familyParity.h"

#include <QtTest>

using namespace family_parity;

// Checked at compile time. If a proxy redeclared inputDeviceOffsets or setWindStatusConfig, the
// address of that member would have a type naming the proxy's own class instead of remoteDevice_t,
// and this test would no longer build.
static_assert(usesBaseOffsetsAndWindStatus<vorn_common_qt::remoteMisketDevice_t>());
static_assert(usesBaseOffsetsAndWindStatus<vorn_common_qt::remoteDalrekDevice_t>());

class familyParityTest : public QObject {
    Q_OBJECT
private slots:
    void misketBothHalvesAgree()
    {
        const vorn::deviceInfoMisket_t& driver = vorn::deviceInfoMisket_t::instance();
        const vorn_common_qt::deviceInfoMisket_t& app = vorn_common_qt::deviceInfoMisket_t::instance();

        // No known differences are passed, so the capability word and the default speed must match
        // too.
        compareHalves(app, driver);
        // The numbers the driver raises name their own texts.
        const raised_t raised[] = {
            {vorn::deviceInfoMisket_t::alarm_nav_first, "Nav init - too few measurements"},
            {vorn::deviceInfoMisket_t::alarm_nav_last, "Nav failure - requested mode unavailable"},
            {vorn::deviceInfoMisket_t::alarm_new_wql_almanac, "New WQL Almanac Available"},
            {vorn::deviceInfoMisket_t::alarm_firmware_update, "Firmware update mode"},
            {vorn::deviceInfoMisket_t::alarm_com1_load, "Check output message port COM1 - high usage"},
            {vorn::deviceInfoMisket_t::alarm_com1_load + 1, "Check output message port COM2 - high usage"},
            {vorn::deviceInfoMisket_t::alarm_com1_load + 2, "Check output message port COM3 - high usage"},
            {vorn::deviceInfoMisket_t::alarm_com4_load, "Check output message port COM4 - high usage"},
        };
        // Agreement between the halves would survive both alarm lists shifting together; fixed
        // texts catch that. COM2 and COM3 are reached as alarm_com1_load + 1 and + 2, so the port
        // alarms must stay consecutive in port order.
        for (const auto& r : raised)
            QCOMPARE(app.alarmText(int(r.number)), QString(r.text));
        // compareHalves only asks that the flags be equal, which two false ones would satisfy;
        // here the flag must be set. The alarm's number is its index in the list.
        QVERIFY(app.alarms()[vorn::deviceInfoMisket_t::alarm_firmware_update].flag);
    }

    void dalrekBothHalvesAgree()
    {
        const vorn::deviceInfoDalrek_t& driver = vorn::deviceInfoDalrek_t::instance();
        const vorn_common_qt::deviceInfoDalrek_t& app = vorn_common_qt::deviceInfoDalrek_t::instance();
        compareHalves(app, driver);
        // The numbers come from the family's constants and the texts are written out here, so
        // renumbering or rewording an alarm in both halves alike still fails.
        const raised_t raised[] = {
            {dalrek_family::alarm_nav_first, "Nav init - too few measurements"},
            {dalrek_family::alarm_nav_last, "Nav failure - requested mode unavailable"},
            {dalrek_family::alarm_firmware_update, "Firmware update mode"},
            {dalrek_family::alarm_com1_load, "Check output message port COM1 - high usage"},
            {dalrek_family::alarm_com2_load, "Check output message port COM2 - high usage"},
        };
        for (const auto& r : raised)
            QCOMPARE(app.alarmText(int(r.number)), QString(r.text));
        QVERIFY(app.alarms()[dalrek_family::alarm_firmware_update].flag);
    }
};

// The records are read without any window, so a core application is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(familyParityTest)
#include "familyParityTest.moc"
