#ifndef VORN_GUI_MISKET_MISKETUIPORTCONFIGURATION_H
#define VORN_GUI_MISKET_MISKETUIPORTCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's ports: the serial settings of each physical port and the
// Ethernet virtual ports in two tables (each row changed in its dialog),
// the COM1 power-on message and the USB device mode.
class misketUiPortConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiPortConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiPortConfiguration_t() override;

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
