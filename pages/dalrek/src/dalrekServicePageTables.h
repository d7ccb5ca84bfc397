#ifndef VORN_GUI_DALREK_DALREKSERVICEPAGETABLES_H
#define VORN_GUI_DALREK_DALREKSERVICEPAGETABLES_H

// What the dalrek communication, output, status and maintenance pages know
// of the receiver family (NTRIP, solution control, RTK, 1PPS, serial
// ports, output messages, information, profiles, web interface, the
// L-band states); part of dalrekPageTables_t. Member names follow the
// misket family's table, so that the shared page cores read either.

#include "dalrek_family/family_data.h"
#include "vorn-page-binding/profileFileCheck.h"
#include "vorn-page-binding/profileTexts.h"
#include "vorn-page-binding/receiverPageTexts.h"
#include "vorn-page-binding/submitSteps.h"

#include <vector>

namespace vorn_common_qt_gui {

struct dalrekServicePageTables_t : outputMessageTexts_t, ntripClientTexts_t, solutionControlTexts_t,
                                   rtkConfigurationTexts_t {
    // NTRIP client (ntripClientTexts_t): no periodic state query.
    static constexpr int ntripStateQueryMs = 0;

    // Solution control: two SBAS PRN slots.
    static constexpr range_t<double> elevationMask{0.0, 60.0, "Elevation mask must be "};
    static constexpr int sbasPrnSlots = 2;

    // 1PPS output: a pulse is at least 25 ns wide.
    static constexpr range_t<unsigned> ppsWidth{25, 1600000, "Pulse width must be "};
    static constexpr range_t<unsigned> ppsInterval{1, 32768, "Interval must be "};
    static constexpr range_t<unsigned> ppsSignalDelay{0, 32768, "Signal delay must be "};
    static constexpr range_t<unsigned> ppsChipDelay{0, 999999, "Chip delay must be "};

    // Serial ports: the receiver's two, the lowest baud rate it is run at,
    // and the warning when the server's link runs slower.
    static constexpr unsigned serialPortCount = 2;
    static constexpr unsigned minimumBaud = dalrek_family::minimum_baud;
    static constexpr const char* serverPortNotSerial =
        "This is the port the device server talks through, and the server's port is not a serial port with known "
        "settings: its settings cannot be changed here";
    static constexpr const char* badBaudTitle = "Invalid Dalrek Baud Rate";
    static constexpr const char* badBaudText =
        "The Dalrek is connected at a baud rate (%1) below the recommended minimum (%2).\n"
        "Attempting to change the baud rate to the recommended minimum.\n"
        "In the event the baud rate remains unchanged, please connect again directly at the current baud rate %1.";

    // Output messages: the list the page starts with, the ports offered
    // (all eleven), the last port with a load report, and the messages that
    // can switch DTM output on.
    static constexpr const char* const outputMessageNames[] = {
        "NMEAALM",     "NMEADTM",     "NMEAGBS",     "NMEAGFA",     "NMEAGGA",     "NMEAGLL",     "NMEAGNS",
        "NMEAGRS",     "NMEAGSA",     "NMEAGST",     "NMEAGSV",     "NMEAHDT",     "NMEAMLA",     "NMEARMC",
        "NMEAROT",     "NMEARRE",     "NMEATTM",     "NMEAVTG",     "NMEAZDA",     "NMEAPNCTDTM", "NMEAPNCTGGA",
        "NMEAPNCTGST", "NMEAPNCTMDE", "NMEAPNCTSET", "PVT1B",       "NCTBB",       "NCTBD",       "NCTBE",
    };
    static constexpr unsigned outputPorts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr unsigned portUsageLastPort = 7;
    static constexpr const char* disableOneTitle = "Confirm Disable Dalrek Output Message";
    static constexpr const char* disableAllTitle = "Confirm Disable Dalrek Output Messages";

    // Status and maintenance pages. The oldest navigation firmware the
    // pages accept without a warning.
    static inline const std::vector<unsigned> minimumNavVersion{7, 0, 0};
    // Settings profile files and web-interface packages.
    VORN_PAGE_PROFILE_TEXTS("dalrek", "Dalrek")
    VORN_PAGE_WEBUI_TEXTS("Dalrek", "dwp")
    // What a profile file may hold: the frames of the receiver's message list.
    static constexpr profileFrameName_t profileFrames[] = {
#define RXP_MSG VORN_PROFILE_FRAME_NAME
#include "dalrek/messages.def"
#undef RXP_MSG
    };
};

} // namespace vorn_common_qt_gui

#endif
