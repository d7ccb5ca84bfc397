/*
 * Builds the device description of each Hemisphere model from the constant tables in
 * hemisphere_family. The base constructor copies what the family shares and adds the type word,
 * name and extra capabilities of one model row. The classes stamped out by the macro only pass
 * their row to it and hand out one static object through instance(). The array at the end calls
 * instance() for the listed models during static initialisation.
 */
#include "hemisphere_uimsg/device_info.h"

#include <iterator>

namespace vorn {

namespace fam = hemisphere_family;

deviceInfoHemisphere_t::deviceInfoHemisphere_t(const fam::model_t& model)
{
    type = model.type_word;
    name = model.display_name;
    nav_modes.assign(std::begin(fam::nav_mode_names), std::end(fam::nav_mode_names));
    for (const auto& a : fam::alarms)
        addAlarm(a.flag, a.text);
    // OR lets a model row add capability bits to those of the family; it cannot take one away.
    capabilities = fam::capabilities | model.extra_capabilities;
    default_baud = fam::default_baud;
    // The tables hold plain codes, and the casts convert them unchecked, so each code must equal
    // the value of the core's enumerator.
    default_char_size = static_cast<char_size_t>(fam::default_char_size_code);
    default_parity = static_cast<parity_t>(fam::default_parity_code);
    default_stop_bits = static_cast<stop_bits_t>(fam::default_stop_bits_code);
    baud_rates.assign(std::begin(fam::bauds), std::end(fam::bauds));
    for (unsigned char c : fam::char_size_codes)
        char_sizes.push_back(static_cast<char_size_t>(c));
    for (unsigned char c : fam::parity_codes)
        parities.push_back(static_cast<parity_t>(c));
    for (unsigned char c : fam::stop_bits_codes)
        stop_bits.push_back(static_cast<stop_bits_t>(c));
}

deviceInfoHemisphere_t::~deviceInfoHemisphere_t() = default;

// The function-local static is built on the first call of instance() and shared from then on; C++
// guarantees a single construction even with concurrent first calls.
#define HEMI_DEFINE_MODEL_INFO(cls, model)                                                         \
    cls::cls() : deviceInfoHemisphere_t(model) {}                                                  \
    cls::~cls() = default;                                                                         \
    const cls& cls::instance()                                                                     \
    {                                                                                              \
        static const cls info;                                                                     \
        return info;                                                                               \
    }

#define HEMI_DEFINE_MODEL(name, row) HEMI_DEFINE_MODEL_INFO(deviceInfoHemisphere##name##_t, fam::row)
HEMISPHERE_MODELS(HEMI_DEFINE_MODEL)
#undef HEMI_DEFINE_MODEL
#undef HEMI_DEFINE_MODEL_INFO

namespace {
// The singletons are built when the library is loaded.
#define HEMI_MODEL_INSTANCE(name, row) &deviceInfoHemisphere##name##_t::instance(),
// Nothing reads the array; its initialisers are there to make the calls.
[[maybe_unused]] const deviceInfo_t* const hemisphere_infos_at_load[] = {HEMISPHERE_MODELS(HEMI_MODEL_INSTANCE)};
#undef HEMI_MODEL_INSTANCE
} // namespace

} // namespace vorn
