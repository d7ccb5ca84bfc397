#ifndef VORN_GUI_PX_PXPAGETABLES_H
#define VORN_GUI_PX_PXPAGETABLES_H

// What the compact receivers' pages (pannix, torvel) know of the family:
// ranges with the words of their error lines, the ports a page offers, the
// measurement rows, the output rates. Member names follow the misket
// family's table, so that the shared page cores read either. What differs
// between pannix and torvel comes from familyPageTexts_t (the family's own
// header, found on the library's include path).

#include <familyPageTexts.h>

#include "pannix_family/family_data.h"
#include "vorn-message-pannix/pannixNames.h"
#include "vorn-page-binding/profileFileCheck.h"
#include "vorn-page-binding/receiverPageTexts.h"
#include "vorn-page-binding/submitSteps.h"

#include <iterator>
#include <string>
#include <vector>

namespace vorn_common_qt_gui {

struct pxPageTables_t : receiverPageTexts_t, outputMessageTexts_t, familyPageTexts_t, rtkConfigurationTexts_t {
    // What a profile file may hold: the frames of the receiver's message
    // list (one list for both families).
    static constexpr profileFrameName_t profileFrames[] = {
#define RXP_MSG VORN_PROFILE_FRAME_NAME
#include "pannix/messages.def"
#undef RXP_MSG
    };
    // Solution control.
    static constexpr range_t<double> elevationMask{4.0, 60.0, "Elevation mask must be "};
    static constexpr range_t<double> pdopLimit{2.0, 100.0, "PDOP limit must be "};
    static constexpr unsigned correctionMaxAgeMax = 9999;

    // Navigation modes: one row per constellation; GPS and BeiDou are shown
    // as the receiver reports them but not changed here.
    struct measUseRow_t {
        const std::string* name;
        const char* stem;  // <stem>Label, <stem>Combo
        bool changeable;
        int preset;        // the combo's choice before the first report
    };
    static inline const measUseRow_t measUseRows[] = {
        {&vorn_common_qt::PXQ_U(_MEAS_NAME_GPS), "gps", false, 1},
        {&vorn_common_qt::PXQ_U(_MEAS_NAME_GLONASS), "glonass", true, 0},
        {&vorn_common_qt::PXQ_U(_MEAS_NAME_GALILEO), "galileo", true, 0},
        {&vorn_common_qt::PXQ_U(_MEAS_NAME_BEIDOU), "beidou", false, 0},
    };

    // Differential modes: rover and two RTCM 2.3 bases; the station number
    // range of each by the mode's value.
    static constexpr range_t<unsigned> stationIds[] = {
        {0, 1023, "RTCM Site ID must be "},
        {1, 1023, "RTCM Station ID must be "},
        {1, 1023, "RTCM Station ID must be "},
    };
    // The ports a base sends on, in combo order: COM1 - USB1, ETH1 - ETH8.
    static constexpr unsigned diffPorts[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13};
    // A base's corrections are RTCM 2.3: the version combo's "2.3".
    static constexpr int baseRtcmVersionIndex = 1;

    // 1PPS output.
    static constexpr range_t<unsigned> ppsWidth{0, 1600000, "Pulse width must be "};
    static constexpr range_t<unsigned> ppsInterval{1, 32768, "Interval must be "};
    static constexpr range_t<unsigned> ppsSignalDelay{0, 32768, "Signal delay must be "};
    static constexpr range_t<unsigned> ppsChipDelay{0, 999999, "Chip delay must be "};

    // Output messages: the ports offered (all but USB2), the last port with
    // a load report, rates by message, the RTCM pair that changes together
    // and the messages the page cannot change.
    static constexpr unsigned outputPorts[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13};
    static constexpr unsigned portUsageLastPort = 13;
    static constexpr const char* const singleRates[] = {"1"};
    static constexpr const char* const fastRates[] = {"1", "5", "10"};
    static constexpr const char* customIntervalText = "Custom Interval";
    static constexpr const char* const customIntervalMessages[] = {"RTCM1", "RTCM31"};
    static constexpr const char* const pairedMessages[][2] = {{"RTCM1", "RTCM31"}};
    static constexpr const char* const fixedMessages[] = {"RTCM3", "RTCM16"};

