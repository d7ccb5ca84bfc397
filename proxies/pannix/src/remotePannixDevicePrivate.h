#ifndef VORN_MESSAGE_PANNIX_REMOTEPANNIXDEVICEPRIVATE_H
#define VORN_MESSAGE_PANNIX_REMOTEPANNIXDEVICEPRIVATE_H

// The proxy's cache: one cached item (value and valid bit) per reported
// setting or status; items that the driver reports together share one item.
// Every value starts zeroed. Maps and lists without a valid bit are valid
// when present.

#include "vorn-message-pannix/deviceInfoPannix.h"
#include "vorn-message-pannix/remotePannixDevice.h"

#include "vorn-proxy-common/cachedItem.h"
#include "vorn-proxy-common/dispatchTable.h"

#include <array>

namespace vorn_common_qt {

struct PXQ_PROXY::private_t {
    VORN_PROXY_RECORD_TYPES(PXQ_N)
    struct gga_t {
        PXQ_N(GgaMode_t) mode{};
        ggaQuality_t quality{};
        PXQ_N(GgaCorrectionsScaling_t) scaling{};
    };

    explicit private_t(PXQ_PROXY* q) : q_(q) {}
    PXQ_PROXY* owner() const { return q_; }

    VORN_PROXY_RECORD_ITEMS(PXQ_N)
    cachedItem_t<unsigned int> monitorRate;  // never reported
    cachedItem_t<PXQ_N(NtripPPP_t)> ntripPPP;

    // Made by createQualitySettings(), owned by the base.
    PXQ_N(QualitySettings_t)* quality = nullptr;

    // The dispatch of the driver's messages into this record.
    static const dispatchTable_t<private_t>& table();
    // The table's rows in two parts, each compiled in its own source file.
    static dispatchRows_t<private_t> firstRows();
    static dispatchRows_t<private_t> secondRows();

private:
    PXQ_PROXY* q_;
};

} // namespace vorn_common_qt

#endif
