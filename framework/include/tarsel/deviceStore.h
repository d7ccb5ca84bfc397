#pragma once
// The list of device windows, and the tree that shows it in the main window.

#include "tarsel/deviceStatus.h"

#include "vorn_common_qt_gui/scrollBarTreeWidget.h"

#include <QObject>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <string>
#include <vector>

class QMenu;

namespace vorn_common_qt {
class deviceInfo_t;
}
namespace zqconfig {
class config_t;
}

namespace tarsel {

class device_t;

// Whether a device type belongs to a load pass of the settings file.
bool isDeviceOfType(const vorn_common_qt::deviceInfo_t *info, deviceLoadType_t type);

class deviceStore_t : public QObject
{
    Q_OBJECT
public:
    static deviceStore_t *instance();
    explicit deviceStore_t(QObject *parent = nullptr);
    ~deviceStore_t() override;

    const std::vector<device_t *> &devices() const;
    unsigned numDevices() const;
    device_t *deviceForPortId(unsigned id) const;
    device_t *deviceForName(const QString &name) const;
    bool deviceExists(device_t *device) const;
    bool canCloseAllDevices() const;
    bool addDevice(device_t *device);
    void removeDevice(device_t *device);
    void closeAllDevices();

signals:
    void deviceAdded();
    void deviceRemoved();
    void deviceDetailsChanged();
    void saveSnapshot();

private:
    std::vector<device_t *> m_devices;
};

// A tree with copy to the clipboard, a row menu and saved column widths and
// sort order.
class abstractTreeWidget_t : public vorn_common_qt_gui::scrollBarTreeWidget_t
{
    Q_OBJECT
public:
    explicit abstractTreeWidget_t(QWidget *parent = nullptr);
    void setMenu(QMenu *menu);
    void saveSettings(zqconfig::config_t &config, const std::string &prefix);
    void loadSettings(zqconfig::config_t &config, const std::string &prefix);
public slots:
    virtual void copy();
protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
private:
    QMenu *m_menu = nullptr;
};

class deviceTreeWidget_t : public abstractTreeWidget_t
{
    Q_OBJECT
public:
    enum column_t { nameColumn, typeColumn, statusColumn, loggingColumn, portColumn, settingsColumn, colorColumn };
    explicit deviceTreeWidget_t(QWidget *parent = nullptr);
    device_t *selectedDevice() const;
    // Widens each text column that is narrower than its widest text, so a
    // long type or name ("Hemisphere VS1000") is shown whole; a column the
    // user made wider keeps its width.
    void fitColumnsToTexts();

signals:
    void showContextMenu(tarsel::device_t *device, QContextMenuEvent *event);
    void showDevice();

public slots:
    void deviceListChanged();
    void updateDevices();
    void checkSelection();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    class item_t;
    QTreeWidgetItem *itemForDevice(device_t *device) const;
    void purgeDevices();
};

} // namespace tarsel
