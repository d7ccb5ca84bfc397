/*
 * Display page for extended navigation data. It forwards just an update and a clear to the shared
 * core, which was given the page and the proxy.
 */
#include "vorn-gui-pannix/pxUiExtendedNavInfo.h"

#include "pxPageFamily.h"
#include "ui_pxUiExtendedNavInfo.h"

#include "vorn-page-binding/extendedNavInfoCore.h"

namespace vorn_common_qt_gui {

using extendedNavInfoPage_t = PXQ_N(UiExtendedNavInfo_t);

struct extendedNavInfoPage_t::private_t : extendedNavInfoCore_t<pxPageFamily_t, Ui_pxUiExtendedNavInfo> {
    using extendedNavInfoCore_t::extendedNavInfoCore_t;
};

extendedNavInfoPage_t::PXQ_N(UiExtendedNavInfo_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiExtendedNavInfo)));
    d = new private_t(this, proxy);
}

extendedNavInfoPage_t::~PXQ_N(UiExtendedNavInfo_t)() { delete d; }

// Calls update() on the core, not on the page: the page's inherited QWidget::update() would only
// schedule a repaint.
void extendedNavInfoPage_t::updateExtendedNavInfo() { d->update(); }

void extendedNavInfoPage_t::clearExtendedNavInfo() { d->clear(); }

} // namespace vorn_common_qt_gui
