/*
 * Implements the port configuration page as a shell that owns one core and hands submit, reset and
 * query to it unchanged.
 */
#include "vorn-gui-pannix/pxUiPortConfiguration.h"

#include "vorn-page-binding/portConfigurationCore.h"
#include "pxPageFamily.h"
#include "ui_pxUiPortConfiguration.h"

namespace vorn_common_qt_gui {

using portConfigurationPage_t = PXQ_N(UiPortConfiguration_t);

struct portConfigurationPage_t::private_t : portConfigurationCore_t<pxPageFamily_t, Ui_pxUiPortConfiguration> {
    using portConfigurationCore_t::portConfigurationCore_t;
};

// The page starts without a parent, so whoever creates it has to own it or place it in a parent
// widget.
portConfigurationPage_t::PXQ_N(UiPortConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiPortConfiguration)));
    d = new private_t(this, proxy);
}

// The body runs before QWidget deletes its children, so the core goes while the form's widgets are
// still there.
portConfigurationPage_t::~PXQ_N(UiPortConfiguration_t)() { delete d; }

void portConfigurationPage_t::submit() { d->submit(); }

void portConfigurationPage_t::reset() { d->reset(); }

void portConfigurationPage_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
