#ifndef VORN_GUI_MISKET_MISKETUIETHERNETCONFIGURATION_H
#define VORN_GUI_MISKET_MISKETUIETHERNETCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's network interfaces: the wired interface's IPv4
// configuration, and the WiFi radio's state, role and band with either the
// access points its client has found or its own access point's security.
class misketUiEthernetConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiEthernetConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiEthernetConfiguration_t() override;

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
