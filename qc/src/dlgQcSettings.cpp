/*
 * Edits the device's QC settings through a widget that the device GUI supplies and
 * checkConfigWidget places in the form's stack on first need. Reset copies the settings from the
 * device into the widget, and submit writes them back and then reloads them. Without a device or a
 * widget these actions do nothing.
 */
#include "tarsel/qc/dlgQcSettings.h"

#include "qcSettingsForms.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn_common_qt_gui/qcBases.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"

#include <QPushButton>

namespace tarsel {
namespace qc {

struct dlgQcSettings_t::private_t
{
    Ui_dlgQcSettings ui;
    vorn_common_qt_gui::qcConfigWidgetBase_t *configWidget = nullptr;
};

dlgQcSettings_t::dlgQcSettings_t(tarsel::context_t *context, QWidget *parent)
    : qcDeviceDialog_t(context, parent), d(new private_t)
{
    // Has to come first, as it creates the button box and the stack used below.
    d->ui.setupUi(this);
    connect(d->ui.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &dlgQcSettings_t::submit);
    connect(d->ui.buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(d->ui.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, this, &dlgQcSettings_t::reset);
    if (checkConfigWidget() && remoteDevice())
        d->configWidget->setQcSettings(remoteDevice()->qcSettings());
}

dlgQcSettings_t::~dlgQcSettings_t() { delete d; }

bool dlgQcSettings_t::checkConfigWidget()
{
    if (d->configWidget)
        return true;
    vorn_common_qt_gui::tarselDeviceGui_t *gui = deviceGui();
    vorn_common_qt_gui::qcConfigWidgetBase_t *widget = gui ? gui->qcConfigWidget() : nullptr;
    if (!widget)
        return false;
    d->configWidget = widget;
    connect(widget, &QObject::destroyed, this, &dlgQcSettings_t::handleConfigWidgetDestroyed);
    if (d->ui.configStack->indexOf(widget) < 0)
        d->ui.configStack->addWidget(widget);
    d->ui.configStack->setCurrentWidget(widget);
    return true;
}

// With the pointer cleared, the next checkConfigWidget call asks the device GUI for a widget
// again.
void dlgQcSettings_t::handleConfigWidgetDestroyed() { d->configWidget = nullptr; }

// Loads the device's settings over any edits not yet applied.
void dlgQcSettings_t::updateUi() { reset(); }

void dlgQcSettings_t::reset()
{
    if (checkConfigWidget() && remoteDevice())
        d->configWidget->setQcSettings(remoteDevice()->qcSettings());
}

void dlgQcSettings_t::submit()
{
    if (!checkConfigWidget() || !remoteDevice())
        return;
    d->configWidget->getQcSettings(remoteDevice()->qcSettings());
    // Both are tested again in case the write took either away. Reloading makes the widget show
    // what the settings now hold.
    if (d->configWidget && remoteDevice())
        d->configWidget->setQcSettings(remoteDevice()->qcSettings());
    emit configurationModified();
}

} // namespace qc
} // namespace tarsel
