#include "vorn-gui-pannix/pxUiAntennaIdentification.h"

#include "pxPageFamily.h"
#include "ui_misketUiAntennaIdentification.h"
#include "vorn-gui-pannix/pxUiAntennaConfigDialog.h"

#include "vorn-page-binding/antennaIdentificationCore.h"

namespace vorn_common_qt_gui {

// The misket form, unchanged, under the family's object name.
using page_t = PXQ_N(UiAntennaIdentification_t);

struct page_t::private_t : antennaIdentificationCore_t<pxPageFamily_t, Ui_misketUiAntennaIdentification> {
    using antennaIdentificationCore_t::antennaIdentificationCore_t;
};

page_t::PXQ_N(UiAntennaIdentification_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiAntennaIdentification)));
    d = new private_t(this, proxy);
}

page_t::~PXQ_N(UiAntennaIdentification_t)() { delete d; }

void page_t::submit() { d->submit(); }

void page_t::reset() { d->reset(); }

void page_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
