#ifndef VORN_GUI_MISKET_MISKETUICUSTOMSATDIALOG_H
#define VORN_GUI_MISKET_MISKETUICUSTOMSATDIALOG_H

#include <QDialog>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's one user-defined correction satellite: its ID and
// downlink frequency (shown and entered in MHz), defined or cleared.
class misketUiCustomSatDialog_t : public QDialog {
    Q_OBJECT
public:
    misketUiCustomSatDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy, QWidget* parent);
    ~misketUiCustomSatDialog_t() override;

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
