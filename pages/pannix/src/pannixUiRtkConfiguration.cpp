/*
 * Passes the page's submit, reset and query to a core template instantiated for the pannix family
 * and the misket form.
 */
#include "vorn-gui-pannix/pannixUiRtkConfiguration.h"

#include "pxPageFamily.h"
#include "ui_misketUiRtkConfiguration.h"

#include "vorn-page-binding/rtkConfigurationCore.h"

namespace vorn_common_qt_gui {

// The misket form, unchanged, under the pannix object name.
struct pannixUiRtkConfiguration_t::private_t : rtkConfigurationCore_t<pxPageFamily_t, Ui_misketUiRtkConfiguration> {
    using rtkConfigurationCore_t::rtkConfigurationCore_t;
};

pannixUiRtkConfiguration_t::pannixUiRtkConfiguration_t(vorn_common_qt::remotePannixDevice_t* proxy) : QWidget(nullptr)
{
    // Named before the core is built, because a uic-generated setupUi applies the form's own name
    // only to a widget still unnamed.
    setObjectName(QStringLiteral("pannixUiRtkConfiguration"));
    d = new private_t(this, proxy);
}

// Must stay in this file, where private_t is a complete type.
pannixUiRtkConfiguration_t::~pannixUiRtkConfiguration_t() { delete d; }

void pannixUiRtkConfiguration_t::submit() { d->submit(); }

void pannixUiRtkConfiguration_t::reset() { d->reset(); }

void pannixUiRtkConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
