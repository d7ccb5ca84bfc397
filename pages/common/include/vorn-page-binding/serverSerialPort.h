#ifndef VORN_PAGE_BINDING_SERVERSERIALPORT_H
#define VORN_PAGE_BINDING_SERVERSERIALPORT_H

// The device server's own serial link to a receiver. When a page changes
// the settings of the receiver port the server talks through, the server's
// side has to follow: its port keeps every other setting (flow control,
// RTS) and takes the new baud rate and framing.

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace vorn_common_qt_gui {

// Reconfigures the server's port of device. False, with nothing sent, when
// that port is not a serial port or its settings have not been reported.
inline bool reconfigureServerSerialPort(vorn_common_qt::remoteDevice_t* device, std::uint32_t baud,
                                        vorn_common_qt::charSize_t charSize, vorn_common_qt::parity_t parity,
                                        vorn_common_qt::stopBits_t stopBits)
{
    auto* port = qobject_cast<vorn_common_qt::remoteSerialPort_t*>(device->port());
    const vorn_common_qt::serialPortCfg_t* current = port ? port->serialPortConfig() : nullptr;
    if (!current)
        return false;
    vorn_common_qt::serialPortCfg_t cfg = *current;
    cfg.speed = baud;
    cfg.charSize = charSize;
    cfg.parity = parity;
    cfg.stopBits = stopBits;
    port->configure(cfg, false);
    return true;
}

// The caption of the row showing the receiver port the server talks
// through: the server's name of its own port, as the device's snapshot
// names the connection ("PTY3:", "ttyUSB0:").
inline QString serverPortCaption(const vorn_common_qt::remoteDevice_t* device)
{
    const vorn_common_qt::remotePort_t* port = device ? device->port() : nullptr;
    const QString name = port ? QString::fromStdString(port->info().name) : QString();
    return (name.isEmpty() ? QObject::tr("Connected Port") : name) + QLatin1Char(':');
}

} // namespace vorn_common_qt_gui

#endif
