#ifndef VORN_GUI_DALREK_DALREKPAGEFAMILY_H
#define VORN_GUI_DALREK_DALREKPAGEFAMILY_H

// The dalrek family as the page cores (vorn-page-binding/*Core.h) see it:
// the proxy, the message types the pages build and read, the enumeration
// values a page acts on, and the family's tables. Each page group keeps its
// own block.

#include "dalrekPageTables.h"
#include "dalrekServicePageFamily.h"

#include "vorn-gui-dalrek/dalrekUiBasePositionDialog.h"
#include "vorn-gui-dalrek/dalrekUiCorrectionSatSelectDialog.h"
#include "vorn-gui-dalrek/dalrekUiFirmwareSelection.h"
#include "vorn-gui-dalrek/dalrekUiFirmwareVersionDisplay.h"
#include "vorn-message-dalrek/dalrekFirmwareFile.h"
#include "vorn-message-dalrek/dalrekNames.h"
#include "vorn-page-binding/firmwareFamilyNames.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "vorn-common-qt/strings.h"

#include <iterator>

namespace vorn_common_qt_gui {

struct dalrekPageFamily_t : dalrekServicePageFamily_t {
    using device_t = vorn_common_qt::remoteDalrekDevice_t;
    using tables = dalrekPageTables_t;

    // Navigation modes.
    using verticalConfig_t = vorn_common_qt::dalrekVerticalConfig_t;
    using verticalMode_t = vorn_common_qt::dalrekVerticalMode_t;

    // Differential configuration and the base position.
    using selfSurveyStatus_t = vorn_common_qt::dalrekSelfSurveyStatus_t;
    using basePositionDialog_t = dalrekUiBasePositionDialog_t;
    // The dialog sends only a position the receiver reported or the
    // operator typed in whole, never the zeros it starts with.
    static constexpr bool basePositionMustBeKnown = true;
    static QString portName(port_t port) { return vorn_common_qt::dalrekPortName(port); }
    static bool diffModeIsBase(diffMode_t mode) { return vorn_common_qt::dalrekDiffModeIsBase(mode); }
    static bool diffModeIsDynamic(diffMode_t mode) { return vorn_common_qt::dalrekDiffModeIsDynamic(mode); }
    static bool diffModeIsRtkXEnabled(diffMode_t mode) { return vorn_common_qt::dalrekDiffModeIsRtkXEnabled(mode); }

    // Correction satellites and the correction-satellite almanac.
    using correctionSat_t = vorn_common_qt::dalrekCorrSat_t;
    static constexpr starfireAlmSwitchMode_t almSwitchAuto = starfireAlmSwitchMode_t(0);
    using correctionSatSelectDialog_t = dalrekUiCorrectionSatSelectDialog_t;
    // The proxy's correction-satellite members as the satellite dialogs
    // call them; the satellite in use is the one the downlink tracks.
    struct correctionSatAccess {
        using d_t = device_t;
        static constexpr auto satsUpdated = &d_t::corrSatsUpdated;
        static constexpr auto userSatUpdated = &d_t::userCorrSatUpdated;
        static const auto& sats(const d_t& d) { return d.corrSats(); }
        static bool selectionValid(const d_t& d) { return d.corrSatSelectionValid(); }
        static bool selectionIsAuto(const d_t& d) { return d.corrSatSelectionIsAuto(); }
        static bool inUse(const d_t& d, unsigned& id)
        {
            id = unsigned(d.corrSatStats().satId);
            return d.corrSatStatsValid();
        }
        static void querySats(d_t& d) { d.queryCorrSats(); }
        static void select(d_t& d, int id) { d.selectCorrSat(id); }
        static void autoSelect(d_t& d) { d.autoSelectCorrSat(); }
        static bool userSatValid(const d_t& d) { return d.userCorrSatValid(); }
        static bool userSatDefined(const d_t& d) { return d.userCorrSatDefined(); }
        static int userSatId(const d_t& d) { return d.userCorrSatId(); }
        static float userSatFrequency(const d_t& d) { return d.userCorrSatFrequency(); }
        static void defineUserSat(d_t& d, int id, float khz) { d.defineUserCorrSat(id, khz); }
        static void deleteUserSat(d_t& d) { d.deleteUserCorrSat(); }
    };

    // Bluetooth: the receiver port of its Bluetooth link.
    static constexpr port_t portBluetooth = port_t(3);

    // Ethernet virtual ports; a dialog not yet given a port holds portNone.
    static constexpr port_t portNone = port_t(11);

    // Extended navigation information: the ITRF realisation follows the
    // correction source, 2005 for the second correction service over SBAS. The
    // correction service's name says how it arrives (" OTA", " OTI").
    static constexpr bool serviceSourceSuffix = true;
    static QString datumName(unsigned datum, unsigned sourceType, unsigned sourceIndex)
    {
        if (datum != 1)
            return datum < std::size(tables::datumNames) ? QString(tables::datumNames[datum])
                                                         : vorn_common_qt::UnknownString;
        return QString("ITRF ") + (sourceType == 1 && sourceIndex == 8 ? "2005" : "2020");
    }

    // Firmware update. The product code of a package's records follows the
    // receiver's model, known from its product information.
    using firmwareVersionDisplay_t = dalrekUiFirmwareVersionDisplay_t;
    using package_t = dalrekUiFirmwarePackage_t;
    using firmwareSelector_t = dalrekUiFirmwareSelector_t;
    using usbFirmwareSelectDialog_t = dalrekUiUsbFirmwareSelectDialog_t;
    VORN_PAGE_FIRMWARE_NAMES(dalrek)
    static constexpr int firmwareProductCode = 2;
    static int firmwareProductCodeOf(const device_t& d)
    {
        return QString::fromStdString(d.modelName()).contains("Tovk") ? 3 : firmwareProductCode;
    }
    // COM1, COM2 and USB; ETH1 to ETH4 only when reached by TCP.
    static bool firmwarePortDirect(port_t p) { return unsigned(p) <= 2; }
    static bool firmwarePortNetwork(port_t p) { return unsigned(p) >= 4 && unsigned(p) <= 7; }
};

} // namespace vorn_common_qt_gui

#endif
