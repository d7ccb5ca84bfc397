#ifndef MISKET_TESTS_PROXYFIXTURE_H
#define MISKET_TESTS_PROXYFIXTURE_H

// Test support: a misket proxy on a seam port, built through the family's
// proxy plug-in file as the controller does for a misket port.

#include "misketDump.h"

#include "vorn-message-misket/remoteMisketDevice.h"

struct proxyFixture_t : proxyFixtureOf<vorn_common_qt::remoteMisketDevice_t> {
    proxyFixture_t() : proxyFixtureOf("misket") {}
};

#endif
