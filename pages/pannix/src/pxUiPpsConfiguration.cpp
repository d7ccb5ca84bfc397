#include "vorn-gui-pannix/pxUiPpsConfiguration.h"

#include "pxPpsConfigurationCore.h"
#include "pxPageFamily.h"
#include "ui_pxUiPpsConfiguration.h"

namespace vorn_common_qt_gui {

using page_t = PXQ_N(UiPpsConfiguration_t);

struct page_t::private_t : pxPpsConfigurationCore_t<pxPageFamily_t, Ui_pxUiPpsConfiguration> {
    using pxPpsConfigurationCore_t::pxPpsConfigurationCore_t;
};

page_t::PXQ_N(UiPpsConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiPpsConfiguration)));
    d = new private_t(this, proxy);
}

page_t::~PXQ_N(UiPpsConfiguration_t)() { delete d; }

void page_t::submit() { d->submit(); }

void page_t::reset() { d->reset(); }

void page_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
