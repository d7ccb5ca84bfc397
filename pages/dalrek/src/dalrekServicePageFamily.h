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
#include "vorn-page-binding/familyRecordTypes.h"

namespace vorn_common_qt_gui {

struct dalrekServicePageFamily_t {
    // the records and enumerations every family names alike
    VORN_PAGE_RECORD_TYPES(dalrek)
    // NTRIP client, WQL control and solution control.
    VORN_PAGE_NTRIP_TYPES(dalrek)
    using serviceSource_t = vorn_common_qt::dalrekStarfireSource_t;
    static constexpr serviceSource_t sourceSatellite = serviceSource_t(0);
    static constexpr serviceSource_t sourceInternet = serviceSource_t(1);
    using datumConfig_t = vorn_common_qt::dalrekDatumConfig_t;
    using outputDatum_t = vorn_common_qt::dalrekOutputDatum_t;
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
    static constexpr antennaAlignmentMode_t alignmentUser = antennaAlignmentMode_t(2);

    // Ports, output messages and the NMEA settings of all ports.
    static constexpr outputMethod_t methodInterval = outputMethod_t(2);
    using ggaQuality_t = vorn_common_qt::ggaQuality_t;
    using nmeaStandard_t = vorn_common_qt::dalrekNmeaStandard_t;
    using dtmWarnDialog_t = dalrekUiDtmWarnDialog_t;

    // 1PPS output.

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
