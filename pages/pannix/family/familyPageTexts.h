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
    static constexpr const char* profileSuffix = "pannix";
    static constexpr const char* profileDeleteTitle = "Confirm Delete Pannix Profile";
    static constexpr const char* profileDumpTitle = "Dump PANNIX Settings to File";
    static constexpr const char* profileSaveCaption = "Save Pannix Profile";
    static constexpr const char* profileFilter = "Pannix Profile (*.pannix);;All Files (*)";
    static constexpr const char* profileLoadTitle = "Load PANNIX Profile From File";
    static constexpr const char* profileOpenCaption = "Open PANNIX Profile";
    static constexpr const char* profileOpenFilter = "PANNIX Profile (*.pannix);;All Files (*)";
    static constexpr const char* profileListTitle = "Select PANNIX Profile File";
    static constexpr const char* profileNotOfFamily = "Not a Pannix profile: %1";

    // Receiver information with its version warning; restart; extended
    // navigation information.
    static constexpr unsigned minimumNavNumbers[] = {1, 14, 32};
    static constexpr const char* versionWarnTitle = "Pannix Firmware Version Warning";

    // Firmware update with its package selection; web interface.
    static constexpr const char* firmwareUpdateTitle = "Pannix Firmware Update";
    static constexpr const char* firmwareCaption = "Open PANNIX Firmware";
    static constexpr const char* firmwareFilter = "PANNIX Firmware Files (*.%1);;All Files (*)";
    static constexpr const char* invalidPackageText = "The selected path does not appear to contain valid PANNIX firmware";
    static constexpr const char* webUiCaption = "Open PANNIX Web UI Package";
    static constexpr const char* webUiFilter = "PANNIX Web UI Packages (*.%1);;All Files (*)";
    static constexpr const char* webUiUploadNote =
        "Note: Uploading a PANNIX Web Interface can take up to 5 minutes and will interrupt the functionality of the "
        "receiver.  During the upload, the receiver will be restarted twice.";

    // Antenna identification, corrections receiver with its satellite
    // dialogs, RTK configuration, WiFi passkey.
    static constexpr const char* correctionSatSelectTitle = "PANNIX Corrections Satellite";
    static constexpr const char* customSatTitle = "PANNIX Custom Satellite";
    static constexpr const char* wiFiPasskeyTitle = "PANNIX WiFi Passkey";
};

} // namespace vorn_common_qt_gui

#endif
