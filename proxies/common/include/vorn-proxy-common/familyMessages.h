#ifndef VORN_PROXY_COMMON_FAMILYMESSAGES_H
#define VORN_PROXY_COMMON_FAMILYMESSAGES_H

// Device messages whose contents several families share. Each family
// numbers its messages on its own and names them with its own enumerations
// (the traits struct E of familyRecords.h):
//
//     using dalrekRestartMsg_t = restartMsgOf<4, dalrekEnums_t>;
//
// Fields that decide whether a later one travels compare with the value
// every family gives that meaning (2: the user angle, the StarFire type,
// the interval method).

#include "vorn-proxy-common/deviceMessage.h"
#include "vorn-proxy-common/familyRecordFields.h"

#include <QList>

#include <cstdint>
#include <string>
#include <type_traits>

// A message class template of the shared set: id and enumerations open.
#define FAMILY_MSG(name)                                                                           \
    template <std::uint32_t Id, class E>                                                           \
    class name : public vorn_common_qt::deviceMsg_t<Id, name<Id, E>> {                             \
    public:                                                                                        \
        name() = default;                                                                          \
        explicit name(vorn_common_qt::msgDecoder_t& d) { d >> *this; }                             \
        template <class V, class M>                                                                \
        static void fields(V& v, M& m)

namespace vorn_common_qt {

FAMILY_MSG(firmwareVersionMsgOf) { v.f(m.component); v.f(m.version); }
std::string component;
std::string version;
};

// A cold restart says whether to use the built-in almanac.
FAMILY_MSG(restartMsgOf)
{
    v.f(m.cold);
    if (m.cold)
        v.f(m.useBuiltinAlmanac);
}
bool cold = false;
bool useBuiltinAlmanac = false;
};

// action: the family's shutdown command (<family>ShutdownCommand_t); delay
// in seconds.
FAMILY_MSG(shutdownMsgOf) { v.f(m.action); v.f(m.delay); }
std::uint8_t action = 0;
std::uint32_t delay = 0;
};

// The user angle travels with the user mode only.
FAMILY_MSG(antennaAlignmentMsgOf)
{
    v.f(m.mode);
    if (m.mode == decltype(m.mode)::user)
        v.f(m.userAngle);
}
typename E::antennaAlignmentMode mode{};
float userAngle = 0;
};

FAMILY_MSG(antennaRemoteMsgOf) { v.f(m.remote.useAuto); v.f(m.remote.name); }
antennaRemoteOf<E> remote;
};

// The StarFire source travels with the StarFire type only.
FAMILY_MSG(correctionEnableMsgOf)
{
    v.f(m.type);
    v.f(m.enabled);
    if (m.type == decltype(m.type)::starfire)
        v.f(m.starfireSource);
}
typename E::correctionType type{};
bool enabled = false;
typename E::starfireSource starfireSource{};
};

FAMILY_MSG(correctionMaxAgeMsgOf) { v.f(m.type); v.f(m.maxAge); }
typename E::correctionType type{};
std::uint32_t maxAge = 0;
};

FAMILY_MSG(serialPortConfigMsgOf) { v.f(m.port); family_fields::serialPortConfig(v, m.config); }
typename E::port port{};
serialPortConfigOf<E> config;
};

// One output of a port; the interval travels with the family's interval
// method only, and a decoded output of another method has interval 0.
template <class E>
struct outputEntryOf {
    std::string message;
    messageOutputOf<E> output;
};
FAMILY_MSG(outputMsgOf)
{
    v.f(m.port);
    v.list(m.outputs, 2, [](auto& w, auto& r) {
        w.f(r.output.method);
        w.f(r.message);
        if (r.output.method == messageOutputOf<E>::intervalMethod)
            w.f(r.output.interval);
    });
}
typename E::port port{};
QList<outputEntryOf<E>> outputs;
};

FAMILY_MSG(correctionSatListMsgOf) { v.list(m.sats, 1, [](auto& w, auto& r) { family_fields::correctionSat(w, r); }); }
QList<correctionSatOf<E>> sats;
};

FAMILY_MSG(correctionSatSelectMsgOf)
{
    v.f(m.manual);
    if (m.manual)
        v.f(m.satId);
}
bool manual = false;
int satId = 0;
};

// action: the family's operation (E::userSatOperation); the satellite
// travels with the operations the family's rule names.
FAMILY_MSG(userDefinedSatMsgOf)
{
    v.f(m.action);
    if (carries_satellite(typename E::userSatOperation(m.action))) {
        v.f(m.satId);
        v.f(m.frequency);
    }
}
std::uint8_t action = 0;
int satId = 0;
float frequency = 0;
};

// A profile command and, where the family's command set says the command
// carries one (E::profileCmds, of the family data), the profile's name.
FAMILY_MSG(profileMsgOf)
{
    v.f(m.action);
    if (E::profileCmds::carries_name(typename E::profileCmds::cmd_t(m.action)))
        v.f(m.name);
}
std::uint8_t action = 0;
std::string name;
};

FAMILY_MSG(profileListMsgOf) { v.f(m.name); v.f(m.timestamp); }
std::string name;
std::uint32_t timestamp = 0;
};

