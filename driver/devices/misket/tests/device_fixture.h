// The misket device driven directly, with a controller that keeps what the
// device hands it. Shared by the driver's unit tests.

#ifndef MISKET_DEVICE_FIXTURE_H
#define MISKET_DEVICE_FIXTURE_H

#include "driver_fixture.h"
#include "misket_device.h"

namespace misket_test {

using namespace driver_test;
using device_fixture = device_fixture_t<misket_device_t>;
using restarted_t = restarted_device_t<misket_device_t>;

} // namespace misket_test

#endif
