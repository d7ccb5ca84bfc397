#include "vorn-gui-pannix/pxUiExtendedNavInfo.h"

#include "pxPageFamily.h"
#include "ui_pxUiExtendedNavInfo.h"

#include "vorn-page-binding/extendedNavInfoCore.h"

namespace vorn_common_qt_gui {

using page_t = PXQ_N(UiExtendedNavInfo_t);

struct page_t::private_t : extendedNavInfoCore_t<pxPageFamily_t, Ui_pxUiExtendedNavInfo> {
    using extendedNavInfoCore_t::extendedNavInfoCore_t;
};

page_t::PXQ_N(UiExtendedNavInfo_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiExtendedNavInfo)));
    d = new private_t(this, proxy);
}

page_t::~PXQ_N(UiExtendedNavInfo_t)() { delete d; }

void page_t::updateExtendedNavInfo() { d->update(); }

void page_t::clearExtendedNavInfo() { d->clear(); }

} // namespace vorn_common_qt_gui
