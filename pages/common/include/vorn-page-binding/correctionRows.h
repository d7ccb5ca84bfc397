#ifndef VORN_PAGE_BINDING_CORRECTIONROWS_H
#define VORN_PAGE_BINDING_CORRECTIONROWS_H

// The correction inputs of a solution-control page: per correction type
// whether the receiver uses it (a Yes/No combo) and its maximum age in
// seconds (a four-digit edit), each group on the proxy's per-type maps.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn_common_qt_gui/errorText.h"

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

} // namespace vorn_common_qt_gui

#endif
