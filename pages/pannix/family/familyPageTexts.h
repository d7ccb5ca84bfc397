#ifndef VORN_GUI_PANNIX_FAMILYPAGETEXTS_H
#define VORN_GUI_PANNIX_FAMILYPAGETEXTS_H

// The pannix family's own texts and values on its pages; the torvel
// library, built from the same page sources, finds its own
// familyPageTexts.h in pages/torvel/family instead of this one.

namespace vorn_common_qt_gui {

struct familyPageTexts_t {
    static constexpr const char* basePositionTitle = "PANNIX Base Station Position";
    static constexpr const char* dtmWarningTitle = "PANNIX NMEA Output Warning";
    static constexpr const char* physicalPortTitle = "PANNIX Physical Port Configuration";
    static constexpr const char* virtualPortTitle = "PANNIX Virtual Port Configuration";
    static constexpr const char* badBaudTitle = "Invalid PANNIX Baud Rate";
    static constexpr const char* badBaudText =
        "The PANNIX is connected at a baud rate (%1) below the recommended minimum (%2).\n"
        "Attempting to change the baud rate to the recommended minimum.\n"
        "In the event the baud rate remains unchanged, please connect again directly at the current baud rate %1.";
    static constexpr const char* disableOneTitle = "Confirm Disable PANNIX Output Message";
    static constexpr const char* disableAllTitle = "Confirm Disable PANNIX Output Messages";

    // Output messages: the list the page starts with and the messages
    // offered at the fast rates.
    static constexpr const char* const outputMessageNames[] = {
        "NMEADTM", "NMEAGBS",     "NMEAGGA",     "NMEAGLL",     "NMEAGNS",     "NMEAGRS",
        "NMEAGSA", "NMEAGST",     "NMEAGSV",     "NMEARMC",     "NMEAVTG",     "NMEAZDA",
        "NMEAPNCTDTM", "NMEAPNCTGGA", "NMEAPNCTGST", "NMEAPNCTMDE", "NMEAPNCTSET", "PVT1B",
    };
    static constexpr const char* const fastRateMessages[] = {"NMEAGGA", "NMEAGSA",     "NMEAGST",     "NMEAVTG",
                                                             "NMEAZDA", "NMEAPNCTGGA", "NMEAPNCTGST", "PVT1B"};

    // Solution control: the SBAS combo's choice before the receiver reports
    // (-1: none, the form's first entry).
    static constexpr int sbasEnabledPreset = -1;
    // Differential: a base mode sends no RTCM input version.
    static constexpr bool baseSendsRtcmVersion = false;

    // Ethernet; settings profiles with the profile dump and load.

    // Receiver information with its version warning; restart; extended
    // navigation information.
    static constexpr unsigned minimumNavNumbers[] = {1, 14, 32};
    static constexpr const char* versionWarnTitle = "Pannix Firmware Version Warning";

    // Firmware update with its package selection; web interface.

    // Antenna identification, corrections receiver with its satellite
    // dialogs, RTK configuration, WiFi passkey.
};

} // namespace vorn_common_qt_gui

#endif
