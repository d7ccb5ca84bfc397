#ifndef VORN_PAGE_BINDING_VIRTUALPORTCONFIGDIALOGCORE_H
#define VORN_PAGE_BINDING_VIRTUALPORTCONFIGDIALOGCORE_H

// One Ethernet virtual port of a receiver: enabled, mode, remote address
// and port (used by the restricted UDP mode) and local port. Ok sends the
// whole record or, with any field invalid, nothing.
//
// Family gives the proxy (device_t), port_t with portNone and portName, the
// virtual port record (vcomConfig_t, vcomMode_t) and the tables
// (vcomRestrictedMode and the error words); Form is the dialog's form.

#include "vorn-page-binding/pageBinding.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/ipEdits.h"

#include <QDialog>
#include <QDialogButtonBox>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class virtualPortConfigDialogCore_t {
public:
    using device_t = typename Family::device_t;
    using port_t = typename Family::port_t;
    using tables = typename Family::tables;

    virtualPortConfigDialogCore_t(QDialog* dialog, device_t* proxy);

    void setPort(port_t port);
    void setConfig(const typename Family::vcomConfig_t& config);
    void submit();

private:
    void checkMode();

    QDialog* dialog;
    device_t* proxy;
    Form form;
    port_t port = Family::portNone;
    ipAddressEdit_t* addressEdit = nullptr;
    ipPortEdit_t* remotePortEdit = nullptr;
    ipPortEdit_t* localPortEdit = nullptr;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
virtualPortConfigDialogCore_t<Family, Form>::virtualPortConfigDialogCore_t(QDialog* dialog_, device_t* proxy_)
    : dialog(dialog_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(dialog);
    addressEdit = new ipAddressEdit_t(f.remoteAddressLineEdit, dialog);
    remotePortEdit = new ipPortEdit_t(f.remotePortLineEdit, dialog);
    localPortEdit = new ipPortEdit_t(f.localPortLineEdit, dialog);
    QObject::connect(f.buttonBox, &QDialogButtonBox::accepted, &context, [this] { submit(); });
    QObject::connect(f.buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(f.modeCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context, [this] { checkMode(); });
    checkMode();
}

template <typename Family, typename Form>
void virtualPortConfigDialogCore_t<Family, Form>::checkMode()
{
    const bool restricted = form.modeCombo->currentIndex() == tables::vcomRestrictedMode;
    form.remoteAddressLineEdit->setEnabled(restricted);
    form.remotePortLineEdit->setEnabled(restricted);
    form.localPortLineEdit->setEnabled(true);
}

template <typename Family, typename Form>
void virtualPortConfigDialogCore_t<Family, Form>::setPort(port_t port_)
{
    port = port_;
    form.portLabel->setText(Family::portName(port));
}

template <typename Family, typename Form>
void virtualPortConfigDialogCore_t<Family, Form>::setConfig(const typename Family::vcomConfig_t& config)
{
    form.enabledCombo->setCurrentIndex(config.enabled ? 1 : 0);
    selectComboValue(form.modeCombo, int(config.mode) < form.modeCombo->count() ? int(config.mode) : -1);
    addressEdit->setAddress(config.remoteAddress);
    remotePortEdit->setPort(config.remotePort);
    localPortEdit->setPort(config.localPort);
}

// Every field is checked in every mode: the record goes whole, so a field
// the mode does not use is still sent and must be valid.
template <typename Family, typename Form>
void virtualPortConfigDialogCore_t<Family, Form>::submit()
{
    errorText_t errors;
    typename Family::vcomConfig_t config;
    config.enabled = form.enabledCombo->currentIndex() > 0;
    if (form.modeCombo->currentIndex() < 0)
        errors << QDialog::tr(tables::vcomModeMissing) << Qt::endl;
    config.mode = typename Family::vcomMode_t(form.modeCombo->currentIndex());
    unsigned address = 0;
    if (!addressEdit->getAddress(address))
        errors << QDialog::tr(tables::vcomAddressError) << Qt::endl;
    config.remoteAddress = address;
    if (!remotePortEdit->getPort(config.remotePort))
        errors << QDialog::tr(tables::vcomRemotePortError) << Qt::endl;
    if (!localPortEdit->getPort(config.localPort))
        errors << QDialog::tr(tables::vcomLocalPortError) << Qt::endl;
    if (errors.report(dialog))
        return;
    proxy->setVcomConfig(port, config);
    dialog->close();
}

} // namespace vorn_common_qt_gui

#endif
