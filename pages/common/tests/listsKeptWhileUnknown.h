#ifndef PAGES_COMMON_TESTS_LISTSKEPTWHILEUNKNOWN_H
#define PAGES_COMMON_TESTS_LISTSKEPTWHILEUNKNOWN_H

// The lists whose page rules keep them on an item while the receiver has
// not reported their value: the form's first item (or the operator's last
// choice) stays beside the "--" or no-data label, on purpose. Every other
// list shows no item while its value is unknown. By the page's form name
// and the lists' names.

#include <QComboBox>
#include <QWidget>

#include <initializer_list>

namespace page_test {

struct keptLists_t {
    const char* page;
    std::initializer_list<const char*> lists;
};

inline const keptLists_t listsKeptWhileUnknown[] = {
    // A measurement row is disabled while its use is not known; its item
    // is set by the first report only.
    {"misketUiNavigationMode",
     {"l1Combo", "l2Combo", "l2clCombo", "l2cxCombo", "l5qCombo", "l5xCombo", "g1cCombo", "g1pCombo", "g2cCombo",
      "g2pCombo"}},
    {"dalrekUiNavigationMode", {"l1Combo", "l2Combo", "l2cCombo", "l5Combo", "glonassCombo"}},
    // ... and on the pannix and torvel page starts on the page's own preset.
    {"pannixUiNavigationMode", {"gpsCombo", "glonassCombo", "galileoCombo", "beidouCombo"}},
    {"torvelUiNavigationMode", {"gpsCombo", "glonassCombo", "galileoCombo", "beidouCombo"}},
    // The SBAS mode shows "Manual" while the PRNs are not known; a
    // correction type not yet reported still shows its initial "No" (and
    // Apply reads it).
    {"misketUiSolutionControl", {"sbasModeCombo", "rtcmEnabledCombo", "sbasEnabledCombo", "wqlEnabledCombo"}},
    {"dalrekUiSolutionControl", {"sbasModeCombo", "rtcmEnabledCombo", "sbasEnabledCombo", "wqlEnabledCombo"}},
    // ... and the LEO OTI mode and protocol keep theirs (the protocol means
    // nothing while the mode is off).
    {"pannixUiSolutionControl",
     {"rtcmEnabledCombo", "sbasEnabledCombo", "wqlEnabledCombo", "ntripPPPModeCombo", "ntripPPPProtocolCombo"}},
    {"torvelUiSolutionControl",
     {"rtcmEnabledCombo", "sbasEnabledCombo", "wqlEnabledCombo", "ntripPPPModeCombo", "ntripPPPProtocolCombo"}},
    // RTK X is "No" wherever the mode does not allow it, known or not.
    {"misketUiDifferentialConfiguration", {"rtkXCombo"}},
    {"dalrekUiDifferentialConfiguration", {"rtkXCombo"}},
    // The GLONASS correction type is left alone while the state is off or
    // not known.
    {"misketUiRtkConfiguration", {"glonassTypeCombo"}},
    {"dalrekUiRtkConfiguration", {"glonassTypeCombo"}},
    {"pannixUiRtkConfiguration", {"glonassTypeCombo"}},
    // A switch row stays at the form's "No" or the last choice while the
    // receiver has no value; the altitude aiding and dynamic mode lists are
    // set from a valid value only.
    {"hemisphereUiNavigationMode",
     {"sbasRangingCombo", "sureTrackCombo", "forestCombo", "tunnelCombo", "mixedCombo", "gpsCombo", "l1OnlyCombo",
      "glonassCombo", "glonassRtcm3Combo", "beidouCombo", "galileoCombo", "altitudeAidingModeCombo",
      "dynamicModeCombo"}},
    // A heading mode that is not valid leaves its list as it was: a flag
    // list always shows one of its two values. A group never reported
    // sends the form's initial value, so the bias signs keep their "+".
    {"hemisphereUiV500Configuration",
     {"gyroAidingCombo", "tiltAidingCombo", "highMultipathCombo", "negativeTiltCombo", "orientationCombo",
      "movingBaseCombo", "useSeparationCombo", "headingBiasSignCombo", "pitchRollBiasSignCombo"}},
    {"hemisphereUiVectorConfiguration",
     {"gyroAidingCombo", "tiltAidingCombo", "highMultipathCombo", "negativeTiltCombo", "orientationCombo",
      "movingBaseCombo", "useSeparationCombo", "headingBiasSignCombo", "pitchRollBiasSignCombo"}},
};

// Whether the page holding `combo` keeps it on an item while unknown.
inline bool keptWhileUnknown(const QComboBox& combo)
{
    for (const QWidget* w = combo.parentWidget(); w; w = w->parentWidget())
        for (const keptLists_t& row : listsKeptWhileUnknown)
            if (w->objectName() == QLatin1String(row.page))
                for (const char* list : row.lists)
                    if (combo.objectName() == QLatin1String(list))
                        return true;
    return false;
}

} // namespace page_test

#endif
