#ifndef VORN_PAGE_BINDING_PHYSICALPORTCONFIGDIALOGCORE_H
#define VORN_PAGE_BINDING_PHYSICALPORTCONFIGDIALOGCORE_H

// The serial settings of one physical receiver port: baud rate, data bits,
// parity, stop bits and, on the ports that can switch, RS-232 or RS-422.
// For the port the device server talks through, the settings go to the
// server's own serial port instead of the receiver (the receiver's side is
// the driver's business once the link is re-established).
//
// Family gives the proxy (device_t), port_t with portNone and portName, the
// serial settings record (serialPortConfig_t) and the tables
// (serialModePorts: the ports that can switch mode, and the error words);
// Form is the dialog's Designer form. A family whose ports are RS-232 or
// RS-422 by their wiring (tables::rs232Ports) shows the mode as text in
// serialRs232ModeLabel and sends none.

#include "vorn-page-binding/portConfigurationCore.h"
#include "vorn-page-binding/serverSerialPort.h"

#include "vorn_common_qt_gui/errorText.h"

#include <QDialog>
#include <QDialogButtonBox>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class physicalPortConfigDialogCore_t {
public:
    using device_t = typename Family::device_t;
    using port_t = typename Family::port_t;
    using tables = typename Family::tables;

    physicalPortConfigDialogCore_t(QDialog* dialog, device_t* proxy);

    void setPort(port_t port);
    // known: false while the port's mode has not been reported; the mode
    // combo then has no choice and no mode is sent.
    void setRs232Mode(bool rs232, bool known = true);
    void setConfig(const typename Family::serialPortConfig_t& config);
    void submit();

private:
    bool isActivePort() const { return proxy->activePortValid() && proxy->activePort() == port; }

    QDialog* dialog;
    device_t* proxy;
    Form form;
    port_t port = Family::portNone;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
physicalPortConfigDialogCore_t<Family, Form>::physicalPortConfigDialogCore_t(QDialog* dialog_, device_t* proxy_)
    : dialog(dialog_), proxy(proxy_)
{
    form.setupUi(dialog);
    QObject::connect(form.buttonBox, &QDialogButtonBox::accepted, &context, [this] { submit(); });
    QObject::connect(form.buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

template <typename Family, typename Form>
void physicalPortConfigDialogCore_t<Family, Form>::setPort(port_t port_)
{
    port = port_;
    form.portLabel->setText(Family::portName(port));
}

template <typename Family, typename Form>
void physicalPortConfigDialogCore_t<Family, Form>::setRs232Mode(bool rs232, bool known)
{
    if constexpr (page_detail::rs232ByPort<Family>::value) {
        form.serialRs232ModeLabel->setText(!known ? vorn_common_qt::NoDataString
                                           : rs232 ? QStringLiteral("RS-232")
                                                   : QStringLiteral("RS-422"));
    } else {
        const bool switchable = std::find(std::begin(tables::serialModePorts), std::end(tables::serialModePorts),
                                          unsigned(port)) != std::end(tables::serialModePorts);
        const bool shown = proxy->activePortValid() && !isActivePort() && switchable;
        form.serialRs232ModeLabel->setVisible(shown);
        form.serialRs232ModeCombo->setVisible(shown);
        form.serialRs232ModeCombo->setCurrentIndex(!known ? -1 : rs232 ? 0 : 1);
    }
}

template <typename Family, typename Form>
void physicalPortConfigDialogCore_t<Family, Form>::setConfig(const typename Family::serialPortConfig_t& config)
{
    auto& f = form;
    f.baudCombo->setCurrentIndex(
        f.baudCombo->findText(QString::number(config.baud), Qt::MatchExactly | Qt::MatchCaseSensitive));
    const auto inRange = [](QComboBox* c, int v) { c->setCurrentIndex(v >= 0 && v < c->count() ? v : -1); };
    inRange(f.parityCombo, int(config.parity));
    inRange(f.stopBitsCombo, int(config.stopBits));
    f.dataBitsCombo->setCurrentIndex(0);
}

template <typename Family, typename Form>
void physicalPortConfigDialogCore_t<Family, Form>::submit()
{
    auto& f = form;
    errorText_t errors;
    const std::initializer_list<QComboBox*> combos = {f.baudCombo, f.dataBitsCombo, f.parityCombo, f.stopBitsCombo};
    if (std::any_of(combos.begin(), combos.end(), [](const QComboBox* c) { return c->currentIndex() < 0; }))
        errors << QDialog::tr(tables::serialChoiceMissing) << Qt::endl;
    if (errors.report(dialog))
        return;
    typename Family::serialPortConfig_t config;
    config.baud = f.baudCombo->currentText().toUInt();
    config.charSize = vorn_common_qt::charSize8;
    config.parity = vorn_common_qt::parity_t(f.parityCombo->currentIndex());
    config.stopBits = vorn_common_qt::stopBits_t(f.stopBitsCombo->currentIndex());
    if (isActivePort()) {
        // A server port that is not serial, or whose settings are unknown,
        // cannot follow: say so rather than close having done nothing.
        if (!reconfigureServerSerialPort(proxy, config.baud, config.charSize, config.parity, config.stopBits)) {
            errors << QDialog::tr(tables::serverPortNotSerial) << Qt::endl;
            errors.report(dialog);
            return;
        }
    } else {
        proxy->setSerialConfig(port, config);
    }
    if constexpr (!page_detail::rs232ByPort<Family>::value)
        if (f.serialRs232ModeCombo->isVisibleTo(dialog) && f.serialRs232ModeCombo->currentIndex() >= 0)
            proxy->setSerialRs232Mode(port, f.serialRs232ModeCombo->currentIndex() == 0);
    dialog->close();
}

} // namespace vorn_common_qt_gui

#endif
