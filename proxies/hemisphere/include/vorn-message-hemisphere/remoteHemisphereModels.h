#ifndef VORN_MESSAGE_HEMISPHERE_MODELS_H
#define VORN_MESSAGE_HEMISPHERE_MODELS_H

// The Hemisphere proxy of each receiver model, on its model's device
// information. The two heading receivers (V500, Vector) add the heading
// prefix (id 49); the Eclipse and R623 proxies ignore that id.

#include "vorn-message-hemisphere/remoteBramlet.h"

namespace vorn_common_qt {

class HEMI_EXPORT remoteHemisphereEclipseDevice_t : public remoteBramlet_t {
    Q_OBJECT
public:
    remoteHemisphereEclipseDevice_t(remotePort_t* port, QObject* parent);
    ~remoteHemisphereEclipseDevice_t() override;
    bool isVector() const override;
};

class HEMI_EXPORT remoteHemisphereR623Device_t : public remoteBramlet_t {
    Q_OBJECT
public:
    remoteHemisphereR623Device_t(remotePort_t* port, QObject* parent);
    ~remoteHemisphereR623Device_t() override;
    bool isVector() const override;
};

// What both heading receivers add: the heading prefix, with its own valid
// bit, query and setter.
class HEMI_EXPORT remoteHemisphereHeadingDevice_t : public remoteBramlet_t {
    Q_OBJECT
public:
    remoteHemisphereHeadingDevice_t(const deviceInfo_t& info, remotePort_t* port, QObject* parent);
    ~remoteHemisphereHeadingDevice_t() override;
    bool isVector() const override;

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

class HEMI_EXPORT remoteHemisphereV500Device_t : public remoteHemisphereHeadingDevice_t {
    Q_OBJECT
public:
    remoteHemisphereV500Device_t(remotePort_t* port, QObject* parent);
    ~remoteHemisphereV500Device_t() override;
};

class HEMI_EXPORT remoteHemisphereVectorDevice_t : public remoteHemisphereHeadingDevice_t {
    Q_OBJECT
public:
    remoteHemisphereVectorDevice_t(remotePort_t* port, QObject* parent);
    ~remoteHemisphereVectorDevice_t() override;
};

} // namespace vorn_common_qt

#endif
