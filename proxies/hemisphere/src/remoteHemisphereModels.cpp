// The model proxies and what the heading receivers add.

#include "vorn-message-hemisphere/remoteHemisphereModels.h"

#include "vorn-message-hemisphere/deviceInfoHemisphere.h"

namespace vorn_common_qt {

remoteHemisphereHeadingDevice_t::remoteHemisphereHeadingDevice_t(const deviceInfo_t& info, remotePort_t* port,
                                                                 QObject* parent)
    : remoteBramlet_t(info, port, parent)
{
}
remoteHemisphereHeadingDevice_t::~remoteHemisphereHeadingDevice_t() = default;
bool remoteHemisphereHeadingDevice_t::headingPrefixValid() const { return headingPrefixValid_; }
bool remoteHemisphereHeadingDevice_t::headingPrefix() const { return headingPrefix_; }

void remoteHemisphereHeadingDevice_t::queryHeadingPrefix() { queryMessage(hemisphereHeadingPrefixMsg_t::messageId); }

// This only sends. headingPrefix_ and its valid bit keep their state until a message with the same
// id comes in through handleDeviceMessage.
void remoteHemisphereHeadingDevice_t::setHeadingPrefix(bool on)
{
    hemisphereHeadingPrefixMsg_t m;
    m.value = on;
    sendMessage(m);
}

void remoteHemisphereHeadingDevice_t::handleDeviceMessage(msgDecoder_t* dec)
{
    // Every other id goes on to the base class; without this call a heading model would lose all
    // the items that remoteBramlet_t handles.
    if (dec->type() != hemisphereHeadingPrefixMsg_t::messageId) {
        remoteBramlet_t::handleDeviceMessage(dec);
        return;
    }
    // The message is decoded in full into a local before either member is written.
    const hemisphereHeadingPrefixMsg_t m(*dec);
    // Value and valid bit are set before the signal, so a slot that reads the getters sees the new
    // state.
    headingPrefix_ = m.value;
    headingPrefixValid_ = true;
    emit headingPrefixUpdated(headingPrefix_);
}

// The same is_heading() constant picks the base class and answers isVector(), so the two cannot
// disagree.
#define HEMI_DEFINE_MODEL_PROXY(name, row)                                                         \
    remoteHemisphere##name##Device_t::remoteHemisphere##name##Device_t(remotePort_t* port, QObject* parent) \
        : remoteHemisphereModelBase_t<hemisphere_family::is_heading(hemisphere_family::row)>(     \
              deviceInfoHemisphere##name##_t::instance(), port, parent)                            \
    {                                                                                              \
    }                                                                                              \
    remoteHemisphere##name##Device_t::~remoteHemisphere##name##Device_t() = default;               \
    bool remoteHemisphere##name##Device_t::isVector() const                                        \
    {                                                                                              \
        return hemisphere_family::is_heading(hemisphere_family::row);                              \
    }
// Expands the macro once per name and row pair of the list. A new entry needs its
// deviceInfoHemisphere type with instance() and its class declaration.
HEMISPHERE_MODELS(HEMI_DEFINE_MODEL_PROXY)
#undef HEMI_DEFINE_MODEL_PROXY

} // namespace vorn_common_qt
