#ifndef BRAMLET_RTCM_HANDLER_H
#define BRAMLET_RTCM_HANDLER_H

// The RTCM 3 corrections a base sends out ("$JRTCM3"): the antenna name it
// announces and the message types it includes or excludes.

#include "bramlet/msg_handler.h"

#include "hemisphere_uimsg/messages.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hemisphere {
class jrtcm3TypesMsg_t;
class jrtcm3AntNameMsg_t;
} // namespace hemisphere

namespace vorn::hemisphere::device {

class rtcmHandler_t : public msgHandler_t {
public:
    explicit rtcmHandler_t(bramlet_t* device);
    ~rtcmHandler_t() override;

    BRAMLET_HANDLER_OVERRIDES
    void decodeCutReply(std::string_view text, msg_list_t& out) override;

private:
    enum : unsigned { queryAntennaNameId = 32, queryIncludedId = 33, queryExcludedId = 34 };
    enum : std::uint32_t { validAntennaName = 1 };

    void queryAntennaName(msg_list_t& out);
    void queryTypesIncluded(msg_list_t& out);
    void queryTypesExcluded(msg_list_t& out);
    void decode(const ::hemisphere::jrtcm3AntNameMsg_t& msg, msg_list_t& out);
    void decodeTypes(const ::hemisphere::jrtcm3TypesMsg_t& msg, bool enabled, msg_list_t& out);
    void handleAntennaName(const std::string& name, msg_list_t& out);
    // Tells the application that the receiver's name cannot be read.
    void reportUnreadableName(msg_list_t& out);
    void handleMsgTypesEnabled(const std::vector<rtcm3MsgsEnabledMsg_t::entry_t>& entries, msg_list_t& out);

    std::uint32_t valid = 0;
    std::string antennaName;
    // The receiver holds a name its reply cannot carry: it is not asked
    // again on this link (a new name set from here can be read).
    bool nameUnreadable = false;
    std::map<rtcm3MsgType_t, bool> msgTypes;
};

} // namespace vorn::hemisphere::device

#endif
