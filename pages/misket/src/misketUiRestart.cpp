/*
 * Forwards coldRestart to restartCore_t, built for the Misket family and this form.
 */
#include "vorn-gui-misket/misketUiRestart.h"

#include "misketPageFamily.h"
#include "ui_misketUiRestart.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

struct misketUiRestart_t::private_t : restartCore_t<misketPageFamily_t, Ui_misketUiRestart> {
    using restartCore_t::restartCore_t;
};

misketUiRestart_t::misketUiRestart_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiRestart_t::~misketUiRestart_t() { delete d; }

// Asks for no confirmation in this shell; the call goes straight to the core.
void misketUiRestart_t::coldRestart() { d->coldRestart(); }

} // namespace vorn_common_qt_gui
