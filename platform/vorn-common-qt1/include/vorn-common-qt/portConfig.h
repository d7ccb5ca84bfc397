#ifndef VORN_COMMON_QT_PORTCONFIG_H
#define VORN_COMMON_QT_PORTCONFIG_H

// Port settings and small outside value types shared by the ports, the
// proxies and the pages. Each record travels through the message codec in
// the field order declared here.

#include "vorn-common-qt/msg.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <string>

namespace zqconfig {
class config_t;
}

namespace vorn_common_qt {

// Values as the device server numbers them.
enum charSize_t : std::uint8_t { charSize7 = 0, charSize8 = 1 };
enum parity_t : std::uint8_t { parityNone = 0, parityOdd = 1, parityEven = 2 };
enum stopBits_t : std::uint8_t { stopBits1 = 0, stopBits2 = 1 };
enum flowControl_t : std::uint8_t { flowNone = 0, flowVorn = 1 };
enum portKind_t : std::uint8_t { portKindSerial = 0, portKindNet = 1 };
// 0 unlocked, 1 raw upload, 2 firmware update.
enum portLock_t : std::uint8_t { portUnlocked = 0, portLockUpload = 1, portLockFirmware = 2 };
// 0 the block was written, 1 write error, 2 port not open.
enum uploadStatus_t : std::uint8_t { uploadOk = 0, uploadWriteError = 1, uploadPortNotOpen = 2 };
enum ggaQuality_t : std::uint8_t {};
enum ntripCarrier_t : std::uint8_t {};
enum ntripSolution_t : std::uint8_t {};
enum ntripAuth_t : std::uint8_t {};

struct serialPortCfg_t {
    std::uint32_t speed = 115200;
    charSize_t charSize = charSize8;
    parity_t parity = parityNone;
    stopBits_t stopBits = stopBits1;
    flowControl_t flowControl = flowNone;
    bool useRts = false;

    bool operator==(const serialPortCfg_t& o) const;
    bool operator!=(const serialPortCfg_t& o) const { return !(*this == o); }
    // Settings keys are the prefix followed by "serial_speed", ... .
    void setConfig(zqconfig::config_t& config, const std::string& prefix) const;
    // False, with the record unchanged, when the speed key is absent.
    bool loadConfig(zqconfig::config_t& config, const std::string& prefix);
};

// protocol: 0 UDP, 1 TCP server ("TCP Listen"), 2 TCP client ("TCP Connect").
constexpr int netProtocolUdp = 0;
constexpr int netProtocolTcpListen = 1;
constexpr int netProtocolTcpConnect = 2;
struct netPortCfg_t {
    bool enabled = false;
    bool useLocalPort = false;
    bool useRemotePort = false;
    bool useRemoteHost = false;
    int protocol = 0;
    std::uint16_t localPort = 0;
    std::uint16_t remotePort = 0;
    std::string remoteHost;

    bool operator==(const netPortCfg_t& o) const;
    bool operator!=(const netPortCfg_t& o) const { return !(*this == o); }
    void setConfig(zqconfig::config_t& config, const std::string& prefix) const;
    bool loadConfig(zqconfig::config_t& config, const std::string& prefix);
};

struct netPortStatus_t {
    std::string text;
};

// IPv4 addresses as 32-bit numbers, first octet in the most significant byte.
struct ethernetConfig_t {
    std::uint32_t ipAddress = 0;
    std::uint32_t netmask = 0;
    std::uint32_t gateway = 0;
    std::uint32_t dns1 = 0;
    std::uint32_t dns2 = 0;
    bool operator==(const ethernetConfig_t& o) const;
};

// The enumerations above travel as one byte (the codec's generic operator).
msgEncoder_t& operator<<(msgEncoder_t& e, const serialPortCfg_t& v);
msgEncoder_t& operator<<(msgEncoder_t& e, const netPortCfg_t& v);
msgEncoder_t& operator<<(msgEncoder_t& e, const ethernetConfig_t& v);
msgDecoder_t& operator>>(msgDecoder_t& d, serialPortCfg_t& v);
msgDecoder_t& operator>>(msgDecoder_t& d, netPortCfg_t& v);
msgDecoder_t& operator>>(msgDecoder_t& d, ethernetConfig_t& v);

// Display texts.
QString baudString(std::uint32_t speed);
QString charSizeString(charSize_t v);
QString parityString(parity_t v);
QString stopBitsString(stopBits_t v);
QString netProtocolString(int protocol);
// The GGA fix quality a WQL solution is reported with: 1 "2", 2 "5"; any
// other value has no text (no quality is chosen).
QString toString(ggaQuality_t v);
// "115200 8N1", "TCP Connect host:port", ...
QString serialPortConfigString(const serialPortCfg_t& cfg);
QString netPortConfigString(const netPortCfg_t& cfg);
// The NTRIP source-table enumerations, with the texts the driver side's
// source-table reader gives them ("L1L2", "Network", "Digest", "Unknown").
QString ntripCarrierDesc(ntripCarrier_t v);
QString ntripSolutionDesc(ntripSolution_t v);
QString ntripAuthDesc(ntripAuth_t v);

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::serialPortCfg_t)
Q_DECLARE_METATYPE(vorn_common_qt::netPortCfg_t)
Q_DECLARE_METATYPE(vorn_common_qt::netPortStatus_t)
Q_DECLARE_METATYPE(vorn_common_qt::portLock_t)
Q_DECLARE_METATYPE(vorn_common_qt::uploadStatus_t)

#endif
