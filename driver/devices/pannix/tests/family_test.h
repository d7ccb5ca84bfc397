// The names the device tests of both families share: the device class of
// the build, its fixture, its message types and the frame builders.

#ifndef PANNIX_FAMILY_TEST_H
#define PANNIX_FAMILY_TEST_H

#include "device.h"
#include "driver_fixture.h"

namespace family_test {
using namespace driver_test;
using D = FAM_DEVICE;
using fixture = device_fixture_t<D>;
using T = famv::type_t;
using fixtures::ascii_frame;
// the torvel build of the sources
constexpr bool torvel = FAM_IS_TORVEL != 0;
} // namespace family_test

#endif
