#ifndef VORN_MESSAGE_MISKET_REMOTEMISKETDEVICEPRIVATE_H
#define VORN_MESSAGE_MISKET_REMOTEMISKETDEVICEPRIVATE_H

// The proxy's cache: one cached item (value and valid bit) per reported
// setting or status; items that the driver reports together share one item.
// Maps and lists without a valid bit are valid when present.

#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-proxy-common/dispatchTable.h"

#include <array>
#include <unordered_map>

namespace vorn_common_qt {

struct remoteMisketDevice_t::private_t {
    VORN_PROXY_RECORD_TYPES(MKQ_N)
    struct gga_t {
        misketGgaMode_t mode{};
        ggaQuality_t quality{};
    };
    struct ntripAutoConnect_t {
        bool enabled = false;
        ntripAutoConnectPoints_t points;
    };

    explicit private_t(remoteMisketDevice_t* q) : q_(q) {}
    remoteMisketDevice_t* owner() const { return q_; }

    VORN_PROXY_RECORD_ITEMS(MKQ_N)
    cachedItem_t<bool> greeting;
    cachedItem_t<unsigned int> monitorRate;
    cachedItem_t<misketNtripActivity_t> ntripActivity;
    cachedItem_t<ntripAutoConnect_t> ntripAutoConnect;
    cachedItem_t<misketNtripConfig_t> ntripConfig;
    cachedItem_t<misketNtripState_t> ntripState;

    QList<misketNtripStream_t> ntripStreams;
    // The position of each mount point's first stream in ntripStreams.
    std::unordered_map<std::string, qsizetype> ntripStreamIndex;

    // The dispatch of the driver's messages into this record.
    static const dispatchTable_t<private_t>& dispatch();
    // The table's rows in two parts, each compiled in its own source file.
    static dispatchRows_t<private_t> firstRows();
    static dispatchRows_t<private_t> secondRows();

private:
    remoteMisketDevice_t* q_;
};

} // namespace vorn_common_qt

#endif
