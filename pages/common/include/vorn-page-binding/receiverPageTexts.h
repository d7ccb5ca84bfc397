#ifndef VORN_PAGE_BINDING_RECEIVERPAGETEXTS_H
#define VORN_PAGE_BINDING_RECEIVERPAGETEXTS_H

// The ranges and texts the receiver families' pages share: a family's
// table derives from this struct and adds or hides what is its own.

#include "vorn-page-binding/submitSteps.h"
#include "vorn/command_text_rule.h"

namespace vorn_common_qt_gui {

// The bytes that open and close the families' bracketed frames: no text a
// page sends may hold them.
struct bracketFrameTexts_t {
    static constexpr const char* commandFrameBytes = vorn::bracketFrameBytes;
};

// The output messages page's words that every family uses alike: the
// name a refused message comes back under and how the page shows it, the
// message name and interval checks, the disable questions and the UI
// setting's key. The families add their port lists and box titles.
struct outputMessageTexts_t : bracketFrameTexts_t {
    static constexpr const char* const dtmWarnMessages[] = {"NMEAPNCTGGA", "NMEAGGA", "NMEAGLL", "NMEARMC"};
    static constexpr const char* nakName = "??";
    static constexpr const char* nakText = "NAK";
    static constexpr const char* messageNameWhat = "Message name";
    static constexpr int messageNameMaxLength = 32;
    static constexpr const char* messageNameCharsError = "Message name must hold only A - Z, 0 - 9 and ?";
    static constexpr const char* outputMethodMissing = "Output method must be chosen";
    static constexpr range_t<double> outputInterval{0.01, 9999.99, "Output interval must be "};
    static constexpr const char* disableOneText = "Are you sure you want to disable output of this message?";
    static constexpr const char* disableAllText = "Are you sure you want to disable output of all messages on this port?";
    static constexpr const char* showDtmWarningKey = "show_dtm_warning";
};

// The NTRIP client page's checks of what goes into receiver commands: a
// host is a DNS name (at most 253 characters), a mount point, user name and
// password travel in at most 80. The families add how often the state is
// asked for (ntripStateQueryMs).
struct ntripClientTexts_t : bracketFrameTexts_t {
    static constexpr const char* ntripHostWhat = "Host";
    static constexpr int ntripHostMaxLength = 253;
    static constexpr const char* ntripUsernameWhat = "Username";
    static constexpr const char* ntripPasswordWhat = "Password";
    static constexpr int ntripTextMaxLength = 80;
    static constexpr const char* ntripMountPointWhat = "Mount point";
    static constexpr int ntripMountPointMaxLength = 80;
    static constexpr const char* ntripPortError = "Port must be 0 - 65535";
};

// The solution control page's checks the dual-frequency families share;
// each adds its elevation mask and how many SBAS PRN slots it has.
struct solutionControlTexts_t {
    static constexpr range_t<double> pdopLimit{2.0, 100.0, "PDOP limit must be "};
    static constexpr range_t<unsigned> rapidRecoveryFom{1, 255, "Rapid Recovery FOM must be "};
    static constexpr range_t<int> sbasPrn{120, 138, "SBAS PRNs must be "};
    static constexpr unsigned correctionMaxAgeMax = 9999;
    static constexpr const char* wqlSelectionError = "Invalid WQL Control selection";
};

// The RTK page's moving-base limits and antenna alignment that the
// dual-frequency families share. The inclination bounds are open: 5 and 90
// themselves are refused; a user angle is refused from 360 up.
struct rtkConfigurationTexts_t {
    static constexpr range_t<double> maxIncline{5.0, 90.0, "Max Inclination must be "};
    static constexpr range_t<double> baselineLength{1.0, 250.0, "Baseline length must be "};
    static constexpr range_t<double> baselineTolerance{0.001, 0.2, "Baseline tolerance must be "};
    static constexpr double userAngleLimit = 360.0;
    static constexpr const char* userAngleMessage = "User angle must be 0 - ";
    static constexpr int alignmentUserIndex = 2;
};

struct receiverPageTexts_t : bracketFrameTexts_t {
    static constexpr range_t<double> height2d{-100.0, 30980.0, "2D height must be "};
    static constexpr int vertical2dIndex = 2;
    static constexpr int dynamicUserIndex = 4;
    static constexpr range_t<unsigned> setupId{0, 255, "Setup ID must be "};
    static constexpr range_t<double> antennaRadius{-32768.0, 32767.0, "Radius must be "};
    static constexpr const char* antennaNone = "NONE";
    static constexpr const char* antennaAuto = "AUTO";
    static constexpr int antennaTextMaxLength = 31;
    static constexpr range_t<double> slantRange{-32768.0, 32767.0, "Slant Range must be "};
    static constexpr const char* const antennaDualModes[] = {"DEFAULT", "SFONLY"};
    static constexpr const char* antennaInfoMissing = "Antenna identification has not been reported by the receiver";
    static constexpr const char* antennaHeightMissing = "Antenna adjustments have not been reported by the receiver";
    // The correction receiver's demodulator states, by state number.
    static constexpr const char* const lbandDemodStateNames[] = {
        "Wait for power",      "Processing disabled",     "Wait for AGC to settle", "Start of processing",
        "Signal detection",    "Signal detection failed", "Frequency verify",       "Signal acquisition",
        "AFC plus Costas pull-in", "Locked",              "VFFT",
    };
    static constexpr const char* diffModeError = "Differential mode must be chosen";
    static constexpr const char* basePortError = "Base output port must be chosen";
    static constexpr const char* baseNameWhat = "Base name";
    static constexpr int baseNameMaxLength = 64;
    static constexpr unsigned maxSwitchMinutes = 24 * 60;
    static constexpr const char* switchTimeError = "Invalid WQL Almanac Auto-switch Time";
    static constexpr const char* switchHoursError = "Invalid WQL Almanac Auto-switch Hours";
    static constexpr const char* switchMinutesError = "WQL Almanac Auto-switch Minutes must be 0 - 59";
    static constexpr const char* switchTotalError = "WQL Almanac Auto-switch Time must be <= 24 hours";
    static constexpr const char* customIdError = "Custom satellite ID must be a number";
    static constexpr const char* customFrequencyError = "Custom satellite frequency must be a number";
    // A Bluetooth PIN holds 1 - 16 characters (Bluetooth's own limit).
    static constexpr const char* bluetoothPinWhat = "Bluetooth PIN";
    static constexpr int bluetoothPinMaxLength = 16;
    static constexpr const char* addressErrors[] = {
        "IP Address is invalid", "Netmask must be a valid IP address", "Gateway must be a valid IP address",
        "DNS Server 1 must be a valid IP address", "DNS Server 2 must be a valid IP address"};
    static constexpr const char* const vcomModeNames[] = {"UDP (Any)", "UDP (Restrict)", "TCP", "TCP (Keep-Alive)"};
    static constexpr int vcomRestrictedMode = 1;
    static constexpr const char* vcomModeMissing = "Mode must be chosen";
    static constexpr const char* vcomAddressError = "Remote Address must be a valid IP address";
    static constexpr const char* vcomRemotePortError = "Remote Port must be 0 - 65535";
    static constexpr const char* vcomLocalPortError = "Local Port must be 0 - 65535";
    static constexpr const char* const navFailureTexts[] = {
        "Unknown",
        "Navigation solution available",
        "Too few measurements for navigation initialization",
        "Initialization failed",
        "Navigation initialization completing",
        "Too few measurements for navigation",
        "Navigation PDOP too high",
        "No velocity solution",
        "Navigation update too large",
        "Export height/velocity limits exceeded"};
    // Extended navigation information: the RTK correction formats by
    // index, the datums, and the geoids (0 is no geoid).
    static constexpr const char* const rtkFormatNames[] = {
        "RTK 5B",           "Reserved",           "RTCM 18/19",      "RTCM 20/21",  "CMR",    "CMR+",
        "RTCM3-L1 Compact", "RTCM3-L1 Full",      "RTCM3-Dual Compact", "RTCM3-Dual Full", "RTCM3.2 MSM", "RTK 62"};
    static constexpr const char* const datumNames[] = {"WGS84", "ITRF 2020", "Non default"};
    static constexpr const char* const geoidNames[] = {"", "GGM02", "Geoid99"};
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
    static constexpr const char* firmwareNotStartedText =
        "The update did not start; the receiver was not changed.  Correct the problem and retry.";
    // The driver's state while it checks the package, before it sends anything.
    static constexpr const char* firmwareScanningState = "Scanning firmware package";
};

} // namespace vorn_common_qt_gui

#endif
