/*
 * Puts the shared extended navigation info core behind a plain widget, using the dalrek page
 * family and its generated form. Updating and clearing the display are both left to the core.
 */
#include "vorn-gui-dalrek/dalrekUiExtendedNavInfo.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiExtendedNavInfo.h"

#include "vorn-page-binding/extendedNavInfoCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiExtendedNavInfo_t::private_t : extendedNavInfoCore_t<dalrekPageFamily_t, Ui_dalrekUiExtendedNavInfo> {
    using extendedNavInfoCore_t::extendedNavInfoCore_t;
};

// The widget starts without a parent, so its creator must give it one or delete it.
dalrekUiExtendedNavInfo_t::dalrekUiExtendedNavInfo_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiExtendedNavInfo_t::~dalrekUiExtendedNavInfo_t() { delete d; }

void dalrekUiExtendedNavInfo_t::updateExtendedNavInfo() { d->update(); }

void dalrekUiExtendedNavInfo_t::clearExtendedNavInfo() { d->clear(); }

} // namespace vorn_common_qt_gui
