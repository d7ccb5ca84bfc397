#ifndef VORN_GUI_DALREK_DALREKUIOUTPUTMESSAGES_H
#define VORN_GUI_DALREK_DALREKUIOUTPUTMESSAGES_H

#include <QWidget>

#include <string>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace zqconfig {
class config_t;
}

namespace vorn_common_qt_gui {

// What the receiver sends on each port, message by message, and the NMEA
// settings of all ports. Whether the DTM warning is shown is a UI setting
// the host saves and restores through the page.
class Q_DECL_EXPORT dalrekUiOutputMessages_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiOutputMessages_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiOutputMessages_t() override;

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
