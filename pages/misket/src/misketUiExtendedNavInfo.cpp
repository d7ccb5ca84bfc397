/*
 * Sets extendedNavInfoCore_t in a widget for the Misket family and maps two longer-named calls to
 * the core's update and clear.
 */
#include "vorn-gui-misket/misketUiExtendedNavInfo.h"

#include "misketPageFamily.h"
#include "ui_misketUiExtendedNavInfo.h"

#include "vorn-page-binding/extendedNavInfoCore.h"

namespace vorn_common_qt_gui {

struct misketUiExtendedNavInfo_t::private_t : extendedNavInfoCore_t<misketPageFamily_t, Ui_misketUiExtendedNavInfo> {
    using extendedNavInfoCore_t::extendedNavInfoCore_t;
};

misketUiExtendedNavInfo_t::misketUiExtendedNavInfo_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiExtendedNavInfo_t::~misketUiExtendedNavInfo_t() { delete d; }

// Has to go through the private object: a bare update() here would be QWidget::update and just
// schedule a repaint.
void misketUiExtendedNavInfo_t::updateExtendedNavInfo() { d->update(); }

void misketUiExtendedNavInfo_t::clearExtendedNavInfo() { d->clear(); }

} // namespace vorn_common_qt_gui
