#ifndef VORN_COMMON_QT_TESTSEAM_H
#define VORN_COMMON_QT_TESTSEAM_H

// Ports and devices without a server, for page and proxy tests. The seam
// puts a controller in capture mode: every frame the controller would send
// is kept (and decodable), and events, device messages and records are fed
// in through the controller's own frame handling, exactly as if the server
// had sent them.

#include "vorn-common-qt/msg.h"
#include "vorn-common-qt/portConfig.h"

#include <QList>

#include <string>
#include <vector>

namespace vorn_common_qt {

class remoteController_t;
class remoteDevice_t;
class remotePort_t;

class testSeam_t {
public:
    struct sentMessage_t {
        unsigned route = 0;
        msgKey_t key;
        std::vector<std::uint8_t> contents;

        // A message of class M decoded from the contents (throws msgError_t
        // when they do not fit).
        template <typename M>
        M decode() const
        {
            M m;
            msgDecoder_t d(key, contents.data(), contents.size());
            d >> m;
            return m;
        }
    };

    explicit testSeam_t(remoteController_t* controller);

    remoteController_t* controller() const { return controller_; }

    // The server's reports.
    void connectAndInitialize();
    remotePort_t* addPort(unsigned id, const std::string& name, portKind_t kind = portKindSerial,
                          const std::string& deviceType = std::string());
    void deletePort(unsigned id);
    // Reports a device on the port; returns the port's new proxy.
    remoteDevice_t* loadDevice(unsigned portId, const std::string& type,
                               const std::string& name = std::string());
    void injectEvent(unsigned route, std::uint32_t type, const std::vector<std::uint8_t>& payload);
    void injectDeviceMessage(unsigned portId, const msg_t& msg);
    void injectDeviceMessage(unsigned portId, std::uint32_t type, const std::vector<std::uint8_t>& contents);
    // A data record: the header (time stamp, no GPS time) then the fields.
    void injectRecord(unsigned portId, std::uint32_t dataType, double time,
                      const std::vector<std::uint8_t>& fields);

    // What the controller sent, oldest first.
    const QList<sentMessage_t>& sent() const { return sent_; }
    // Only the device messages (category 4) to one port.
    QList<sentMessage_t> sentDeviceMessages(unsigned portId) const;
    void clearSent() { sent_.clear(); }

private:
    remoteController_t* controller_;
    QList<sentMessage_t> sent_;
};

} // namespace vorn_common_qt

#endif
