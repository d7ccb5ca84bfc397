/*
 * Connects rtkConfigurationCore_t to the Misket family and its form, with submit, reset and query
 * passed through by the widget.
 */
#include "vorn-gui-misket/misketUiRtkConfiguration.h"

#include "misketPageFamily.h"
#include "ui_misketUiRtkConfiguration.h"

#include "vorn-page-binding/rtkConfigurationCore.h"

namespace vorn_common_qt_gui {

struct misketUiRtkConfiguration_t::private_t : rtkConfigurationCore_t<misketPageFamily_t, Ui_misketUiRtkConfiguration> {
    using rtkConfigurationCore_t::rtkConfigurationCore_t;
};

misketUiRtkConfiguration_t::misketUiRtkConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// A QWidget parent deletes its children, so once the page is placed in one this also runs when
// that parent goes.
misketUiRtkConfiguration_t::~misketUiRtkConfiguration_t() { delete d; }

void misketUiRtkConfiguration_t::submit() { d->submit(); }

void misketUiRtkConfiguration_t::reset() { d->reset(); }

void misketUiRtkConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
