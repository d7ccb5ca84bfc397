#ifndef VORN_COMMON_QT_SATELLITE_USE_H
#define VORN_COMMON_QT_SATELLITE_USE_H

// The one rule by which every count of satellites in use (the quality
// panel, the graphs, the sky plot) counts.

namespace vorn_common_qt {

class remoteDevice_t;
class remoteNavSat_t;

// Whether a satellite of a device counts as in use at `now`: the receiver's
// use list names it, its place in the sky and its first signal are
// current, and it stands at or above the device's elevation mask.
bool countsInUse(const remoteDevice_t& device, const remoteNavSat_t& sat, double now);

} // namespace vorn_common_qt

#endif
