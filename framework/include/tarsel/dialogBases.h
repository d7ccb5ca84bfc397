#pragma once
// Bases of the framework's dialogs and the menu manager of its windows.

#include "tarsel/deviceStatus.h"

#include "vorn_common_qt_gui/tarselDialog.h"

#include <QColor>
#include <QList>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

class QMenu;
class QAction;

namespace vorn_common_qt {
class remoteDevice_t;
class remotePort_t;
class qualitySettings_t;
struct serialPortCfg_t;
struct netPortCfg_t;
} // namespace vorn_common_qt
namespace vorn_common_qt_gui {
class tarselDeviceGui_t;
}

namespace tarsel {

class context_t;
class device_t;

// A dialog of one device window. It reaches the device only through the
// window, and follows the window's name and colour.
class deviceDialog_t : public vorn_common_qt_gui::tarselDialog_t
{
    Q_OBJECT
public:
    deviceDialog_t(context_t *context, QWidget *parent);
    ~deviceDialog_t() override;

    context_t *context() const;
    device_t *device() const;
    vorn_common_qt::remoteDevice_t *remoteDevice() const;
    unsigned devicePortId() const;
    vorn_common_qt::remotePort_t *devicePort() const;
    vorn_common_qt_gui::tarselDeviceGui_t *deviceGui() const;
    void setDeviceName(const QString &name);
    QString deviceName() const;
    QString deviceType() const;
    void setDeviceColor(const QColor &colour);
    QColor deviceColor() const;
    vorn_common_qt::qualitySettings_t *deviceQualitySettings() const;
    int deviceCapabilities() const;
    void setDeviceStatus(const deviceStatusType_t &status);
    bool deviceOpenSerial(const vorn_common_qt::serialPortCfg_t &cfg, unsigned portId, bool autoDetect);
    bool deviceOpenNet(const vorn_common_qt::netPortCfg_t &cfg, unsigned portId);

public slots:
    void updateWindowTitle() override;
    virtual void updateDeviceName();
    virtual void updateDeviceColor();

protected:
    // The device's key prefix; the base's form keyed by a port index stays
    // reachable beside it.
    using vorn_common_qt_gui::tarselDialog_t::outputKey;
    std::string outputKey(const std::string &key);
    bool isParentDevice(device_t *device) const;

private:
    context_t *m_context;
    device_t *m_device;
};

// A dialog of the main window.
class mainWindowDialog_t : public vorn_common_qt_gui::tarselDialog_t
{
    Q_OBJECT
public:
    mainWindowDialog_t(context_t *context, QWidget *parent);
    context_t *context() const;

private:
    context_t *m_context;
};

// Owns a menu bar and finds its menus (and sub-menus added through it) by
// their exact titles, and their entries by title with the dots left out.
class menuManager_t : public QObject
{
    Q_OBJECT
public:
    explicit menuManager_t(QWidget *parent);
    QMenuBar *menuBar() const;
    QMenu *addMenu(const QString &title);
    void addMenu(const QString &beforeTitle, QMenu *menu);
    void addSubMenu(QMenu *parent, QMenu *sub);
    void addSubMenu(const QString &parentTitle, QMenu *sub);
    void removeMenu(QMenu *menu);
    QMenu *menuForTitle(const QString &title) const;
    QAction *actionForTitle(const QString &menuTitle, const QString &actionTitle) const;
    void addMenuAction(const QString &menuTitle, QAction *action);
    void addMenuSeparator(const QString &menuTitle);
    void insertMenuAction(const QString &menuTitle, const QString &beforeTitle, QAction *action);
    void insertMenuAction(const QString &menuTitle, QAction *before, QAction *action);
    void insertMenuSeparator(const QString &menuTitle, const QString &beforeTitle);
    void insertMenuSeparator(const QString &menuTitle, QAction *before);

private:
    QPointer<QMenuBar> m_menuBar;
    QList<QMenu *> m_menus;
};

} // namespace tarsel
