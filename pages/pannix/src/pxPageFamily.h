#ifndef VORN_GUI_PX_PXPAGEFAMILY_H
#define VORN_GUI_PX_PXPAGEFAMILY_H

// The compact receiver family (pannix, or torvel when the library is built
// against the torvel proxy) as the page cores see it: the proxy, the
// records and enumerations the pages build and read, the values they act
// on, the naming functions, the dialog shells and the tables.

#include "pxPageTables.h"

#include <QString>
#include <QWidget>

#include "vorn-gui-pannix/pxUiBasePositionDialog.h"
#include "vorn-gui-pannix/pxUiDtmWarnDialog.h"
#include "vorn-gui-pannix/pxUiFirmwareSelection.h"
#include "vorn-gui-pannix/pxUiFirmwareVersionDisplay.h"
#include "vorn-gui-pannix/pxUiPortConfigDialogs.h"
#include "vorn-gui-pannix/pxUiProfileTransfer.h"
#include "vorn-gui-pannix/pxUiWebInterface.h"
#include "vorn-gui-pannix/pxVersionWarnDialog.h"
#include "vorn-message-pannix/pannixFirmwareFile.h"
#include "vorn-message-pannix/pannixNames.h"
#include "vorn-message-pannix/remotePannixDevice.h"
#include "vorn-page-binding/correctionSatAccess.h"
#include "vorn-page-binding/firmwareFamilyNames.h"
#include "vorn-page-binding/familyRecordTypes.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace vorn_common_qt_gui {

struct pxPageFamily_t {
    using device_t = vorn_common_qt::PXQ_PROXY;
    using tables = pxPageTables_t;
    // the records and enumerations every family names alike
    VORN_PAGE_RECORD_TYPES(PXQ_WORD)

    static constexpr port_t portNone = vorn_common_qt::PXQ_N(Port_t)::no_port;
    static QString portName(port_t port) { return vorn_common_qt::PXQ_N(PortName)(port); }

    // Solution control.
    static constexpr correctionType_t correctionTypes[] = {correctionType_t(0), correctionType_t(1),
                                                           correctionType_t(2)};
    using ntripPPP_t = vorn_common_qt::PXQ_N(NtripPPP_t);

    // Navigation modes: the rows go out in one request.
    static void sendMeasUse(device_t& d, const std::vector<std::pair<std::string, bool>>& uses)
    {
        device_t::measList_t list;
        for (const auto& u : uses)
            list.append({u.first, u.second});
        d.setMeasUse(list);
    }

    // Differential configuration and the base position.
    using basePositionDialog_t = PXQ_N(UiBasePositionDialog_t);
    // The dialog sends only a position the receiver reported or the
    // operator typed in whole, never the zeros it starts with.
    static constexpr bool basePositionMustBeKnown = true;
    static bool diffModeIsBase(diffMode_t mode) { return vorn_common_qt::PXQ_N(DiffModeIsBase)(mode); }
    static bool diffModeIsDynamic(diffMode_t mode) { return vorn_common_qt::PXQ_N(DiffModeIsDynamic)(mode); }

    // Output messages and the NMEA settings of all ports.
    static constexpr outputMethod_t methodInterval = vorn_common_qt::PXQ_N(OutputMethod_t)::interval;
    using ggaQuality_t = vorn_common_qt::ggaQuality_t;
    using ggaCorrectionsScaling_t = vorn_common_qt::PXQ_N(GgaCorrectionsScaling_t);
    using dtmWarnDialog_t = PXQ_N(UiDtmWarnDialog_t);

    // Ports and their dialogs.
    using usbMode_t = vorn_common_qt::PXQ_N(UsbMode_t);
    using physicalPortConfigDialog_t = PXQ_N(UiPhysicalPortConfigDialog_t);
    using virtualPortConfigDialog_t = PXQ_N(UiVirtualPortConfigDialog_t);

    // Antenna alignment.
    static constexpr antennaAlignmentMode_t alignmentUser = vorn_common_qt::PXQ_N(AntennaAlignmentMode_t)::user;

