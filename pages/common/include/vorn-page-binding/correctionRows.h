#ifndef VORN_PAGE_BINDING_CORRECTIONROWS_H
#define VORN_PAGE_BINDING_CORRECTIONROWS_H

// The correction inputs of a solution-control page: per correction type
// whether the receiver uses it (a Yes/No combo) and its maximum age in
// seconds (a four-digit edit), each group on the proxy's per-type maps.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn_common_qt_gui/errorText.h"

#include <QList>

#include <iterator>

namespace vorn_common_qt_gui {

template <typename Type>
struct correctionRow_t {
    Type type;
    bindingGroup_t* enabled;
    QComboBox* enabledCombo;
    bindingGroup_t* maxAge;
    QLineEdit* maxAgeEdit;
};

// The two groups of one correction type on the proxy p.
template <typename Type, typename Proxy>
correctionRow_t<Type> bindCorrectionRow(pageBinding_t& b, Proxy* p, Type type, QLabel* enabledLabel,
                                        QComboBox* enabledCombo, QLabel* ageLabel, QLineEdit* ageEdit)
{
    auto& enabled = b.yesNo(
        [p, type] {
            bool on = false;
            return p->getCorrectionEnabled(type, on);
        },
        [p, type] {
            bool on = false;
            p->getCorrectionEnabled(type, on);
            return on;
        },
        enabledLabel, enabledCombo);
    // The list starts on the form's "No" and keeps its last choice while
    // the receiver says nothing; it is sent only once reported.
    enabled.keepItemWhileUnknown({enabledCombo});
    auto& maxAge = b.uintEdit(
        [p, type] {
            unsigned age = 0;
            return p->getCorrectionMaxAge(type, age);
        },
        [p, type] {
            unsigned age = 0;
            p->getCorrectionMaxAge(type, age);
            return age;
        },
        ageLabel, ageEdit, 4);
    return {type, &enabled, enabledCombo, &maxAge, ageEdit};
}

// The rows of Family::correctionTypes on the form's rtcm, sbas and wql
// widgets (<stem>EnabledLabel, <stem>EnabledCombo, <stem>AgeLabel,
// <stem>AgeLineEdit), in row order.
template <typename Family, typename Form>
QList<correctionRow_t<typename Family::correctionType_t>> bindCorrectionRows(pageBinding_t& b,
                                                                             typename Family::device_t* p, Form& f)
{
    const struct {
        QLabel* enabledLabel;
        QComboBox* enabledCombo;
        QLabel* ageLabel;
        QLineEdit* ageEdit;
    } widgets[] = {{f.rtcmEnabledLabel, f.rtcmEnabledCombo, f.rtcmAgeLabel, f.rtcmAgeLineEdit},
                   {f.sbasEnabledLabel, f.sbasEnabledCombo, f.sbasAgeLabel, f.sbasAgeLineEdit},
                   {f.wqlEnabledLabel, f.wqlEnabledCombo, f.wqlAgeLabel, f.wqlAgeLineEdit}};
    static_assert(std::size(Family::correctionTypes) == std::size(widgets), "one row of widgets per correction type");
    QList<correctionRow_t<typename Family::correctionType_t>> rows;
    for (std::size_t i = 0; i < std::size(widgets); ++i) {
        const auto& w = widgets[i];
        rows << bindCorrectionRow(b, p, Family::correctionTypes[i], w.enabledLabel, w.enabledCombo, w.ageLabel,
                                  w.ageEdit);
    }
    return rows;
}

} // namespace vorn_common_qt_gui

#endif
