#ifndef VORN_GUI_MISKET_MISKETVERSIONWARNDIALOG_H
#define VORN_GUI_MISKET_MISKETVERSIONWARNDIALOG_H

#include "vorn-page-binding/pageShells.h"

#include <QDialog>

#include <vector>

namespace vorn_common_qt_gui {

// Tells the operator that the receiver runs navigation firmware older than
// the family needs, with both versions.
class misketVersionWarnDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit misketVersionWarnDialog_t(QWidget* parent);
    ~misketVersionWarnDialog_t() override;

    VORN_VERSION_WARN_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