    // Ethernet; settings profiles with the profile dump and load.
    // The one configuration source the Ethernet page works on: the wired
    // interface ("COM1 Cable").
    using ethernetSource_t = vorn_common_qt::PXQ_N(EthernetConfigSource_t);
    static constexpr ethernetSource_t ethernetSource = vorn_common_qt::PXQ_N(EthernetConfigSource_t)::ethernet;
    using profileDumper_t = PXQ_N(UiProfileDumper_t);
    using profileLoader_t = PXQ_N(UiProfileLoader_t);
    using usbProfileListDialog_t = PXQ_N(UiUsbProfileListDialog_t);

    // Receiver information with its version warning; restart; extended
    // navigation information.
    using versionWarnDialog_t = PXQ_N(VersionWarnDialog_t);
    using firmwareVersionDisplay_t = PXQ_N(UiFirmwareVersionDisplay_t);
    // The correction services' names carry no " OTA" or " OTI".
    static constexpr bool serviceSourceSuffix = false;

    // Firmware update with its package selection; web interface.
    using package_t = PXQ_N(UiFirmwarePackage_t);
    using firmwareSelector_t = PXQ_N(UiFirmwareSelector_t);
    using usbFirmwareSelectDialog_t = PXQ_N(UiUsbFirmwareSelectDialog_t);
    VORN_PAGE_FIRMWARE_NAMES(PXQ_WORD)
    static constexpr int firmwareProductCode = 8;
    // COM1 - COM4, USB1 and USB2; ETH1 - ETH8 only while the server
    // reaches the receiver by TCP. There is no Bluetooth port.
    static bool firmwarePortDirect(port_t p) { return unsigned(p) <= 5; }
    static bool firmwarePortNetwork(port_t p) { return unsigned(p) >= 6 && unsigned(p) <= 13; }
    // The web interface is switched only through COM1 - COM4, USB1, USB2.
    static bool webUiPortPhysical(port_t p) { return unsigned(p) <= 5; }
    using usbWebUiSelectDialog_t = PXQ_N(UiUsbWebUiSelectDialog_t);

    // Antenna identification, corrections receiver with its satellite
    // dialogs, RTK configuration, WiFi passkey. The dialog shells are named
    // here and defined in their own headers, which the page shells include.
    using antenna_t = vorn_common_qt::PXQ_N(Antenna_t);
    static constexpr antenna_t antenna1 = vorn_common_qt::PXQ_N(Antenna_t)::antenna1;
    static constexpr antenna_t antenna2 = vorn_common_qt::PXQ_N(Antenna_t)::antenna2;
    using antennaInfo_t = vorn_common_qt::PXQ_N(AntennaInfo_t);
    using antennaHeight_t = vorn_common_qt::PXQ_N(AntennaHeight_t);
    using antennaRemote_t = vorn_common_qt::PXQ_N(AntennaRemote_t);
    using antennaDualMode_t = vorn_common_qt::PXQ_N(AntennaDualMode_t);
    using antennaConfigDialog_t = class PXQ_N(UiAntennaConfigDialog_t);
    static QString antennaName(antenna_t antenna) { return vorn_common_qt::PXQ_N(AntennaName)(antenna); }

    using correctionSat_t = vorn_common_qt::PXQ_N(CorrectionSat_t);
    using correctionSatStats_t = vorn_common_qt::PXQ_N(CorrectionSatStats_t);
    using correctionSelection_t = vorn_common_qt::PXQ_N(CorrectionSelection_t);
    static constexpr starfireAlmSwitchMode_t almSwitchAuto = vorn_common_qt::PXQ_N(StarfireAlmSwitchMode_t)::auto_mode;
    using correctionSatSelectDialog_t = class PXQ_N(UiCorrectionSatSelectDialog_t);
    using correctionSatAccess = correctionSatAccessOf<device_t>;

    using multipathMode_t = vorn_common_qt::PXQ_N(MultipathMode_t);
    using rtkFixMode_t = vorn_common_qt::PXQ_N(RtkFixMode_t);
    using rtkGlonassConfig_t = vorn_common_qt::PXQ_N(RtkGlonassConfig_t);
    using rtkGlonassState_t = vorn_common_qt::PXQ_N(RtkGlonassState_t);
    using rtkGlonassType_t = vorn_common_qt::PXQ_N(RtkGlonassType_t);
    using mbrtkIncline_t = vorn_common_qt::PXQ_N(MbrtkIncline_t);
    using mbrtkFixBaseline_t = vorn_common_qt::PXQ_N(MbrtkFixBaseline_t);
};

} // namespace vorn_common_qt_gui

#endif
