// The values both ends name from the family data give the same bytes at
// both ends: every profile command, with the name where the command carries
// one, and every differential mode, with the base port and schedule where
// the mode is a base mode, as the driver writes them and as the proxy reads
// and writes them again; every port, the one standing for none among them;
// dalrek's logging devices, commands, states and file systems; every
// correction type with the StarFire source, which travels with StarFire's
// only; every antenna alignment with the user's angle, which travels with the
// user mode only; every StarFire almanac switch mode with the hours and
// minutes, which travel with the automatic switch only; dalrek's USB modes;
// the firmware components and their states; pannix's NTRIP precise point
// positioning off and on, the protocol travelling with on; the self-survey
// commands; the user's correction satellite, which travels with its
// definition only; the shutdown commands with their delay; the web
// interface's upload commands, the package's path travelling with the start
// only; the Wi-Fi client's actions with the access point and passkey each
// travels with, and the Wi-Fi passkey, which an open network goes without;
// every monitor rate byte, and the navigation rates the proxies offer are
// rates the driver takes. Values past the last named one travel too. The
// firmware components' names and dalrek's component type bytes are the
// same in the application as in the device server's package reader.

// The driver's headers come before Qt's: they use the word "signals".
#include "dalrek_msg/messages.h"
#include "misket_msg/messages.h"
#include "pannix_msg/messages.h"
#include "vorn/firmware_package.h"
#include "vorn/firmware_package_ombrel.h"
#include "vorn/msg_codec.h"

#include "vorn-message-dalrek/dalrekFirmwareFile.h"
#include "vorn-message-dalrek/dalrekMessages.h"
#include "vorn-message-dalrek/dalrekNames.h"
#include "vorn-message-misket/misketMessages.h"
#include "vorn-message-misket/misketNames.h"
#include "vorn-message-pannix/pannixMessages.h"
#include "vorn-proxy-common/linkItems.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

using namespace vorn_common_qt;

