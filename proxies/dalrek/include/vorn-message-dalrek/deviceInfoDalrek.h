#ifndef VORN_MESSAGE_DALREK_DEVICEINFO_H
#define VORN_MESSAGE_DALREK_DEVICEINFO_H

// The dalrek device type's information record and quality settings.

#include "vorn-message-dalrek/dalrekExport.h"

#include "vorn-proxy-common/familyDeviceInfo.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/qualitySettings.h"

namespace vorn_common_qt {

class DALREK_EXPORT deviceInfoDalrek_t : public familyDeviceInfo_t {
public:
    static const deviceInfoDalrek_t& instance();

private:
    deviceInfoDalrek_t();
    static const deviceInfoDalrek_t INSTANCE;
};

// The common quality settings with the family's two defaults.
class DALREK_EXPORT dalrekQualitySettings_t : public familyQualitySettings_t {};

} // namespace vorn_common_qt

#endif
