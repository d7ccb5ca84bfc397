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
#include "vorn-page-binding/receiverPageTexts.h"
#include "vorn-page-binding/submitSteps.h"

#include <QString>

#include <iterator>
#include <string>

namespace vorn_common_qt_gui {

struct dalrekPageTables_t : dalrekServicePageTables_t, receiverPageTexts_t {
    // Navigation modes. The signals whose use the operator sets, in page
    // order; each has the widgets <lower-case name>Label and Combo.
    static inline const std::string* const measUseSignals[] = {
        &vorn_common_qt::DALREK_MEAS_NAME_L1, &vorn_common_qt::DALREK_MEAS_NAME_L2,
        &vorn_common_qt::DALREK_MEAS_NAME_L2C, &vorn_common_qt::DALREK_MEAS_NAME_L5,
        &vorn_common_qt::DALREK_MEAS_NAME_GLONASS,
    };

    // Antennas.
    static constexpr range_t<double> slantRange{-32768.0, 32767.0, "Slant range must be "};

    // Differential modes: the station / site identifier range of each, by the
    // mode's value (the mode combo's index); a mode outside the table passes.
    static constexpr range_t<unsigned> stationIds[] = {
        {0, 1023, "ZOD Site ID must be "},       {0, 1023, "RTCM Site ID must be "},
        {0, 4095, "RTCMv3 Site ID must be "},    {1, 1023, "ZOD Station ID must be "},
        {1, 4095, "RTCMv3 Station ID must be "}, {1, 4095, "RTCMv3 Station ID must be "},
        {1, 4095, "RTCMv3 Station ID must be "}, {1, 4095, "RTCMv3 Station ID must be "},
        {1, 4095, "RTCMv3 Station ID must be "}, {1, 4095, "RTCMv3 Station ID must be "},
    };
    static_assert(std::size(stationIds) == dalrek_family::setting_values::diff_mode_count, "a range per mode");
    // The ports a base sends its corrections on, in combo order: COM1 to ETH4.
    static constexpr unsigned diffPorts[] = {0, 1, 2, 3, 4, 5, 6, 7};

    // Correction satellites and the correction-satellite almanac: the
    // downlink's tracking states by value.
    static constexpr const char* const lbandDemodStateNames[] = {
        "Wait for power",   "Processing disabled",     "Wait for AGC to settle", "Start of processing",
        "Signal detection", "Signal detection failed", "Frequency verify",       "Signal acquisition",
        "AFC plus Costas pull-in", "Locked",
    };

    // Hardware settings: the receiver's USB port, whose mode is not changed
    // through itself.
    static constexpr unsigned usbPort = 2;

    // Ethernet: the receiver's Ethernet ports (ETH1 - ETH4).
    static constexpr range_t<unsigned> ethernetPorts{4, 7, ""};

    // Extended navigation information: the correction sources by index, the
    // RTK formats by index and the datums (ITRF's year follows the source).
    static constexpr const char* const sbasSourceNames[] = {"WAAS",  "WAAS Test Mode", "WQL (W1)",
                                                            "RTCM1", "RTCM9",          "EGNOS",
                                                            "MSAS",  "GAGAN",          "WQL (W2)"};
    static constexpr const char* const rtkFormatNames[] = {
        "RTK 5B",           "RTK 5E",           "RTCM 18/19",         "RTCM 20/21",      "CMR",    "CMR+",
        "RTCM3-L1 Compact", "RTCM3-L1 Full",    "RTCM3-Dual Compact", "RTCM3-Dual Full", "RTCM3.1"};
    static constexpr const char* const datumNames[] = {"WGS84", "ITRF", "Non default"};

    // Firmware update: the USB list's version columns, by component.
    static constexpr int usbPackageColumns[] = {0, 1, 2, 3, 4};
    static constexpr const char* firmwareCaption = "Open Dalrek Firmware";
    static constexpr const char* firmwareFilter = "Dalrek Firmware Files (*.%1);;All Files (*)";
    static constexpr const char* invalidPackageText = "The selected path does not appear to contain valid Dalrek firmware";
};

} // namespace vorn_common_qt_gui

#endif
