#ifndef VORN_GUI_OUTPUT_OUTPUTUIMONITOR_H
#define VORN_GUI_OUTPUT_OUTPUTUIMONITOR_H

// The monitor page of an output device: the device's messages in the raw
// message view, whose settings the operator changes in a dialog and the
// host keeps in its settings store under its key prefix + "monitor_".

#include <QWidget>

#include <string>

namespace zqconfig {
class config_t;
}
namespace vorn_common_qt {
class remoteOutputDevice_t;
}

namespace vorn_common_qt_gui {

class outputUiMonitor_t : public QWidget {
    Q_OBJECT
public:
    explicit outputUiMonitor_t(vorn_common_qt::remoteOutputDevice_t* device);
    ~outputUiMonitor_t() override;

signals:
    // The view's settings changed through the dialog and should be saved.
    void saveUiSettingsNeeded();

public slots:
    void saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const;
    void loadUiSettings(zqconfig::config_t* config, const std::string& prefix);
    void useDefaultUiSettings();

private slots:
    void showSettingsDialog();
    void applySettingsFromDialog();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
