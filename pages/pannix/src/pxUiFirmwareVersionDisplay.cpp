#include "vorn-gui-pannix/pxUiFirmwareVersionDisplay.h"

#include "pxPageFamily.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

using display_t = PXQ_N(UiFirmwareVersionDisplay_t);

struct display_t::private_t : firmwareVersionDisplayCore_t<pxPageFamily_t> {
    using firmwareVersionDisplayCore_t::firmwareVersionDisplayCore_t;
};

display_t::PXQ_N(UiFirmwareVersionDisplay_t)(vorn_common_qt::PXQ_PROXY* proxy, QTextEdit* edit, QObject* parent)
    : QObject(parent), d(new private_t(proxy, edit))
{
}

display_t::~PXQ_N(UiFirmwareVersionDisplay_t)() { delete d; }

void display_t::updateText() { d->updateText(); }

} // namespace vorn_common_qt_gui
