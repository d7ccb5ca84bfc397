// The dalrek device driven directly (driver_fixture.h), with the dalrek
// frames the tests feed it.

#ifndef DALREK_DEVICE_FIXTURE_H
#define DALREK_DEVICE_FIXTURE_H

#include "dalrek_device.h"
#include "driver_fixture.h"

namespace dalrek_test {

using namespace driver_test;
using device_fixture = device_fixture_t<dalrek_device_t>;
using restarted_t = restarted_device_t<dalrek_device_t>;

// A device message type as the out-list's messages carry it.
constexpr unsigned t(vorn::dalrek_type_t type) { return static_cast<unsigned>(type); }

inline bytes ascii(const std::string& name, const std::string& body) { return fixtures::ascii_frame(name, body); }

} // namespace dalrek_test

#endif
