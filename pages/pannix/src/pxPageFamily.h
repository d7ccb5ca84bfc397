#ifndef VORN_GUI_PX_PXPAGEFAMILY_H
#define VORN_GUI_PX_PXPAGEFAMILY_H

// The compact receiver family (pannix, or torvel when the library is built
// against the torvel proxy) as the page cores see it: the proxy, the
// records and enumerations the pages build and read, the values they act
// on, the naming functions, the dialog shells and the tables.

#include "pxPageTables.h"

#include "vorn-gui-pannix/pxUiBasePositionDialog.h"
#include "vorn-gui-pannix/pxUiDtmWarnDialog.h"
#include "vorn-gui-pannix/pxUiPortConfigDialogs.h"
#include "vorn-gui-pannix/pxUiFirmwareVersionDisplay.h"
#include "vorn-gui-pannix/pxVersionWarnDialog.h"
#include "vorn-message-pannix/pannixNames.h"
#include "vorn-message-pannix/remotePannixDevice.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace vorn_common_qt_gui {

struct pxPageFamily_t {
    using device_t = vorn_common_qt::PXQ_PROXY;
    using tables = pxPageTables_t;

    using port_t = vorn_common_qt::PXQ_N(Port_t);
    static constexpr port_t portNone = vorn_common_qt::PXQ_N(PortNone);
    static QString portName(port_t port) { return vorn_common_qt::PXQ_N(PortName)(port); }

    // Solution control.
    using correctionType_t = vorn_common_qt::PXQ_N(CorrectionType_t);
    static constexpr correctionType_t correctionTypes[] = {correctionType_t(0), correctionType_t(1),
                                                           correctionType_t(2)};
    using geoidalModel_t = vorn_common_qt::PXQ_N(GeoidalModel_t);
    using ntripPPP_t = vorn_common_qt::PXQ_N(NtripPPP_t);

    // Navigation modes: the rows go out in one request.
    using dynamicConfig_t = vorn_common_qt::PXQ_N(DynamicConfig_t);
    using dynamicMode_t = vorn_common_qt::PXQ_N(DynamicMode_t);
    static void sendMeasUse(device_t& d, const std::vector<std::pair<std::string, bool>>& uses)
    {
        device_t::measList_t list;
        for (const auto& u : uses)
            list.append({u.first, u.second});
        d.setMeasUse(list);
    }

    // Differential configuration and the base position.
    using diffMode_t = vorn_common_qt::PXQ_N(DiffMode_t);
    using diffConfig_t = vorn_common_qt::PXQ_N(DiffConfig_t);
    using rtcmVersion_t = vorn_common_qt::PXQ_N(RtcmVersion_t);
    using basePosition_t = vorn_common_qt::PXQ_N(BasePosition_t);
    using basePositionDialog_t = PXQ_N(UiBasePositionDialog_t);
    // The dialog sends only a position the receiver reported or the
    // operator typed in whole, never the zeros it starts with.
    static constexpr bool basePositionMustBeKnown = true;
    static bool diffModeIsBase(diffMode_t mode) { return vorn_common_qt::PXQ_N(DiffModeIsBase)(mode); }
    static bool diffModeIsDynamic(diffMode_t mode) { return vorn_common_qt::PXQ_N(DiffModeIsDynamic)(mode); }

    // 1PPS output.
    using ppsConfig_t = vorn_common_qt::PXQ_N(PpsConfig_t);

    // Output messages and the NMEA settings of all ports.
    using messageOutput_t = vorn_common_qt::PXQ_N(MessageOutput_t);
    using outputMethod_t = vorn_common_qt::PXQ_N(OutputMethod_t);
    static constexpr outputMethod_t methodInterval = vorn_common_qt::PXQ_N(OutputMethodInterval);
    using ggaMode_t = vorn_common_qt::PXQ_N(GgaMode_t);
    using ggaQuality_t = vorn_common_qt::ggaQuality_t;
    using ggaCorrectionsScaling_t = vorn_common_qt::PXQ_N(GgaCorrectionsScaling_t);
    using talkerIdMode_t = vorn_common_qt::PXQ_N(TalkerIdMode_t);
    using dtmWarnDialog_t = PXQ_N(UiDtmWarnDialog_t);

    // Ports and their dialogs.
    using serialPortConfig_t = vorn_common_qt::PXQ_N(SerialPortConfig_t);
    using vcomConfig_t = vorn_common_qt::PXQ_N(VcomConfig_t);
    using vcomMode_t = vorn_common_qt::PXQ_N(VcomMode_t);
    using usbMode_t = vorn_common_qt::PXQ_N(UsbMode_t);
    using physicalPortConfigDialog_t = PXQ_N(UiPhysicalPortConfigDialog_t);
    using virtualPortConfigDialog_t = PXQ_N(UiVirtualPortConfigDialog_t);

    // Antenna alignment.
    using antennaAlignmentMode_t = vorn_common_qt::PXQ_N(AntennaAlignmentMode_t);
    static constexpr antennaAlignmentMode_t alignmentUser = vorn_common_qt::PXQ_N(AntennaAlignmentUser);

    // Ethernet; settings profiles with the profile dump and load.

    // Receiver information with its version warning; restart; extended
    // navigation information.
    using versionWarnDialog_t = PXQ_N(VersionWarnDialog_t);
    using firmwareVersionDisplay_t = PXQ_N(UiFirmwareVersionDisplay_t);
    // The correction services' names carry no " OTA" or " OTI".
    static constexpr bool serviceSourceSuffix = false;

    // Firmware update with its package selection; web interface.

    // Antenna identification, corrections receiver with its satellite
    // dialogs, RTK configuration, WiFi passkey.
};

} // namespace vorn_common_qt_gui

#endif
