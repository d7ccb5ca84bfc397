#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIPORTCONFIGURATION_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIPORTCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// The receiver port the device server talks through, and the baud rate of
// receiver port A or B. A rate for the active port reconfigures the
// server's own port (the driver then tells the receiver); a rate for the
// other port goes to the receiver through the proxy.
class Q_DECL_EXPORT hemisphereUiPortConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiPortConfiguration_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiPortConfiguration_t() override;

private slots:
    void submit();
    void reset();
    void query();
    void updateActivePort();
    void checkSelectedPort();
    void submitSerialConfig();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