namespace {

template <class Driver>
std::vector<std::uint8_t> driverBytes(const Driver& x)
{
    vorn::msg_encoder_t e;
    x.encodeContents(e);
    return e.buffer();
}

// The proxy's message read from the bytes, and its own bytes again.
template <class Proxy>
Proxy proxyRead(const std::vector<std::uint8_t>& bytes)
{
    msgDecoder_t d(msgKey_t{}, bytes.data(), bytes.size());
    Proxy m(d);
    if (!d.atEnd())
        QTest::qFail("bytes left after the proxy's message", __FILE__, __LINE__);
    return m;
}

template <class Proxy>
std::vector<std::uint8_t> proxyBytes(const Proxy& m)
{
    msgEncoder_t e;
    encodeWalk_t w(e);
    Proxy::fields(w, m);
    return e.bytes();
}

template <class Driver, class Proxy, class Carries>
void profileCommands(std::uint8_t Proxy::*command, Carries carriesName)
{
    for (unsigned cmd = 0; cmd < 8; ++cmd) {
        Driver x;
        x.cmd = typename Driver::cmd_t(cmd);
        x.name = "Site A";
        const auto bytes = driverBytes(x);
        const bool named = carriesName(cmd);
        QCOMPARE(bytes.size() > 1, named);
        const Proxy m = proxyRead<Proxy>(bytes);
        QCOMPARE(unsigned(m.*command), cmd);
        QCOMPARE(QString::fromStdString(m.name), named ? QString("Site A") : QString());
        QVERIFY(proxyBytes(m) == bytes);
    }
}

template <class Driver, class Proxy>
void diffModes(unsigned modeCount, unsigned lastRover)
{
    for (unsigned mode = 0; mode <= modeCount; ++mode) {
        Driver x;
        x.mode = typename Driver::mode_t(mode);
        x.site_id = 77, x.base_dynamic = true, x.auto_schedule = true;
        x.base_output = typename Driver::port_t(1);
        const auto bytes = driverBytes(x);
        const Proxy m = proxyRead<Proxy>(bytes);
        QCOMPARE(unsigned(m.config.mode), mode);
        QCOMPARE(m.config.siteId, 77u);
        const bool base = mode > lastRover;
        QCOMPARE(m.config.autoSchedule, base);
        QCOMPARE(unsigned(m.config.baseOutputPort), base ? 1u : 0u);
        QVERIFY(proxyBytes(m) == bytes);
    }
}

// Every port value up to the one standing for none, and one past it, in
// the active-port message.
template <class Driver, class Proxy>
void ports(unsigned noPort)
{
    QCOMPARE(unsigned(Driver::family_t::no_port), noPort);
    for (unsigned port = 0; port <= noPort + 1; ++port) {
        Driver x;
        x.port = decltype(x.port)(port);
        const auto bytes = driverBytes(x);
        const Proxy m = proxyRead<Proxy>(bytes);
        QCOMPARE(unsigned(m.port), port);
        QVERIFY(proxyBytes(m) == bytes);
    }
}

// A logging message's device (both drives, the unknown one and one past
// it) and its value (every one named, and one past them).
template <class Driver, class Proxy, class DriverValue, class ProxyValue>
void logValues(DriverValue Driver::*driverValue, ProxyValue Proxy::*proxyValue, unsigned valueCount)
{
    using devices = dalrek_family::setting_values::log_devices;
    for (unsigned device = 0; device <= devices::unknown_device + 1; ++device)
        for (unsigned value = 0; value <= valueCount; ++value) {
            Driver x;
            x.device = decltype(x.device)(device);
            x.*driverValue = DriverValue(value);
            const auto bytes = driverBytes(x);
            const Proxy m = proxyRead<Proxy>(bytes);
            QCOMPARE(unsigned(m.device), device);
            QCOMPARE(unsigned(m.*proxyValue), value);
            QVERIFY(proxyBytes(m) == bytes);
        }
}

// Driver bytes through the proxy and back, for a message whose optional
// tail travels only with one value of its first field; `tail` is its
// length in bytes, `carries` whether a value brings it.
template <class Driver, class Proxy, class Fill, class Check>
void optionalTail(unsigned valueCount, std::size_t tail, bool (*carries)(unsigned), Fill fill, Check check)
{
    Driver plain;
    fill(plain, 0);
    const std::size_t base = driverBytes(plain).size() - (carries(0) ? tail : 0);
    for (unsigned value = 0; value <= valueCount; ++value) {
        Driver x;
        fill(x, value);
        const auto bytes = driverBytes(x);
        QCOMPARE(bytes.size(), base + (carries(value) ? tail : 0));
        const Proxy m = proxyRead<Proxy>(bytes);
        check(m, value);
        QVERIFY(proxyBytes(m) == bytes);
    }
}

// Every value of a message's leading byte, and one past the named ones
// (valueCount of them): the driver's bytes through the proxy and back.
template <class Driver, class Proxy, class Fill, class Check>
void everyValue(unsigned valueCount, Fill fill, Check check)
{
    for (unsigned value = 0; value <= valueCount; ++value) {
        Driver x;
        fill(x, value);
        const auto bytes = driverBytes(x);
        const Proxy m = proxyRead<Proxy>(bytes);
        check(m, value);
        QVERIFY(proxyBytes(m) == bytes);
    }
}

template <class Driver, class Proxy>
void selfSurveyCommands()
{
    everyValue<Driver, Proxy>(
        2, [](Driver& x, unsigned cmd) { x.cmd = decltype(x.cmd)(cmd); },
        [](const Proxy& m, unsigned cmd) { QCOMPARE(unsigned(m.command), cmd); });
}

template <class Driver, class Proxy>
void shutdowns()
{
    everyValue<Driver, Proxy>(
        2, [](Driver& x, unsigned cmd) { x.cmd = decltype(x.cmd)(cmd), x.delay = 30; },
        [](const Proxy& m, unsigned cmd) {
            QCOMPARE(unsigned(m.action), cmd);
            QCOMPARE(m.delay, 30u);
        });
}

// The satellite's id and frequency (four bytes each) travel with its
// definition (0) only.
template <class Driver, class Proxy>
void userSatellites()
{
    optionalTail<Driver, Proxy>(
        2, 8, [](unsigned op) { return op == 0; },
        [](Driver& x, unsigned op) { x.op = decltype(x.op)(op), x.sat_id = 98, x.frequency = 1545.5f; },
        [](const Proxy& m, unsigned op) {
            QCOMPARE(unsigned(m.action), op);
            QCOMPARE(m.satId, op == 0 ? 98 : 0);
            QCOMPARE(m.frequency, op == 0 ? 1545.5f : 0.0f);
        });
}

// The package's path (a four-byte length and its bytes) travels with the
// start (0) only.
template <class Driver, class Proxy>
void webUiUploadCommands()
{
    static const std::string path = "/w.pkg";
    optionalTail<Driver, Proxy>(
        2, 4 + path.size(), [](unsigned cmd) { return cmd == 0; },
        [](Driver& x, unsigned cmd) { x.cmd = decltype(x.cmd)(cmd), x.path = path; },
        [](const Proxy& m, unsigned cmd) {
            QCOMPARE(unsigned(m.command), cmd);
            QCOMPARE(QString::fromStdString(m.path), QString::fromStdString(cmd == 0 ? path : std::string()));
        });
}

// The access point travels with connect (1), add (3) and remove (4), the
// passkey with connect and add; values up to one past list (6).
template <class Driver, class Proxy>
void wiFiClientActions()
{
    everyValue<Driver, Proxy>(
        7, [](Driver& x, unsigned a) { x.action = decltype(x.action)(a), x.ssid = "Harbour", x.passkey = "k3y"; },
        [](const Proxy& m, unsigned a) {
            QCOMPARE(unsigned(m.action), a);
            QCOMPARE(QString::fromStdString(m.ssid), a == 1 || a == 3 || a == 4 ? QString("Harbour") : QString());
            QCOMPARE(QString::fromStdString(m.passkey), a == 1 || a == 3 ? QString("k3y") : QString());
        });
}

// The passkey travels unless the network is open (0).
template <class Driver, class Proxy>
void wiFiPasskeys()
{
    everyValue<Driver, Proxy>(
        3, [](Driver& x, unsigned s) { x.security = decltype(x.security)(s), x.passkey = "k3y"; },
        [](const Proxy& m, unsigned s) {
            QCOMPARE(unsigned(m.security), s);
            QCOMPARE(QString::fromStdString(m.passkey), s != 0 ? QString("k3y") : QString());
        });
}

// Every byte of the monitor rate travels as it is.
template <class Driver, class Proxy>
void monitorRateBytes()
{
    everyValue<Driver, Proxy>(
        255, [](Driver& x, unsigned r) { x.rate = decltype(x.rate)(r); },
        [](const Proxy& m, unsigned r) { QCOMPARE(unsigned(m.rate), r); });
}

// The navigation rates the misket line's proxies offer, on every kind of
// link, are rates the driver takes (its message's list of rates).
template <class Driver, class Rate>
void offeredNavRates()
{
    const auto& taken = Driver::rates;
    for (const unsigned baud : {0u, 9600u, 115200u, 230400u, 460800u})
        for (const bool known : {false, true})
            for (const bool serial : {false, true}) {
                serialPortCfg_t cfg;
                cfg.speed = baud;
                const auto offered = misketLineNavRates<Rate>(known, serial, baud ? &cfg : nullptr);
                QVERIFY(!offered.empty());
                for (const unsigned rate : offered)
                    QVERIFY2(std::find(std::begin(taken), std::end(taken), rate) != std::end(taken),
                             qPrintable(QString("rate %1 at %2 baud").arg(rate).arg(baud)));
            }
}

// The StarFire source (one byte) travels with the StarFire type only.
template <class Driver, class Proxy>
void correctionEnables()
{
    for (unsigned source = 0; source <= 2; ++source)
        optionalTail<Driver, Proxy>(
            3, 1, [](unsigned type) { return type == 2; },
            [&](Driver& x, unsigned type) {
                x.corr = decltype(x.corr)(type), x.enabled = true, x.sf_source = decltype(x.sf_source)(source);
            },
            [&](const Proxy& m, unsigned type) {
                QCOMPARE(unsigned(m.type), type);
                QVERIFY(m.enabled);
                QCOMPARE(unsigned(m.starfireSource), type == 2 ? source : 0u);
            });
}

// The user's angle (four bytes) travels with the user mode only.
template <class Driver, class Proxy>
void antennaAlignments()
{
    optionalTail<Driver, Proxy>(
        3, 4, [](unsigned mode) { return mode == 2; },
        [](Driver& x, unsigned mode) { x.mode = decltype(x.mode)(mode), x.user_angle = 12.5f; },
        [](const Proxy& m, unsigned mode) {
            QCOMPARE(unsigned(m.mode), mode);
            QCOMPARE(m.userAngle, mode == 2 ? 12.5f : 0.0f);
        });
}

// The hours and minutes (four bytes each) travel with the automatic switch
// only.
template <class Driver, class Proxy>
void almanacSwitchModes()
{
    optionalTail<Driver, Proxy>(
        2, 8, [](unsigned mode) { return mode == 0; },
        [](Driver& x, unsigned mode) { x.mode = decltype(x.mode)(mode), x.auto_hours = 3, x.auto_minutes = 45; },
        [](const Proxy& m, unsigned mode) {
            QCOMPARE(unsigned(m.policy.mode), mode);
            QCOMPARE(m.policy.autoHours, mode == 0 ? 3u : 0u);
            QCOMPARE(m.policy.autoMinutes, mode == 0 ? 45u : 0u);
        });
}

// Every component (and one past them) with every state (and one past
// them) in the progress report.
template <class Driver, class Proxy>
void firmwareProgress(unsigned componentCount)
{
    Driver x;
    for (unsigned c = 0; c <= componentCount; ++c)
        for (unsigned s = 0; s <= 4; ++s)
            x.components.push_back({decltype(x.components[0].component)(c), decltype(x.components[0].status)(s)});
    const auto bytes = driverBytes(x);
    const Proxy m = proxyRead<Proxy>(bytes);
    QCOMPARE(std::size_t(m.components.size()), x.components.size());
    for (qsizetype i = 0; i < m.components.size(); ++i) {
        QCOMPARE(unsigned(m.components[i].component), unsigned(x.components[i].component));
        QCOMPARE(unsigned(m.components[i].status), unsigned(x.components[i].status));
    }
    QVERIFY(proxyBytes(m) == bytes);
}

} // namespace

