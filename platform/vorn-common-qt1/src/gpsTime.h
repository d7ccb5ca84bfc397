#ifndef VORN_COMMON_QT_GPSTIME_H
#define VORN_COMMON_QT_GPSTIME_H

// The GPS time scale as the almanacs and the forecaster count it.

namespace vorn_common_qt {

constexpr double gpsEpochUnix = 315964800.0;  // 1980-01-06 00:00 UTC
constexpr double secondsPerWeek = 604800.0;

}  // namespace vorn_common_qt

#endif
