// The main window's "Add New Device" dialog.
#include "tarsel/mainDialogs.h"

#include "tarsel/deviceInformationGroupBox.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/frameworkHelpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace tarsel {

struct dlgAddNewDevice_t::private_t
{
    deviceInformationGroupBox_t *deviceGroup = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *add = nullptr;
};

dlgAddNewDevice_t::dlgAddNewDevice_t(context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    setObjectName(QStringLiteral("dlgAddNewDevice"));
    setWindowTitle(QStringLiteral("Add New Device"));
    resize(335, 181);
    setBaseSize(335, 181);
    d->deviceGroup = buildDeviceInformationForm(this, QDialogButtonBox::Cancel, &d->buttonBox);

    d->deviceGroup->setContext(context);
    d->deviceGroup->offerServedTypesOnly();
    d->add = new QPushButton(QStringLiteral("Add"), this);
    d->add->setObjectName(QStringLiteral("addButton"));
    d->add->setDefault(true);
    d->buttonBox->addButton(d->add, QDialogButtonBox::AcceptRole);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &dlgAddNewDevice_t::addDevice);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
    d->buttonBox->setFocus(Qt::OtherFocusReason);
}

dlgAddNewDevice_t::~dlgAddNewDevice_t() { delete d; }

deviceInformationGroupBox_t *dlgAddNewDevice_t::deviceGroup() const { return d->deviceGroup; }
QComboBox *dlgAddNewDevice_t::typeCombo() const { return d->deviceGroup->typeCombo(); }
QLineEdit *dlgAddNewDevice_t::nameEdit() const { return d->deviceGroup->nameLineEdit(); }
QPushButton *dlgAddNewDevice_t::addButton() const { return d->add; }

void dlgAddNewDevice_t::enableWebMonitorSystem() { d->deviceGroup->setShowWebMonitorDevice(); }

void dlgAddNewDevice_t::updateUi()
{
    d->deviceGroup->updateDeviceTypeList();   // the server may have told its types since
    d->deviceGroup->setDefaults();
    d->deviceGroup->setName(QStringLiteral("Device %1").arg(deviceStore_t::instance()->numDevices()));
    // a colour no other device has, so the plots of all devices tell them apart
    QList<QColor> inUse;
    for (const device_t *device : deviceStore_t::instance()->devices())
        inUse << device->deviceColor();
    d->deviceGroup->setColor(newDeviceColor(inUse));
}

void dlgAddNewDevice_t::showEvent(QShowEvent *event)
{
    // every showing starts afresh
    if (!event->spontaneous())
        updateUi();
    mainWindowDialog_t::showEvent(event);
}

void dlgAddNewDevice_t::addDevice()
{
    const QString name = d->deviceGroup->name();
    if (deviceStore_t::instance()->deviceForName(name)) {
        QMessageBox::warning(this, QStringLiteral("Invalid Device Name"),
                             QStringLiteral("A device with the name \"%1\" already exists.  Please select a new name.").arg(name),
                             QMessageBox::Ok);
        return;
    }
    emit addNewDevice(d->deviceGroup->type(), name, d->deviceGroup->color());
    hide();
}

} // namespace tarsel
