// The Hemisphere device information and quality settings.

#include "vorn-message-hemisphere/deviceInfoHemisphere.h"

#include "hemisphere_family/family_data.h"

namespace vorn_common_qt {

namespace {

namespace fam = hemisphere_family;

// The application's own per-model values: of the bits a model adds, only
// the heading receivers' heading bits join the common capability word; the
// default baud rates are those the models ship with. The driver's
// description differs here.
constexpr int appCapabilities(const fam::model_t& model)
{
    return static_cast<int>(fam::capabilities | (model.extra_capabilities & fam::heading_capabilities));
}

} // namespace

deviceInfoHemisphere_t::deviceInfoHemisphere_t()
{
    fill("", "", fam::nav_mode_names, fam::alarms, static_cast<int>(fam::capabilities), fam::bauds,
         fam::default_baud, fam::char_size_codes, fam::parity_codes, fam::stop_bits_codes,
         fam::default_char_size_code, fam::default_parity_code, fam::default_stop_bits_code);
    // The two settings before the capability word.
    setFlag(true);
    setAppMask(6);
}

deviceInfoHemisphere_t::~deviceInfoHemisphere_t() = default;

void deviceInfoHemisphere_t::setModel(const char* typeWord, const char* displayName, unsigned defaultBaud,
                                      int capabilities)
{
    setType(typeWord);
    setPluginWord(typeWord);
    setDesc(QString::fromUtf8(displayName));
    setDefaultSerial(defaultBaud, defaultCharSize(), defaultParity(), defaultStopBits());
    setCapabilities(capabilities);
}

#define HEMI_MODEL_INFO(cls, model)                                                                \
    const cls cls::INSTANCE;                                                                       \
    const cls& cls::instance() { return INSTANCE; }                                                \
    cls::cls() { setModel(model.type_word, model.display_name, model.shipped_baud, appCapabilities(model)); }

#define HEMI_DEFINE_MODEL(name, row) HEMI_MODEL_INFO(deviceInfoHemisphere##name##_t, fam::row)
HEMISPHERE_MODELS(HEMI_DEFINE_MODEL)
#undef HEMI_DEFINE_MODEL
#undef HEMI_MODEL_INFO

hemisphereQualitySettings_t::hemisphereQualitySettings_t() { init(); }

hemisphereQualitySettings_t::~hemisphereQualitySettings_t() = default;

void hemisphereQualitySettings_t::reset()
{
    qualitySettings_t::reset();
    init();
}

void hemisphereQualitySettings_t::init()
{
    snrGreater = 50.0f;
    snrLess = 43.0f;
    typeCorrYellow = 6;
    typeCorrRed = 3;
}

} // namespace vorn_common_qt
