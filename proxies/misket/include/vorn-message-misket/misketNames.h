#ifndef VORN_MESSAGE_MISKET_NAMES_H
#define VORN_MESSAGE_MISKET_NAMES_H

// Display names and text constants of the misket values. Names of values
// outside a table are UnknownString; look-ups by name are exact.

#include "vorn-message-misket/misketTypes.h"

#include <QString>

#include <string>

namespace vorn_common_qt {

extern const QString MISKET_PORT_NAME_COM1, MISKET_PORT_NAME_COM2, MISKET_PORT_NAME_COM3,
    MISKET_PORT_NAME_COM4, MISKET_PORT_NAME_USB1, MISKET_PORT_NAME_USB2, MISKET_PORT_NAME_BLUETOOTH,
    MISKET_PORT_NAME_ETH1, MISKET_PORT_NAME_ETH2, MISKET_PORT_NAME_ETH3, MISKET_PORT_NAME_ETH4,
    MISKET_PORT_NAME_ETH5, MISKET_PORT_NAME_ETH6, MISKET_PORT_NAME_ETH7, MISKET_PORT_NAME_ETH8,
    MISKET_PORT_NAME_USER_LOG, MISKET_PORT_NAME_DATA_LOG, MISKET_PORT_NAME_NTRIPC, MISKET_PORT_NAME_NTRIPS;

extern const std::string MISKET_MEAS_NAME_L1, MISKET_MEAS_NAME_L2, MISKET_MEAS_NAME_L2C, MISKET_MEAS_NAME_L5,
    MISKET_MEAS_NAME_GLONASS, MISKET_MEAS_NAME_ALL, MISKET_MEAS_NAME_L2CL, MISKET_MEAS_NAME_L2CX,
    MISKET_MEAS_NAME_L5Q, MISKET_MEAS_NAME_L5X, MISKET_MEAS_NAME_WAAS_EGNOS, MISKET_MEAS_NAME_G1C,
    MISKET_MEAS_NAME_G1P, MISKET_MEAS_NAME_G2C, MISKET_MEAS_NAME_G2P, MISKET_MEAS_NAME_E1B, MISKET_MEAS_NAME_E1X,
    MISKET_MEAS_NAME_E5AB, MISKET_MEAS_NAME_E5AQ, MISKET_MEAS_NAME_E5BQ, MISKET_MEAS_NAME_B1CD,
    MISKET_MEAS_NAME_B1CP, MISKET_MEAS_NAME_B1I, MISKET_MEAS_NAME_B2AI, MISKET_MEAS_NAME_B2AQ,
    MISKET_MEAS_NAME_B2I, MISKET_MEAS_NAME_QL1CA, MISKET_MEAS_NAME_QL2CL, MISKET_MEAS_NAME_QL2CX,
    MISKET_MEAS_NAME_QL5Q, MISKET_MEAS_NAME_QL5X;

extern const std::string MISKET_SIGNAL_NAME_STARFIRE;

QString misketAntennaName(misketAntenna_t antenna);
QString misketPortName(misketPort_t port);
// The first port (ascending) of exactly this name; misket_no_port when none.
misketPort_t misketPortFromName(const QString& name);
QString toString(misketEthernetConfigSource_t source);
QString toString(misketWiFiRole_t role);
QString toString(misketWiFiSecurity_t security);
QString misketFirmwareComponentString(misketFirmwareComponent_t component);
QString misketFirmwareUpdateStatusString(misketFirmwareUpdateStatus_t status);

// Base modes are the values above 4.
bool misketDiffModeIsBase(misketDiffMode_t mode);
bool misketDiffModeIsDynamic(misketDiffMode_t mode);
bool misketDiffModeIsRtkXEnabled(misketDiffMode_t mode);

} // namespace vorn_common_qt

#endif
