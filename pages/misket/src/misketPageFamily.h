#ifndef VORN_GUI_MISKET_MISKETPAGEFAMILY_H
#define VORN_GUI_MISKET_MISKETPAGEFAMILY_H

// The misket family as the page cores (vorn-page-binding/*Core.h) see it:
// the proxy, the message types the pages build and read, the enumeration
// values a page acts on, and the family's tables.

#include "misketPageTables.h"

#include "vorn-gui-misket/misketUiAntennaConfigDialog.h"
#include "vorn-gui-misket/misketUiBasePositionDialog.h"
#include "vorn-gui-misket/misketUiCorrectionSatSelectDialog.h"
#include "vorn-gui-misket/misketUiFirmwareSelection.h"
#include "vorn-gui-misket/misketUiFirmwareVersionDisplay.h"
#include "vorn-gui-misket/misketUiProfileTransfer.h"
#include "vorn-gui-misket/misketUiWebInterface.h"
#include "vorn-gui-misket/misketVersionWarnDialog.h"
#include "vorn-message-misket/misketFirmwareFile.h"
#include "vorn-gui-misket/misketUiWiFiPasskeyDialog.h"
#include "vorn-gui-misket/misketUiDtmWarnDialog.h"
#include "vorn-gui-misket/misketUiPhysicalPortConfigDialog.h"
#include "vorn-gui-misket/misketUiVirtualPortConfigDialog.h"
#include "vorn-message-misket/misketNames.h"
#include "vorn-page-binding/firmwareFamilyNames.h"
#include "vorn-message-misket/remoteMisketDevice.h"
#include "vorn-page-binding/correctionSatAccess.h"
#include "vorn-page-binding/familyRecordTypes.h"

namespace vorn_common_qt_gui {

struct misketPageFamily_t {
    using device_t = vorn_common_qt::remoteMisketDevice_t;
    using tables = misketPageTables_t;
    // the records and enumerations every family names alike
    VORN_PAGE_RECORD_TYPES(misket)

    // Solution control.
    using datumConfig_t = vorn_common_qt::misketDatumConfig_t;
    using outputDatum_t = vorn_common_qt::misketOutputDatum_t;
    // The correction types the page shows, in row order; the service's own
    // type is enabled together with its source.
    static constexpr correctionType_t correctionTypes[] = {correctionType_t(0), correctionType_t(1),
                                                           correctionType_t(2)};
    static constexpr correctionType_t correctionService = vorn_common_qt::misketCorrectionType_t::starfire;
    using serviceSource_t = vorn_common_qt::misketStarfireSource_t;
    static constexpr serviceSource_t sourceSatellite = serviceSource_t(0);
    static constexpr serviceSource_t sourceInternet = serviceSource_t(1);
    // NTRIP client.
    VORN_PAGE_NTRIP_TYPES(misket)
    using sbasPrns_t = vorn_common_qt::sbasPrns_t;

    // Navigation modes.
    using verticalConfig_t = vorn_common_qt::misketVerticalConfig_t;
    using verticalMode_t = vorn_common_qt::misketVerticalMode_t;

    // RTK and moving-base RTK.
    using multipathMode_t = vorn_common_qt::misketMultipathMode_t;
    using rtkFixMode_t = vorn_common_qt::misketRtkFixMode_t;
    using rtkGlonassConfig_t = vorn_common_qt::misketRtkGlonassConfig_t;
    using rtkGlonassState_t = vorn_common_qt::misketRtkGlonassState_t;
    using rtkGlonassType_t = vorn_common_qt::misketRtkGlonassType_t;
    using mbrtkIncline_t = vorn_common_qt::misketMbrtkIncline_t;
    using mbrtkFixBaseline_t = vorn_common_qt::misketMbrtkFixBaseline_t;
    static constexpr antennaAlignmentMode_t alignmentUser = vorn_common_qt::misketAntennaAlignmentMode_t::user;

    // Differential configuration and the base position.
    using selfSurveyStatus_t = vorn_common_qt::misketSelfSurveyStatus_t;
    using basePositionDialog_t = misketUiBasePositionDialog_t;
    static QString portName(port_t port) { return vorn_common_qt::misketPortName(port); }
    static bool diffModeIsBase(diffMode_t mode) { return vorn_common_qt::misketDiffModeIsBase(mode); }
    static bool diffModeIsDynamic(diffMode_t mode) { return vorn_common_qt::misketDiffModeIsDynamic(mode); }
    static bool diffModeIsRtkXEnabled(diffMode_t mode) { return vorn_common_qt::misketDiffModeIsRtkXEnabled(mode); }

