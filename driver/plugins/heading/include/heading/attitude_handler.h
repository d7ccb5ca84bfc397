#ifndef HEADING_ATTITUDE_HANDLER_H
#define HEADING_ATTITUDE_HANDLER_H

// The heading receivers' one handler of their own: the seventeen "$JATT"
// settings, each a sub-handler, reached by message identifier, query type
// and reply kind. Of its own it forces a heading search or a tilt
// calibration and switches on the heading sentences.

#include "heading/sub_handler.h"

#include "bramlet/msg_handler.h"

#include <map>
#include <vector>

namespace vorn::hemisphere::device {

class attitudeHandler_t : public msgHandler_t {
public:
    // Creates the sub-handlers and registers every key with the device.
    explicit attitudeHandler_t(bramlet_t* device);
    ~attitudeHandler_t() override;

    BRAMLET_HANDLER_OVERRIDES

    // Takes the sub-handler over and registers its keys.
    void addSubHandler(subHandler_t* handler);
    subHandler_t* uiMsgSubHandler(msgType_t type) const;
    subHandler_t* querySubHandler(queryType_t type) const;
    subHandler_t* commandSubHandler(::hemisphere::commandMsgType_t kind) const;
    const std::vector<subHandler_t*>& subHandlers() const { return subs; }

    void forceHeadingSearch(msg_list_t& out);
    void forceTiltCalibration(msg_list_t& out);

private:
    std::vector<subHandler_t*> subs;
    std::map<unsigned, subHandler_t*> byMsg;
    std::map<queryType_t, subHandler_t*> byQuery;
    std::map<int, subHandler_t*> byReply;
};

} // namespace vorn::hemisphere::device

#endif
