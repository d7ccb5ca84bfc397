#pragma once

#include <QMainWindow>
#include <string>

namespace zqconfig {
class config_t;
}

namespace vorn_common_qt_gui {

// Base of the main window and of the device windows.
class tarselMainWindow_t : public QMainWindow
{
    Q_OBJECT

public:
    explicit tarselMainWindow_t(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~tarselMainWindow_t() override;

    // The base keeps the window geometry under outputKey("geometry").
    virtual void saveSettings(zqconfig::config_t &config);
    virtual void loadSettings(zqconfig::config_t &config);
    // The prefix of every key of this window; the base adds none.
    virtual std::string outputKey(const std::string &key);

public slots:
    virtual bool canCloseAll();
    // Hides the window; subclasses close their own parts and call this last.
    virtual void closeAll();
    virtual void updateWindowTitle();
    virtual void handleClockTimeout();

signals:
    void configurationModified();
    void closeAllSubWindows();
    void hideAllSubWindows();
};

} // namespace vorn_common_qt_gui
