#ifndef HEADING_ANTENNA_SEP_HANDLER_H
#define HEADING_ANTENNA_SEP_HANDLER_H

// The antenna separation in metres: the receiver's calculated one (read
// only) and the one set by hand ("$JATT,MSEP,V").

#include "heading/sub_handler.h"

namespace vorn::hemisphere::device {

class antennaSepHandler_t : public subHandler_t {
public:
    antennaSepHandler_t(attitudeHandler_t* handler, const subHandlerInfo_t* info) : subHandler_t(handler, info) {}
    ~antennaSepHandler_t() override;

    void decode(const ::hemisphere::commandMsg_t& msg, msg_list_t& out) override;
    void takeSnapshot(std::ostream& os) override;
    double separation() const { return value; }

private:
    double value = 0.0;
};

class calcSepHandler_t : public antennaSepHandler_t {
public:
    static const subHandlerInfo_t info;
    explicit calcSepHandler_t(attitudeHandler_t* handler);
    ~calcSepHandler_t() override;

    // only read from the receiver: never set, saved or loaded
    HEADING_SUB_REQUEST_OVERRIDES
};

class manualSepHandler_t : public antennaSepHandler_t {
public:
    static const subHandlerInfo_t info;
    explicit manualSepHandler_t(attitudeHandler_t* handler);
    ~manualSepHandler_t() override;

    HEADING_SUB_REQUEST_OVERRIDES

    // A separation that is no finite number sends nothing.
    void handleSeparation(double metres, msg_list_t& out);
};

} // namespace vorn::hemisphere::device

#endif
