#ifndef DALREK_TESTS_PROXYFIXTURE_H
#define DALREK_TESTS_PROXYFIXTURE_H

// Test support: a dalrek proxy on a seam port, built through the family's
// proxy plug-in file as the controller does for a dalrek port.

#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "dalrekTestMessages.h"

struct proxyFixture_t : proxyFixtureOf<vorn_common_qt::remoteDalrekDevice_t> {
    proxyFixture_t() : proxyFixtureOf("dalrek") {}
};

#endif
