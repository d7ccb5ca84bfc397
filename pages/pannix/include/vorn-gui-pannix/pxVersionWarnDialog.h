#ifndef VORN_GUI_PX_PXVERSIONWARNDIALOG_H
#define VORN_GUI_PX_PXVERSIONWARNDIALOG_H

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

    void setMinimumVersion(const std::vector<unsigned>& version);
    void setCurrentVersion(const std::vector<unsigned>& version);

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
