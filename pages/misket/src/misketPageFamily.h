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
#include "vorn-message-misket/remoteMisketDevice.h"

namespace vorn_common_qt_gui {

struct misketPageFamily_t {
    using device_t = vorn_common_qt::remoteMisketDevice_t;
    using tables = misketPageTables_t;

    // Solution control.
    using geoidalModel_t = vorn_common_qt::misketGeoidalModel_t;
    using datumConfig_t = vorn_common_qt::misketDatumConfig_t;
    using outputDatum_t = vorn_common_qt::misketOutputDatum_t;
    using correctionType_t = vorn_common_qt::misketCorrectionType_t;
    // The correction types the page shows, in row order; the service's own
    // type is enabled together with its source.
    static constexpr correctionType_t correctionTypes[] = {correctionType_t(0), correctionType_t(1),
                                                           correctionType_t(2)};
    static constexpr correctionType_t correctionService = vorn_common_qt::misketCorrectionRtg;
    using serviceSource_t = vorn_common_qt::misketStarfireSource_t;
    static constexpr serviceSource_t sourceSatellite = serviceSource_t(0);
    static constexpr serviceSource_t sourceInternet = serviceSource_t(1);
    using ntripConfig_t = vorn_common_qt::misketNtripConfig_t;
    static constexpr vorn_common_qt::misketNtripAutoConnect_t autoConnectOff{0};
    static constexpr vorn_common_qt::misketNtripAutoConnect_t autoConnectClient{1};
    static constexpr vorn_common_qt::misketNtripDevice_t deviceEthernet{0};
    static constexpr vorn_common_qt::misketNtripAuth_t authDigest{1};
    static constexpr vorn_common_qt::misketNtripMode_t modeClient{1};
    using sbasPrns_t = vorn_common_qt::sbasPrns_t;

    // Navigation modes.
    using verticalConfig_t = vorn_common_qt::misketVerticalConfig_t;
    using verticalMode_t = vorn_common_qt::misketVerticalMode_t;
    using dynamicConfig_t = vorn_common_qt::misketDynamicConfig_t;
    using dynamicMode_t = vorn_common_qt::misketDynamicMode_t;

    // RTK and moving-base RTK.
    using multipathMode_t = vorn_common_qt::misketMultipathMode_t;
    using rtkFixMode_t = vorn_common_qt::misketRtkFixMode_t;
    using rtkGlonassConfig_t = vorn_common_qt::misketRtkGlonassConfig_t;
    using rtkGlonassState_t = vorn_common_qt::misketRtkGlonassState_t;
    using rtkGlonassType_t = vorn_common_qt::misketRtkGlonassType_t;
    using mbrtkIncline_t = vorn_common_qt::misketMbrtkIncline_t;
    using mbrtkFixBaseline_t = vorn_common_qt::misketMbrtkFixBaseline_t;
    using antennaAlignmentMode_t = vorn_common_qt::misketAntennaAlignmentMode_t;
    static constexpr antennaAlignmentMode_t alignmentUser = vorn_common_qt::misketAntennaAlignmentUser;

    // Differential configuration and the base position.
    using port_t = vorn_common_qt::misketPort_t;
    using diffMode_t = vorn_common_qt::misketDiffMode_t;
    using diffConfig_t = vorn_common_qt::misketDiffConfig_t;
    using rtcmVersion_t = vorn_common_qt::misketRtcmVersion_t;
    using selfSurveyStatus_t = vorn_common_qt::misketSelfSurveyStatus_t;
    using basePosition_t = vorn_common_qt::misketBasePosition_t;
    using basePositionDialog_t = misketUiBasePositionDialog_t;
    static QString portName(port_t port) { return vorn_common_qt::misketPortName(port); }
    static bool diffModeIsBase(diffMode_t mode) { return vorn_common_qt::misketDiffModeIsBase(mode); }
    static bool diffModeIsDynamic(diffMode_t mode) { return vorn_common_qt::misketDiffModeIsDynamic(mode); }
    static bool diffModeIsRtkXEnabled(diffMode_t mode) { return vorn_common_qt::misketDiffModeIsRtkXEnabled(mode); }

