#ifndef VORN_MESSAGE_HEMISPHERE_DEVICEINFO_H
#define VORN_MESSAGE_HEMISPHERE_DEVICEINFO_H

// The application-side description of the four Hemisphere receiver models
// and the quality settings a Hemisphere proxy creates. Names, navigation
// modes, alarms and serial choices come from the tables the driver reads
// too (hemisphere_family/family_data.h); the capability word and the
// default baud rate are the application's own per model and differ from the
// driver's for some models.

#include "vorn-message-hemisphere/hemisphereExport.h"

#include "hemisphere_family/models.h"

#include "vorn-proxy-common/familyDeviceInfo.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/qualitySettings.h"

namespace vorn_common_qt {

// What every model shares.
class HEMI_EXPORT deviceInfoHemisphere_t : public familyDeviceInfo_t {
public:
    deviceInfoHemisphere_t();
    deviceInfoHemisphere_t(const deviceInfoHemisphere_t&) = default;
    deviceInfoHemisphere_t& operator=(const deviceInfoHemisphere_t&) = default;
    ~deviceInfoHemisphere_t() override;

protected:
    // The model's type word and display name, baud default and capability
    // word over the common description.
    void setModel(const char* typeWord, const char* displayName, unsigned defaultBaud, int capabilities);
};

#define HEMI_DECLARE_MODEL_INFO(cls)                                                               \
    class HEMI_EXPORT cls : public deviceInfoHemisphere_t {                                        \
    public:                                                                                        \
        static const cls& instance();                                                              \
        static const cls INSTANCE;                                                                 \
                                                                                                   \
    private:                                                                                       \
        cls();                                                                                     \
    };

#define HEMI_DECLARE_MODEL(name, row) HEMI_DECLARE_MODEL_INFO(deviceInfoHemisphere##name##_t)
HEMISPHERE_MODELS(HEMI_DECLARE_MODEL)
#undef HEMI_DECLARE_MODEL
#undef HEMI_DECLARE_MODEL_INFO

// The common quality settings with the Hemisphere SNR thresholds (50 and
// 43) and correction-type colours (6 and 3).
class HEMI_EXPORT hemisphereQualitySettings_t : public qualitySettings_t {
public:
    hemisphereQualitySettings_t();
    hemisphereQualitySettings_t(const hemisphereQualitySettings_t&) = default;
    hemisphereQualitySettings_t& operator=(const hemisphereQualitySettings_t&) = default;
    ~hemisphereQualitySettings_t() override;
    void reset() override;

private:
    void init();
};

} // namespace vorn_common_qt

#endif
