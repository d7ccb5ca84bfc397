#include "vorn-gui-dalrek/dalrekUiFirmwareVersionDisplay.h"

#include "dalrekPageFamily.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiFirmwareVersionDisplay_t::private_t : firmwareVersionDisplayCore_t<dalrekPageFamily_t> {
    using firmwareVersionDisplayCore_t::firmwareVersionDisplayCore_t;
};

dalrekUiFirmwareVersionDisplay_t::dalrekUiFirmwareVersionDisplay_t(vorn_common_qt::remoteDalrekDevice_t* proxy,
                                                                   QTextEdit* edit, QObject* parent)
    : QObject(parent), d(new private_t(proxy, edit))
{
}

dalrekUiFirmwareVersionDisplay_t::~dalrekUiFirmwareVersionDisplay_t() { delete d; }

void dalrekUiFirmwareVersionDisplay_t::updateText() { d->updateText(); }

} // namespace vorn_common_qt_gui
