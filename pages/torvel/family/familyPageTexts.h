#ifndef VORN_GUI_TORVEL_FAMILYPAGETEXTS_H
#define VORN_GUI_TORVEL_FAMILYPAGETEXTS_H

// The torvel family's own texts and values on the pages it shares with
// pannix (built from pages/pannix): its names, its longer output list with
// the heading messages, the SBAS preset and the RTCM version a base sends.

namespace vorn_common_qt_gui {

struct familyPageTexts_t {
    static constexpr const char* basePositionTitle = "TORVEL Base Station Position";
    static constexpr const char* dtmWarningTitle = "TORVEL NMEA Output Warning";
    static constexpr const char* physicalPortTitle = "TORVEL Physical Port Configuration";
    static constexpr const char* virtualPortTitle = "TORVEL Virtual Port Configuration";
    static constexpr const char* badBaudTitle = "Invalid TORVEL Baud Rate";
    static constexpr const char* badBaudText =
        "The TORVEL is connected at a baud rate (%1) below the recommended minimum (%2).\n"
        "Attempting to change the baud rate to the recommended minimum.\n"
        "In the event the baud rate remains unchanged, please connect again directly at the current baud rate %1.";
    static constexpr const char* disableOneTitle = "Confirm Disable TORVEL Output Message";
    static constexpr const char* disableAllTitle = "Confirm Disable TORVEL Output Messages";

    // Output messages: pannix's list with the heading messages HDT, ROT and
    // the VHD summary; HDT goes at the fast rates too.
    static constexpr const char* const outputMessageNames[] = {
        "NMEADTM",     "NMEAGBS",     "NMEAGGA",     "NMEAGLL",     "NMEAGNS",     "NMEAGRS",      "NMEAGSA",
        "NMEAGST",     "NMEAGSV",     "NMEAHDT",     "NMEARMC",     "NMEAROT",     "NMEAVTG",      "NMEAZDA",
        "NMEAPNCTDTM", "NMEAPNCTGGA", "NMEAPNCTGST", "NMEAPNCTMDE", "NMEAPNCTSET", "PVT1B",        "NMEAPTPSRVHD",
    };
    static constexpr const char* const fastRateMessages[] = {"NMEAGGA", "NMEAGSA",     "NMEAGST",     "NMEAHDT", "NMEAVTG",
                                                             "NMEAZDA", "NMEAPNCTGGA", "NMEAPNCTGST", "PVT1B"};

    // Solution control: the SBAS combo reads "Yes" until the receiver
    // reports (it stays disabled, and is not sent, until then).
    static constexpr int sbasEnabledPreset = 1;
    // Differential: a base mode sends the RTCM version its corrections
    // go out in, 2.3.
    static constexpr bool baseSendsRtcmVersion = true;

    // Ethernet; settings profiles with the profile dump and load.
    static constexpr const char* profileSuffix = "torvel";
    static constexpr const char* profileDeleteTitle = "Confirm Delete Torvel Profile";
    static constexpr const char* profileDumpTitle = "Dump TORVEL Settings to File";
    static constexpr const char* profileSaveCaption = "Save Torvel Profile";
    static constexpr const char* profileFilter = "Torvel Profile (*.torvel);;All Files (*)";
    static constexpr const char* profileLoadTitle = "Load TORVEL Profile From File";
    static constexpr const char* profileOpenCaption = "Open TORVEL Profile";
    static constexpr const char* profileOpenFilter = "TORVEL Profile (*.torvel);;All Files (*)";
    static constexpr const char* profileListTitle = "Select TORVEL Profile File";
    static constexpr const char* profileNotOfFamily = "Not a Torvel profile: %1";

    // Receiver information with its version warning; restart; extended
    // navigation information.
    static constexpr unsigned minimumNavNumbers[] = {1, 14, 33};
    static constexpr const char* versionWarnTitle = "Torvel Firmware Version Warning";

    // Firmware update with its package selection; web interface.
    static constexpr const char* firmwareUpdateTitle = "Torvel Firmware Update";
    static constexpr const char* firmwareCaption = "Open TORVEL Firmware";
    static constexpr const char* firmwareFilter = "TORVEL Firmware Files (*.%1);;All Files (*)";
    static constexpr const char* invalidPackageText = "The selected path does not appear to contain valid TORVEL firmware";
    static constexpr const char* webUiCaption = "Open TORVEL Web UI Package";
    static constexpr const char* webUiFilter = "TORVEL Web UI Packages (*.%1);;All Files (*)";
    static constexpr const char* webUiUploadNote =
        "Note: Uploading a TORVEL Web Interface can take up to 5 minutes and will interrupt the functionality of the "
        "receiver.  During the upload, the receiver will be restarted twice.";

    // Antenna identification, corrections receiver with its satellite
    // dialogs, RTK configuration, WiFi passkey.
    static constexpr const char* correctionSatSelectTitle = "TORVEL Corrections Satellite";
    static constexpr const char* customSatTitle = "TORVEL Custom Satellite";
    static constexpr const char* wiFiPasskeyTitle = "TORVEL WiFi Passkey";
};

} // namespace vorn_common_qt_gui

#endif
