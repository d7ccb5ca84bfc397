#ifndef VORN_GUI_DALREK_DALREKUICORRECTIONSATSELECTDIALOG_H
#define VORN_GUI_DALREK_DALREKUICORRECTIONSATSELECTDIALOG_H

#include <QDialog>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// How the receiver picks its correction satellite: automatically, or one
// satellite of the list it reports.
class Q_DECL_EXPORT dalrekUiCorrectionSatSelectDialog_t : public QDialog {
    Q_OBJECT
public:
    dalrekUiCorrectionSatSelectDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QWidget* parent);
    ~dalrekUiCorrectionSatSelectDialog_t() override;

public slots:
    // The proxy's selection mode and the satellite it tracks.
    void setStateFromDevice();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
