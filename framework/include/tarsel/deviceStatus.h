#pragma once
// Connection status of a device window.

#include <QMetaType>
#include <QString>

namespace tarsel {

enum deviceStatusType_t { deviceDisconnected = 0, deviceConnecting = 1, deviceConnected = 2 };

// "Disconnected", "Connecting", "Connected"; UnknownString otherwise.
const QString &deviceStatusTypeString(const deviceStatusType_t &status);
// Exact match of a text; 3 when none.
deviceStatusType_t deviceStatusTypeFromString(const QString &text);

// The kinds of device the settings file loads.
enum deviceLoadType_t : int { loadInputDevices = 0, loadWindDevices = 1, loadBlendedDevices = 2, loadOutputDevices = 3 };

} // namespace tarsel

Q_DECLARE_METATYPE(tarsel::deviceStatusType_t)