    // Antennas.
    using antenna_t = vorn_common_qt::misketAntenna_t;
    static constexpr antenna_t antenna1 = vorn_common_qt::misketAntenna_t::antenna1;
    static constexpr antenna_t antenna2 = vorn_common_qt::misketAntenna_t::antenna2;
    using antennaInfo_t = vorn_common_qt::misketAntennaInfo_t;
    using antennaHeight_t = vorn_common_qt::misketAntennaHeight_t;
    using antennaRemote_t = vorn_common_qt::misketAntennaRemote_t;
    using antennaDualMode_t = vorn_common_qt::misketAntennaDualMode_t;
    using antennaConfigDialog_t = misketUiAntennaConfigDialog_t;
    static QString antennaName(antenna_t antenna) { return vorn_common_qt::misketAntennaName(antenna); }

    // Correction satellites and the correction-satellite almanac.
    using correctionSat_t = vorn_common_qt::misketCorrectionSat_t;
    using correctionSatStats_t = vorn_common_qt::misketCorrectionSatStats_t;
    using correctionSelection_t = vorn_common_qt::misketCorrectionSelection_t;
    static constexpr starfireAlmSwitchMode_t almSwitchAuto = vorn_common_qt::misketStarfireAlmSwitchMode_t::auto_mode;
    using correctionSatSelectDialog_t = misketUiCorrectionSatSelectDialog_t;
    // The proxy's correction-satellite members as the satellite dialogs
    // call them; the satellite in use is the one the receiver names.
    using correctionSatAccess = correctionSatAccessOf<device_t>;

    // Status and maintenance pages.
    using versionWarnDialog_t = misketVersionWarnDialog_t;
    // The correction service's name says how it arrives (" OTA", " OTI").
    static constexpr bool serviceSourceSuffix = true;
    using firmwareVersionDisplay_t = misketUiFirmwareVersionDisplay_t;
    using package_t = misketUiFirmwarePackage_t;
    using firmwareSelector_t = misketUiFirmwareSelector_t;
    using usbFirmwareSelectDialog_t = misketUiUsbFirmwareSelectDialog_t;
    VORN_PAGE_FIRMWARE_NAMES(misket)
    static constexpr int firmwareProductCode = 7;
    // COM1 to COM4, USB1 and USB2; ETH1 to ETH8 only when reached by TCP.
    static bool firmwarePortDirect(port_t p) { return unsigned(p) <= 5; }
    static bool firmwarePortNetwork(port_t p) { return unsigned(p) >= 7 && unsigned(p) <= 14; }
    using profileDumper_t = misketUiProfileDumper_t;
    using profileLoader_t = misketUiProfileLoader_t;
    using usbProfileListDialog_t = misketUiUsbProfileListDialog_t;
    using usbWebUiSelectDialog_t = misketUiUsbWebUiSelectDialog_t;
    // The web interface is switched only through COM1 to COM4, USB1, USB2.
    static bool webUiPortPhysical(port_t p) { return unsigned(p) < 6; }
    // Ethernet and WiFi.
    using ethernetSource_t = vorn_common_qt::misketEthernetConfigSource_t;
    using wiFiState_t = vorn_common_qt::misketWiFiState_t;
    using wiFiRole_t = vorn_common_qt::misketWiFiRole_t;
    using wiFiSecurity_t = vorn_common_qt::misketWiFiSecurity_t;
    using wiFiClientAp_t = vorn_common_qt::misketWiFiClientAp_t;
    using wiFiPasskeyDialog_t = misketUiWiFiPasskeyDialog_t;
    static QString ethernetSourceName(ethernetSource_t s) { return vorn_common_qt::toString(s); }
    static QString wiFiRoleName(wiFiRole_t r) { return vorn_common_qt::toString(r); }
    static QString wiFiSecurityName(wiFiSecurity_t s) { return vorn_common_qt::toString(s); }

    // Bluetooth: the receiver port of its Bluetooth link.
    static constexpr port_t portBluetooth = vorn_common_qt::misket_bluetooth;

    // Ports and their dialogs.
    static constexpr port_t portNone = vorn_common_qt::misket_no_port;
    using usbMode_t = vorn_common_qt::misketUsbMode_t;
    using physicalPortConfigDialog_t = misketUiPhysicalPortConfigDialog_t;
    using virtualPortConfigDialog_t = misketUiVirtualPortConfigDialog_t;

    // Output messages and the NMEA settings of all ports.
    static constexpr outputMethod_t methodInterval = vorn_common_qt::misketOutputMethod_t::interval;
    using ggaQuality_t = vorn_common_qt::ggaQuality_t;
    using nmeaStandard_t = vorn_common_qt::misketNmeaStandard_t;
    using dtmWarnDialog_t = misketUiDtmWarnDialog_t;
};

} // namespace vorn_common_qt_gui

#endif
