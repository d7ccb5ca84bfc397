#ifndef VORN_GUI_PX_PXUIOUTPUTMESSAGES_H
#define VORN_GUI_PX_PXUIOUTPUTMESSAGES_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

#include <string>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace zqconfig {
class config_t;
}

namespace vorn_common_qt_gui {

// What the receiver sends on each port, message by message, at which rate
// or interval, and the GGA and talker-id settings of all ports. Whether the DTM warning is shown is a UI setting
// the host saves and restores through the page.
class Q_DECL_EXPORT PXQ_N(UiOutputMessages_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiOutputMessages_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiOutputMessages_t)() override;

signals:
    // The DTM warning closed and its setting changed: the host saves it.
    void saveUiSettingsNeeded();

public slots:
    // Under prefix + "show_dtm_warning".
    void saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const;
    void loadUiSettings(zqconfig::config_t* config, const std::string& prefix);
    void useDefaultUiSettings();
    void showMessagesPage();
    void showSettingsPage();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
