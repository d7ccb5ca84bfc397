/*
 * Page shell that ties the shared corrections receiver core to this family's proxy and tables. The
 * core is created with the page and takes submit, reset and query. The shell adds the object name
 * and the starting size.
 */
#include "vorn-gui-pannix/pxUiCorrectionsReceiver.h"

#include "pxPageFamily.h"
#include "ui_misketUiCorrectionsReceiver.h"
#include "vorn-gui-pannix/pxUiCorrectionSatDialogs.h"

#include "vorn-page-binding/correctionsReceiverCore.h"

namespace vorn_common_qt_gui {

// The misket form under the family's object name, started at the family's
// size.
using correctionsReceiverPage_t = PXQ_N(UiCorrectionsReceiver_t);

struct correctionsReceiverPage_t::private_t : correctionsReceiverCore_t<pxPageFamily_t, Ui_misketUiCorrectionsReceiver> {
    using correctionsReceiverCore_t::correctionsReceiverCore_t;
};

correctionsReceiverPage_t::PXQ_N(UiCorrectionsReceiver_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiCorrectionsReceiver)));
    d = new private_t(this, proxy);
    // Comes last so that the size a form's setupUi() sets does not replace it. The page can still
    // be resized afterwards, by a layout for instance.
    resize(pxPageTables_t::correctionsReceiverWidth, pxPageTables_t::correctionsReceiverHeight);
}

correctionsReceiverPage_t::~PXQ_N(UiCorrectionsReceiver_t)() { delete d; }

void correctionsReceiverPage_t::submit() { d->submit(); }

void correctionsReceiverPage_t::reset() { d->reset(); }

void correctionsReceiverPage_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
