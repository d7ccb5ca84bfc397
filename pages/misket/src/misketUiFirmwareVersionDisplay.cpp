#include "vorn-gui-misket/misketUiFirmwareVersionDisplay.h"

#include "misketPageFamily.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

struct misketUiFirmwareVersionDisplay_t::private_t : firmwareVersionDisplayCore_t<misketPageFamily_t> {
    using firmwareVersionDisplayCore_t::firmwareVersionDisplayCore_t;
};

misketUiFirmwareVersionDisplay_t::misketUiFirmwareVersionDisplay_t(vorn_common_qt::remoteMisketDevice_t* proxy,
                                                                   QTextEdit* edit, QObject* parent)
    : QObject(parent), d(new private_t(proxy, edit))
{
}

misketUiFirmwareVersionDisplay_t::~misketUiFirmwareVersionDisplay_t() { delete d; }

void misketUiFirmwareVersionDisplay_t::updateText() { d->updateText(); }

} // namespace vorn_common_qt_gui
