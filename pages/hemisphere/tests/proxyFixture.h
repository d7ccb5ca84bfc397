#ifndef PAGES_HEMISPHERE_TESTS_PROXYFIXTURE_H
#define PAGES_HEMISPHERE_TESTS_PROXYFIXTURE_H

// Test support: a Hemisphere proxy on a seam port, built through the
// family's proxy plug-in file as the controller does for the device type
// word (a Vector unless told otherwise).

#include "proxyTestSupport.h"

#include "vorn-message-hemisphere/hemisphereMessages.h"
#include "vorn-message-hemisphere/remoteBramlet.h"

struct proxyFixture_t : proxyFixtureOf<vorn_common_qt::remoteBramlet_t> {
    explicit proxyFixture_t(const char* typeWord = "hemisphereVector") : proxyFixtureOf(typeWord) {}
};

#endif
