/*
 * Thin QWidget page over the px navigation mode core, which is given the page and the proxy and
 * carries out submit, reset and query.
 */
#include "vorn-gui-pannix/pxUiNavigationMode.h"

#include "pxNavigationModeCore.h"
#include "pxPageFamily.h"
#include "ui_pxUiNavigationMode.h"

namespace vorn_common_qt_gui {

using navigationModePage_t = PXQ_N(UiNavigationMode_t);

struct navigationModePage_t::private_t : pxNavigationModeCore_t<pxPageFamily_t, Ui_pxUiNavigationMode> {
    using pxNavigationModeCore_t::pxNavigationModeCore_t;
};

// The page starts without a parent, so Qt will not delete it until it is put under another widget.
navigationModePage_t::PXQ_N(UiNavigationMode_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiNavigationMode)));
    d = new private_t(this, proxy);
}

navigationModePage_t::~PXQ_N(UiNavigationMode_t)() { delete d; }

void navigationModePage_t::submit() { d->submit(); }

void navigationModePage_t::reset() { d->reset(); }

void navigationModePage_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
