#ifndef VORN_GUI_MISKET_MISKETPAGETABLES_H
#define VORN_GUI_MISKET_MISKETPAGETABLES_H

// What the misket pages know of the receiver family: the ranges the
// receiver accepts and the words of its error lines. Page logic reads them
// from here; another family's pages get a table of their own.

#include "vorn-message-misket/misketNames.h"
#include "vorn-page-binding/profileFileCheck.h"
#include "vorn-page-binding/profileTexts.h"
#include "vorn-page-binding/receiverPageTexts.h"
#include "vorn-page-binding/submitSteps.h"

#include <QString>

#include <iterator>
#include <string>
#include <vector>

namespace vorn_common_qt_gui {

struct misketPageTables_t : receiverPageTexts_t, outputMessageTexts_t, ntripClientTexts_t,
                            solutionControlTexts_t, rtkConfigurationTexts_t {
    static constexpr range_t<double> elevationMask{4.0, 60.0, "Elevation mask must be "};
    static constexpr int sbasPrnSlots = 4;

    // Navigation modes.
    // The signals whose use the operator sets, in page order; each has the
    // widgets <lower-case name>Label and <lower-case name>Combo.
    static inline const std::string* const measUseSignals[] = {
        &vorn_common_qt::MISKET_MEAS_NAME_L1,   &vorn_common_qt::MISKET_MEAS_NAME_L2,
        &vorn_common_qt::MISKET_MEAS_NAME_L2CL, &vorn_common_qt::MISKET_MEAS_NAME_L2CX,
        &vorn_common_qt::MISKET_MEAS_NAME_L5Q,  &vorn_common_qt::MISKET_MEAS_NAME_L5X,
        &vorn_common_qt::MISKET_MEAS_NAME_G1C,  &vorn_common_qt::MISKET_MEAS_NAME_G1P,
        &vorn_common_qt::MISKET_MEAS_NAME_G2C,  &vorn_common_qt::MISKET_MEAS_NAME_G2P,
    };

    // Differential modes: the station / site identifier range of each, by the
    // mode's value (the mode combo's index).
    static constexpr range_t<unsigned> stationIds[] = {
        {0, 1023, "RTCM Site ID must be "},      {0, 31, "CMR Site ID must be "},
        {0, 255, "CMR+ Site ID must be "},       {0, 1023, "ZOD Site ID must be "},
        {0, 4095, "RTCMv3 Site ID must be "},    {1, 1023, "RTCM Station ID must be "},
        {1, 1023, "RTCM Station ID must be "},   {1, 4095, "RTCMv3 Station ID must be "},
        {1, 4095, "RTCMv3 Station ID must be "}, {1, 4095, "RTCMv3 Station ID must be "},
        {1, 4095, "RTCMv3 Station ID must be "}, {1, 4095, "RTCMv3 Station ID must be "},
        {1, 4095, "RTCMv3 Station ID must be "}, {1, 31, "CMR Station ID must be "},
        {1, 255, "CMR+ Station ID must be "},    {1, 1023, "ZOD Station ID must be "},
    };
    static_assert(std::size(stationIds) == misket_family::setting_values::diff_mode_count, "a range per mode");
    // The ports a base sends its corrections on, in combo order.
    static constexpr unsigned diffPorts[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};

    // Antennas and the L-band demodulator states: receiverPageTexts_t's.

    // Status and maintenance pages.
    // The oldest navigation firmware the pages accept without a warning.
    static inline const std::vector<unsigned> minimumNavVersion{6, 0, 0};
    static constexpr const char* const sbasSourceNames[] = {"WAAS", "WAAS Test Mode", "WQL (W1)", "RTCM1", "RTCM9",
                                                            "EGNOS", "MSAS", "GAGAN", "WQL (W2)", "WQL (W3)"};
    // Firmware packages: the USB list's version columns, by component.
    static constexpr int usbPackageColumns[] = {0, 1, 2, 4, 5, 6};
    static constexpr const char* firmwareCaption = "Open Misket Firmware";
    static constexpr const char* firmwareFilter = "Misket Firmware Files (*.%1);;All Files (*)";
    static constexpr const char* invalidPackageText = "The selected path does not appear to contain valid Misket firmware";
    // Settings profile files and web-interface packages.
    VORN_PAGE_PROFILE_TEXTS("misket", "Misket")
    VORN_PAGE_WEBUI_TEXTS("Misket", "vwp")
    // What a profile file may hold: the frames of the receiver's message list.
    static constexpr profileFrameName_t profileFrames[] = {
#define RXP_MSG VORN_PROFILE_FRAME_NAME
#include "misket/messages.def"
#undef RXP_MSG
    };
    // Ethernet and WiFi. The WiFi bands offered, in GHz; an SSID (at most
    // 32 bytes in 802.11) and a WPA passphrase (8 - 63 characters) go into
    // receiver commands; the passkey dialog takes at most 25 characters.
    static constexpr double wiFiBands[] = {2.4, 5.0};
    static constexpr int ssidMinLength = 1;
    static constexpr int ssidMaxLength = 32;
    static constexpr int wiFiPasskeyMinLength = 8;
    static constexpr int wiFiPasskeyMaxLength = 63;
    static constexpr int wiFiClientPasskeyMaxLength = 25;


    // NTRIP client (ntripClientTexts_t). Its state is asked for every
    // ntripStateQueryMs while the page is shown.
    static constexpr int ntripStateQueryMs = 1000;

    // 1PPS output.
    static constexpr range_t<unsigned> ppsWidth{0, 1600000, "Pulse width must be "};
    static constexpr range_t<unsigned> ppsInterval{1, 32768, "Interval must be "};
    static constexpr range_t<unsigned> ppsSignalDelay{0, 32768, "Signal delay must be "};
    static constexpr range_t<unsigned> ppsChipDelay{0, 999999, "Chip delay must be "};
    // Ports: the two that switch between RS-232 and RS-422, the USB ports
    // (the USB mode is fixed while the server talks through one), the
    // virtual port modes by value and the dialogs' error lines.
    static constexpr unsigned serialModePorts[] = {1, 3};
    static constexpr unsigned usbPorts[] = {4, 5};
    static constexpr const char* serialChoiceMissing = "Baud rate, data bits, parity and stop bits must be chosen";
    static constexpr const char* serverPortNotSerial =
        "This is the port the device server talks through, and the server's port is not a serial port with known "
        "settings: its settings cannot be changed here";

    // Output messages: the list the page starts with, the ports offered (the
    // logging and NTRIP ports and USB2 carry no messages), the last port
    // with a load report, and the messages that can switch DTM output on.
    static constexpr const char* const outputMessageNames[] = {
        "NMEAALM",     "NMEADTM",     "NMEAGBS",     "NMEAGFA",     "NMEAGGA",     "NMEAGLL",
        "NMEAGNS",     "NMEAGRS",     "NMEAGSA",     "NMEAGST",     "NMEAGSV",     "NMEAHDT",
        "NMEAMLA",     "NMEARMC",     "NMEAROT",     "NMEARRE",     "NMEATTM",     "NMEAVTG",
        "NMEAZDA",     "NMEAPNCTDTM", "NMEAPNCTGGA", "NMEAPNCTGST", "NMEAPNCTMDE", "NMEAPNCTSET",
        "PVT1B",       "NCTBB",       "NCTBD",       "NCTBE",       "ZOD62",
    };
    static constexpr unsigned outputPorts[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    static constexpr unsigned portUsageLastPort = 14;
    static constexpr const char* disableOneTitle = "Confirm Disable Misket Output Message";
    static constexpr const char* disableAllTitle = "Confirm Disable Misket Output Messages";
};
} // namespace vorn_common_qt_gui

#endif
