#ifndef VORN_PAGE_BINDING_CORRECTIONSATACCESS_H
#define VORN_PAGE_BINDING_CORRECTIONSATACCESS_H

// The correction-satellite members of a proxy under the names the
// satellite dialogs (correctionSatSelectDialogCore.h, customSatDialogCore.h)
// call them, for the proxies that name them correctionSat... and
// userCorrectionSat... (misket, pannix, torvel). The satellite in use is the
// one the receiver names in its downlink statistics.

namespace vorn_common_qt_gui {

template <typename Device>
struct correctionSatAccessOf {
    using d_t = Device;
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

} // namespace vorn_common_qt_gui

#endif
