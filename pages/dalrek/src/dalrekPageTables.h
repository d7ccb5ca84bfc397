#ifndef VORN_GUI_DALREK_DALREKPAGETABLES_H
#define VORN_GUI_DALREK_DALREKPAGETABLES_H

// What the dalrek pages know of the receiver family: the ranges the
// receiver accepts and the words of their error lines, the ports a page
// offers and the family's own texts. Member names follow the misket
// family's table, so that the shared page cores read either; a page the
// family lacks needs none of that page's entries. Each page group keeps its
// own block.

#include "dalrekServicePageTables.h"

#include "vorn-message-dalrek/dalrekNames.h"
#include "vorn-page-binding/submitSteps.h"

#include <QString>

#include <string>

namespace vorn_common_qt_gui {

struct dalrekPageTables_t : dalrekServicePageTables_t {
    // Navigation modes. The signals whose use the operator sets, in page
    // order; each has the widgets <lower-case name>Label and Combo.
    static constexpr range_t<double> height2d{-100.0, 30980.0, "2D height must be "};
    static constexpr int vertical2dIndex = 2;
    static constexpr int dynamicUserIndex = 4;
    static inline const std::string* const measUseSignals[] = {
        &vorn_common_qt::DALREK_MEAS_NAME_L1, &vorn_common_qt::DALREK_MEAS_NAME_L2,
        &vorn_common_qt::DALREK_MEAS_NAME_L2C, &vorn_common_qt::DALREK_MEAS_NAME_L5,
        &vorn_common_qt::DALREK_MEAS_NAME_GLONASS,
    };

    // Antennas.
    static constexpr range_t<unsigned> setupId{0, 255, "Setup ID must be "};
    static constexpr range_t<double> slantRange{-32768.0, 32767.0, "Slant range must be "};
    static constexpr range_t<double> antennaRadius{-32768.0, 32767.0, "Radius must be "};
    static constexpr const char* antennaNone = "NONE";
    static constexpr const char* antennaAuto = "AUTO";
    static constexpr int antennaTextMaxLength = 31;

    // Differential modes: the station / site identifier range of each, by the
    // mode's value (the mode combo's index); a mode outside the table passes.
    static constexpr range_t<unsigned> stationIds[] = {
        {0, 1023, "ZOD Site ID must be "},       {0, 1023, "RTCM Site ID must be "},
        {0, 4095, "RTCMv3 Site ID must be "},    {1, 1023, "ZOD Station ID must be "},
        {1, 4095, "RTCMv3 Station ID must be "}, {1, 4095, "RTCMv3 Station ID must be "},
        {1, 4095, "RTCMv3 Station ID must be "}, {1, 4095, "RTCMv3 Station ID must be "},
        {1, 4095, "RTCMv3 Station ID must be "}, {1, 4095, "RTCMv3 Station ID must be "},
    };
    // The ports a base sends its corrections on, in combo order: COM1 to ETH4.
    static constexpr unsigned diffPorts[] = {0, 1, 2, 3, 4, 5, 6, 7};
    static constexpr const char* diffModeError = "Differential mode must be chosen";
    static constexpr const char* basePortError = "Base output port must be chosen";
    static constexpr const char* baseNameWhat = "Base name";
    static constexpr int baseNameMaxLength = 64;

    // Correction satellites and the correction-satellite almanac: the
    // downlink's tracking states by value.
    static constexpr const char* const lbandDemodStateNames[] = {
        "Wait for power",   "Processing disabled",     "Wait for AGC to settle", "Start of processing",
        "Signal detection", "Signal detection failed", "Frequency verify",       "Signal acquisition",
        "AFC plus Costas pull-in", "Locked",
    };
    static constexpr unsigned maxSwitchMinutes = 24 * 60;
    static constexpr const char* switchTimeError = "Invalid WQL Almanac Auto-switch Time";
    static constexpr const char* switchHoursError = "Invalid WQL Almanac Auto-switch Hours";
    static constexpr const char* switchMinutesError = "WQL Almanac Auto-switch Minutes must be 0 - 59";
    static constexpr const char* switchTotalError = "WQL Almanac Auto-switch Time must be <= 24 hours";
    static constexpr const char* customIdError = "Custom satellite ID must be a number";
    static constexpr const char* customFrequencyError = "Custom satellite frequency must be a number";

