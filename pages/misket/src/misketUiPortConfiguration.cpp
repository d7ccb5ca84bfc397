/*
 * Ties portConfigurationCore_t to the Misket family and this page's form, leaving the widget with
 * ownership of the core and three forwarding calls.
 */
#include "vorn-gui-misket/misketUiPortConfiguration.h"

#include "misketPageFamily.h"
#include "ui_misketUiPortConfiguration.h"

#include "vorn-page-binding/portConfigurationCore.h"

namespace vorn_common_qt_gui {

struct misketUiPortConfiguration_t::private_t
    : portConfigurationCore_t<misketPageFamily_t, Ui_misketUiPortConfiguration> {
    using portConfigurationCore_t::portConfigurationCore_t;
};

// With a null parent the page counts as a window of its own until something reparents it.
misketUiPortConfiguration_t::misketUiPortConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiPortConfiguration_t::~misketUiPortConfiguration_t() { delete d; }

void misketUiPortConfiguration_t::submit() { d->submit(); }

void misketUiPortConfiguration_t::reset() { d->reset(); }

void misketUiPortConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
