#ifndef VORN_PAGE_BINDING_SERIALPORTSCORE_H
#define VORN_PAGE_BINDING_SERIALPORTSCORE_H

// The port page of a receiver family with two serial ports, COM1 and COM2,
// edited one at a time: which of them the device server talks through, the
// chosen port's baud rate and framing, the COM1 power-on message and the
// RS-232 / RS-422 mode of COM2. Settings for the port the server talks
// through go to the server's own serial port (the receiver follows the
// server's link, not the other way round). When the driver reports that
// the server's link runs below the family's minimum baud rate, the page
// moves the server's port to that rate and says so.
//
// Family gives the proxy (device_t), port_t with portName, the record
// serialPortConfig_t and the tables (serialPortCount, minimumBaud,
// badBaudTitle, badBaudText, serverPortNotSerial); Form is the page's form.

#include "vorn-page-binding/badBaudWarning.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/serverSerialPort.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QMessageBox>

#include <initializer_list>
#include <memory>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class serialPortsCore_t {
public:
    using device_t = typename Family::device_t;
    using port_t = typename Family::port_t;
    using tables = typename Family::tables;
    using config_t = typename Family::serialPortConfig_t;

    serialPortsCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset();
    void query();
    void updateActivePort();
    void checkSelectedPort();

private:
    static constexpr port_t com1 = port_t(0);
    static constexpr port_t com2 = port_t(1);
    port_t selectedPort() const { return port_t(form.portCombo->currentIndex()); }
    bool activeIs(port_t p) const { return proxy->activePortValid() && proxy->activePort() == p; }
    QList<QComboBox*> serialCombos() const
    {
        return {form.baudCombo, form.dataBitsCombo, form.parityCombo, form.stopBitsCombo};
    }
    void updateCom2ModeEnabled();
    void submitSerialConfig(errorText_t& errors);

    QWidget* page;
    device_t* proxy;
    Form form;
    pageBinding_t binding;
    bindingGroup_t* greeting = nullptr;
    bindingGroup_t* com2Mode = nullptr;
    badBaudWarning_t badBaud;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
serialPortsCore_t<Family, Form>::serialPortsCore_t(QWidget* page_, device_t* proxy_) : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    f.controllerTitleLabel->setText(serverPortCaption(proxy));
    connectFrameButtons(page, f.buttonBox);
    auto* p = proxy;
    greeting = &binding.yesNo([p] { return p->greetingValid(); }, [p] { return p->greetingEnabled(); },
                              f.greetingLabel, f.greetingCombo);
    // The COM2 mode cannot be switched while the server talks through
    // COM2: its combo is enabled by the active port as well as the report.
    com2Mode = &binding.add(
        [p] { return p->com2SerialModeValid(); }, {f.com2ModeLabel},
        [this] { form.com2ModeLabel->setText(comboItemText(form.com2ModeCombo, proxy->com2SerialModeIsRs232() ? 0 : 1)); },
        {}, [this] { form.com2ModeCombo->setCurrentIndex(proxy->com2SerialModeIsRs232() ? 0 : 1); });
    com2Mode->noItemWhileUnknown({f.com2ModeCombo});
    binding.follow(p, &device_t::greetingUpdated, *greeting);
    QObject::connect(p, &device_t::com2SerialModeUpdated, &context, [this] {
        com2Mode->update();
        updateCom2ModeEnabled();
    });
    QObject::connect(f.portCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { checkSelectedPort(); });
    QObject::connect(p, &device_t::activePortUpdated, &context, [this] { updateActivePort(); });
    // A report for the other port leaves what the operator typed alone.
    QObject::connect(p, &device_t::serialConfigUpdated, &context, [this](port_t at) {
        if (at == selectedPort())
            checkSelectedPort();
    });
    QObject::connect(p, &device_t::badBaudDetected, &context, [this] {
        badBaud.handle(proxy, tables::minimumBaud, tables::badBaudTitle, tables::badBaudText);
    });

    checkSelectedPort();
    updateActivePort();
    binding.updateAll();
    updateCom2ModeEnabled();
}

template <typename Family, typename Form>
void serialPortsCore_t<Family, Form>::query()
{
    proxy->queryActivePort();
    proxy->querySerialConfigs();
    proxy->queryGreeting();
    proxy->queryCom2SerialMode();
}

