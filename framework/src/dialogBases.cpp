#include "tarsel/dialogBases.h"

#include "tarsel/context.h"
#include "tarsel/device.h"

#include <QMenu>

namespace tarsel {

// ---- deviceDialog_t ----

deviceDialog_t::deviceDialog_t(context_t *context, QWidget *parent)
    : tarselDialog_t(parent), m_context(context), m_device(qobject_cast<device_t *>(parent))
{
    if (m_device) {
        connect(m_device, &device_t::newDeviceName, this, &deviceDialog_t::updateDeviceName);
        connect(m_device, &device_t::newDeviceColor, this, &deviceDialog_t::updateDeviceColor);
    }
    updateDeviceName();
}

deviceDialog_t::~deviceDialog_t() = default;

context_t *deviceDialog_t::context() const { return m_context; }
device_t *deviceDialog_t::device() const { return m_device; }
vorn_common_qt::remoteDevice_t *deviceDialog_t::remoteDevice() const
{
    return m_device ? m_device->remoteDevice() : nullptr;
}
unsigned deviceDialog_t::devicePortId() const { return m_device ? m_device->portId() : device_t::noPort; }
vorn_common_qt::remotePort_t *deviceDialog_t::devicePort() const { return m_device ? m_device->port() : nullptr; }
vorn_common_qt_gui::tarselDeviceGui_t *deviceDialog_t::deviceGui() const
{
    return m_device ? m_device->deviceGui() : nullptr;
}
void deviceDialog_t::setDeviceName(const QString &name)
{
    if (m_device)
        m_device->setDeviceName(name);
}
QString deviceDialog_t::deviceName() const { return m_device ? m_device->deviceName() : QString(); }
QString deviceDialog_t::deviceType() const { return m_device ? m_device->deviceType() : QString(); }
void deviceDialog_t::setDeviceColor(const QColor &colour)
{
    if (m_device)
        m_device->setDeviceColor(colour);
}
QColor deviceDialog_t::deviceColor() const { return m_device ? m_device->deviceColor() : QColor(); }
vorn_common_qt::qualitySettings_t *deviceDialog_t::deviceQualitySettings() const
{
    return m_device ? m_device->qualitySettings() : nullptr;
}
int deviceDialog_t::deviceCapabilities() const { return m_device ? m_device->deviceCapabilities() : 0; }
void deviceDialog_t::setDeviceStatus(const deviceStatusType_t &status)
{
    if (m_device)
        m_device->setDeviceStatus(status);
}
bool deviceDialog_t::deviceOpenSerial(const vorn_common_qt::serialPortCfg_t &cfg, unsigned portId, bool autoDetect)
{
    return m_device && m_device->openSerial(cfg, portId, autoDetect);
}
bool deviceDialog_t::deviceOpenNet(const vorn_common_qt::netPortCfg_t &cfg, unsigned portId)
{
    return m_device && m_device->openNet(cfg, portId);
}

void deviceDialog_t::updateWindowTitle()
{
    if (!m_device) {
        tarselDialog_t::updateWindowTitle();
        return;
    }
    setWindowTitle(QStringLiteral("%1 - [%2 - %3]").arg(title(), deviceType(), deviceName()));
}

void deviceDialog_t::updateDeviceName() { updateWindowTitle(); }
void deviceDialog_t::updateDeviceColor() {}

// The device window's prefix: that of its port, or its own while it has none
// (windows without a port never share keys).
std::string deviceDialog_t::outputKey(const std::string &key)
{
    return m_device ? m_device->outputKey(key) : tarselDialog_t::outputKey(key, int(devicePortId()));
}

bool deviceDialog_t::isParentDevice(device_t *device) const { return device && device == m_device; }

// ---- mainWindowDialog_t ----

mainWindowDialog_t::mainWindowDialog_t(context_t *context, QWidget *parent)
    : tarselDialog_t(parent), m_context(context)
{
}

context_t *mainWindowDialog_t::context() const { return m_context; }

// ---- menuManager_t ----

menuManager_t::menuManager_t(QWidget *parent) : QObject(parent), m_menuBar(new QMenuBar(parent)) {}

QMenuBar *menuManager_t::menuBar() const { return m_menuBar; }

QMenu *menuManager_t::addMenu(const QString &title)
{
    QMenu *menu = m_menuBar->addMenu(title);
    m_menus.append(menu);
    return menu;
}

void menuManager_t::addMenu(const QString &beforeTitle, QMenu *menu)
{
    if (!menu || menuForTitle(menu->title()))
        return;
    QMenu *anchor = menuForTitle(beforeTitle);
    if (!anchor)
        return;
    m_menuBar->insertMenu(anchor->menuAction(), menu);
    m_menus.append(menu);
}

void menuManager_t::addSubMenu(QMenu *parent, QMenu *sub)
{
    if (!parent || !sub)
        return;
    m_menus.append(sub);
    parent->addMenu(sub);
}

void menuManager_t::addSubMenu(const QString &parentTitle, QMenu *sub)
{
    if (sub)
        addSubMenu(menuForTitle(parentTitle), sub);
}

void menuManager_t::removeMenu(QMenu *menu)
{
    if (!menu)
        return;
    m_menuBar->removeAction(menu->menuAction());
    m_menus.removeAll(menu);
}

QMenu *menuManager_t::menuForTitle(const QString &title) const
{
    for (QMenu *m : m_menus)
        if (m->title() == title)
            return m;
    return nullptr;
}

QAction *menuManager_t::actionForTitle(const QString &menuTitle, const QString &actionTitle) const
{
    QMenu *m = menuForTitle(menuTitle);
    if (!m)
        return nullptr;
    // "Device Properties..." is found as "Device Properties"; "&" counts
    for (QAction *a : m->actions())
        if (QString(a->text()).remove(QLatin1Char('.')) == actionTitle)
            return a;
    return nullptr;
}

void menuManager_t::addMenuAction(const QString &menuTitle, QAction *action)
{
    if (QMenu *m = menuForTitle(menuTitle); m && action)
        m->addAction(action);
}

void menuManager_t::addMenuSeparator(const QString &menuTitle)
{
    if (QMenu *m = menuForTitle(menuTitle))
        m->addSeparator();
}

void menuManager_t::insertMenuAction(const QString &menuTitle, const QString &beforeTitle, QAction *action)
{
    insertMenuAction(menuTitle, actionForTitle(menuTitle, beforeTitle), action);
}

void menuManager_t::insertMenuAction(const QString &menuTitle, QAction *before, QAction *action)
{
    QMenu *m = menuForTitle(menuTitle);
    if (!m || !action)
        return;
    if (!before && !m->actions().isEmpty())
        before = m->actions().first();
    m->insertAction(before, action);
}

void menuManager_t::insertMenuSeparator(const QString &menuTitle, const QString &beforeTitle)
{
    // an entry that is not there gets no separator (a null one would append)
    if (QAction *before = actionForTitle(menuTitle, beforeTitle))
        insertMenuSeparator(menuTitle, before);
}

void menuManager_t::insertMenuSeparator(const QString &menuTitle, QAction *before)
{
    if (QMenu *m = menuForTitle(menuTitle))
        m->insertSeparator(before);
}

} // namespace tarsel
