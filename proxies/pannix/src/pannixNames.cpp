/*
 * Holds the display and key texts of the family and turns its enumeration values into text. Port
 * names go both ways through one table, built from the text constants on first use, so the two
 * directions cannot disagree. The remaining conversions pass to helpers shared between families,
 * and three predicates sort the differential modes.
 */
#include "vorn-message-pannix/pannixNames.h"
#include "vorn-message-pannix/pannixRecordFields.h"

#include "vorn-proxy-common/familyNames.h"

#include "vorn-common-qt/strings.h"

#include <QMap>

namespace vorn_common_qt {

const QString PXQ_U(_PORT_NAME_COM1) = QStringLiteral("COM1");
const QString PXQ_U(_PORT_NAME_COM2) = QStringLiteral("COM2");
const QString PXQ_U(_PORT_NAME_COM3) = QStringLiteral("COM3");
const QString PXQ_U(_PORT_NAME_COM4) = QStringLiteral("COM4");
const QString PXQ_U(_PORT_NAME_USB1) = QStringLiteral("USB1");
const QString PXQ_U(_PORT_NAME_USB2) = QStringLiteral("USB2");
const QString PXQ_U(_PORT_NAME_ETH1) = QStringLiteral("ETH1");
const QString PXQ_U(_PORT_NAME_ETH2) = QStringLiteral("ETH2");
const QString PXQ_U(_PORT_NAME_ETH3) = QStringLiteral("ETH3");
const QString PXQ_U(_PORT_NAME_ETH4) = QStringLiteral("ETH4");
const QString PXQ_U(_PORT_NAME_ETH5) = QStringLiteral("ETH5");
const QString PXQ_U(_PORT_NAME_ETH6) = QStringLiteral("ETH6");
const QString PXQ_U(_PORT_NAME_ETH7) = QStringLiteral("ETH7");
const QString PXQ_U(_PORT_NAME_ETH8) = QStringLiteral("ETH8");
// These last four names have no entry in the portNames table, so looking one up as a port gives
// no_port.
const QString PXQ_U(_PORT_NAME_USER_LOG) = QStringLiteral("User Logging");
const QString PXQ_U(_PORT_NAME_DATA_LOG) = QStringLiteral("Data Logging");
const QString PXQ_U(_PORT_NAME_NTRIPC) = QStringLiteral("NTRIP Client");
const QString PXQ_U(_PORT_NAME_NTRIPS) = QStringLiteral("NTRIP Server");

const std::string PXQ_U(_MEAS_NAME_GPS) = "GPS";
const std::string PXQ_U(_MEAS_NAME_GLONASS) = "GLO";
const std::string PXQ_U(_MEAS_NAME_GALILEO) = "GAL";
const std::string PXQ_U(_MEAS_NAME_BEIDOU) = "BEI";
const std::string PXQ_U(_MEAS_NAME_ALL) = "ALL";
const std::string PXQ_U(_SIGNAL_NAME_STARFIRE) = "STARFIRE";

namespace {

// Built once, on first use (the texts above are initialised by then in
// every order of static initialisation, as the first use is a call).
const QMap<PXQ_N(Port_t), QString>& portNames()
{
    static const QMap<PXQ_N(Port_t), QString> names = [] {
        // The position in this list becomes the port value: index 0 is COM1, 4 is USB1, 6 is ETH1
        // and 13 is ETH8. The order must therefore follow the enumeration.
        const QString* list[] = {&PXQ_U(_PORT_NAME_COM1), &PXQ_U(_PORT_NAME_COM2), &PXQ_U(_PORT_NAME_COM3),
            &PXQ_U(_PORT_NAME_COM4), &PXQ_U(_PORT_NAME_USB1), &PXQ_U(_PORT_NAME_USB2), &PXQ_U(_PORT_NAME_ETH1),
            &PXQ_U(_PORT_NAME_ETH2), &PXQ_U(_PORT_NAME_ETH3), &PXQ_U(_PORT_NAME_ETH4), &PXQ_U(_PORT_NAME_ETH5),
            &PXQ_U(_PORT_NAME_ETH6), &PXQ_U(_PORT_NAME_ETH7), &PXQ_U(_PORT_NAME_ETH8)};
        // Catches a missing or surplus name, but not two names that changed places.
        static_assert(sizeof(list) / sizeof(list[0]) == PXQ_N(PortCount), "one name per port");
        QMap<PXQ_N(Port_t), QString> m;
        for (int i = 0; i < PXQ_N(PortCount); ++i)
            m.insert(static_cast<PXQ_N(Port_t)>(i), *list[i]);
        return m;
    }();
    return names;
}

} // namespace

QString PXQ_N(AntennaName)(PXQ_N(Antenna_t) antenna) { return family_names::antenna(antenna); }

// A value outside the table, such as no_port or an unnamed byte from the receiver, gives
// UnknownString and adds no entry.
QString PXQ_N(PortName)(PXQ_N(Port_t) port) { return portNames().value(port, UnknownString); }

PXQ_N(Port_t) PXQ_N(PortFromName)(const QString& name)
{
    return family_names::keyOfName(portNames(), name, PXQ_N(Port_t)::no_port);
}

QString toString(PXQ_N(EthernetConfigSource_t) source) { return family_names::ethernetSource(source); }
QString toString(PXQ_N(WiFiRole_t) role) { return family_names::wiFiRole(role); }
QString toString(PXQ_N(WiFiSecurity_t) security) { return family_names::wiFiSecurity(security); }
QString PXQ_N(FirmwareComponentString)(PXQ_N(FirmwareComponent_t) c) { return family_names::firmwareComponent(c); }
QString PXQ_N(FirmwareUpdateStatusString)(PXQ_N(FirmwareUpdateStatus_t) s) { return family_names::firmwareUpdateStatus(s); }

bool PXQ_N(DiffModeIsBase)(PXQ_N(DiffMode_t) mode) { return is_base_mode(mode); }
bool PXQ_N(DiffModeIsDynamic)(PXQ_N(DiffMode_t) mode)
{
    return mode == PXQ_N(DiffMode_t)::base_rtcm1 || mode == PXQ_N(DiffMode_t)::base_rtcm9;
}
// The bound rests on base_rtcm9 being the highest named mode; a mode numbered above it counts as
// unknown until the bound moves.
bool PXQ_N(DiffModeIsKnown)(PXQ_N(DiffMode_t) mode) { return mode <= PXQ_N(DiffMode_t)::base_rtcm9; }

} // namespace vorn_common_qt
