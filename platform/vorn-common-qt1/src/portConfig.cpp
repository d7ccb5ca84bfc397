/*
 * Compares, transmits, stores and describes the serial, network and Ethernet settings of a port.
 * The stream operators put fields out and take them in by position, so an encoder and its decoder
 * must change together. The setConfig methods store one key per field under the caller's prefix,
 * and the loadConfig methods read the same keys into a copy that replaces the object only after
 * every check has passed. The remaining functions turn settings and NTRIP values into display
 * text.
 */
#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/strings.h"
#include "vorn-wire/ntrip_types.h"

#include "zqconfig/config.h"

namespace vorn_common_qt {

bool serialPortCfg_t::operator==(const serialPortCfg_t& o) const
{
    return speed == o.speed && charSize == o.charSize && parity == o.parity
        && stopBits == o.stopBits && flowControl == o.flowControl && useRts == o.useRts;
}

bool netPortCfg_t::operator==(const netPortCfg_t& o) const
{
    // Ports and host count even while their use flags are off, so two configurations that differ
    // only in an unused port are unequal.
    return enabled == o.enabled && useLocalPort == o.useLocalPort
        && useRemotePort == o.useRemotePort && useRemoteHost == o.useRemoteHost
        && protocol == o.protocol && localPort == o.localPort && remotePort == o.remotePort
        && remoteHost == o.remoteHost;
}

bool ethernetConfig_t::operator==(const ethernetConfig_t& o) const
{
    return ipAddress == o.ipAddress && netmask == o.netmask && gateway == o.gateway
        && dns1 == o.dns1 && dns2 == o.dns2;
}

msgEncoder_t& operator<<(msgEncoder_t& e, const serialPortCfg_t& v)
{
    return e << v.speed << v.charSize << v.parity << v.stopBits << v.flowControl << v.useRts;
}
// Fields are matched by position alone: swapping two of them here but not in the encoder would
// silently exchange their values.
msgDecoder_t& operator>>(msgDecoder_t& d, serialPortCfg_t& v)
{
    return d >> v.speed >> v.charSize >> v.parity >> v.stopBits >> v.flowControl >> v.useRts;
}
msgEncoder_t& operator<<(msgEncoder_t& e, const netPortCfg_t& v)
{
    return e << v.enabled << v.useLocalPort << v.useRemotePort << v.useRemoteHost << v.protocol
             << v.localPort << v.remotePort << v.remoteHost;
}
msgDecoder_t& operator>>(msgDecoder_t& d, netPortCfg_t& v)
{
    return d >> v.enabled >> v.useLocalPort >> v.useRemotePort >> v.useRemoteHost >> v.protocol
             >> v.localPort >> v.remotePort >> v.remoteHost;
}
msgEncoder_t& operator<<(msgEncoder_t& e, const ethernetConfig_t& v)
{
    return e << v.ipAddress << v.netmask << v.gateway << v.dns1 << v.dns2;
}
msgDecoder_t& operator>>(msgDecoder_t& d, ethernetConfig_t& v)
{
    return d >> v.ipAddress >> v.netmask >> v.gateway >> v.dns1 >> v.dns2;
}

void serialPortCfg_t::setConfig(zqconfig::config_t& config, const std::string& prefix) const
{
    config.set(prefix + "serial_speed", speed);
    // The enums are stored as plain numbers and cast back in loadConfig, so renumbering an
    // enumerator changes the meaning of settings already stored.
    config.set(prefix + "serial_char_size", unsigned(charSize));
    config.set(prefix + "serial_parity", unsigned(parity));
    config.set(prefix + "serial_stop_bits", unsigned(stopBits));
    config.set(prefix + "serial_flow_control", unsigned(flowControl));
    config.set(prefix + "serial_use_rts", useRts);
}

namespace {
// A stored setting: absent (the value stays), or present and readable.
template <typename T>
bool readStored(zqconfig::config_t& config, const std::string& key, T& value)
{
    // An absent key ends the test early with true, and value keeps whatever the caller put in it.
    // The result is false only for a key that is there but does not read.
    return !config.contains(key) || config.get(key, value);
}

// A stored number that is absent, or present, readable and at most max.
bool readStored(zqconfig::config_t& config, const std::string& key, unsigned max, unsigned& value)
{
    // Reading into a copy leaves the caller's value alone when the number is unreadable or too
    // large. For an absent key the copy still holds the current value, which must then pass the
    // max check too.
    unsigned v = value;
    if (!readStored(config, key, v) || v > max)
        return false;
    value = v;
    return true;
}
} // namespace

// A setting that is stored but does not read or fit refuses the whole
// configuration: the port is not opened on a guess.
bool serialPortCfg_t::loadConfig(zqconfig::config_t& config, const std::string& prefix)
{
    // Starting from the current values lets an absent optional key keep its setting, and working
    // on a copy means a failure at the last key still leaves this object unchanged.
    serialPortCfg_t c = *this;
    unsigned charSize = c.charSize, parity = c.parity, stopBits = c.stopBits, flow = c.flowControl;
    // Speed is read without the contains test the other keys get, so the outcome for a missing
    // speed rests on get alone. Each limit is just an upper bound, so the enumerator named as max
    // must stay the largest of its type.
    if (!config.get(prefix + "serial_speed", c.speed) || !readStored(config, prefix + "serial_char_size", charSize8, charSize)
        || !readStored(config, prefix + "serial_parity", parityEven, parity)
        || !readStored(config, prefix + "serial_stop_bits", stopBits2, stopBits)
        || !readStored(config, prefix + "serial_flow_control", flowVorn, flow)
        || !readStored(config, prefix + "serial_use_rts", c.useRts))
        return false;
    // The casts wait until all the range checks have passed, so a number above the largest
    // enumerator does not reach the enum fields.
    c.charSize = charSize_t(charSize);
    c.parity = parity_t(parity);
    c.stopBits = stopBits_t(stopBits);
    c.flowControl = flowControl_t(flow);
    *this = c;
    return true;
}

void netPortCfg_t::setConfig(zqconfig::config_t& config, const std::string& prefix) const
{
    config.set(prefix + "net_enabled", enabled);
    config.set(prefix + "net_use_local_port", useLocalPort);
    config.set(prefix + "net_use_remote_port", useRemotePort);
    config.set(prefix + "net_use_remote_host", useRemoteHost);
    config.set(prefix + "net_protocol", protocol);
    config.set(prefix + "net_local_port", unsigned(localPort));
    config.set(prefix + "net_remote_port", unsigned(remotePort));
    config.set(prefix + "net_remote_host", remoteHost);
}

bool netPortCfg_t::loadConfig(zqconfig::config_t& config, const std::string& prefix)
{
    netPortCfg_t c = *this;
    // The ports are held wider than their 16-bit fields so that an oversized number is still
    // visible: 70000 is refused by the 0xffff limit, where a direct narrowing would turn it into
    // 4464.
    unsigned localPort = c.localPort, remotePort = c.remotePort;
    // The protocol is signed, so both ends are checked; 0 to 2 are the numbers netProtocolString
    // has names for.
    if (!config.get(prefix + "net_protocol", c.protocol) || c.protocol < 0 || c.protocol > 2
        || !readStored(config, prefix + "net_enabled", c.enabled)
        || !readStored(config, prefix + "net_use_local_port", c.useLocalPort)
        || !readStored(config, prefix + "net_use_remote_port", c.useRemotePort)
        || !readStored(config, prefix + "net_use_remote_host", c.useRemoteHost)
        || !readStored(config, prefix + "net_local_port", 0xffff, localPort)
        || !readStored(config, prefix + "net_remote_port", 0xffff, remotePort)
        || !readStored(config, prefix + "net_remote_host", c.remoteHost))
        return false;
    c.localPort = std::uint16_t(localPort);
    c.remotePort = std::uint16_t(remotePort);
    *this = c;
    return true;
}

QString baudString(std::uint32_t speed) { return QString::number(speed); }

QString toString(ggaQuality_t v)
{
    // The text is not the enum's own number: 1 gives "2", 2 gives "5", and everything else, 0
    // included, gives an empty string.
    switch (unsigned(v)) {
    case 1: return QStringLiteral("2");
    case 2: return QStringLiteral("5");
    default: return QString();
    }
}

QString charSizeString(charSize_t v)
{
    switch (v) {
    case charSize7: return "7";
    case charSize8: return "8";
    }
    // Reached by a number that was cast into the type without matching an enumerator.
    return UnknownString;
}

QString parityString(parity_t v)
{
    switch (v) {
    case parityNone: return "None";
    case parityOdd: return "Odd";
    case parityEven: return "Even";
    }
    return UnknownString;
}

QString stopBitsString(stopBits_t v)
{
    switch (v) {
    case stopBits1: return "1";
    case stopBits2: return "2";
    }
    return UnknownString;
}

QString netProtocolString(int protocol)
{
    switch (protocol) {
    case 0: return "UDP";
    case 1: return "TCP Listen";
    case 2: return "TCP Connect";
    }
    return UnknownString;
}

QString serialPortConfigString(const serialPortCfg_t& cfg)
{
    // With speed 115200, 8 bits, no parity and 1 stop bit the result is "115200 8N1". A parity
    // that is neither none nor odd is shown as E.
    const QString parity = cfg.parity == parityNone ? "N" : cfg.parity == parityOdd ? "O" : "E";
    return QString("%1 %2%3%4").arg(baudString(cfg.speed), charSizeString(cfg.charSize), parity,
                                    stopBitsString(cfg.stopBits));
}

QString netPortConfigString(const netPortCfg_t& cfg)
{
    QString s = netProtocolString(cfg.protocol);
    if (cfg.useLocalPort)
        s += QString(" local %1").arg(cfg.localPort);
    // Either flag opens the remote part. Protocol 2 with host "base" and port 2101 gives "TCP
    // Connect base:2101"; with the port alone it gives "TCP Connect :2101".
    if (cfg.useRemoteHost || cfg.useRemotePort) {
        s += " " + (cfg.useRemoteHost ? QString::fromStdString(cfg.remoteHost) : QString());
        if (cfg.useRemotePort)
            s += QString(":%1").arg(cfg.remotePort);
    }
    return s;
}

QString ntripCarrierDesc(ntripCarrier_t v)
{
    // The value crosses from one enum to the other by number, here and in the two functions below,
    // so both enums must keep the same numbering.
    return QString::fromLatin1(vorn::ntripDisplayText(vorn::ntripCarrierType_t(v)));
}

QString ntripSolutionDesc(ntripSolution_t v)
{
    return QString::fromLatin1(vorn::ntripDisplayText(vorn::ntripSolutionType_t(v)));
}

QString ntripAuthDesc(ntripAuth_t v) { return QString::fromLatin1(vorn::ntripDisplayText(vorn::ntripAuthType_t(v))); }

} // namespace vorn_common_qt
