#ifndef BRAMLET_HANDLERS_H
#define BRAMLET_HANDLERS_H

// The core device's handlers in their order, and the handler of the areas
// whose behaviour is still to come: it registers the area's keys, so the
// routing tables are whole, and otherwise keeps the base's behaviour.

#include "bramlet/msg_handler.h"

#include <initializer_list>

namespace vorn::hemisphere::device {

class bramlet_t;

class keysOnlyHandler_t : public msgHandler_t {
public:
    keysOnlyHandler_t(bramlet_t* device, std::initializer_list<unsigned> uiTypes,
                      std::initializer_list<int> replyKinds, std::initializer_list<queryType_t> queries,
                      std::initializer_list<unsigned> binaryIds = {});
};

// Creates the core's handlers in registration order and hands each to the device.
void addCoreHandlers(bramlet_t* device);

} // namespace vorn::hemisphere::device

#endif
