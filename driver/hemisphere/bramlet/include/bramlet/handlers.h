#ifndef BRAMLET_HANDLERS_H
#define BRAMLET_HANDLERS_H

// The core device's handlers in their order.

namespace vorn::hemisphere::device {

class bramlet_t;

// Creates the core's handlers in registration order and hands each to the device.
void addCoreHandlers(bramlet_t* device);

} // namespace vorn::hemisphere::device

#endif
