// The pannix (or, built against the torvel libraries, the torvel) device
// information of both halves, from the one family data file: every field
// agrees, and the alarms the driver raises by number (Iridium 12, COM1 to
// COM4 load 13 to 16) show their own texts in the application.

#include "pannix_msg/device_info.h"
#include "vorn-message-pannix/deviceInfoPannix.h"
#include "vorn-message-pannix/remotePannixDevice.h"

#include "familyParity.h"

#include <QtTest>

using namespace family_parity;

static_assert(usesBaseOffsetsAndWindStatus<vorn_common_qt::PXQ_PROXY>());

class pannixParityTest : public QObject {
    Q_OBJECT
private slots:
    void bothHalvesAgree()
    {
        const vorn::PNX_DEVICE_INFO& driver = vorn::PNX_DEVICE_INFO::instance();
        const vorn_common_qt::PXQ_DEVICE_INFO& app = vorn_common_qt::PXQ_DEVICE_INFO::instance();
        compareHalves(app, driver);
        const raised_t raised[] = {
            {PNX_FAMILY_DATA::alarm_nav_first, "Nav init - too few measurements"},
            {PNX_FAMILY_DATA::alarm_nav_last, "Nav failure - requested mode unavailable"},
            {PNX_FAMILY_DATA::alarm_firmware_update, "Firmware update mode"},
            {PNX_FAMILY_DATA::alarm_iridium_imei_missing, "No Iridium antenna connection - IMEI missing"},
            {PNX_FAMILY_DATA::alarm_com1_load, "Check output message port COM1 - high usage"},
            {PNX_FAMILY_DATA::alarm_com1_load + 1, "Check output message port COM2 - high usage"},
            {PNX_FAMILY_DATA::alarm_com1_load + 2, "Check output message port COM3 - high usage"},
            {PNX_FAMILY_DATA::alarm_com4_load, "Check output message port COM4 - high usage"},
        };
        for (const auto& r : raised)
            QCOMPARE(app.alarmText(int(r.number)), QString(r.text));
        QCOMPARE(PNX_FAMILY_DATA::alarm_iridium_imei_missing, 12u);
        QCOMPARE(PNX_FAMILY_DATA::alarm_com1_load, 13u);
        QCOMPARE(PNX_FAMILY_DATA::alarm_com4_load, 16u);
        QVERIFY(app.alarms()[int(PNX_FAMILY_DATA::alarm_iridium_imei_missing)].flag);
    }
};

QTEST_GUILESS_MAIN(pannixParityTest)
#include "pannixParityTest.moc"
