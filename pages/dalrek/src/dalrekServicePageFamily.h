#ifndef VORN_GUI_DALREK_DALREKSERVICEPAGEFAMILY_H
#define VORN_GUI_DALREK_DALREKSERVICEPAGEFAMILY_H

// The dalrek family as the communication, output, status and maintenance
// page cores see it: the records and enumerations those pages build and
// read, the values they act on and their dialog shells; part of
// dalrekPageFamily_t.

#include "vorn-gui-dalrek/dalrekUiDtmWarnDialog.h"
#include "vorn-gui-dalrek/dalrekUiProfileTransfer.h"
#include "vorn-gui-dalrek/dalrekUiWebInterface.h"
#include "vorn-gui-dalrek/dalrekVersionWarnDialog.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

namespace vorn_common_qt_gui {

struct dalrekServicePageFamily_t {
    // NTRIP client, WQL control and solution control.
    using ntripConfig_t = vorn_common_qt::dalrekNtripConfig_t;
    using ntripStream_t = vorn_common_qt::dalrekNtripStream_t;
    static constexpr vorn_common_qt::dalrekNtripAutoConnect_t autoConnectOff{0};
    static constexpr vorn_common_qt::dalrekNtripAutoConnect_t autoConnectClient{1};
    static constexpr vorn_common_qt::dalrekNtripDevice_t deviceEthernet{0};
    static constexpr vorn_common_qt::dalrekNtripAuth_t authDigest{1};
    static constexpr vorn_common_qt::dalrekNtripMode_t modeGeneral{0};
    static constexpr vorn_common_qt::dalrekNtripMode_t modeClient{1};
    using serviceSource_t = vorn_common_qt::dalrekStarfireSource_t;
    static constexpr serviceSource_t sourceSatellite = serviceSource_t(0);
    static constexpr serviceSource_t sourceInternet = serviceSource_t(1);
    using geoidalModel_t = vorn_common_qt::dalrekGeoidalModel_t;
    using datumConfig_t = vorn_common_qt::dalrekDatumConfig_t;
    using outputDatum_t = vorn_common_qt::dalrekOutputDatum_t;
    using correctionType_t = vorn_common_qt::dalrekCorrectionType_t;
    // RTCM 1,9, SBAS and WQL, in row order; WQL is enabled with its source.
    static constexpr correctionType_t correctionTypes[] = {correctionType_t(0), correctionType_t(1),
                                                           correctionType_t(2)};
    static constexpr correctionType_t correctionService = correctionType_t(2);
    using sbasPrns_t = vorn_common_qt::remoteDalrekDevice_t::sbasPrns_t;

    // RTK and moving-base RTK.
    using multipathMode_t = vorn_common_qt::dalrekMultipathMode_t;
    using rtkFixMode_t = vorn_common_qt::dalrekRtkFixMode_t;
    using rtkGlonassConfig_t = vorn_common_qt::dalrekRtkGlonassConfig_t;
    using rtkGlonassState_t = vorn_common_qt::dalrekRtkGlonassState_t;
    using rtkGlonassType_t = vorn_common_qt::dalrekRtkGlonassType_t;
    using mbrtkIncline_t = vorn_common_qt::dalrekMbrtkIncline_t;
    using mbrtkFixBaseline_t = vorn_common_qt::dalrekMbrtkFixBaseline_t;
    using antennaAlignmentMode_t = vorn_common_qt::dalrekAntennaAlignmentMode_t;
    static constexpr antennaAlignmentMode_t alignmentUser = antennaAlignmentMode_t(2);

    // Ports, output messages and the NMEA settings of all ports.
    using serialPortConfig_t = vorn_common_qt::dalrekSerialPortConfig_t;
    using messageOutput_t = vorn_common_qt::dalrekMessageOutput_t;
    using outputMethod_t = vorn_common_qt::dalrekOutputMethod_t;
    static constexpr outputMethod_t methodInterval = outputMethod_t(2);
    using ggaMode_t = vorn_common_qt::dalrekGgaMode_t;
    using ggaQuality_t = vorn_common_qt::ggaQuality_t;
    using talkerIdMode_t = vorn_common_qt::dalrekTalkerIdMode_t;
    using nmeaStandard_t = vorn_common_qt::dalrekNmeaStandard_t;
    using dtmWarnDialog_t = dalrekUiDtmWarnDialog_t;

    // 1PPS output.
    using ppsConfig_t = vorn_common_qt::dalrekPpsConfig_t;

    // Status and maintenance: information, profiles, web interface.
    using versionWarnDialog_t = dalrekVersionWarnDialog_t;
    using profileDumper_t = dalrekUiProfileDumper_t;
    using profileLoader_t = dalrekUiProfileLoader_t;
    using usbProfileListDialog_t = dalrekUiUsbProfileListDialog_t;
    using usbWebUiSelectDialog_t = dalrekUiUsbWebUiSelectDialog_t;
    // The web interface is switched only through COM1, COM2 and USB.
    static bool webUiPortPhysical(vorn_common_qt::dalrekPort_t p) { return unsigned(p) < 3; }
};

} // namespace vorn_common_qt_gui

#endif
