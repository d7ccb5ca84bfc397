/*
 * Carries submit, reset and query from the page widget to ppsConfigurationCore_t, instantiated for
 * the Misket family.
 */
#include "vorn-gui-misket/misketUiPpsConfiguration.h"

#include "misketPageFamily.h"
#include "ui_misketUiPpsConfiguration.h"

#include "vorn-page-binding/ppsConfigurationCore.h"

namespace vorn_common_qt_gui {

struct misketUiPpsConfiguration_t::private_t : ppsConfigurationCore_t<misketPageFamily_t, Ui_misketUiPpsConfiguration> {
    using ppsConfigurationCore_t::ppsConfigurationCore_t;
};

misketUiPpsConfiguration_t::misketUiPpsConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiPpsConfiguration_t::~misketUiPpsConfiguration_t() { delete d; }

// Checks no range here: bounds such as 1 and 32768 for ppsInterval are data in misketPageTables_t,
// for the page logic to apply.
void misketUiPpsConfiguration_t::submit() { d->submit(); }

void misketUiPpsConfiguration_t::reset() { d->reset(); }

void misketUiPpsConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
