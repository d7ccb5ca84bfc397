#ifndef BRAMLET_DYNAMIC_MODE_HANDLER_H
#define BRAMLET_DYNAMIC_MODE_HANDLER_H

// The dynamic modes (DP, Survey, Transit, High): presets of "$JAIR",
// "$JSMOOTH" and the "$JTAU" intervals, recognised from what the receiver
// reports back.

#include "bramlet/msg_handler.h"

#include "hemisphere_uimsg/config_records.h"

#include <string>

namespace vorn::hemisphere::device {

class dynamicModeConfigHandler_t : public msgHandler_t {
public:
    explicit dynamicModeConfigHandler_t(bramlet_t* device);

    BRAMLET_HANDLER_OVERRIDES

private:
    enum : unsigned { queryAir = 84, querySmooth = 85, queryTau = 86 };
    enum : unsigned { gotAir = 1, gotSmooth = 2, gotCourse = 4, gotSpeed = 8 };

    void sendAirQuery(msg_list_t& out);
    void sendSmoothQuery(msg_list_t& out);
    void sendTauQuery(msg_list_t& out);
    void decodeDynamicModeConfig(msg_list_t& out);
    void handleDynamicModeConfig(const dynamicModeConfig_t& config, msg_list_t& out);

    unsigned received = 0;
    dynamicModeConfig_t config;
    // a preset was recognised once: only then is the mode the receiver's
    // and worth storing (kept across init)
    bool recognised = false;
    std::string airMode;
    std::string airTolerance;
    std::string smoothConstant;
    double courseInterval = 0.0;
    double speedInterval = 0.0;
};

} // namespace vorn::hemisphere::device

#endif
