#ifndef HEADING_ANGLE_BIAS_HANDLER_H
#define HEADING_ANGLE_BIAS_HANDLER_H

// The heading and pitch/roll bias: radians in the application and the
// settings, degrees in "$JATT,word,V".

#include "heading/sub_handler.h"

namespace vorn::hemisphere::device {

class angleBiasHandler_t : public subHandler_t {
public:
    angleBiasHandler_t(attitudeHandler_t* handler, const subHandlerInfo_t* info) : subHandler_t(handler, info) {}
    ~angleBiasHandler_t() override;

    HEADING_SUB_OVERRIDES

    // A bias that is no finite number sends nothing.
    void handleAngleBias(double radians, msg_list_t& out);
    double bias() const { return value; }

private:
    double value = 0.0;
};

class headingBiasHandler_t : public angleBiasHandler_t {
public:
    static const subHandlerInfo_t info;
    explicit headingBiasHandler_t(attitudeHandler_t* handler);
    ~headingBiasHandler_t() override;
};

class pitchRollBiasHandler_t : public angleBiasHandler_t {
public:
    static const subHandlerInfo_t info;
    explicit pitchRollBiasHandler_t(attitudeHandler_t* handler);
    ~pitchRollBiasHandler_t() override;
};

} // namespace vorn::hemisphere::device

#endif
