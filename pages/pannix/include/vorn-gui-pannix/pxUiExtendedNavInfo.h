#ifndef VORN_GUI_PX_PXUIEXTENDEDNAVINFO_H
#define VORN_GUI_PX_PXUIEXTENDEDNAVINFO_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The receiver's extended navigation status; cleared when it goes stale.
class Q_DECL_EXPORT PXQ_N(UiExtendedNavInfo_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiExtendedNavInfo_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiExtendedNavInfo_t)() override;

    VORN_EXTENDED_NAV_INFO_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
