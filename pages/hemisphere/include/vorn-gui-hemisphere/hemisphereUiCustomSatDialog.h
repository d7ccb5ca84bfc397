#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUICUSTOMSATDIALOG_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUICUSTOMSATDIALOG_H

#include <QDialog>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// An L-band satellite chosen by frequency (MHz) and baud rate. OK sends the
// selection; a frequency that is not above 0 or a baud rate of 0 is
// refused with an error and the dialog stays open.
class Q_DECL_EXPORT hemisphereUiCustomSatDialog_t : public QDialog {
    Q_OBJECT
public:
    hemisphereUiCustomSatDialog_t(vorn_common_qt::remoteBramlet_t* proxy, QWidget* parent);
    ~hemisphereUiCustomSatDialog_t() override;

public slots:
    void submit();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
