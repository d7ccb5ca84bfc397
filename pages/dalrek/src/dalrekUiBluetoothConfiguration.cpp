/*
 * Ties the shared Bluetooth configuration core to the dalrek family and its form; the page owns
 * the core and forwards reset and query to it, and has no submit here.
 */
#include "vorn-gui-dalrek/dalrekUiBluetoothConfiguration.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiBluetoothConfiguration.h"

#include "vorn-page-binding/bluetoothConfigurationCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiBluetoothConfiguration_t::private_t : bluetoothConfigurationCore_t<dalrekPageFamily_t, Ui_dalrekUiBluetoothConfiguration> {
    using bluetoothConfigurationCore_t::bluetoothConfigurationCore_t;
};

dalrekUiBluetoothConfiguration_t::dalrekUiBluetoothConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// The core goes before the QWidget base destroys the child widgets.
dalrekUiBluetoothConfiguration_t::~dalrekUiBluetoothConfiguration_t() { delete d; }

void dalrekUiBluetoothConfiguration_t::reset() { d->reset(); }

void dalrekUiBluetoothConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
