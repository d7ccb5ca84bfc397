#ifndef VORN_GUI_DALREK_DALREKUICUSTOMSATDIALOG_H
#define VORN_GUI_DALREK_DALREKUICUSTOMSATDIALOG_H

#include <QDialog>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// A user-defined correction satellite: its ID and frequency, defined or
// cleared at once.
class Q_DECL_EXPORT dalrekUiCustomSatDialog_t : public QDialog {
    Q_OBJECT
public:
    dalrekUiCustomSatDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QWidget* parent);
    ~dalrekUiCustomSatDialog_t() override;

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
