/*
 * Shows and edits the receiver's USB mode and log auto-start setting, and hosts the logging
 * controls for the USB drive and the internal memory on two stacked pages. Proxy signals refresh
 * the bound fields, submit sends the two settings back, and reset and query work on the same
 * binding and proxy. The logging buttons bypass submit: two dalrekUiLogDevice_t objects wire them
 * directly to the device.
 */
#include "vorn-gui-dalrek/dalrekUiHardwareSettings.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiHardwareSettings.h"

#include "vorn-gui-dalrek/dalrekUiLogDevice.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include <QTimer>

namespace vorn_common_qt_gui {

struct dalrekUiHardwareSettings_t::private_t {
    using device_t = vorn_common_qt::remoteDalrekDevice_t;

    private_t(QWidget* page, device_t* proxy);

    void updateUsbMode();
    void showPage(bool external);

    device_t* proxy;
    Ui_dalrekUiHardwareSettings form;
    // Also the context object for the page's connections and timer. It dies with private_t, which
    // ends them, so a lambda capturing this cannot run on a deleted object.
    pageBinding_t binding;
    bindingGroup_t* usbMode = nullptr;
    bindingGroup_t* autoStart = nullptr;
    QPushButton* externalButton = nullptr;
    QPushButton* internalButton = nullptr;
};

// Builds the page in a fixed order: setupUi must create the widgets before anything binds to them,
// and both groups must exist before the update calls at the end use them.
dalrekUiHardwareSettings_t::private_t::private_t(QWidget* page, device_t* proxy_) : proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    connectFrameButtons(page, f.buttonBox);
    externalButton = addActionButton(page, f.buttonBox, QWidget::tr("External USB Settings"), "externalButton",
                                     &binding, [this] { showPage(true); });
    internalButton = addActionButton(page, f.buttonBox, QWidget::tr("Internal Memory Settings"), "internalButton",
                                     &binding, [this] { showPage(false); });
    auto* p = proxy;
    // Each group pairs a validity check with a value getter, so a field can tell a value not yet
    // received from a real one.
    usbMode = &binding.combo([p] { return p->usbModeValid(); }, [p] { return int(p->usbMode()); }, f.usbModeLabel,
                             f.usbModeCombo);
    autoStart = &binding.yesNo([p] { return p->logAutoStartValid(); }, [p] { return p->logAutoStartEnabled(); },
                               f.autoStartLabel, f.autoStartCombo);
    // The USB mode needs its own handler because the combo also depends on the active port;
    // auto-start has no such rule and simply follows its signal.
    QObject::connect(p, &device_t::usbModeUpdated, &binding, [this] { updateUsbMode(); });
    QObject::connect(p, &device_t::activePortUpdated, &binding, [this] { updateUsbMode(); });
    binding.follow(p, &device_t::logAutoStartUpdated, *autoStart);

    using widgets_t = dalrekUiLogDevice_t::widgets_t;
    // Device 0 is the USB drive and device 1 the internal memory. Both objects belong to the page
    // through their parent argument, so no pointer is kept.
    new dalrekUiLogDevice_t(p, vorn_common_qt::dalrekLogDevice_t(0),
                            widgets_t{f.usbStatusLabel, f.usbDriveInfoLabel, f.usbFormatStateLabel, f.usbStartButton,
                                      f.usbPauseButton, f.usbForceButton, f.usbStopButton, f.usbResumeButton,
                                      f.usbCreateSigButton, f.usbFormatCombo, f.usbFormatButton},
                            page);
    new dalrekUiLogDevice_t(p, vorn_common_qt::dalrekLogDevice_t(1),
                            widgets_t{f.internalStatusLabel, f.internalDriveInfoLabel, f.internalFormatStateLabel,
                                      f.internalStartButton, f.internalPauseButton, f.internalForceButton,
                                      f.internalStopButton, f.internalResumeButton, f.internalCreateSigButton,
                                      f.internalFormatCombo, f.internalFormatButton},
                            page);
    // Fills the fields from what the proxy already holds, without waiting for the next signal.
    updateUsbMode();
    autoStart->update();
    // Runs from the event loop once construction is over, and leaves the external page up with
    // only the internal button showing.
    QTimer::singleShot(0, &binding, [this] { showPage(true); });
}

// The mode is not changed over the USB connection it would cut: the combo
// is enabled only while the application is known to talk through another
// port.
void dalrekUiHardwareSettings_t::private_t::updateUsbMode()
{
    // The group is updated first, so the setEnabled below has the last word on the combo whatever
    // the update does to it.
    usbMode->update();
    // An unknown port counts as USB: with activePortValid() false the combo stays disabled, and
    // activePort() is not read.
    const bool otherPort = proxy->activePortValid() && unsigned(proxy->activePort()) != dalrekPageTables_t::usbPort;
    form.usbModeCombo->setEnabled(proxy->usbModeValid() && otherPort);
}

void dalrekUiHardwareSettings_t::private_t::showPage(bool external)
{
    form.stackedWidget->setCurrentWidget(external ? form.externalPage : form.internalPage);
    // Only the button leading to the other page is shown: showPage(true) hides the external button
    // and shows the internal one.
    externalButton->setVisible(!external);
    internalButton->setVisible(external);
}

dalrekUiHardwareSettings_t::dalrekUiHardwareSettings_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiHardwareSettings_t::~dalrekUiHardwareSettings_t() { delete d; }

void dalrekUiHardwareSettings_t::submit()
{
    int mode = 0;
    // The helper decides whether there is something to send and fills in mode; the initial 0 is
    // never sent unless it returns true.
    if (comboToSend(*d->usbMode, d->form.usbModeCombo, mode))
        d->proxy->setUsbMode(vorn_common_qt::dalrekUsbMode_t(mode));
    bool on = false;
    if (yesNoToSend(*d->autoStart, d->form.autoStartCombo, on))
        d->proxy->setLogAutoStart(on);
}

// Covers only the fields in the binding, not the logging controls, which act as soon as they are
// clicked.
void dalrekUiHardwareSettings_t::reset() { d->binding.resetAll(); }

// Requests the two settings plus the logging state and drive information; the fields change later,
// when the proxy's update signals arrive.
void dalrekUiHardwareSettings_t::query()
{
    auto* p = d->proxy;
    p->queryUsbMode();
    p->queryLogAutoStart();
    p->queryLogState();
    p->queryLogDriveInfo();
}

} // namespace vorn_common_qt_gui
