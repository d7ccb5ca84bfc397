#include "vorn-gui-pannix/pxUiPortConfiguration.h"

#include "vorn-page-binding/portConfigurationCore.h"
#include "pxPageFamily.h"
#include "ui_pxUiPortConfiguration.h"

namespace vorn_common_qt_gui {

using page_t = PXQ_N(UiPortConfiguration_t);

struct page_t::private_t : portConfigurationCore_t<pxPageFamily_t, Ui_pxUiPortConfiguration> {
    using portConfigurationCore_t::portConfigurationCore_t;
};

page_t::PXQ_N(UiPortConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiPortConfiguration)));
    d = new private_t(this, proxy);
}

page_t::~PXQ_N(UiPortConfiguration_t)() { delete d; }

void page_t::submit() { d->submit(); }

void page_t::reset() { d->reset(); }

void page_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
