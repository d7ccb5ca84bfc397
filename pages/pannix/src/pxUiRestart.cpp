/*
 * Implements the restart page as a shell whose one action, a cold restart, is passed to the core.
 */
#include "vorn-gui-pannix/pxUiRestart.h"

#include "pxPageFamily.h"
#include "ui_misketUiRestart.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

using restartPage_t = PXQ_N(UiRestart_t);

// The misket restart page, form and all, on the family's proxy.
struct restartPage_t::private_t : restartCore_t<pxPageFamily_t, Ui_misketUiRestart> {
    using restartCore_t::restartCore_t;
};

// The core is given both the page it fills and the proxy, so it must be built before coldRestart()
// can be called.
restartPage_t::PXQ_N(UiRestart_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiRestart)));
    d = new private_t(this, proxy);
}

restartPage_t::~PXQ_N(UiRestart_t)() { delete d; }

void restartPage_t::coldRestart() { d->coldRestart(); }

} // namespace vorn_common_qt_gui
