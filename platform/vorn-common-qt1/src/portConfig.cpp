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
    config.set(prefix + "serial_char_size", unsigned(charSize));
    config.set(prefix + "serial_parity", unsigned(parity));
    config.set(prefix + "serial_stop_bits", unsigned(stopBits));
    config.set(prefix + "serial_flow_control", unsigned(flowControl));
    config.set(prefix + "serial_use_rts", useRts);
}

bool serialPortCfg_t::loadConfig(zqconfig::config_t& config, const std::string& prefix)
{
    serialPortCfg_t c = *this;
    unsigned v = 0;
    if (!config.get(prefix + "serial_speed", c.speed))
        return false;
    if (config.get(prefix + "serial_char_size", v) && v <= charSize8)
        c.charSize = charSize_t(v);
    if (config.get(prefix + "serial_parity", v) && v <= parityEven)
        c.parity = parity_t(v);
    if (config.get(prefix + "serial_stop_bits", v) && v <= stopBits2)
        c.stopBits = stopBits_t(v);
    if (config.get(prefix + "serial_flow_control", v) && v <= flowVorn)
        c.flowControl = flowControl_t(v);
    config.get(prefix + "serial_use_rts", c.useRts);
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
    if (!config.get(prefix + "net_protocol", c.protocol) || c.protocol < 0 || c.protocol > 2)
        return false;
    unsigned v = 0;
    config.get(prefix + "net_enabled", c.enabled);
    config.get(prefix + "net_use_local_port", c.useLocalPort);
    config.get(prefix + "net_use_remote_port", c.useRemotePort);
    config.get(prefix + "net_use_remote_host", c.useRemoteHost);
    if (config.get(prefix + "net_local_port", v) && v <= 0xffff)
        c.localPort = std::uint16_t(v);
    if (config.get(prefix + "net_remote_port", v) && v <= 0xffff)
        c.remotePort = std::uint16_t(v);
    config.get(prefix + "net_remote_host", c.remoteHost);
    *this = c;
    return true;
}

QString baudString(std::uint32_t speed) { return QString::number(speed); }

QString toString(ggaQuality_t v)
{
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
    const QString parity = cfg.parity == parityNone ? "N" : cfg.parity == parityOdd ? "O" : "E";
    return QString("%1 %2%3%4").arg(baudString(cfg.speed), charSizeString(cfg.charSize), parity,
                                    stopBitsString(cfg.stopBits));
}

QString netPortConfigString(const netPortCfg_t& cfg)
{
    QString s = netProtocolString(cfg.protocol);
    if (cfg.useLocalPort)
        s += QString(" local %1").arg(cfg.localPort);
    if (cfg.useRemoteHost || cfg.useRemotePort) {
        s += " " + (cfg.useRemoteHost ? QString::fromStdString(cfg.remoteHost) : QString());
        if (cfg.useRemotePort)
            s += QString(":%1").arg(cfg.remotePort);
    }
    return s;
}

QString ntripCarrierDesc(ntripCarrier_t v)
{
    return QString::fromLatin1(vorn::ntripDisplayText(vorn::ntripCarrierType_t(v)));
}

QString ntripSolutionDesc(ntripSolution_t v)
{
    return QString::fromLatin1(vorn::ntripDisplayText(vorn::ntripSolutionType_t(v)));
}

QString ntripAuthDesc(ntripAuth_t v) { return QString::fromLatin1(vorn::ntripDisplayText(vorn::ntripAuthType_t(v))); }

} // namespace vorn_common_qt
