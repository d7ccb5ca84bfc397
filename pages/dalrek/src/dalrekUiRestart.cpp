/*
 * Offers a cold restart of the receiver on a page built from the shared restart core.
 */
#include "vorn-gui-dalrek/dalrekUiRestart.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiRestart.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

// restartCore_t comes in through the receiver information header, the only page binding header
// included here.
struct dalrekUiRestart_t::private_t : restartCore_t<dalrekPageFamily_t, Ui_dalrekUiRestart> {
    using restartCore_t::restartCore_t;
};

dalrekUiRestart_t::dalrekUiRestart_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiRestart_t::~dalrekUiRestart_t() { delete d; }

void dalrekUiRestart_t::coldRestart() { d->coldRestart(); }

} // namespace vorn_common_qt_gui
