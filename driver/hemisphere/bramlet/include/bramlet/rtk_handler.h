#ifndef BRAMLET_RTK_HANDLER_H
#define BRAMLET_RTK_HANDLER_H

// Real-time kinematic operation. The base side ("$JRTK", "$JPHOENIX"): the
// reference position a base transmits, whether it transmits, its station
// id, the SmartLink accuracy, and the base position, bearing, distances and
// transmission status it reports. The status side (the "$PSAT" streams):
// fix progress, statistics, the fix mode handed to the device, and the
// quality and dual-frequency records.

#include "bramlet/msg_handler.h"

#include "hemisphere_uimsg/config_records.h"
#include "hemisphere_uimsg/status_records.h"

#include <cstdint>

namespace hemisphere {
class jrtk1Msg_t;
class jrtk5Msg_t;
class jrtk6Msg_t;
class jrtk17Msg_t;
class jrtk18Msg_t;
class jrtk28Msg_t;
class jphoenixMsg_t;
class psatGbsMsg_t;
class psatRtkProgMsg_t;
class psatRtkStatMsg_t;
class psatSmartBaseMsg_t;
} // namespace hemisphere

namespace vorn::hemisphere::device {

class rtkHandler_t : public msgHandler_t {
public:
    explicit rtkHandler_t(bramlet_t* device);
    ~rtkHandler_t() override;

    BRAMLET_HANDLER_OVERRIDES

private:
    enum : unsigned {
        queryRefPositionId = 25,
        queryTransmitEnabledId = 26,
        queryTransmitStatusId = 27,
        queryBasePositionId = 28,
        queryBearingId = 29,
        queryDistancesId = 30,
        queryBaseStationIdId = 31,
        querySmartLinkId = 81,
    };
    enum : std::uint32_t {
        validRefPosition = 0x01,
        validTransmitEnabled = 0x02,
        validBasePosition = 0x04,
        validDistances = 0x08,
        validBearing = 0x10,
        validBaseStationId = 0x20,
        validSmartLink = 0x40,
    };

    // base side
    void sendQuery(queryType_t type, msg_list_t& out);
    void subscribeStatus(msg_list_t& out);
    void decode(const ::hemisphere::jrtk1Msg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::jrtk5Msg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::jrtk6Msg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::jrtk17Msg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::jrtk18Msg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::jrtk28Msg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::jphoenixMsg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::psatSmartBaseMsg_t& msg, msg_list_t& out);
    void takeSmartLinkAccuracy(double accuracy, msg_list_t& out);
    void handleRtkRefPosition(bool useCurrent, const rtkPosition_t& position, msg_list_t& out);
    void handleRtkTransmitEnabled(bool enabled, msg_list_t& out);
    void handleRtkBaseStationId(unsigned id, msg_list_t& out);
    void handleSmartLinkConfig(const smartLinkConfig_t& config, msg_list_t& out);
    void snapshotConfiguration(std::ostream& os, bool html);

    // status side
    void decode(const ::hemisphere::psatGbsMsg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::psatRtkProgMsg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::psatRtkStatMsg_t& msg, msg_list_t& out);
    // Reads the signal groups; true when an L2 or G2 signal has satellites.
    bool decodeSignals(const ::hemisphere::psatRtkStatMsg_t& msg);
    // True when a count fits its one-byte field; otherwise logged (once a
    // minute per kind) and false.
    bool rtkFitsByte(unsigned v, const char* what);
    void snapshotFixProgress(std::ostream& os, bool html);
    void snapshotStatistics(std::ostream& os, bool html);

    std::uint32_t valid = 0;
    rtkPosition_t refPosition;
    bool transmitEnabled = false;
    rtkTransmitStatus_t transmitStatus;
    rtkPosition_t basePosition;
    rtkDistances_t distances;
    double bearing = 0.0;
    std::uint32_t baseStationId = 0;
    rtkFixProgress_t fixProgress;
    rtkStats_t stats;
    smartLinkConfig_t smartLink;
};

} // namespace vorn::hemisphere::device

#endif
