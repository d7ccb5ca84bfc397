#ifndef VORN_GUI_DALREK_DALREKUIBASEPOSITIONDIALOG_H
#define VORN_GUI_DALREK_DALREKUIBASEPOSITIONDIALOG_H

#include <QDialog>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The base station position: latitude, longitude and height, sent through
// the proxy on Apply once the position is known (the receiver's, or all
// three fields typed in).
class Q_DECL_EXPORT dalrekUiBasePositionDialog_t : public QDialog {
    Q_OBJECT
public:
    dalrekUiBasePositionDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QWidget* parent);
    ~dalrekUiBasePositionDialog_t() override;

public slots:
    // The proxy's position, or zeros while it holds none.
    void reset();

private slots:
    void submit();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
