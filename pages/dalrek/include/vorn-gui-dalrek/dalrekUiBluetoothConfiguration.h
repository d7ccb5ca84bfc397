#ifndef VORN_GUI_DALREK_DALREKUIBLUETOOTHCONFIGURATION_H
#define VORN_GUI_DALREK_DALREKUIBLUETOOTHCONFIGURATION_H

#include "vorn-page-binding/pageShells.h"

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's Bluetooth adapter: its state and address, its PIN, and the
// adapter commands; hidden behind a warning while connected over Bluetooth.
class Q_DECL_EXPORT dalrekUiBluetoothConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiBluetoothConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiBluetoothConfiguration_t() override;

    VORN_BLUETOOTH_CONFIGURATION_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
