#ifndef VORN_PAGE_BINDING_SOLUTIONLIMITS_H
#define VORN_PAGE_BINDING_SOLUTIONLIMITS_H

// The elevation mask and PDOP limit of a solution-control page, on the
// form's elevationMaskLabel and elevationMaskLineEdit (four digits, one
// decimal) and pdopLabel and pdopLineEdit (five digits, one decimal).

#include "vorn-page-binding/pageBinding.h"

namespace vorn_common_qt_gui {

struct solutionLimits_t {
    bindingGroup_t* elevationMask;
    bindingGroup_t* pdopLimit;
};

template <typename Device, typename Form>
solutionLimits_t bindSolutionLimits(pageBinding_t& b, Device* p, Form& f)
{
    return {&b.doubleEdit([p] { return p->elevationMaskValid(); }, [p] { return p->elevationMask(); },
                          f.elevationMaskLabel, f.elevationMaskLineEdit, 4, 1),
            &b.doubleEdit([p] { return p->pdopLimitValid(); }, [p] { return p->pdopLimit(); }, f.pdopLabel,
                          f.pdopLineEdit, 5, 1)};
}

} // namespace vorn_common_qt_gui

#endif