template <typename Family, typename Form>
void serialPortsCore_t<Family, Form>::updateActivePort()
{
    auto& f = form;
    if (!proxy->activePortValid()) {
        f.controllerPortLabel->setText(vorn_common_qt::NoDataString);
        f.auxPortLabel->setText(vorn_common_qt::NoDataString);
        proxy->queryActivePort();
    } else {
        const port_t active = proxy->activePort();
        f.controllerPortLabel->setText(Family::portName(active));
        if (active == com1)
            f.auxPortLabel->setText(Family::portName(com2));
        else if (active == com2)
            f.auxPortLabel->setText(Family::portName(com1));
        else
            f.auxPortLabel->setText(Family::portName(com2) + QStringLiteral(", ") + Family::portName(com1));
    }
    updateCom2ModeEnabled();
    checkSelectedPort();
}

template <typename Family, typename Form>
void serialPortsCore_t<Family, Form>::updateCom2ModeEnabled()
{
    form.com2ModeCombo->setEnabled(proxy->com2SerialModeValid() && proxy->activePortValid() && !activeIs(com2));
}

template <typename Family, typename Form>
void serialPortsCore_t<Family, Form>::checkSelectedPort()
{
    auto& f = form;
    const config_t* c = f.portCombo->currentIndex() >= 0 ? proxy->serialConfig(selectedPort()) : nullptr;
    for (QComboBox* combo : serialCombos())
        combo->setEnabled(c);
    if (!c) {
        for (QLabel* l : {f.baudLabel, f.dataBitsLabel, f.parityLabel, f.stopBitsLabel})
            l->setText(vorn_common_qt::NoDataString);
        // Settings not known show no choice either.
        for (QComboBox* combo : serialCombos())
            combo->setCurrentIndex(-1);
        return;
    }
    // A rate or code the combo does not list leaves it without a choice,
    // so that nothing is sent for it.
    f.baudCombo->setCurrentIndex(
        f.baudCombo->findText(QString::number(c->baud), Qt::MatchExactly | Qt::MatchCaseSensitive));
    f.baudLabel->setText(QString::number(c->baud));
    const auto show = [](QComboBox* combo, QLabel* label, int v) {
        combo->setCurrentIndex(v >= 0 && v < combo->count() ? v : -1);
        label->setText(combo->currentText());
    };
    show(f.dataBitsCombo, f.dataBitsLabel, int(c->charSize));
    show(f.parityCombo, f.parityLabel, int(c->parity));
    show(f.stopBitsCombo, f.stopBitsLabel, int(c->stopBits));
}

template <typename Family, typename Form>
void serialPortsCore_t<Family, Form>::reset()
{
    checkSelectedPort();
    greeting->reset();
    com2Mode->reset();
}

template <typename Family, typename Form>
void serialPortsCore_t<Family, Form>::submitSerialConfig(errorText_t& errors)
{
    auto& f = form;
    const auto combos = serialCombos();
    if (!f.baudCombo->isEnabled() || !proxy->activePortValid() || f.portCombo->currentIndex() < 0)
        return;
    for (const QComboBox* c : combos)
        if (c->currentIndex() < 0)
            return;
    config_t c{};
    c.baud = f.baudCombo->currentText().toUInt();
    c.charSize = vorn_common_qt::charSize_t(f.dataBitsCombo->currentIndex());
    c.parity = vorn_common_qt::parity_t(f.parityCombo->currentIndex());
    c.stopBits = vorn_common_qt::stopBits_t(f.stopBitsCombo->currentIndex());
    if (!activeIs(selectedPort())) {
        proxy->setSerialConfig(selectedPort(), c);
        binding.countSend();
        return;
    }
    // The server's side follows; a server port that is not serial, or whose
    // settings are unknown, cannot: say so rather than do nothing.
    if (reconfigureServerSerialPort(proxy, c.baud, c.charSize, c.parity, c.stopBits))
        binding.countSend();
    else
        errors << QWidget::tr(tables::serverPortNotSerial) << Qt::endl;
}

template <typename Family, typename Form>
void serialPortsCore_t<Family, Form>::submit()
{
    auto& f = form;
    errorText_t errors;
    submitSerialConfig(errors);
    bool on = false;
    if (yesNoToSend(*greeting, f.greetingCombo, on))
        proxy->setGreetingEnabled(on);
    if (f.com2ModeCombo->isEnabled() && f.com2ModeCombo->currentIndex() >= 0) {
        proxy->setCom2SerialMode(f.com2ModeCombo->currentIndex() == 0);
        binding.countSend();
    }
    errors.report(page);
}

} // namespace vorn_common_qt_gui

#endif
