#ifndef VORN_GUI_DALREK_DALREKVERSIONWARNDIALOG_H
#define VORN_GUI_DALREK_DALREKVERSIONWARNDIALOG_H

#include "vorn-page-binding/pageShells.h"

#include <QDialog>

#include <vector>

namespace vorn_common_qt_gui {

// Tells the operator that the receiver runs navigation firmware older than
// the family needs, with both versions.
class Q_DECL_EXPORT dalrekVersionWarnDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit dalrekVersionWarnDialog_t(QWidget* parent);
    ~dalrekVersionWarnDialog_t() override;

    VORN_VERSION_WARN_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
