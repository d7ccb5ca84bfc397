/*
 * Puts the shared antenna identification core behind a plain QWidget page. The constructor hands
 * the core the page and the proxy. After that submit, reset and query just pass through, so a
 * change in behaviour belongs in the core.
 */
#include "vorn-gui-pannix/pxUiAntennaIdentification.h"

#include "pxPageFamily.h"
#include "ui_misketUiAntennaIdentification.h"
#include "vorn-gui-pannix/pxUiAntennaConfigDialog.h"

#include "vorn-page-binding/antennaIdentificationCore.h"

namespace vorn_common_qt_gui {

// The misket form, unchanged, under the family's object name.
using antennaIdentificationPage_t = PXQ_N(UiAntennaIdentification_t);

struct antennaIdentificationPage_t::private_t : antennaIdentificationCore_t<pxPageFamily_t, Ui_misketUiAntennaIdentification> {
    using antennaIdentificationCore_t::antennaIdentificationCore_t;
};

antennaIdentificationPage_t::PXQ_N(UiAntennaIdentification_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    // Set before the core is built: a uic-generated setupUi() names the widget only if it has no
    // name yet.
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiAntennaIdentification)));
    d = new private_t(this, proxy);
}

antennaIdentificationPage_t::~PXQ_N(UiAntennaIdentification_t)() { delete d; }

void antennaIdentificationPage_t::submit() { d->submit(); }

void antennaIdentificationPage_t::reset() { d->reset(); }

void antennaIdentificationPage_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
