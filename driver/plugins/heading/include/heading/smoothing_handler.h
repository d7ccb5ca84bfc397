#ifndef HEADING_SMOOTHING_HANDLER_H
#define HEADING_SMOOTHING_HANDLER_H

// The heading, rate-of-turn and pitch smoothing intervals, in seconds.

#include "heading/sub_handler.h"

namespace vorn::hemisphere::device {

class smoothingIntervalHandler_t : public subHandler_t {
public:
    smoothingIntervalHandler_t(attitudeHandler_t* handler, const subHandlerInfo_t* info) : subHandler_t(handler, info)
    {
    }
    ~smoothingIntervalHandler_t() override;

    HEADING_SUB_OVERRIDES

    // An interval that is no finite number sends nothing.
    void handleInterval(double seconds, msg_list_t& out);
    double interval() const { return value; }

private:
    double value = 0.0;
};

#define HEADING_SMOOTHING_CLASS(cls)                                                               \
    class cls : public smoothingIntervalHandler_t {                                                \
    public:                                                                                        \
        static const subHandlerInfo_t info;                                                        \
        explicit cls(attitudeHandler_t* handler);                                                  \
        ~cls() override;                                                                           \
    };

HEADING_SMOOTHING_CLASS(headingSmoothingHandler_t)
HEADING_SMOOTHING_CLASS(rateOfTurnSmoothingHandler_t)
HEADING_SMOOTHING_CLASS(pitchSmoothingHandler_t)

#undef HEADING_SMOOTHING_CLASS

} // namespace vorn::hemisphere::device

#endif
