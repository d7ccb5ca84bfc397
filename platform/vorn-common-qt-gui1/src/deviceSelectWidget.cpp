/*
 * Offers the devices on a controller's ports in a combo box, filtered by direction and
 * capabilities, with "None" as the first entry. Port and device signals, as well as filter
 * changes, lead to refill(), which rebuilds the list and restores the choice by port id. Selection
 * changes then pass through handleIndexChanged(), the one place that updates m_selected and emits
 * the signal.
 */
#include "vorn_common_qt_gui/deviceSelectWidget.h"

#include <vorn-common-qt/remoteController.h>
#include <vorn-common-qt/remoteDevice.h>
#include <vorn-common-qt/remotePort.h>
#include <vorn-common-qt/strings.h>

#include <QComboBox>
#include <QHBoxLayout>

#include <algorithm>

namespace vorn_common_qt_gui {

deviceSelectWidget_t::deviceSelectWidget_t(QWidget *parent)
    : QWidget(parent), m_combo(new QComboBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_combo);
    setFocusProxy(m_combo);
    connect(m_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &deviceSelectWidget_t::handleIndexChanged);
    refill();
}

deviceSelectWidget_t::~deviceSelectWidget_t() = default;

void deviceSelectWidget_t::init(vorn_common_qt::remoteController_t *controller)
{
    // Stops the previous controller's signals from reaching this widget before the new one is
    // connected.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (controller) {
        connect(controller, &vorn_common_qt::remoteController_t::newPort, this,
                [this](unsigned id) {
                    watchPort(id);
                    refill();
                });
        connect(controller, &vorn_common_qt::remoteController_t::portDeleted, this,
                &deviceSelectWidget_t::refill);
        for (vorn_common_qt::remotePort_t *port : controller->allPorts())
            watchPort(port->id());
    }
    refill();
}

void deviceSelectWidget_t::watchPort(unsigned id)
{
    if (!m_controller)
        return;
    // The unique connection keeps a port that is watched twice from causing two refills per
    // update.
    if (vorn_common_qt::remotePort_t *port = m_controller->port(id))
        connect(port, &vorn_common_qt::remotePort_t::deviceUpdated, this,
                &deviceSelectWidget_t::refill, Qt::UniqueConnection);
}

void deviceSelectWidget_t::setInputOnly(bool inputOnly)
{
    m_inputOnly = inputOnly;
    refill();
}

void deviceSelectWidget_t::setRequiredCapabilities(int mask, bool all)
{
    m_mask = mask;
    m_all = all;
    refill();
}

bool deviceSelectWidget_t::accepts(const vorn_common_qt::remoteDevice_t *device) const
{
    if (!device || device->type() == vorn_common_qt::deviceTypeNone)
        return false;
    if (m_inputOnly && !device->isInput())
        return false;
    const int caps = device->deviceInfo().capabilities();
    // A zero mask accepts any device. With mask 0x210, all set requires both bits, and otherwise
    // either one is enough.
    if (m_mask != 0 && (m_all ? (caps & m_mask) != m_mask : (caps & m_mask) == 0))
        return false;
    return true;
}

void deviceSelectWidget_t::refill()
{
    // Clearing and filling the combo changes its index; without this flag those changes would
    // overwrite m_selected before it is looked up below.
    m_filling = true;
    m_combo->clear();
    m_combo->addItem(tr("None"), NoDevice);
    if (m_controller) {
        QList<vorn_common_qt::remotePort_t *> ports = m_controller->allPorts();
        // Sorting by id keeps the entries in a steady order, however the controller lists its
        // ports.
        std::sort(ports.begin(), ports.end(),
                  [](auto *a, auto *b) { return a->id() < b->id(); });
        for (vorn_common_qt::remotePort_t *port : ports) {
            if (accepts(port->device()))
                m_combo->addItem(port->device()->description(), port->id());
        }
    }
    const int index = m_combo->findData(m_selected);
    m_combo->setCurrentIndex(index < 0 ? 0 : index);
    m_filling = false;
    // A chosen device that went away leaves no choice.
    handleIndexChanged();
}

void deviceSelectWidget_t::handleIndexChanged()
{
    if (m_filling)
        return;
    const unsigned id = m_combo->currentData().toUInt();
    // A refill that finds the same device again ends here, so listeners hear only of real changes.
    if (id == m_selected)
        return;
    // Stored before the signal, so a slot that calls selectedDevice() gets the new id.
    m_selected = id;
    emit selectedDeviceChanged(id);
}

unsigned deviceSelectWidget_t::selectedDevice() const
{
    return m_selected;
}

void deviceSelectWidget_t::selectDevice(int portId)
{
    // A negative id, or one not currently offered, selects "None".
    const int index = portId < 0 ? -1 : m_combo->findData(unsigned(portId));
    m_combo->setCurrentIndex(index < 0 ? 0 : index);
}

void deviceSelectWidget_t::selectNone()
{
    m_combo->setCurrentIndex(0);
}

QList<unsigned> deviceSelectWidget_t::offeredDevices() const
{
    QList<unsigned> out;
    // Starts at 1 to skip the "None" entry.
    for (int i = 1; i < m_combo->count(); ++i)
        out.append(m_combo->itemData(i).toUInt());
    return out;
}

} // namespace vorn_common_qt_gui
