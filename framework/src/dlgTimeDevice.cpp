/*
 * Shows which device the controller uses as its time device and lets the user pick another or
 * none. Apply passes the chosen port id to the controller, and the controller's timeDeviceUpdated
 * signal then refreshes the dialog through updateTimeDevice, which also follows the device's name
 * and lifetime. Reset puts the chooser back to the device last taken over. The controller, not the
 * widgets, holds the value that is saved and loaded.
 */
#include "tarsel/dlgTimeDevice.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/deviceStore.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/deviceSelectWidget.h"
#include "zqconfig/config.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

namespace tarsel {

using namespace vorn_common_qt;
using vorn_common_qt_gui::deviceSelectWidget_t;

namespace {
const std::string keyTimeDevicePort = "time_device_port";
// The controller's value for no time device. The chooser has its own, NoDevice, so submit
// translates between them.
const int noTimeDevice = -1;

// The chooser's id of a device: NoDevice when there is none or its port id
// is not a real one.
int chooserId(const remoteDevice_t *device)
{
    if (!device || !device->port())
        return int(deviceSelectWidget_t::NoDevice);
    // An id that is negative as an int, such as -1, counts as no device.
    const int id = int(device->port()->id());
    return id < 0 ? int(deviceSelectWidget_t::NoDevice) : id;
}
} // namespace

struct dlgTimeDevice_t::private_t
{
    QLabel *timeDeviceLabel = nullptr;
    deviceSelectWidget_t *timeDeviceSelectWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    // Taken from the context and not owned, so the destructor leaves it alone.
    remoteController_t *controller = nullptr;
    // Not owned; follows the controller and is cleared when the object goes.
    QPointer<remoteDevice_t> timeDevice;
};

dlgTimeDevice_t::dlgTimeDevice_t(context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    // The context and its controller context must already exist, since both are used here without
    // a test.
    d->controller = context->controllerContext()->controller();

    setObjectName(QStringLiteral("dlgTimeDevice"));
    setWindowTitle(QStringLiteral("Time Device Settings"));
    auto *top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_7"));
    auto *group = new QGroupBox(QStringLiteral("Time Device"), this);
    group->setObjectName(QStringLiteral("groupBox_6"));
    auto *grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout_6"));
    auto *label = new QLabel(QStringLiteral("Time Device:"), group);
    label->setObjectName(QStringLiteral("label_11"));
    grid->addWidget(label, 0, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    d->timeDeviceLabel = new QLabel(QStringLiteral("--"), group);
    d->timeDeviceLabel->setObjectName(QStringLiteral("timeDeviceLabel"));
    QFont bold = d->timeDeviceLabel->font();
    bold.setBold(true);
    d->timeDeviceLabel->setFont(bold);
    d->timeDeviceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(d->timeDeviceLabel, 0, 2);
    d->timeDeviceSelectWidget = new deviceSelectWidget_t(group);
    d->timeDeviceSelectWidget->setObjectName(QStringLiteral("timeDeviceSelectWidget"));
    d->timeDeviceSelectWidget->setMinimumWidth(150);
    d->timeDeviceSelectWidget->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(d->timeDeviceSelectWidget, 0, 3);
    top->addWidget(group, 0, 0);
    top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto *buttonGroup = new QGroupBox(this);
    buttonGroup->setObjectName(QStringLiteral("groupBox_5"));
    auto *buttonLayout = new QGridLayout(buttonGroup);
    d->buttonBox = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Reset | QDialogButtonBox::Cancel,
                                        buttonGroup);
    d->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonLayout->addWidget(d->buttonBox, 0, 0);
    top->addWidget(buttonGroup, 2, 0);

    d->timeDeviceSelectWidget->init(d->controller);
    d->timeDeviceSelectWidget->setRequiredCapabilities(timeDeviceCapability, true);

    connect(d->controller, &remoteController_t::timeDeviceUpdated, this, &dlgTimeDevice_t::timeDeviceUpdated);
    // Apply and Reset have roles for which the button box sends neither accepted nor rejected, so
    // their own clicked signals are connected. Cancel arrives through rejected.
    connect(d->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &dlgTimeDevice_t::submit);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(d->buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, this,
            &dlgTimeDevice_t::resetTimeDevice);
}

dlgTimeDevice_t::~dlgTimeDevice_t() { delete d; }

QLabel *dlgTimeDevice_t::timeDeviceLabel() const { return d->timeDeviceLabel; }
deviceSelectWidget_t *dlgTimeDevice_t::timeDeviceSelectWidget() const { return d->timeDeviceSelectWidget; }
QDialogButtonBox *dlgTimeDevice_t::buttonBox() const { return d->buttonBox; }
remoteDevice_t *dlgTimeDevice_t::currentTimeDevice() const { return d->timeDevice; }

// Leaves the label and d->timeDevice alone; they change when the controller sends
// timeDeviceUpdated.
void dlgTimeDevice_t::submit()
{
    const unsigned id = d->timeDeviceSelectWidget->selectedDevice();
    // A chosen port 3 is sent as 3, and NoDevice is sent as -1.
    d->controller->setTimeDevicePortId(id == deviceSelectWidget_t::NoDevice ? noTimeDevice : int(id));
    emit configurationModified();
}

void dlgTimeDevice_t::resetTimeDevice()
{
    // Drops a choice that was not applied. With no device, or one already destroyed, chooserId
    // selects NoDevice.
    d->timeDeviceSelectWidget->selectDevice(chooserId(d->timeDevice));
}

// Goes through the controller alone, so the widgets follow by way of its signal, as after submit.
void dlgTimeDevice_t::useDefaults()
{
    d->controller->setTimeDevicePortId(noTimeDevice);
}

void dlgTimeDevice_t::timeDeviceUpdated()
{
    updateTimeDevice();
    emit configurationModified();
}

void dlgTimeDevice_t::updateTimeDevice()
{
    remoteDevice_t *device = d->controller->device(d->controller->timeDevicePortId());
    // The connections are made only when the device differs, since connecting the same one again
    // would run each slot twice per signal.
    if (device != d->timeDevice) {
        // Without this, destruction of the old device would still reach noticeTimeDeviceDeleted
        // and clear the pointer to its successor.
        if (d->timeDevice)
            disconnect(d->timeDevice, nullptr, this, nullptr);
        d->timeDevice = device;
        if (device) {
            connect(device, &remoteDevice_t::customNameChanged, this, &dlgTimeDevice_t::updateTimeDeviceLabel);
            connect(device, &QObject::destroyed, this, &dlgTimeDevice_t::noticeTimeDeviceDeleted);
        }
    }
    // Done even when the device is the same, so the label is also written when there was none
    // before and is none now. The chooser is set back to the controller's device too, which
    // replaces a choice not yet applied.
    updateTimeDeviceLabel();
    d->timeDeviceSelectWidget->selectDevice(chooserId(device));
}

void dlgTimeDevice_t::updateTimeDeviceLabel()
{
    d->timeDeviceLabel->setText(d->timeDevice ? d->timeDevice->description(remoteDevice_t::defaultMaxDescLength)
                                              : NoDataString);
}

// Refreshes the label, which falls back to NoDataString; the chooser's selection is not touched
// here.
void dlgTimeDevice_t::noticeTimeDeviceDeleted()
{
    // Only the current device's destruction is connected here; one replaced
    // before was disconnected.
    d->timeDevice = nullptr;
    updateTimeDeviceLabel();
}

void dlgTimeDevice_t::saveSettings(zqconfig::config_t &config, int index)
{
    mainWindowDialog_t::saveSettings(config, index);
    // Takes the port from the controller, so a choice not applied is not saved. The key is built
    // with -1 instead of index, so it is the same for any index.
    config.set(outputKey(keyTimeDevicePort, -1), d->controller->timeDevicePortId());
}

void dlgTimeDevice_t::loadSettings(zqconfig::config_t &config, int index)
{
    // If the key is missing, the port is negative or no device is found for it, the controller
    // keeps the port it has. The sign is tested before the cast, because -1 would turn into a huge
    // unsigned id.
    int port = 0;
    // A stored port counts only when a device window is on it now.
    if (config.get(outputKey(keyTimeDevicePort, -1), port) && port >= 0
        && deviceStore_t::instance()->deviceForPortId(unsigned(port)))
        d->controller->setTimeDevicePortId(port);
    mainWindowDialog_t::loadSettings(config, index);
}

} // namespace tarsel
