#ifndef VORN_GUI_PX_PXVERSIONWARNDIALOG_H
#define VORN_GUI_PX_PXVERSIONWARNDIALOG_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-gui-pannix/pxPageNames.h"

#include <QDialog>

#include <vector>

namespace vorn_common_qt_gui {

// Tells the operator that the receiver runs navigation firmware older than
// the family needs, with both versions.
class Q_DECL_EXPORT PXQ_N(VersionWarnDialog_t) : public QDialog {
    Q_OBJECT
public:
    explicit PXQ_N(VersionWarnDialog_t)(QWidget* parent);
    ~PXQ_N(VersionWarnDialog_t)() override;

    VORN_VERSION_WARN_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
