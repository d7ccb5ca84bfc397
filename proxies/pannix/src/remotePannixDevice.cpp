// The pannix (torvel) proxy: construction, the quality settings, the valid
// navigation rates and the correction satellite in use.

#include "remotePannixDevicePrivate.h"

#include "vorn-proxy-common/linkItems.h"

#include "vorn-common-qt/strings.h"

#include <iomanip>
#include <sstream>

namespace vorn_common_qt {

PXQ_PROXY::PXQ_PROXY(remotePort_t* port, QObject* parent)
    : remoteDevice_t(PXQ_DEVICE_INFO::instance(), port, parent), d_(new private_t(this))
{
    updateValidNavRates();
}

PXQ_PROXY::~PXQ_PROXY() { delete d_; }

qualitySettings_t* PXQ_PROXY::createQualitySettings()
{
    d_->quality = new PXQ_N(QualitySettings_t);
    return d_->quality;
}

qcSettingsBase_t* PXQ_PROXY::createQcSettings() { return new qcSettings_t; }

// The query (1), the ids that only carry commands to the receiver, the
// greeting (42), the monitoring rate (53) and unknown ids have no row and
// are ignored.
void PXQ_PROXY::handleDeviceMessage(msgDecoder_t* dec) { private_t::table().dispatch(*d_, *dec); }

// Only an active port the driver reported counts: before its first report
// the link is not known and only 1 and 2 Hz are offered.
void PXQ_PROXY::updateValidNavRates()
{
    const bool known = d_->activePort.valid() && d_->activePort.value() < PXQ_N(Port_t)::no_port;
    const bool serial = known && d_->activePort.value() <= PXQ_N(Port_t)::com4;
    std::vector<unsigned> rates = misketLineNavRates<PXQ_N(MonitorRate_t)>(known, serial, serial ? pcSerialConfig(*this) : nullptr);
    if (rates == d_->validNavRates)
        return;
    d_->validNavRates = rates;
    emit validNavRatesUpdated(d_->validNavRates);
}

void PXQ_PROXY::updateWqlInfo(const PXQ_N(CorrectionSatStats_t)& stats)
{
    d_->correctionSatInUse.store(static_cast<int>(stats.satId));
    emit correctionSatInUseUpdated(d_->correctionSatInUse.value());
    updateCorrSatItems(*this, d_->correctionSatInUse.value(), stats.signalStrength, d_->correctionSats,
                       dataTimestamp());
}

// The scaled-age flag of the family's quality settings. Pannix scales
// whenever the receiver says so; torvel only while the current correction
// source is LEO, and clears the flag under any other source.
void PXQ_PROXY::applyGgaScaling(PXQ_N(GgaCorrectionsScaling_t) scaling)
{
    if (!d_->quality)
        return;
    bool scaled = scaling == PXQ_N(GgaCorrectionsScaling_t)::scaled;
    PXQ_TORVEL_ONLY({
        const auto& source = diffName();
        scaled = scaled && source.valid && source.value == "LEO";
    })
    d_->quality->scaledAge_ = scaled;
}

bool PXQ_PROXY::makeWqlIpLogin(std::string* out) const
{
    if (!d_->modelName.valid())
        return false;
    if (!out)
        return true;
    std::ostringstream s;
    s << d_->modelName.value() << '.' << std::setw(6) << std::setfill('0') << std::right << serialNumber();
    *out = s.str();
    return true;
}

} // namespace vorn_common_qt
