/*
 * Hosts correctionsReceiverCore_t in a plain widget for the Misket family and passes submit, reset
 * and query on without any check in between.
 */
#include "vorn-gui-misket/misketUiCorrectionsReceiver.h"

#include "misketPageFamily.h"
#include "ui_misketUiCorrectionsReceiver.h"

#include "vorn-page-binding/correctionsReceiverCore.h"

namespace vorn_common_qt_gui {

struct misketUiCorrectionsReceiver_t::private_t
    : correctionsReceiverCore_t<misketPageFamily_t, Ui_misketUiCorrectionsReceiver> {
    using correctionsReceiverCore_t::correctionsReceiverCore_t;
};

misketUiCorrectionsReceiver_t::misketUiCorrectionsReceiver_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiCorrectionsReceiver_t::~misketUiCorrectionsReceiver_t() { delete d; }

// Returns nothing, so a caller learns no outcome from the call itself and must look for it
// elsewhere.
void misketUiCorrectionsReceiver_t::submit() { d->submit(); }

void misketUiCorrectionsReceiver_t::reset() { d->reset(); }

void misketUiCorrectionsReceiver_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
