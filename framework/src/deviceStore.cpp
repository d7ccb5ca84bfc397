/*
 * Keeps the process-wide list of open devices, owns them once added, and sorts device types into
 * load groups. Changes signalled by a device are passed on as deviceDetailsChanged, so views need
 * to watch just the store. Removal closes the device, takes it off the list, deletes it and then
 * announces the change, so listeners already see the shorter list.
 */
#include "tarsel/deviceStore.h"

#include "tarsel/device.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"

#include <algorithm>

namespace tarsel {

// Wind and blended types are taken out of the input group although they may carry the 0x2000
// capability. A wind type with that bit matches loadWindDevices alone; without it, the type would
// match loadOutputDevices as well. Null information matches no group.
bool isDeviceOfType(const vorn_common_qt::deviceInfo_t *info, deviceLoadType_t type)
{
    if (!info)
        return false;
    const bool blended = info->type() == vorn_common_qt::deviceNameBlended;
    // Device information of earlier versions named the wind type "gyro":
    // their devices still load as the wind devices they are.
    const bool wind = info->type() == vorn_common_qt::deviceNameWind || info->type() == vorn_common_qt::deviceNameGyro;
    switch (type) {
    case loadInputDevices:
        return info->hasCapability(0x2000) && !blended && !wind;
    case loadWindDevices:
        return wind;
    case loadBlendedDevices:
        return blended;
    case loadOutputDevices:
        return !info->hasCapability(0x2000);
    }
    return false;
}

deviceStore_t *deviceStore_t::instance()
{
    static deviceStore_t *store = new deviceStore_t(nullptr);
    return store;
}

deviceStore_t::deviceStore_t(QObject *parent) : QObject(parent) {}
deviceStore_t::~deviceStore_t() = default;

const std::vector<device_t *> &deviceStore_t::devices() const { return m_devices; }
unsigned deviceStore_t::numDevices() const { return unsigned(m_devices.size()); }

// Passing noPort finds the first device without a port, so test for it beforehand, as addDevice()
// does.
device_t *deviceStore_t::deviceForPortId(unsigned id) const
{
    for (auto *d : m_devices)
        if (d->portId() == id)
            return d;
    return nullptr;
}

device_t *deviceStore_t::deviceForName(const QString &name) const
{
    for (auto *d : m_devices)
        if (d->deviceName() == name)
            return d;
    return nullptr;
}

bool deviceStore_t::deviceExists(device_t *device) const
{
    return device && std::find(m_devices.begin(), m_devices.end(), device) != m_devices.end();
}

bool deviceStore_t::canCloseAllDevices() const
{
    return std::all_of(m_devices.begin(), m_devices.end(), [](device_t *d) { return d->canCloseAll(); });
}

bool deviceStore_t::addDevice(device_t *device)
{
    if (!device)
        return false;
    // Port ids must be unique, but several devices may wait without a port. A refused device is
    // not connected or stored and stays with the caller.
    if (device->portId() != device_t::noPort && deviceForPortId(device->portId()))
        return false;
    connect(device, &device_t::newDeviceName, this, &deviceStore_t::deviceDetailsChanged);
    connect(device, &device_t::newDeviceColor, this, &deviceStore_t::deviceDetailsChanged);
    connect(device, &device_t::newDeviceStatus, this, &deviceStore_t::deviceDetailsChanged);
    connect(device, &device_t::newLoggingStatus, this, &deviceStore_t::deviceDetailsChanged);
    connect(device, &device_t::newSerialPortConfig, this, &deviceStore_t::deviceDetailsChanged);
    connect(device, &device_t::newNetPortConfig, this, &deviceStore_t::deviceDetailsChanged);
    connect(device, &device_t::portChanged, this, &deviceStore_t::deviceDetailsChanged);
    connect(device, &device_t::saveSnapshot, this, &deviceStore_t::saveSnapshot);
    m_devices.push_back(device);
    emit deviceAdded();
    return true;
}

void deviceStore_t::removeDevice(device_t *device)
{
    // The check compares addresses without touching the device, so null or an already removed
    // pointer is ignored.
    if (!deviceExists(device))
        return;
    device->closeAll();
    m_devices.erase(std::find(m_devices.begin(), m_devices.end(), device));
    delete device;
    emit deviceRemoved();
}

void deviceStore_t::closeAllDevices()
{
    // Iterates over a copy because removeDevice() erases from m_devices, which would invalidate
    // the loop's iterators. Devices that are not inputs go first.
    const auto copy = m_devices;
    for (auto *d : copy)
        if (!d->isInputDevice())
            removeDevice(d);
    while (!m_devices.empty())
        removeDevice(m_devices.front());
}

} // namespace tarsel
