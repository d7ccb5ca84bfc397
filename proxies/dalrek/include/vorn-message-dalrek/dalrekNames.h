#ifndef VORN_MESSAGE_DALREK_NAMES_H
#define VORN_MESSAGE_DALREK_NAMES_H

// Display names, text constants and predicates of the dalrek values. Names
// of values outside a table are UnknownString.

#include "vorn-message-dalrek/dalrekExport.h"
#include "vorn-message-dalrek/dalrekTypes.h"

#include <QString>

#include <string>

namespace vorn_common_qt {

extern DALREK_EXPORT const QString DALREK_PORT_NAME_COM1, DALREK_PORT_NAME_COM2, DALREK_PORT_NAME_USB,
    DALREK_PORT_NAME_BLUETOOTH, DALREK_PORT_NAME_ETH1, DALREK_PORT_NAME_ETH2, DALREK_PORT_NAME_ETH3,
    DALREK_PORT_NAME_ETH4, DALREK_PORT_NAME_USB_DRIVE, DALREK_PORT_NAME_FLASH, DALREK_PORT_NAME_NTRIP;

extern DALREK_EXPORT const std::string DALREK_MEAS_NAME_L1, DALREK_MEAS_NAME_L2, DALREK_MEAS_NAME_L2C, DALREK_MEAS_NAME_L5,
    DALREK_MEAS_NAME_GLONASS;

extern DALREK_EXPORT const std::string DALREK_SIGNAL_NAME_STARFIRE;

DALREK_EXPORT QString dalrekPortName(dalrekPort_t port);
DALREK_EXPORT QString dalrekFirmwareComponentString(dalrekFirmwareComponent_t component);
DALREK_EXPORT QString dalrekFirmwareUpdateStatusString(dalrekFirmwareUpdateStatus_t status);

// Base modes are the values above 2.
DALREK_EXPORT bool dalrekDiffModeIsBase(dalrekDiffMode_t mode);
DALREK_EXPORT bool dalrekDiffModeIsDynamic(dalrekDiffMode_t mode);
DALREK_EXPORT bool dalrekDiffModeIsRtkXEnabled(dalrekDiffMode_t mode);

} // namespace vorn_common_qt

#endif
