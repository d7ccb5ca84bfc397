// The values both ends name from the family data give the same bytes at
// both ends: every profile command, with the name where the command carries
// one, and every differential mode, with the base port and schedule where
// the mode is a base mode, as the driver writes them and as the proxy reads
// and writes them again; every port, the one standing for none among them;
// dalrek's logging devices, commands, states and file systems. Values past
// the last named one travel too.

// The driver's headers come before Qt's: they use the word "signals".
#include "dalrek_msg/messages.h"
#include "misket_msg/messages.h"
#include "pannix_msg/messages.h"
#include "vorn/msg_codec.h"

#include "vorn-message-dalrek/dalrekMessages.h"
#include "vorn-message-misket/misketMessages.h"
#include "vorn-message-pannix/pannixMessages.h"

#include <QtTest>

#include <cstdint>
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
};

QTEST_GUILESS_MAIN(settingValuesParityTest)
#include "settingValuesParityTest.moc"
