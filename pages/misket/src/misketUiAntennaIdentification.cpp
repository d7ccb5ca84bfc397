/*
 * A page widget that keeps no logic itself: submit, reset and query go straight to
 * antennaIdentificationCore_t, instantiated for the Misket family and this page's form.
 */
#include "vorn-gui-misket/misketUiAntennaIdentification.h"

#include "misketPageFamily.h"
#include "ui_misketUiAntennaIdentification.h"

#include "vorn-page-binding/antennaIdentificationCore.h"

namespace vorn_common_qt_gui {

struct misketUiAntennaIdentification_t::private_t
    : antennaIdentificationCore_t<misketPageFamily_t, Ui_misketUiAntennaIdentification> {
    using antennaIdentificationCore_t::antennaIdentificationCore_t;
};

// Built without a parent, so the creator has to place the page in one or delete it.
misketUiAntennaIdentification_t::misketUiAntennaIdentification_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiAntennaIdentification_t::~misketUiAntennaIdentification_t() { delete d; }

void misketUiAntennaIdentification_t::submit() { d->submit(); }

void misketUiAntennaIdentification_t::reset() { d->reset(); }

void misketUiAntennaIdentification_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
