#ifndef VORN_GUI_PX_PXUIETHERNETCONFIGURATION_H
#define VORN_GUI_PX_PXUIETHERNETCONFIGURATION_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

class errorText_t;

// The wired Ethernet interface's IPv4 configuration, DHCP or by hand; an
// Apply is sent only once the operator confirms it.
class Q_DECL_EXPORT PXQ_N(UiEthernetConfiguration_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiEthernetConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiEthernetConfiguration_t)() override;

private slots:
    void submit();
    void reset();
    void query();
    void checkDhcp();
    void updateConfig();
    void resetConfig();
    void submitConfig(vorn_common_qt_gui::errorText_t& errors);
    void showEthernetPage();
    void ethernetWarningDialogFinished(int result);
    void verifySubmit();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
