#ifndef VORN_PAGE_BINDING_BLUETOOTHCONFIGURATIONCORE_H
#define VORN_PAGE_BINDING_BLUETOOTHCONFIGURATIONCORE_H

// The Bluetooth adapter page of any receiver family: the adapter's state
// and hardware address, its PIN, and the adapter commands. Every action is
// sent at once; there is no Apply. While the application talks to the
// receiver through its Bluetooth port the controls are hidden behind a
// warning, since changing the adapter would cut the link.
//
// The PIN is a secret: its label tells only whether one is set and its edit
// echoes as a password. "Update PIN" sends only a PIN that passes the
// command-text check and the PIN length; removing the PIN is "Clear PIN".
//
// Family gives the proxy (device_t), the Bluetooth port (portBluetooth) and
// the tables (bluetoothPinWhat, bluetoothPinMaxLength); Form is the page's
// form.

#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/secretText.h"

#include "vorn-common-qt/strings.h"
#include "vorn-proxy-common/commandText.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QLabel>
#include <QPushButton>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class bluetoothConfigurationCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    bluetoothConfigurationCore_t(QWidget* page, device_t* proxy);

    void reset();
    void query();

private:
    void updateActivePort();
    void updateEnabled();
    void updateAddress();
    void updatePin();
    void toggleEnabled();
    void setPin();

    QWidget* page;
    device_t* proxy;
    Form form;
    bool pinFilled = false;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
bluetoothConfigurationCore_t<Family, Form>::bluetoothConfigurationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    // The receiver's text shows as it is, never as markup.
    f.hardwareAddressLabel->setTextFormat(Qt::PlainText);
    hideSecretEdit(f.pinLineEdit);
    connectFrameButtons(page, f.buttonBox);
    QObject::connect(f.toggleButton, &QPushButton::clicked, &context, [this] { toggleEnabled(); });
    QObject::connect(f.updatePinButton, &QPushButton::clicked, &context, [this] { setPin(); });
    QObject::connect(f.clearPinButton, &QPushButton::clicked, &context, [this] { proxy->setBluetoothPin({}); });
    QObject::connect(f.resetAdapterButton, &QPushButton::clicked, proxy, &device_t::resetBluetoothModule);
    QObject::connect(f.disconnectButton, &QPushButton::clicked, proxy, &device_t::bluetoothDisconnect);
    QObject::connect(f.disconnectClearButton, &QPushButton::clicked, proxy, &device_t::bluetoothDisconnectAndClearPin);
    QObject::connect(proxy, &device_t::bluetoothAddressUpdated, &context, [this] { updateAddress(); });
    QObject::connect(proxy, &device_t::bluetoothPinUpdated, &context, [this] { updatePin(); });
    QObject::connect(proxy, &device_t::bluetoothEnabledUpdated, &context, [this] { updateEnabled(); });
    QObject::connect(proxy, &device_t::activePortUpdated, &context, [this] { updateActivePort(); });
    updateActivePort();
    updateAddress();
    updatePin();
    updateEnabled();
}

template <typename Family, typename Form>
void bluetoothConfigurationCore_t<Family, Form>::updateActivePort()
{
    auto& f = form;
    const bool onBluetooth = proxy->activePortValid() && proxy->activePort() == Family::portBluetooth;
    for (QWidget* w : {static_cast<QWidget*>(f.settingsGroup), static_cast<QWidget*>(f.pinGroup),
                       static_cast<QWidget*>(f.operationsGroup), static_cast<QWidget*>(f.buttonsGroup)})
        w->setVisible(!onBluetooth);
    f.warningGroup->setVisible(onBluetooth);
}

template <typename Family, typename Form>
void bluetoothConfigurationCore_t<Family, Form>::updateEnabled()
{
    auto& f = form;
    const bool valid = proxy->bluetoothEnabledValid();
    const bool on = valid && proxy->bluetoothEnabled();
    f.adapterEnabledLabel->setText(!valid ? vorn_common_qt::NoDataString
                                   : on   ? vorn_common_qt::YesString
                                          : vorn_common_qt::NoString);
    f.toggleButton->setEnabled(valid);
    f.pinGroup->setEnabled(on);
    f.operationsGroup->setEnabled(on);
}

template <typename Family, typename Form>
void bluetoothConfigurationCore_t<Family, Form>::updateAddress()
{
    form.hardwareAddressLabel->setText(proxy->bluetoothAddressValid()
                                           ? QString::fromStdString(proxy->bluetoothAddress())
                                           : vorn_common_qt::NoDataString);
}

template <typename Family, typename Form>
void bluetoothConfigurationCore_t<Family, Form>::updatePin()
{
    if (!proxy->bluetoothPinValid()) {
        form.pinLabel->setText(vorn_common_qt::NoDataString);
        return;
    }
    form.pinLabel->setText(secretStateText(proxy->bluetoothPin()));
    if (!pinFilled) {
        pinFilled = true;
        reset();
    }
}

template <typename Family, typename Form>
void bluetoothConfigurationCore_t<Family, Form>::reset()
{
    if (proxy->bluetoothPinValid())
        form.pinLineEdit->setText(QString::fromStdString(proxy->bluetoothPin()));
}

template <typename Family, typename Form>
void bluetoothConfigurationCore_t<Family, Form>::query()
{
    proxy->queryBluetoothEnabled();
    proxy->queryBluetoothAddress();
    proxy->queryBluetoothPin();
}

template <typename Family, typename Form>
void bluetoothConfigurationCore_t<Family, Form>::toggleEnabled()
{
    if (proxy->bluetoothEnabledValid())
        proxy->setBluetoothEnabled(!proxy->bluetoothEnabled());
}

// An empty edit is refused rather than sent: the receiver would take it as
// removing its PIN, which "Clear PIN" does on purpose.
template <typename Family, typename Form>
void bluetoothConfigurationCore_t<Family, Form>::setPin()
{
    const QString pin = form.pinLineEdit->text();
    const QString error =
        vorn_common_qt::commandTextError(QWidget::tr(tables::bluetoothPinWhat), pin, 1, tables::bluetoothPinMaxLength,
                                         tables::commandFrameBytes);
    if (!error.isEmpty()) {
        errorText_t errors;
        errors << error << Qt::endl;
        errors.report(page);
        return;
    }
    proxy->setBluetoothPin(pin.toStdString());
}

} // namespace vorn_common_qt_gui

#endif
