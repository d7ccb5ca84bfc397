// The dalrek proxy: construction, the log channels and the dispatch of the
// driver's messages into the cache.

#include "remoteDalrekDevicePrivate.h"

#include "vorn-message-dalrek/deviceInfoDalrek.h"

#include "vorn-proxy-common/linkItems.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"

#include <algorithm>

namespace vorn_common_qt {

remoteDalrekDevice_t::remoteDalrekDevice_t(remotePort_t* port, QObject* parent)
    : remoteDevice_t(deviceInfoDalrek_t::instance(), port, parent), d_(new private_t(this))
{
    updateValidNavRates();
}

// The log channels are QObject children and go with the base.
remoteDalrekDevice_t::~remoteDalrekDevice_t() { delete d_; }

qualitySettings_t* remoteDalrekDevice_t::createQualitySettings() { return new dalrekQualitySettings_t; }

qcSettingsBase_t* remoteDalrekDevice_t::createQcSettings() { return new qcSettings_t; }

remoteDalrekLogDevice_t* remoteDalrekDevice_t::logDevice(dalrekLogDevice_t type)
{
    if (type >= dalrekLogDeviceCount)
        return nullptr;
    if (auto* dev = d_->logDevices.value(type, nullptr))
        return dev;
    auto* dev = new remoteDalrekLogDevice_t(type, this);
    d_->logDevices.insert(type, dev);
    // The message lives only during the emission: both objects are on the
    // GUI thread, so the automatic connection is a direct call.
    connect(dev, &remoteDalrekLogDevice_t::messageGenerated, this, [this](msg_t* m) { sendMessage(m); });
    return dev;
}

// The query (1), the ids that only carry commands to the receiver and
// unknown ids have no row and are ignored.
void remoteDalrekDevice_t::handleDeviceMessage(msgDecoder_t* dec) { private_t::table().dispatch(*d_, *dec); }

void remoteDalrekDevice_t::updateValidNavRates()
{
    std::vector<unsigned> rates{dalrekMonitorRate_t::hz1, dalrekMonitorRate_t::hz2};
    const auto finish = [this, &rates] {
        std::sort(rates.begin(), rates.end());
        if (rates == d_->validNavRates)
            return;
        d_->validNavRates = rates;
        emit validNavRatesUpdated(rates);
    };
    if (!d_->activePort.valid() || d_->activePort.value() >= dalrek_no_port) {
        finish();
        return;
    }
    if (d_->activePort.value() > dalrek_com2) {
        rates.insert(rates.end(), {dalrekMonitorRate_t::hz25, dalrekMonitorRate_t::hz10, dalrekMonitorRate_t::hz5});
        finish();
        return;
    }
    // A serial link: 5 Hz from 115200 baud, never more.
    remotePort_t* pcPort = port();
    remoteSerialPort_t* sp =
        pcPort && pcPort->controller() ? pcPort->controller()->serialPort(static_cast<int>(pcPort->id())) : nullptr;
    const serialPortCfg_t* cfg = sp ? sp->serialPortConfig() : nullptr;
    if (cfg && cfg->speed > 115199)
        rates.push_back(dalrekMonitorRate_t::hz5);
    finish();
}

void remoteDalrekDevice_t::updateCorrSatBase(const dalrekCorrSatStats_t& stats)
{
    updateCorrSatItems(*this, static_cast<int>(stats.satId), stats.snr, d_->corrSats, dataTimestamp());
}

} // namespace vorn_common_qt
