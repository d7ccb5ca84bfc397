#ifndef VORN_GUI_DALREK_DALREKUIEXTENDEDNAVINFO_H
#define VORN_GUI_DALREK_DALREKUIEXTENDEDNAVINFO_H

#include "vorn-page-binding/pageShells.h"

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's extended navigation record, read only; blanked 2 s after
// the last record.
class Q_DECL_EXPORT dalrekUiExtendedNavInfo_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiExtendedNavInfo_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiExtendedNavInfo_t() override;

    VORN_EXTENDED_NAV_INFO_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
