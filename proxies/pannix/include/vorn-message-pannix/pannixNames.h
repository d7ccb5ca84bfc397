#ifndef VORN_MESSAGE_PANNIX_NAMES_H
#define VORN_MESSAGE_PANNIX_NAMES_H

// Display names and text constants of the pannix (torvel) values. Names of
// values outside a table are UnknownString; look-ups by name are exact.

#include "vorn-message-pannix/pannixTypes.h"

#include <QString>

#include <string>

namespace vorn_common_qt {

// The port-name map's texts, ports 0 to 13.
extern PXQ_EXPORT const QString PXQ_U(_PORT_NAME_COM1), PXQ_U(_PORT_NAME_COM2), PXQ_U(_PORT_NAME_COM3),
    PXQ_U(_PORT_NAME_COM4), PXQ_U(_PORT_NAME_USB1), PXQ_U(_PORT_NAME_USB2), PXQ_U(_PORT_NAME_ETH1),
    PXQ_U(_PORT_NAME_ETH2), PXQ_U(_PORT_NAME_ETH3), PXQ_U(_PORT_NAME_ETH4), PXQ_U(_PORT_NAME_ETH5),
    PXQ_U(_PORT_NAME_ETH6), PXQ_U(_PORT_NAME_ETH7), PXQ_U(_PORT_NAME_ETH8);
// Names of outputs that are not ports of the map.
extern PXQ_EXPORT const QString PXQ_U(_PORT_NAME_USER_LOG), PXQ_U(_PORT_NAME_DATA_LOG), PXQ_U(_PORT_NAME_NTRIPC),
    PXQ_U(_PORT_NAME_NTRIPS);

// Measurement names of the measurement-use messages: one per
// constellation, and one for all.
extern PXQ_EXPORT const std::string PXQ_U(_MEAS_NAME_GPS), PXQ_U(_MEAS_NAME_GLONASS), PXQ_U(_MEAS_NAME_GALILEO),
    PXQ_U(_MEAS_NAME_BEIDOU), PXQ_U(_MEAS_NAME_ALL);
extern PXQ_EXPORT const std::string PXQ_U(_SIGNAL_NAME_STARFIRE);

PXQ_EXPORT QString PXQ_N(AntennaName)(PXQ_N(Antenna_t) antenna);
PXQ_EXPORT QString PXQ_N(PortName)(PXQ_N(Port_t) port);
// The port of exactly this name; PortNone (14) when none.
PXQ_EXPORT PXQ_N(Port_t) PXQ_N(PortFromName)(const QString& name);
PXQ_EXPORT QString toString(PXQ_N(EthernetConfigSource_t) source);
PXQ_EXPORT QString toString(PXQ_N(WiFiRole_t) role);
PXQ_EXPORT QString toString(PXQ_N(WiFiSecurity_t) security);
PXQ_EXPORT QString PXQ_N(FirmwareComponentString)(PXQ_N(FirmwareComponent_t) component);
PXQ_EXPORT QString PXQ_N(FirmwareUpdateStatusString)(PXQ_N(FirmwareUpdateStatus_t) status);

// Base modes are the values above the rover's; RTCM 1 and RTCM 9 are the
// dynamic base modes.
PXQ_EXPORT bool PXQ_N(DiffModeIsBase)(PXQ_N(DiffMode_t) mode);
PXQ_EXPORT bool PXQ_N(DiffModeIsDynamic)(PXQ_N(DiffMode_t) mode);
// The modes the application sets: the rover, the RTCM 1 and RTCM 9 bases.
// The receiver may report the further base modes (RTCM 1003 to MSM4); they
// are carried as read, but a page shows them as unknown and does not send
// them back.
PXQ_EXPORT bool PXQ_N(DiffModeIsKnown)(PXQ_N(DiffMode_t) mode);

} // namespace vorn_common_qt

#endif
