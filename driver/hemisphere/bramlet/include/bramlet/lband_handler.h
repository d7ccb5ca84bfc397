#ifndef BRAMLET_LBAND_HANDLER_H
#define BRAMLET_LBAND_HANDLER_H

// The L-band correction receiver: the satellite tuned to, the satellites
// known, the demodulator statistics, and the direction of each satellite
// in the sky from every new position.

#include "bramlet/msg_handler.h"

#include "hemisphere_uimsg/config_records.h"
#include "hemisphere_uimsg/status_records.h"

#include <vector>

namespace vorn::hemisphere::device {

class lbandHandler_t : public msgHandler_t {
public:
    explicit lbandHandler_t(bramlet_t* device);

    BRAMLET_HANDLER_OVERRIDES
    void handlePosition(double latitude, double longitude, double timestamp, msg_list_t& out) override;

    // The identifier of a satellite at a longitude (radians): whole degrees
    // plus 500; false for a longitude that is no number or beyond 360 degrees.
    static bool satId(double longitude, std::uint16_t& id);

private:
    enum : unsigned { querySelected = 74, querySatInfo = 75 };

    void queryLbandSelectedSat(msg_list_t& out);
    void queryLbandSatInfo(msg_list_t& out);
    void handleLbandSatSelect(bool automatic, double frequency, unsigned baudRate, msg_list_t& out);
    void decodeSelected(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    void decodeSatInfo(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    void decodeStatus(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);

    lbandSelectedSatInfo_t selected;
    std::vector<lbandSatInfo_t> satellites;
    lbandStats_t stats;
};

} // namespace vorn::hemisphere::device

#endif
