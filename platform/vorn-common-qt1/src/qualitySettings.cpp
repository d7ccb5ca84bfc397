/*
 * Holds the thresholds by which quality figures are graded, one set per port, and the limits for
 * quality control. Settings are created on first request with the defaults of reset, and save and
 * load walk one shared field table under the caller's prefix.
 */
#include "vorn-common-qt/qualitySettings.h"

#include "zqconfig/config.h"

namespace vorn_common_qt {

namespace {

// One table drives save and load, so the keys cannot drift apart.
template <typename S, typename F>
void forEachField(S& s, F&& f)
{
    // The type S is const when save calls and non-const when load calls, so one table serves both.
    // Changing a key here makes values stored under the old key unreachable.
    f("pdop_less", s.pdopLess);
    f("pdop_greater", s.pdopGreater);
    f("hdop_less", s.hdopLess);
    f("hdop_greater", s.hdopGreater);
    f("vdop_less", s.vdopLess);
    f("vdop_greater", s.vdopGreater);
    f("fom_less", s.fomLess);
    f("fom_greater", s.fomGreater);
    f("snr_greater", s.snrGreater);
    f("snr_less", s.snrLess);
    f("color_mode_auto_2d", s.colorModeAuto2d);
    f("age_less", s.ageLess);
    f("age_greater", s.ageGreater);
    f("sat_used_greater", s.satUsedGreater);
    f("sat_used_less", s.satUsedLess);
    f("color_freq_ca", s.colorFreqCa);
    f("type_corr_yellow", s.typeCorrYellow);
    f("type_corr_red", s.typeCorrRed);
}

} // namespace

qualitySettings_t::qualitySettings_t()
{
    // The qualified name pins this class's own version; a derived class's version could not run
    // from this constructor.
    qualitySettings_t::reset();
}

qualitySettings_t::~qualitySettings_t() = default;

void qualitySettings_t::reset()
{
    pdopLess = 3.0f;
    pdopGreater = 6.0f;
    hdopLess = 2.0f;
    hdopGreater = 4.0f;
    vdopLess = 3.0f;
    vdopGreater = 6.0f;
    fomLess = 1.0f;
    fomGreater = 5.0f;
    snrGreater = 40.0f;
    snrLess = 30.0f;
    colorModeAuto2d = 2;
    ageLess = 10;
    ageGreater = 30;
    satUsedGreater = 6;
    satUsedLess = 4;
    colorFreqCa = 0;
    typeCorrYellow = 2;
    typeCorrRed = 1;
}

void qualitySettings_t::save(zqconfig::config_t& config, const std::string& prefix) const
{
    forEachField(*this, [&](const char* key, const auto& v) { config.set(prefix + "quality_" + key, v); });
}

void qualitySettings_t::load(zqconfig::config_t& config, const std::string& prefix)
{
    // The result of get is not looked at, so one unreadable key does not stop the keys after it.
    forEachField(*this, [&](const char* key, auto& v) { config.get(prefix + "quality_" + key, v); });
}

int qualitySettings_t::qualityDiffAge(double age) const
{
    // With the defaults 10 and 30, an age of 10 gives 1, 20 gives 2 and 30 gives 3. The lower
    // limit is tested first and so wins if the two overlap.
    if (age <= ageLess)
        return 1;
    if (age >= ageGreater)
        return 3;
    return 2;
}

allQualitySettings_t::allQualitySettings_t(remoteController_t* controller, QObject* parent)
    : QObject(parent), controller_(controller)
{
}

allQualitySettings_t::~allQualitySettings_t()
{
    qDeleteAll(byPort_);
}

void allQualitySettings_t::useDefaults()
{
    // Resets in place, so pointers handed out by settings stay valid.
    for (qualitySettings_t* s : byPort_)
        s->reset();
}

qualitySettings_t* allQualitySettings_t::settings(unsigned portId)
{
    // The reference is to the map's own slot, which a new port id creates as null, so the
    // assignment below stores the object in the map. The map keeps ownership until the destructor.
    qualitySettings_t*& s = byPort_[portId];
    if (!s)
        s = new qualitySettings_t;
    return s;
}

qcSettingsBase_t::~qcSettingsBase_t() = default;

void qcSettings_t::reset()
{
    horizontalLimit = 1.0;
    verticalLimit = 2.0;
}

void qcSettings_t::save(zqconfig::config_t& config, const std::string& prefix) const
{
    config.set(prefix + "qc_horizontal_limit", horizontalLimit, 3);
    config.set(prefix + "qc_vertical_limit", verticalLimit, 3);
}

void qcSettings_t::load(zqconfig::config_t& config, const std::string& prefix)
{
    config.get(prefix + "qc_horizontal_limit", horizontalLimit);
    config.get(prefix + "qc_vertical_limit", verticalLimit);
}

} // namespace vorn_common_qt