    // Bluetooth: a PIN of 1 - 16 characters (Bluetooth's own limit).
    static constexpr const char* bluetoothPinWhat = "Bluetooth PIN";
    static constexpr int bluetoothPinMaxLength = 16;

    // Hardware settings: the receiver's USB port, whose mode is not changed
    // through itself.
    static constexpr unsigned usbPort = 2;

    // Ethernet: the receiver's Ethernet ports (ETH1 - ETH4), the interface's
    // address lines, the virtual port modes by value and the dialog's lines.
    static constexpr range_t<unsigned> ethernetPorts{4, 7, ""};
    static constexpr const char* addressErrors[] = {
        "IP Address is invalid", "Netmask must be a valid IP address", "Gateway must be a valid IP address",
        "DNS Server 1 must be a valid IP address", "DNS Server 2 must be a valid IP address"};
    static constexpr const char* const vcomModeNames[] = {"UDP (Any)", "UDP (Restrict)", "TCP", "TCP (Keep-Alive)"};
    static constexpr int vcomRestrictedMode = 1;
    static constexpr const char* vcomModeMissing = "Mode must be chosen";
    static constexpr const char* vcomAddressError = "Remote Address must be a valid IP address";
    static constexpr const char* vcomRemotePortError = "Remote Port must be 0 - 65535";
    static constexpr const char* vcomLocalPortError = "Local Port must be 0 - 65535";

    // Extended navigation information: the correction sources by index, the
    // RTK formats by index, the failure texts by code, datums and geoids.
    static constexpr const char* const sbasSourceNames[] = {"WAAS",  "WAAS Test Mode", "WQL (W1)",
                                                            "RTCM1", "RTCM9",          "EGNOS",
                                                            "MSAS",  "GAGAN",          "WQL (W2)"};
    static constexpr const char* const rtkFormatNames[] = {
        "RTK 5B",           "RTK 5E",           "RTCM 18/19",         "RTCM 20/21",      "CMR",    "CMR+",
        "RTCM3-L1 Compact", "RTCM3-L1 Full",    "RTCM3-Dual Compact", "RTCM3-Dual Full", "RTCM3.1"};
    static constexpr const char* const navFailureTexts[] = {"Unknown",
                                                            "Navigation solution available",
                                                            "Too few measurements for navigation initialization",
                                                            "Initialization failed",
                                                            "Navigation initialization completing",
                                                            "Too few measurements for navigation",
                                                            "Navigation PDOP too high",
                                                            "No velocity solution",
                                                            "Navigation update too large",
                                                            "Export height/velocity limits exceeded"};
    static constexpr const char* const datumNames[] = {"WGS84", "ITRF", "Non default"};
    // Geoid 0 is no geoid.
    static constexpr const char* const geoidNames[] = {"", "GGM02", "Geoid99"};

    // Firmware update: the USB list's version columns, by component.
    static constexpr int usbPackageColumns[] = {0, 1, 2, 3, 4};
    static constexpr const char* firmwareCaption = "Open Dalrek Firmware";
    static constexpr const char* firmwareFilter = "Dalrek Firmware Files (*.%1);;All Files (*)";
    static constexpr const char* invalidPackageText = "The selected path does not appear to contain valid Dalrek firmware";
    static constexpr const char* firmwareSuccessBoxText = "Firmware update complete.  Press OK to power cycle the receiver";
    static constexpr const char* firmwareFailureBoxText =
        "Update of one or more firmware components failed.  Press OK to power cycle the receiver then retry.";
    static constexpr const char* firmwareDisabledText =
        "Firmware updates must be performed over the receiver's serial, USB, or TCP interfaces.";
    static constexpr const char* firmwareRunningText =
        "Firmware update in progress.  Do not turn off the receiver or unplug the USB device.";
    static constexpr const char* firmwareDoneText = "Firmware update complete.  Cycle power to the receiver.";
    static constexpr const char* firmwareFailedText =
        "Update of one or more firmware components failed.  Cycle power to the receiver and retry.";
};

} // namespace vorn_common_qt_gui

#endif
