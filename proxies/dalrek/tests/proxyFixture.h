#ifndef DALREK_TESTS_PROXYFIXTURE_H
#define DALREK_TESTS_PROXYFIXTURE_H

// Test support: a dalrek proxy on a seam port, built through the family's
// proxy plug-in file as the controller does for a dalrek port.

#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "dalrekTestMessages.h"

struct proxyFixture_t : proxyFixtureOf<vorn_common_qt::remoteDalrekDevice_t> {
    proxyFixture_t() : proxyFixtureOf("dalrek") {}
};

// The one message sent since the last clear, compared field by field with
// the expected one; empty when they match, else what differs.
template <typename M>
QString sentMismatch(vorn_common_qt::testSeam_t& seam, const M& expected)
{
    return sentMismatch(seam, proxyFixture_t::portId, expected);
}

#endif
