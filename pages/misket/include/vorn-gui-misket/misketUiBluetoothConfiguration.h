#ifndef VORN_GUI_MISKET_MISKETUIBLUETOOTHCONFIGURATION_H
#define VORN_GUI_MISKET_MISKETUIBLUETOOTHCONFIGURATION_H

#include "vorn-page-binding/pageShells.h"

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's Bluetooth adapter: its state and address, its PIN, and the
// adapter commands; hidden behind a warning while connected over Bluetooth.
class misketUiBluetoothConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiBluetoothConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiBluetoothConfiguration_t() override;

    VORN_BLUETOOTH_CONFIGURATION_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
