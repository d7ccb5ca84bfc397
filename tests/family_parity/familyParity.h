#ifndef TESTS_FAMILY_PARITY_H
#define TESTS_FAMILY_PARITY_H

// The device information of both halves of a family, field by field: the
// alarm the driver raises by number is the alarm the application shows by
// that number, and the type, names, capabilities and serial choices agree.

#include "vorn-common-qt/remoteDevice.h"

#include <QtTest>

#include <cstdint>
#include <type_traits>
#include <string>
#include <vector>

namespace family_parity {

// A family proxy answers on antenna offsets and wind status as the base
// does: it redeclares neither.
template <class Proxy>
constexpr bool usesBaseOffsetsAndWindStatus()
{
    using base_t = vorn_common_qt::remoteDevice_t;
    return std::is_same_v<decltype(&Proxy::inputDeviceOffsets), bool (base_t::*)(vorn_common_qt::deviceOffsets_t&) const>
           && std::is_same_v<decltype(&Proxy::setWindStatusConfig),
                             void (base_t::*)(const vorn_common_qt::windStatusConfig_t&)>;
}

struct raised_t {
    unsigned number;
    const char* text;
};

// Fields a family's halves describe apart on purpose; the caller names
// them and checks each half's value itself.
enum knownDifference_t : unsigned { differentCapabilities = 0x1, differentDefaultSpeed = 0x2 };

// Every field of the application's record against the driver's, but for
// the known differences given.
template <class App, class Driver>
void compareHalves(const App& app, const Driver& driver, unsigned knownDifferences = 0)
{
    QCOMPARE(app.type(), driver.type);
    QCOMPARE(app.pluginWord(), driver.type);
    QCOMPARE(app.desc(), QString::fromStdString(driver.name));

    QCOMPARE(std::size_t(app.navModeNames().size()), driver.nav_modes.size());
    for (std::size_t i = 0; i < driver.nav_modes.size(); ++i)
        QCOMPARE(app.navModeName(int(i)), QString::fromStdString(driver.nav_modes[i]));

    QCOMPARE(std::size_t(app.alarms().size()), driver.alarms.size());
    for (std::size_t i = 0; i < driver.alarms.size(); ++i) {
        QCOMPARE(app.alarmText(int(i)), QString::fromStdString(driver.alarmText(unsigned(i))));
        QCOMPARE(app.alarms()[int(i)].flag, driver.alarms[i].flag);
    }

    if (!(knownDifferences & differentCapabilities))
        QCOMPARE(app.capabilities(), int(driver.capabilities));
    if (!(knownDifferences & differentDefaultSpeed))
        QCOMPARE(app.defaultSpeed(), driver.default_baud);
    QCOMPARE(int(app.defaultCharSize()), int(driver.default_char_size));
    QCOMPARE(int(app.defaultParity()), int(driver.default_parity));
    QCOMPARE(int(app.defaultStopBits()), int(driver.default_stop_bits));
    QCOMPARE(std::vector<std::uint32_t>(app.speeds().begin(), app.speeds().end()), driver.baud_rates);
    QCOMPARE(std::size_t(app.charSizes().size()), driver.char_sizes.size());
    for (std::size_t i = 0; i < driver.char_sizes.size(); ++i)
        QCOMPARE(int(app.charSizes()[int(i)]), int(driver.char_sizes[i]));
    QCOMPARE(std::size_t(app.parities().size()), driver.parities.size());
    for (std::size_t i = 0; i < driver.parities.size(); ++i)
        QCOMPARE(int(app.parities()[int(i)]), int(driver.parities[i]));
    QCOMPARE(std::size_t(app.stopBitsList().size()), driver.stop_bits.size());
    for (std::size_t i = 0; i < driver.stop_bits.size(); ++i)
        QCOMPARE(int(app.stopBitsList()[int(i)]), int(driver.stop_bits[i]));
}

} // namespace family_parity

#endif
