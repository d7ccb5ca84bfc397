#ifndef PANNIX_TESTS_FIXTURE_H
#define PANNIX_TESTS_FIXTURE_H

// Test support: a pannix (torvel) proxy on a seam port, built through the
// family's proxy plug-in file as the controller does for a port of the
// family's type; the golden cases of the driver end by id and name.

#include "pannixTestMessages.h"

#include "golden.h"

#include "vorn-message-pannix/remotePannixDevice.h"

#include <stdexcept>

using proxy_t = vorn_common_qt::PXQ_PROXY;

struct proxyFixture_t : proxyFixtureOf<proxy_t> {
    proxyFixture_t() : proxyFixtureOf(PXQ_TYPE_WORD) {}
    void injectGolden(unsigned id, const std::string& name);
};

inline std::vector<std::uint8_t> goldenBytes(unsigned id, const std::string& name)
{
    return goldenBytesIn(PANNIX_GOLDEN_DIR, id, name);
}

inline void proxyFixture_t::injectGolden(unsigned id, const std::string& name) { inject(id, goldenBytes(id, name)); }

// A signal's normalised signature with "%1" standing for the family word
// and "%2" for the proxy class.
inline QByteArray familySignal(const char* signature)
{
    return QByteArray(signature).replace("%1", PXQ_TYPE_WORD).replace("%2", proxy_t::staticMetaObject.className());
}

#endif
