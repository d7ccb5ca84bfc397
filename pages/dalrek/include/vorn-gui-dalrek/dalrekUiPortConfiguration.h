#ifndef VORN_GUI_DALREK_DALREKUIPORTCONFIGURATION_H
#define VORN_GUI_DALREK_DALREKUIPORTCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's two serial ports: which one the device server talks
// through, each port's baud rate and framing, the COM1 power-on message
// and the COM2 electrical mode.
class Q_DECL_EXPORT dalrekUiPortConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiPortConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiPortConfiguration_t() override;

private slots:
    void submit();
    void reset();
    void query();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
