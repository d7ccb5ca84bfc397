#ifndef VORN_MESSAGE_PANNIX_DEVICEINFO_H
#define VORN_MESSAGE_PANNIX_DEVICEINFO_H

// The pannix (torvel) device type's information record, filled from the
// family data file the driver reads too, and its quality settings.

#include "vorn-message-pannix/pannixVariant.h"

#include "vorn-proxy-common/familyDeviceInfo.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/qualitySettings.h"

namespace vorn_common_qt {

class PXQ_EXPORT PXQ_DEVICE_INFO : public familyDeviceInfo_t {
public:
    static const PXQ_DEVICE_INFO& instance();

private:
    PXQ_DEVICE_INFO();
    static const PXQ_DEVICE_INFO INSTANCE;
};

// The common quality settings with the family's defaults. With the scaled
// flag set (the receiver writes GGA correction ages divided by ten) an age
// is multiplied by 10 before it is graded against the warning (300 s) and
// bad (900 s) limits.
class PXQ_EXPORT PXQ_N(QualitySettings_t) : public qualitySettings_t {
public:
    PXQ_N(QualitySettings_t)();
    void reset() override;
    int qualityDiffAge(double age) const override;

private:
    friend class PXQ_PROXY;
    void applyDefaults();
    bool scaledAge_ = false;
};

} // namespace vorn_common_qt

#endif