class settingValuesParityTest : public QObject {
    Q_OBJECT
private slots:
    void profileCommandsOfMisket()
    {
        profileCommands<vorn::misket_profile_t>(&misketProfileMsg_t::action,
                                                [](unsigned c) { return c == 0 || c == 4 || c == 5; });
    }
    void profileCommandsOfDalrek()
    {
        profileCommands<vorn::dalrek_profile_t>(&dalrekProfileMsg_t::command, [](unsigned c) { return c != 3; });
    }
    void diffModesOfMisket() { diffModes<vorn::misket_diff_mode_t, misketDiffModeMsg_t>(16, 4); }
    void diffModesOfDalrek() { diffModes<vorn::dalrek_diff_mode_t, dalrekDiffModeMsg_t>(10, 2); }
    void portsOfMisket() { ports<vorn::misket_active_port_t, misketActivePortMsg_t>(19); }
    void portsOfDalrek() { ports<vorn::dalrek_active_port_t, dalrekActivePortMsg_t>(11); }
    void portsOfPannix() { ports<vorn::pannix_active_port_t, pannixActivePortMsg_t>(14); }
    void logCommandsOfDalrek()
    {
        logValues(&vorn::dalrek_log_cmd_t::cmd, &dalrekLogCommandMsg_t::command, 6);
    }
    void logStatesOfDalrek() { logValues(&vorn::dalrek_log_state_t::state, &dalrekLogStateMsg_t::state, 5); }
    void fileSystemsOfDalrek()
    {
        logValues(&vorn::dalrek_log_drive_format_t::fs_type, &dalrekLogDriveFormatMsg_t::filesystem, 3);
    }
    void correctionEnablesOfEachFamily()
    {
        correctionEnables<vorn::misket_correction_enable_t, misketCorrectionEnableMsg_t>();
        correctionEnables<vorn::dalrek_corr_enable_t, dalrekCorrectionEnableMsg_t>();
        correctionEnables<vorn::pannix_correction_enable_t, pannixCorrectionEnableMsg_t>();
    }
    void antennaAlignmentsOfEachFamily()
    {
        antennaAlignments<vorn::misket_ant_align_t, misketAntennaAlignmentMsg_t>();
        antennaAlignments<vorn::dalrek_ant_align_t, dalrekAntennaAlignmentMsg_t>();
        antennaAlignments<vorn::pannix_ant_align_t, pannixAntennaAlignmentMsg_t>();
    }
    void almanacSwitchModesOfEachFamily()
    {
        almanacSwitchModes<vorn::misket_sf_alm_switch_mode_t, misketStarfireAlmSwitchModeMsg_t>();
        almanacSwitchModes<vorn::dalrek_sf_alm_switch_mode_t, dalrekStarfireAlmSwitchModeMsg_t>();
        almanacSwitchModes<vorn::pannix_sf_alm_switch_mode_t, pannixStarfireAlmSwitchModeMsg_t>();
    }
    // Only the two named modes: for a mode past them the driver sends no
    // protocol and the proxy reads one.
    void ntripPppModesOfPannix()
    {
        for (unsigned protocol = 0; protocol <= 2; ++protocol)
            optionalTail<vorn::pannix_ntrip_ppp_t, pannixNtripPPPMsg_t>(
                1, 1, [](unsigned mode) { return mode == 1; },
                [&](vorn::pannix_ntrip_ppp_t& x, unsigned mode) {
                    x.mode = decltype(x.mode)(mode), x.protocol = decltype(x.protocol)(protocol);
                },
                [&](const pannixNtripPPPMsg_t& m, unsigned mode) {
                    QCOMPARE(unsigned(m.ppp.mode), mode);
                    QCOMPARE(unsigned(m.ppp.protocol), mode == 1 ? protocol : 0u);
                });
    }
    void usbModesOfDalrek()
    {
        for (unsigned mode = 0; mode <= 3; ++mode) {
            vorn::dalrek_usb_mode_t x;
            x.mode = decltype(x.mode)(mode);
            const auto bytes = driverBytes(x);
            const auto m = proxyRead<dalrekUsbModeMsg_t>(bytes);
            QCOMPARE(unsigned(m.mode), mode);
            QVERIFY(proxyBytes(m) == bytes);
        }
    }
    void firmwareProgressOfEachFamily()
    {
        firmwareProgress<vorn::misket_firmware_progress_t, misketFirmwareUpdateProgressMsg_t>(misketFirmwareComponentCount);
        firmwareProgress<vorn::dalrek_fw_progress_t, dalrekFirmwareUpdateProgressMsg_t>(dalrekFirmwareComponentCount);
        firmwareProgress<vorn::pannix_firmware_progress_t, pannixFirmwareUpdateProgressMsg_t>(pannixFirmwareComponentCount);
    }
    void selfSurveyCommandsOfEachFamily()
    {
        selfSurveyCommands<vorn::misket_self_survey_command_t, misketSelfSurveyCommandMsg_t>();
        selfSurveyCommands<vorn::dalrek_self_survey_cmd_t, dalrekSelfSurveyCommandMsg_t>();
        selfSurveyCommands<vorn::pannix_self_survey_command_t, pannixSelfSurveyCommandMsg_t>();
    }
    void shutdownsOfEachFamily()
    {
        shutdowns<vorn::misket_shutdown_t, misketShutdownMsg_t>();
        shutdowns<vorn::dalrek_shutdown_t, dalrekShutdownMsg_t>();
        shutdowns<vorn::pannix_shutdown_t, pannixShutdownMsg_t>();
    }
    void userSatellitesOfEachFamily()
    {
        userSatellites<vorn::misket_user_defined_sat_t, misketUserDefinedSatMsg_t>();
        userSatellites<vorn::dalrek_user_def_sat_t, dalrekUserDefinedSatMsg_t>();
        userSatellites<vorn::pannix_user_defined_sat_t, pannixUserDefinedSatMsg_t>();
    }
    void webUiUploadCommandsOfEachFamily()
    {
        webUiUploadCommands<vorn::misket_webui_upload_cmd_t, misketWebUiUploadCmdMsg_t>();
        webUiUploadCommands<vorn::dalrek_webui_upload_cmd_t, dalrekWebUiUploadCmdMsg_t>();
        webUiUploadCommands<vorn::pannix_webui_upload_cmd_t, pannixWebUiUploadCmdMsg_t>();
    }
    void wiFiOfMisketAndPannix()
    {
        wiFiClientActions<vorn::misket_wifi_client_t, misketWiFiClientMsg_t>();
        wiFiClientActions<vorn::pannix_wifi_client_t, pannixWiFiClientMsg_t>();
        wiFiPasskeys<vorn::misket_wifi_passkey_t, misketWiFiPasskeyMsg_t>();
        wiFiPasskeys<vorn::pannix_wifi_passkey_t, pannixWiFiPasskeyMsg_t>();
    }
    void monitorRatesOfEachFamily()
    {
        monitorRateBytes<vorn::misket_monitor_rate_t, misketMonitorRateMsg_t>();
        monitorRateBytes<vorn::dalrek_monitor_rate_t, dalrekMonitorRateMsg_t>();
        monitorRateBytes<vorn::pannix_monitor_rate_t, pannixMonitorRateMsg_t>();
        offeredNavRates<vorn::misket_monitor_rate_t, misketMonitorRate_t>();
        offeredNavRates<vorn::pannix_monitor_rate_t, pannixMonitorRate_t>();
    }
    // The names the pages show are the names the server's package reader
    // logs, for every component and one past them.
    void firmwareComponentNamesAsThePackageReaders()
    {
        for (unsigned c = 0; c <= unsigned(misketFirmwareComponentCount); ++c)
            QCOMPARE(misketFirmwareComponentString(misketFirmwareComponent_t(c)),
                     QString::fromLatin1(quintar_firmware_component_string(quintar_firmware_component_t(c))));
        for (unsigned c = 0; c <= unsigned(dalrekFirmwareComponentCount); ++c)
            QCOMPARE(dalrekFirmwareComponentString(dalrekFirmwareComponent_t(c)),
                     QString::fromLatin1(ombrel_fw_component_string(ombrel_fw_component_t(c))));
    }
    // A dalrek firmware file's component type byte names the same component
    // in the application's scan as in the server's package reader.
    void dalrekComponentTypeBytesAsThePackageReaders()
    {
        for (unsigned byte = 0; byte <= 0xff; ++byte) {
            const unsigned server = ombrel_fw_component_of_code(std::uint8_t(byte));
            const int expected = server < unsigned(dalrekFirmwareComponentCount) ? int(server) : -1;
            QCOMPARE(dalrekFirmwareTraits_t::component(std::uint8_t(byte)), expected);
        }
    }
};

QTEST_GUILESS_MAIN(settingValuesParityTest)
#include "settingValuesParityTest.moc"