FAMILY_MSG(profileDumpMsgOf) { v.f(m.path); v.f(m.success); v.f(m.description); }
std::string path;
bool success = false;
std::string description;
};

FAMILY_MSG(ggaModeMsgOf) { v.f(m.mode); v.f(m.quality); }
typename E::ggaMode mode{};
ggaQuality_t quality{};
};

FAMILY_MSG(productInfoMsgOf) { v.f(m.model); v.f(m.serial); }
std::string model;
std::string serial;
};

FAMILY_MSG(firmwareUpdateMsgOf)
{
    v.list(m.components, 1, [](auto& w, auto& r) { w.f(r.index); w.f(r.component); w.f(r.file); });
    v.f(m.path);
}
QList<firmwareUpdateComponentOf<E>> components;
std::string path;
};

FAMILY_MSG(firmwareUpdateProgressMsgOf)
{
    v.list(m.components, 1, [](auto& w, auto& r) { w.f(r.component); w.f(r.status); });
}
QList<firmwareUpdateProgressOf<E>> components;
};

// Entries keep their wire order.
struct measUseEntry_t {
    std::string name;
    bool use = false;
};
FAMILY_MSG(measUseMsgOf) { v.list(m.measUse, 1, [](auto& w, auto& r) { w.f(r.name); w.f(r.use); }); }
QList<measUseEntry_t> measUse;
};

FAMILY_MSG(geofenceMsgOf)
{
    v.list(m.entries, 1, [](auto& w, auto& r) { w.f(r.latitude); w.f(r.longitude); w.f(r.radius); });
}
QList<geofenceOf<E>> entries;
};

// The PRNs travel, with their count, when the selection is not automatic.
FAMILY_MSG(sbasPrnsMsgOf)
{
    if constexpr (!std::is_const_v<M>)
        m.prns.clear();
    v.f(m.automatic);
    if (!m.automatic)
        v.list(m.prns, 1, [](auto& w, auto& p) { w.f(p); });
}
bool automatic = false;
QList<unsigned char> prns;
};

FAMILY_MSG(ethernetVcomMsgOf) { v.f(m.port); family_fields::vcom(v, m.config); }
typename E::port port{};
vcomConfigOf<E> config;
};

FAMILY_MSG(ntripCommandMsgOf) { v.f(m.server); v.f(m.command); }
bool server = false;
std::uint8_t command = 0;
};

FAMILY_MSG(bluetoothPinMsgOf) { v.secret(m.pin); }
std::string pin;
};

FAMILY_MSG(wrappedCorrOutputMsgOf) { v.f(m.enabled); v.f(m.port); }
bool enabled = false;
typename E::port port{};
};

// The mount points travel, with their count, while enabled.
FAMILY_MSG(ntripAutoConnectMsgOf)
{
    if constexpr (!std::is_const_v<M>)
        m.points.clear();
    v.f(m.enabled);
    if (m.enabled)
        v.list(m.points, 1, [](auto& w, auto& s) { w.f(s); });
}
bool enabled = false;
QList<std::string> points;
};

// command: the family's upload command (E::webUiUploadCommand); the
// package's path travels with the commands the family's rule names.
FAMILY_MSG(webUiUploadCmdMsgOf)
{
    v.f(m.command);
    if (carries_path(typename E::webUiUploadCommand(m.command)))
        v.f(m.path);
}
std::uint8_t command = 0;
std::string path;
};

FAMILY_MSG(webUiUploadStateMsgOf) { v.f(m.state); v.f(m.description); }
typename E::webUiUploadState state{};
std::string description;
};

// The statistics, then the beam the receiver uses (hub id).
FAMILY_MSG(correctionSatStatsMsgOf)
{
    v.list(m.stats, 1, [](auto& w, auto& r) { family_fields::correctionSatStats(w, r); });
    v.f(m.hubId);
}
QList<correctionSatStatsOf<E>> stats;
std::uint8_t hubId = 0;
};

// The access point and the passkey travel with the actions the family's
// rule names.
FAMILY_MSG(wiFiClientMsgOf)
{
    v.f(m.action);
    if (carries_ssid(m.action))
        v.f(m.ssid);
    if (carries_passkey(m.action))
        v.secret(m.passkey);
}
typename E::wiFiClientAction action{};
std::string ssid;
std::string passkey;
};

FAMILY_MSG(wiFiClientStatusMsgOf)
{
    v.f(m.connected);
    if (m.connected)
        v.f(m.ssid);
}
bool connected = false;
std::string ssid;
};

FAMILY_MSG(wiFiControlMsgOf) { v.f(m.state); v.f(m.role); v.f(m.band); }
typename E::wiFiState state{};
typename E::wiFiRole role{};
double band = 0;
};

// The passkey travels unless the network is open (the family's rule).
FAMILY_MSG(wiFiPasskeyMsgOf)
{
    v.f(m.security);
    if (carries_passkey(m.security))
        v.secret(m.passkey);
}
typename E::wiFiSecurity security{};
std::string passkey;
};

} // namespace vorn_common_qt

#undef FAMILY_MSG

#endif
