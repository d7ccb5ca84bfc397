/*
 * Couples bluetoothConfigurationCore_t to the Misket family and a form, and forwards reset and
 * query; unlike misketUiEthernetConfiguration_t it forwards no submit.
 */
#include "vorn-gui-misket/misketUiBluetoothConfiguration.h"

#include "misketPageFamily.h"
#include "ui_misketUiBluetoothConfiguration.h"

#include "vorn-page-binding/bluetoothConfigurationCore.h"

namespace vorn_common_qt_gui {

struct misketUiBluetoothConfiguration_t::private_t : bluetoothConfigurationCore_t<misketPageFamily_t, Ui_misketUiBluetoothConfiguration> {
    using bluetoothConfigurationCore_t::bluetoothConfigurationCore_t;
};

misketUiBluetoothConfiguration_t::misketUiBluetoothConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// Has to stand where private_t is a complete type, since delete could not run its destructor
// properly otherwise.
misketUiBluetoothConfiguration_t::~misketUiBluetoothConfiguration_t() { delete d; }

void misketUiBluetoothConfiguration_t::reset() { d->reset(); }

void misketUiBluetoothConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
