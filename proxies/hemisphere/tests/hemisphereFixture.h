#ifndef HEMISPHERE_PROXY_TESTS_FIXTURE_H
#define HEMISPHERE_PROXY_TESTS_FIXTURE_H

// Test support: a Hemisphere proxy on a seam port, built through the
// family's proxy plug-in file as the controller does for a port of one of
// the four device types; the message bytes of a message as the driver
// would send them.

#include "vorn-message-hemisphere/hemisphereMessages.h"
#include "vorn-message-hemisphere/remoteHemisphereModels.h"

#include "vorn-proxy-common/proxySend.h"

#include "../../common/tests/support/proxyTestSupport.h"

#include <QtTest>

#include <cstdint>
#include <vector>

namespace hemisphere_test {

constexpr const char* eclipseWord = "hemisphereEclipse";
constexpr const char* r623Word = "hemisphereR623";
constexpr const char* v500Word = "hemisphereV500";
constexpr const char* vectorWord = "hemisphereVector";

// A proxy of the model of typeWord, seen as its base.
struct modelFixture_t : proxyFixtureOf<vorn_common_qt::remoteBramlet_t> {
    explicit modelFixture_t(const char* typeWord) : proxyFixtureOf(typeWord) {}
};

// The proxy of a Vector, the model with every item.
struct vectorFixture_t : modelFixture_t {
    vectorFixture_t() : modelFixture_t(vectorWord) {}
};

// The proxy of an Eclipse, a model without heading.
struct eclipseFixture_t : modelFixture_t {
    eclipseFixture_t() : modelFixture_t(eclipseWord) {}
};

} // namespace hemisphere_test

#endif
