// The misket device driven directly, with a controller that keeps what the
// device hands it. Shared by the driver's unit tests.

#ifndef MISKET_DEVICE_FIXTURE_H
#define MISKET_DEVICE_FIXTURE_H

#include "driver_fixture.h"
#include "misket_device.h"

#include "vorn/msg.h"

#include <cstdint>

namespace misket_test {

using namespace driver_test;
using device_fixture = device_fixture_t<misket_device_t>;
using restarted_t = restarted_device_t<misket_device_t>;

// The category of the device's own messages in an out-list.
constexpr std::uint32_t device_category = vorn::msg_t::CATEGORY_DEVICE;

} // namespace misket_test

#endif
