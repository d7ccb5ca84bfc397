#ifndef VORN_MESSAGE_MISKET_DEVICEINFO_H
#define VORN_MESSAGE_MISKET_DEVICEINFO_H

// The misket device type's information record and quality settings.

#include "vorn-proxy-common/familyDeviceInfo.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/qualitySettings.h"

namespace vorn_common_qt {

class deviceInfoMisket_t : public familyDeviceInfo_t {
public:
    static const deviceInfoMisket_t& instance();

private:
    deviceInfoMisket_t();
    static const deviceInfoMisket_t INSTANCE;
};

// The common quality settings with the family's two defaults.
class misketQualitySettings_t : public familyQualitySettings_t {};

} // namespace vorn_common_qt

#endif
