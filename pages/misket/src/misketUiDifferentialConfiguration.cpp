/*
 * Places differentialConfigurationCore_t, typed for the Misket family and this form, behind a
 * widget whose submit, reset and query each call the core method of the same name.
 */
#include "vorn-gui-misket/misketUiDifferentialConfiguration.h"

#include "misketPageFamily.h"
#include "ui_misketUiDifferentialConfiguration.h"

#include "vorn-page-binding/differentialConfigurationCore.h"

namespace vorn_common_qt_gui {

// Only picks the template arguments; a change to the logic belongs in the core, where it reaches
// every type that instantiates it.
struct misketUiDifferentialConfiguration_t::private_t
    : differentialConfigurationCore_t<misketPageFamily_t, Ui_misketUiDifferentialConfiguration> {
    using differentialConfigurationCore_t::differentialConfigurationCore_t;
};

misketUiDifferentialConfiguration_t::misketUiDifferentialConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiDifferentialConfiguration_t::~misketUiDifferentialConfiguration_t() { delete d; }

void misketUiDifferentialConfiguration_t::submit() { d->submit(); }

void misketUiDifferentialConfiguration_t::reset() { d->reset(); }

void misketUiDifferentialConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
