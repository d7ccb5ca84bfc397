#ifndef HOBRAK_SERIAL_SCAN_H
#define HOBRAK_SERIAL_SCAN_H

#include <string>
#include <vector>

namespace hobrak {

// The PC's serial devices (/dev/ttyUSB0, /dev/ttyACM0, working /dev/ttyS*),
// found through /sys/class/tty, sorted by path.
std::vector<std::string> scan_serial_devices(const std::string& sys_root = "/sys/class/tty");

} // namespace hobrak

#endif
