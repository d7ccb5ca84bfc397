#ifndef VORN_GUI_MISKET_MISKETUIEXTENDEDNAVINFO_H
#define VORN_GUI_MISKET_MISKETUIEXTENDEDNAVINFO_H

#include "vorn-page-binding/pageShells.h"

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's extended navigation status; cleared when it goes stale.
class misketUiExtendedNavInfo_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiExtendedNavInfo_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiExtendedNavInfo_t() override;

    VORN_EXTENDED_NAV_INFO_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
