/*
 * Shows which port the receiver is using and the baud rate of the port picked in the combo, and
 * lets the operator send a new rate. Signals from the proxy lead to updateActivePort or
 * checkSelectedPort, which read the proxy again and refill the widgets. The way back is submit,
 * which takes one of two routes: the active port goes through the server's serial port, another
 * port through the proxy's own serial config call.
 */
#include "vorn-gui-hemisphere/hemisphereUiPortConfiguration.h"

#include "ui_hemisphereUiPortConfiguration.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/serverSerialPort.h"

#include "vorn-common-qt/strings.h"

namespace vorn_common_qt_gui {

using vorn_common_qt::hemispherePort_t;
using vorn_common_qt::remoteBramlet_t;

struct hemisphereUiPortConfiguration_t::private_t {
    remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiPortConfiguration form;
};

hemisphereUiPortConfiguration_t::hemisphereUiPortConfiguration_t(remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    // Set before the combo is filled: the first item added to an empty combo becomes current, and
    // that signal already runs checkSelectedPort, which reads the proxy.
    d->proxy = proxy;
    d->form.setupUi(this);
    d->form.controllerTitleLabel->setText(serverPortCaption(proxy));
    connectFrameButtons(this, d->form.buttonBox);
    connect(d->form.portCombo, &QComboBox::currentIndexChanged, this,
            &hemisphereUiPortConfiguration_t::checkSelectedPort);
    connect(proxy, &remoteBramlet_t::activePortUpdated, this, &hemisphereUiPortConfiguration_t::updateActivePort);
    connect(proxy, &remoteBramlet_t::serialConfigUpdated, this, &hemisphereUiPortConfiguration_t::checkSelectedPort);
    // The row number is later cast straight to hemispherePort_t, so these rows must stay in the
    // order of the enum's values.
    for (auto port : {hemisphere_family::PORT_A, hemisphere_family::PORT_B})
        d->form.portCombo->addItem(vorn_common_qt::hemispherePortName(port));
    updateActivePort();
}

hemisphereUiPortConfiguration_t::~hemisphereUiPortConfiguration_t()
{
    delete d;
}

void hemisphereUiPortConfiguration_t::submit()
{
    submitSerialConfig();
}

void hemisphereUiPortConfiguration_t::reset()
{
    checkSelectedPort();
}

void hemisphereUiPortConfiguration_t::query()
{
    d->proxy->queryActivePort();
}

// Without a valid active port the label shows no data and the receiver is asked; the answer comes
// back here through activePortUpdated.
void hemisphereUiPortConfiguration_t::updateActivePort()
{
    if (d->proxy->activePortValid()) {
        d->form.controllerPortLabel->setText(vorn_common_qt::hemispherePortName(d->proxy->activePort()));
    } else {
        d->form.controllerPortLabel->setText(vorn_common_qt::NoDataString);
        d->proxy->queryActivePort();
    }
    checkSelectedPort();
}

// Each run replaces a rate chosen but not applied. A reported rate that is
// not in the list shows in the label and leaves the combo on no item.
void hemisphereUiPortConfiguration_t::checkSelectedPort()
{
    auto& f = d->form;
    const int index = f.portCombo->currentIndex();
    // An index of -1 means no port is picked and is handled like a port without a config, so it is
    // never cast to a port.
    const auto* config = index < 0 ? nullptr : d->proxy->serialConfig(hemispherePort_t(index));
    if (!config) {
        f.baudLabel->setText(vorn_common_qt::NoDataString);
        f.baudCombo->setEnabled(false);
        // a rate not known shows no item either
        f.baudCombo->setCurrentIndex(-1);
        return;
    }
    const QString rate = QString::number(unsigned(config->baudRate), 10);
    f.baudCombo->setCurrentIndex(f.baudCombo->findText(rate, Qt::MatchExactly));
    f.baudLabel->setText(rate);
    f.baudCombo->setEnabled(true);
}

// Nothing goes out without a chosen rate: a reported rate outside the list
// leaves no item current, which would otherwise read as baud 0.
void hemisphereUiPortConfiguration_t::submitSerialConfig()
{
    auto& f = d->form;
    // checkSelectedPort disables the combo when the picked port has no config, so this test also
    // stops a submit with no port picked.
    if (!f.baudCombo->isEnabled() || !d->proxy->activePortValid() || f.baudCombo->currentIndex() < 0)
        return;
    const auto port = hemispherePort_t(f.portCombo->currentIndex());
    bool ok = false;
    const unsigned rate = f.baudCombo->currentText().toUInt(&ok, 10);
    if (!ok || rate == 0)
        return;
    // The active port is reconfigured with its present character size, parity and stop bits, so
    // that just the rate changes. If those settings cannot be read, nothing is sent.
    if (port == d->proxy->activePort()) {
        auto* serial = qobject_cast<vorn_common_qt::remoteSerialPort_t*>(d->proxy->port());
        const vorn_common_qt::serialPortCfg_t* current = serial ? serial->serialPortConfig() : nullptr;
        if (current)
            reconfigureServerSerialPort(d->proxy, rate, current->charSize, current->parity, current->stopBits);
        return;
    }
    vorn_common_qt::hemisphereSerialPortConfig_t config;
    config.baudRate = rate;
    d->proxy->setSerialConfig(port, config);
}

} // namespace vorn_common_qt_gui
