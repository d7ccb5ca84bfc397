#ifndef VORN_COMMON_QT_DATAITEM_H
#define VORN_COMMON_QT_DATAITEM_H

// Value records the proxies keep per data item: a valid flag, the time
// stamp of the value (dataTimestamp scale) and the value.

#include <QMetaType>

#include <cfloat>
#include <cstdint>
#include <string>

namespace vorn_common_qt {

template <typename T>
struct dataItem_t {
    bool valid = false;
    double time = 0;
    T value{};

    void set(const T& v, double t)
    {
        value = v;
        time = t;
        valid = true;
    }
    void clear() { valid = false; }
};

// Latitude and longitude in radians, each with its valid flag.
struct position_t {
    bool latValid = false;
    double lat = DBL_MAX;
    bool lonValid = false;
    double lon = DBL_MAX;

    bool isValid() const { return latValid && lonValid; }
    bool operator==(const position_t& o) const
    {
        return latValid == o.latValid && lat == o.lat && lonValid == o.lonValid && lon == o.lon;
    }
};

} // namespace vorn_common_qt

#include "vorn-common-qt/coordConverter.h"

namespace vorn_common_qt {

// Logging channels of a device: 0 raw, 1 CSV.
enum logChannelType_t { logChannelRaw = 0, logChannelCsv = 1 };

struct logCfg_t {
    bool active = false;
    int fileMode = 0;
    std::string path;       // folder of the log files (fixed mode: the file)
    std::string baseName;   // file name stem
    bool diagnostic = false;
    unsigned ageSeconds = 0;
    std::string error;      // why the server's last set-up failed ("" when it did not)
};

// The fields of the CSV channel: bit i selects field i (0 to 27 used).
using csvOutputCfg_t = std::uint32_t;

// Progress of a receiver firmware update, as the drivers report it.
enum firmwareUpdateState_t {
    firmwareUpdateIdle = 0,
    firmwareUpdateRunning = 1,
    firmwareUpdateDone = 2,
    firmwareUpdateFailed = 3,
};

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::position_t)
Q_DECLARE_METATYPE(vorn_common_qt::logChannelType_t)
Q_DECLARE_METATYPE(vorn_common_qt::firmwareUpdateState_t)

#endif
