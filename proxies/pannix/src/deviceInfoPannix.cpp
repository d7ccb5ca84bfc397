#include "vorn-message-pannix/deviceInfoPannix.h"

#include "pannix_family/family_data.h"

namespace vorn_common_qt {

const PXQ_DEVICE_INFO PXQ_DEVICE_INFO::INSTANCE;

const PXQ_DEVICE_INFO& PXQ_DEVICE_INFO::instance() { return INSTANCE; }

PXQ_DEVICE_INFO::PXQ_DEVICE_INFO() { FILL_FAMILY_DEVICE_INFO(PXQ_FAMILY_DATA); }

PXQ_N(QualitySettings_t)::PXQ_N(QualitySettings_t)() { applyDefaults(); }

void PXQ_N(QualitySettings_t)::reset()
{
    qualitySettings_t::reset();
    applyDefaults();
}

// The family's thresholds over the base's; vdopLess keeps the base's value.
void PXQ_N(QualitySettings_t)::applyDefaults()
{
    pdopLess = 6.0f;
    pdopGreater = 1.5f;
    hdopLess = 3.0f;
    hdopGreater = 4.0f;
    vdopGreater = 0.5f;
    fomLess = 1.0f;
    fomGreater = 0.0f;
    snrGreater = 0.0f;
    ageLess = 300;
    ageGreater = 900;
    satUsedGreater = 15;
    satUsedLess = 10;
    typeCorrYellow = 5;
    typeCorrRed = 2;
}

// On the base's scale (1 good, 2 warning, 3 bad): above the bad limit is
// bad, above the warning limit a warning; the limits themselves are not
// above them.
int PXQ_N(QualitySettings_t)::qualityDiffAge(double age) const
{
    const double a = scaledAge_ ? age * 10.0 : age;
    if (a > static_cast<double>(ageGreater))
        return 3;
    if (a > static_cast<double>(ageLess))
        return 2;
    return 1;
}

} // namespace vorn_common_qt
