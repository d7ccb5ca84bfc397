#ifndef VORN_GUI_DALREK_DALREKUIETHERNETCONFIGURATION_H
#define VORN_GUI_DALREK_DALREKUIETHERNETCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's Ethernet interface (DHCP or manual addresses), locked
// while the application talks through an Ethernet port, and its virtual
// ports, each configured in its dialog.
class Q_DECL_EXPORT dalrekUiEthernetConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiEthernetConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiEthernetConfiguration_t() override;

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
