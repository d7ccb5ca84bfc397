// The Hemisphere proxy: construction, quality settings and the dispatch of
// the driver's messages.

#include "remoteBramletPrivate.h"

#include "vorn-message-hemisphere/deviceInfoHemisphere.h"

namespace vorn_common_qt {

remoteBramlet_t::remoteBramlet_t(const deviceInfo_t& info, remotePort_t* port, QObject* parent)
    : remoteDevice_t(info, port, parent), d_(new private_t(this))
{
}

remoteBramlet_t::~remoteBramlet_t() { delete d_; }

qualitySettings_t* remoteBramlet_t::createQualitySettings() { return new hemisphereQualitySettings_t; }

const dispatchTable_t<remoteBramlet_t::private_t>& remoteBramlet_t::private_t::table()
{
    static const dispatchTable_t<private_t> t(firstRows(), secondRows());
    return t;
}

// The query (1), the ids only the application sends and unknown ids have
// no row and are ignored.
void remoteBramlet_t::handleDeviceMessage(msgDecoder_t* dec) { private_t::table().dispatch(*d_, *dec); }

} // namespace vorn_common_qt