    // Ports: the USB port whose mode is fixed while the server talks
    // through it, the ports wired as RS-232 (the others are RS-422), the
    // lowest baud rate the receiver is run at, and the dialogs' words.
    static constexpr unsigned usbPorts[] = {4};
    static constexpr unsigned rs232Ports[] = {0, 1};
    static constexpr unsigned minimumBaud = pannix_family::minimum_baud;
    static constexpr const char* const vcomModeNames[] = {"UDP (Restrict)", "TCP"};
    static constexpr int vcomRestrictedMode = 0;
    static constexpr const char* serialChoiceMissing = "Baud rate, data bits, parity and stop bits must be chosen";
    static constexpr const char* serverPortNotSerial =
        "This is the port the device server talks through, and the server's port is not a serial port with known "
        "settings: its settings cannot be changed here";

    // Ethernet; settings profiles with the profile dump and load.
    // The question before an Ethernet change is sent.
    static constexpr const char* ethernetWarningTitle = "Change the ethernet settings?";
    static constexpr const char* ethernetWarningText =
        "<p><center><b>WARNING:</b> Changing the ethernet settings will temporarily lose connection and cause the "
        "quality panel to blank.</center></p><p><center><FONT COLOR='#800000'><b>Do not make changes during critical "
        "operations.</b></FONT></center></p><p><center>Are you sure you want to make changes?</center></p>"
        "<p><center>(Press <b>Yes</b> to continue, <b>No</b> to cancel)</center></p>";
    // Settings profiles: the page offers no dump or load; a name goes into
    // a receiver command; dump files are "profile_", a time stamp and the
    // family's suffix.
    static constexpr bool profileFileButtons = false;
    static constexpr int profileNameMaxLength = 64;
    static constexpr const char* profilePrefix = "profile_";

    // Receiver information with its version warning; restart; extended
    // navigation information.
    // The oldest navigation firmware the pages accept without a warning,
    // the family's own (the pannix and torvel libraries each hold theirs).
    static inline const std::vector<unsigned> minimumNavVersion{std::begin(minimumNavNumbers),
                                                                std::end(minimumNavNumbers)};
    // The LTE modem's states that the toggle acts on, and its confirmation.
    static constexpr const char* lteModemOff = "OFF";
    static constexpr const char* lteModemPending = "PENDING";
    static constexpr const char* lteConfirmTitle = "Toggle the LTE modem?";
    static constexpr const char* lteConfirmText =
        "<p><center>You must have confirmation from Vorn Support that this function is operational on this "
        "receiver.</center></p>"
        "<p><center>LTE is <b>ONLY</b> used for remote diagnostic purposes.</center></p>"
        "<p><center>(Press <b>Yes</b> to toggle, <b>No</b> to cancel)</center></p>";
    // Correction sources by index (index 8 is the LEO service) and geoids.
    static constexpr const char* const sbasSourceNames[] = {"WAAS",  "WAAS Test Mode", "WQL (W1)", "RTCM1", "RTCM9",
                                                            "EGNOS", "MSAS",           "GAGAN",    "LEO",   "WQL (W3)"};
    static constexpr const char* const geoidNames[] = {"", "EGM84"};

    // Firmware update with its package selection; web interface.
    // Firmware packages: the USB list's version columns, by component
    // (BOOT1, BOOT2, NAV, PIOBOOT1, PIOBOOT2, PIOAPP). Web-interface packages
    // are the misket line's.
    static constexpr int usbPackageColumns[] = {0, 1, 2, 4, 5, 6};
    static constexpr const char* webUiPackageSuffix = "vwp";

    // Antenna identification, corrections receiver with its satellite
    // dialogs, RTK configuration, WiFi passkey. The antenna ranges and the
    // demodulator state names are receiverPageTexts_t's; the corrections
    // receiver page starts a little narrower than the misket one.
    static constexpr int correctionsReceiverWidth = 872;
    static constexpr int correctionsReceiverHeight = 700;
    // The RTK page's limits and antenna alignment: rtkConfigurationTexts_t's
    // (torvel's RTK page has only the antenna alignment).
};

} // namespace vorn_common_qt_gui

#endif
