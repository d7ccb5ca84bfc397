#ifndef VORN_MESSAGE_HEMISPHERE_MODELS_H
#define VORN_MESSAGE_HEMISPHERE_MODELS_H

// The Hemisphere proxy of each receiver model (the models of
// hemisphere_family/models.h), on its model's device information. The
// heading receivers' proxies (V500, Vector) add the heading prefix (id 49);
// the others ignore that id.

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "hemisphere_family/family_data.h"
#include "hemisphere_family/models.h"

#include <type_traits>

namespace vorn_common_qt {

// What every heading receiver adds: the heading prefix, with its own valid
// bit, query and setter.
class HEMI_EXPORT remoteHemisphereHeadingDevice_t : public remoteBramlet_t {
    Q_OBJECT
public:
    remoteHemisphereHeadingDevice_t(const deviceInfo_t& info, remotePort_t* port, QObject* parent);
    ~remoteHemisphereHeadingDevice_t() override;

    bool headingPrefixValid() const;
    bool headingPrefix() const;

public slots:
    void queryHeadingPrefix();
    void setHeadingPrefix(bool on);

signals:
    void headingPrefixUpdated(bool on);

protected:
    // Id 49 here; every other id goes to the common dispatch.
    void handleDeviceMessage(msgDecoder_t* decoder) override;

private:
    bool headingPrefixValid_ = false;
    bool headingPrefix_ = false;
};

// The base of a model's proxy: the heading proxy for a heading receiver,
// the common base for the others.
template <bool heading>
using remoteHemisphereModelBase_t = std::conditional_t<heading, remoteHemisphereHeadingDevice_t, remoteBramlet_t>;

// One class per model, remoteHemisphere<Name>Device_t; isVector() tells a
// heading receiver.
#define HEMI_DECLARE_MODEL_PROXY(name, row)                                                        \
    class HEMI_EXPORT remoteHemisphere##name##Device_t                                             \
        : public remoteHemisphereModelBase_t<hemisphere_family::is_heading(hemisphere_family::row)> { \
        Q_OBJECT                                                                                   \
    public:                                                                                        \
        remoteHemisphere##name##Device_t(remotePort_t* port, QObject* parent);                     \
        ~remoteHemisphere##name##Device_t() override;                                              \
        bool isVector() const override;                                                            \
    };
HEMISPHERE_MODELS(HEMI_DECLARE_MODEL_PROXY)
#undef HEMI_DECLARE_MODEL_PROXY

} // namespace vorn_common_qt

#endif