    // Antennas.
    using antenna_t = vorn_common_qt::misketAntenna_t;
    static constexpr antenna_t antenna1 = vorn_common_qt::misketAntenna1;
    static constexpr antenna_t antenna2 = vorn_common_qt::misketAntenna2;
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
    using starfireAlmSwitchPolicy_t = vorn_common_qt::misketStarfireAlmSwitchPolicy_t;
    using starfireAlmSwitchMode_t = vorn_common_qt::misketStarfireAlmSwitchMode_t;
    static constexpr starfireAlmSwitchMode_t almSwitchAuto = vorn_common_qt::misketStarfireAlmSwitchAuto;
    using correctionSatSelectDialog_t = misketUiCorrectionSatSelectDialog_t;
    // The proxy's correction-satellite members as the satellite dialogs
    // call them; the satellite in use is the one the receiver names.
    struct correctionSatAccess {
        using d_t = device_t;
        static constexpr auto satsUpdated = &d_t::correctionSatsUpdated;
        static constexpr auto userSatUpdated = &d_t::userCorrectionSatUpdated;
        static const auto& sats(const d_t& d) { return d.correctionSats(); }
        static bool selectionValid(const d_t& d) { return d.correctionSatSelectionValid(); }
        static bool selectionIsAuto(const d_t& d) { return d.correctionSatSelectionIsAuto(); }
        static bool inUse(const d_t& d, unsigned& id)
        {
            id = unsigned(d.correctionSatInUse());
            return d.correctionSatInUseValid();
        }
        static void querySats(d_t& d) { d.queryCorrectionSats(); }
        static void select(d_t& d, int id) { d.selectCorrectionSat(id); }
        static void autoSelect(d_t& d) { d.autoSelectCorrectionSat(); }
        static bool userSatValid(const d_t& d) { return d.userCorrectionSatValid(); }
        static bool userSatDefined(const d_t& d) { return d.userCorrectionSatDefined(); }
        static int userSatId(const d_t& d) { return d.userCorrectionSatId(); }
        static float userSatFrequency(const d_t& d) { return d.userCorrectionSatFrequency(); }
        static void defineUserSat(d_t& d, int id, float khz) { d.defineUserCorrectionSat(id, khz); }
        static void deleteUserSat(d_t& d) { d.deleteUserCorrectionSat(); }
    };

    // Status and maintenance pages.
    using versionWarnDialog_t = misketVersionWarnDialog_t;
    // The correction service's name says how it arrives (" OTA", " OTI").
    static constexpr bool serviceSourceSuffix = true;
    using firmwareVersionDisplay_t = misketUiFirmwareVersionDisplay_t;
    using package_t = misketUiFirmwarePackage_t;
    using record_t = vorn_common_qt::misketFirmwareScanRecord_t;
    using firmwareSelector_t = misketUiFirmwareSelector_t;
    using usbFirmwareSelectDialog_t = misketUiUsbFirmwareSelectDialog_t;
    using firmwareComponent_t = vorn_common_qt::misketFirmwareComponent_t;
    using firmwareUpdateComponent_t = vorn_common_qt::misketFirmwareUpdateComponent_t;
    using firmwareUpdateProgress_t = vorn_common_qt::misketFirmwareUpdateProgress_t;
    static constexpr int firmwareProductCode = 7;
    static void scanFile(const QString& path, QList<record_t>& records, int productCode)
    {
        vorn_common_qt::misketFirmwareScanFile(path, records, productCode);
    }
    static void scanDir(const QString& dir, QStringList& files, QList<record_t>& records, int productCode)
    {
        vorn_common_qt::misketFirmwareScanDir(dir, files, records, productCode);
    }
    static QString firmwareComponentName(firmwareComponent_t c) { return vorn_common_qt::misketFirmwareComponentString(c); }
    static QString firmwareStatusName(vorn_common_qt::misketFirmwareUpdateStatus_t s)
    {
        return vorn_common_qt::misketFirmwareUpdateStatusString(s);
    }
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
    static constexpr port_t portBluetooth = vorn_common_qt::misketPortBluetooth;

    // NTRIP client and 1PPS output.
    using ntripStream_t = vorn_common_qt::misketNtripStream_t;
    static constexpr vorn_common_qt::misketNtripMode_t modeGeneral{0};
    using ppsConfig_t = vorn_common_qt::misketPpsConfig_t;
    // Ports and their dialogs.
    static constexpr port_t portNone = vorn_common_qt::misketPortNone;
    using serialPortConfig_t = vorn_common_qt::misketSerialPortConfig_t;
    using vcomConfig_t = vorn_common_qt::misketVcomConfig_t;
    using vcomMode_t = vorn_common_qt::misketVcomMode_t;
    using usbMode_t = vorn_common_qt::misketUsbMode_t;
    using physicalPortConfigDialog_t = misketUiPhysicalPortConfigDialog_t;
    using virtualPortConfigDialog_t = misketUiVirtualPortConfigDialog_t;

    // Output messages and the NMEA settings of all ports.
    using messageOutput_t = vorn_common_qt::misketMessageOutput_t;
    using outputMethod_t = vorn_common_qt::misketOutputMethod_t;
    static constexpr outputMethod_t methodInterval = vorn_common_qt::misketOutputMethodInterval;
    using ggaMode_t = vorn_common_qt::misketGgaMode_t;
    using ggaQuality_t = vorn_common_qt::ggaQuality_t;
    using talkerIdMode_t = vorn_common_qt::misketTalkerIdMode_t;
    using nmeaStandard_t = vorn_common_qt::misketNmeaStandard_t;
    using dtmWarnDialog_t = misketUiDtmWarnDialog_t;
};

} // namespace vorn_common_qt_gui

#endif
