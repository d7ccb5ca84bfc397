/*
 * Turns dalrek enum values into display text and sorts diff modes into classes. Port and firmware
 * component texts come from the family data's tables, indexed by the enum value; the update status
 * texts are held here. The text functions check the value against its bound before they index a
 * table and return UnknownString for a value beyond it.
 */
#include "vorn-message-dalrek/dalrekNames.h"

#include "dalrek_family/family_data.h"

#include "vorn-common-qt/strings.h"

namespace vorn_common_qt {

// The port texts are the family's, shared with the driver.
const QString DALREK_PORT_NAME_COM1 = QString::fromLatin1(dalrek_family::port_names[0]);
const QString DALREK_PORT_NAME_COM2 = QString::fromLatin1(dalrek_family::port_names[1]);
const QString DALREK_PORT_NAME_USB = QString::fromLatin1(dalrek_family::port_names[2]);
const QString DALREK_PORT_NAME_BLUETOOTH = QString::fromLatin1(dalrek_family::port_names[3]);
const QString DALREK_PORT_NAME_ETH1 = QString::fromLatin1(dalrek_family::port_names[4]);
const QString DALREK_PORT_NAME_ETH2 = QString::fromLatin1(dalrek_family::port_names[5]);
const QString DALREK_PORT_NAME_ETH3 = QString::fromLatin1(dalrek_family::port_names[6]);
const QString DALREK_PORT_NAME_ETH4 = QString::fromLatin1(dalrek_family::port_names[7]);
const QString DALREK_PORT_NAME_USB_DRIVE = QString::fromLatin1(dalrek_family::port_names[8]);
const QString DALREK_PORT_NAME_FLASH = QString::fromLatin1(dalrek_family::port_names[9]);
const QString DALREK_PORT_NAME_NTRIP = QString::fromLatin1(dalrek_family::port_names[10]);

const std::string DALREK_MEAS_NAME_L1 = "L1";
const std::string DALREK_MEAS_NAME_L2 = "L2";
const std::string DALREK_MEAS_NAME_L2C = "L2C";
const std::string DALREK_MEAS_NAME_L5 = "L5";
const std::string DALREK_MEAS_NAME_GLONASS = "GLONASS";
const std::string DALREK_SIGNAL_NAME_STARFIRE = "STARFIRE";

QString dalrekPortName(dalrekPort_t port)
{
    // The count is itself out of range, as the last usable index is one below it.
    if (port >= dalrekPortCount)
        return UnknownString;
    return QString::fromLatin1(dalrek_family::port_names[port]);
}

QString dalrekFirmwareComponentString(dalrekFirmwareComponent_t component)
{
    const auto& names = dalrek_family::setting_values::fw_components::component_names;
    return component < dalrekFirmwareComponentCount ? QString::fromLatin1(names[component]) : UnknownString;
}

QString dalrekFirmwareUpdateStatusString(dalrekFirmwareUpdateStatus_t status)
{
    static const char* const names[] = {"Not started", "In progress", "Success", "Failure"};
    // The bound is the last named status, so the test is inclusive; status 2 gives "Success". The
    // names must stay in enum order.
    return status <= dalrekFirmwareUpdateStatus_t::failed ? QString::fromLatin1(names[status]) : UnknownString;
}

bool dalrekDiffModeIsBase(dalrekDiffMode_t mode) { return is_base_mode(mode); }
bool dalrekDiffModeIsDynamic(dalrekDiffMode_t mode)
{
    using M = dalrekDiffMode_t;
    // The base modes are tested as a numeric range, so a mode numbered between these two counts as
    // dynamic too.
    return mode == M::rover_zod || (mode >= M::base_zod_62 && mode <= M::base_rtcm9);
}
bool dalrekDiffModeIsRtkXEnabled(dalrekDiffMode_t mode)
{
    using M = dalrekDiffMode_t;
    return mode == M::rover_rtcm || mode == M::rover_rtcm3;
}

} // namespace vorn_common_qt
