// The model proxies and what the heading receivers add.

#include "vorn-message-hemisphere/remoteHemisphereModels.h"

#include "vorn-message-hemisphere/deviceInfoHemisphere.h"

namespace vorn_common_qt {

remoteHemisphereEclipseDevice_t::remoteHemisphereEclipseDevice_t(remotePort_t* port, QObject* parent)
    : remoteBramlet_t(deviceInfoHemisphereEclipse_t::instance(), port, parent)
{
}
remoteHemisphereEclipseDevice_t::~remoteHemisphereEclipseDevice_t() = default;
bool remoteHemisphereEclipseDevice_t::isVector() const { return false; }

remoteHemisphereR623Device_t::remoteHemisphereR623Device_t(remotePort_t* port, QObject* parent)
    : remoteBramlet_t(deviceInfoHemisphereR623_t::instance(), port, parent)
{
}
remoteHemisphereR623Device_t::~remoteHemisphereR623Device_t() = default;
bool remoteHemisphereR623Device_t::isVector() const { return false; }

remoteHemisphereHeadingDevice_t::remoteHemisphereHeadingDevice_t(const deviceInfo_t& info, remotePort_t* port,
                                                                 QObject* parent)
    : remoteBramlet_t(info, port, parent)
{
}
remoteHemisphereHeadingDevice_t::~remoteHemisphereHeadingDevice_t() = default;
bool remoteHemisphereHeadingDevice_t::isVector() const { return true; }
bool remoteHemisphereHeadingDevice_t::headingPrefixValid() const { return headingPrefixValid_; }
bool remoteHemisphereHeadingDevice_t::headingPrefix() const { return headingPrefix_; }

void remoteHemisphereHeadingDevice_t::queryHeadingPrefix() { queryMessage(hemisphereHeadingPrefixMsg_t::messageId); }

void remoteHemisphereHeadingDevice_t::setHeadingPrefix(bool on)
{
    hemisphereHeadingPrefixMsg_t m;
    m.value = on;
    sendMessage(m);
}

void remoteHemisphereHeadingDevice_t::handleDeviceMessage(msgDecoder_t* dec)
{
    if (dec->type() != hemisphereHeadingPrefixMsg_t::messageId) {
        remoteBramlet_t::handleDeviceMessage(dec);
        return;
    }
    const hemisphereHeadingPrefixMsg_t m(*dec);
    headingPrefix_ = m.value;
    headingPrefixValid_ = true;
    emit headingPrefixUpdated(headingPrefix_);
}

remoteHemisphereV500Device_t::remoteHemisphereV500Device_t(remotePort_t* port, QObject* parent)
    : remoteHemisphereHeadingDevice_t(deviceInfoHemisphereV500_t::instance(), port, parent)
{
}
remoteHemisphereV500Device_t::~remoteHemisphereV500Device_t() = default;

remoteHemisphereVectorDevice_t::remoteHemisphereVectorDevice_t(remotePort_t* port, QObject* parent)
    : remoteHemisphereHeadingDevice_t(deviceInfoHemisphereVector_t::instance(), port, parent)
{
}
remoteHemisphereVectorDevice_t::~remoteHemisphereVectorDevice_t() = default;

} // namespace vorn_common_qt
