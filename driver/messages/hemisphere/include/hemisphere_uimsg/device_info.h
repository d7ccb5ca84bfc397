#ifndef HEMISPHERE_UIMSG_DEVICE_INFO_H
#define HEMISPHERE_UIMSG_DEVICE_INFO_H

// Device information of the Hemisphere receivers: one common description
// (navigation modes, alarm, feature mask, serial choices) and one singleton
// per model adding its type word, display name and feature bits, all from
// the shared tables (hemisphere_family/family_data.h).

#include <hemisphere_family/family_data.h>

#include <vorn/device_info.h>

namespace vorn {

class deviceInfoHemisphere_t : public deviceInfo_t {
public:
    ~deviceInfoHemisphere_t() override;

    // Alarm the driver raises when the accuracy is not good enough.
    static constexpr unsigned alarm_accuracy = hemisphere_family::alarm_accuracy;

protected:
    // The common description; the model's word, name and extra bits.
    explicit deviceInfoHemisphere_t(const hemisphere_family::model_t& model);
};

#define HEMI_DECLARE_MODEL_INFO(cls)                                                               \
    class cls : public deviceInfoHemisphere_t {                                                    \
    public:                                                                                        \
        /* The single instance, built when the library loads. */                                  \
        static const cls& instance();                                                              \
        ~cls() override;                                                                           \
                                                                                                   \
    private:                                                                                       \
        cls();                                                                                     \
    };

#define HEMI_DECLARE_MODEL(name, row) HEMI_DECLARE_MODEL_INFO(deviceInfoHemisphere##name##_t)
HEMISPHERE_MODELS(HEMI_DECLARE_MODEL)
#undef HEMI_DECLARE_MODEL
#undef HEMI_DECLARE_MODEL_INFO

} // namespace vorn

#endif
