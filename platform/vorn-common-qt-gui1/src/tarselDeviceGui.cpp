/*
 * Holds the user interface of one receiver: a menu, a group of pages, a device widget, quality
 * widgets and some views that are built when first asked for. setDevice stores the device with a
 * guard, passes it to the quality widgets and then calls initUi. The rest reaches the device
 * through device(), which gives null once the guard has cleared. Page settings are stored under
 * the id of the device's port.
 */
#include "vorn_common_qt_gui/tarselDeviceGui.h"

#include "vorn_common_qt_gui/deviceGraphSet.h"
#include "vorn_common_qt_gui/deviceWidget.h"
#include "vorn_common_qt_gui/graphSources.h"
#include "vorn_common_qt_gui/qcBases.h"
#include "vorn_common_qt_gui/qcGraphsView.h"
#include "vorn_common_qt_gui/qualityDisplayWidget.h"
#include "vorn_common_qt_gui/settingsKey.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <vorn-common-qt/remoteDevice.h>
#include <vorn-common-qt/remotePort.h>

#include <QLabel>
#include <QMenu>

namespace vorn_common_qt_gui {

namespace {

// Returns the object kept in slot, creating it with make on first use.
template <typename T, typename Make>
T *cached(QPointer<QObject> &slot, Make make)
{
    // The slot empties itself when its object is deleted elsewhere, and the next call then makes a
    // new one. If make returns null the slot stays empty, so make runs again on each call. The
    // cast below relies on a slot being used with one type T.
    if (!slot) {
        T *made = make();
        slot = made;
        return made;
    }
    return static_cast<T *>(slot.data());
}

void deleteIfParentless(QPointer<QObject> &slot)
{
    // An object that has been given a parent is left for that parent to delete.
    if (slot && !slot->parent())
        delete slot.data();
}

} // namespace

// The menu is made without a parent, so the destructor has to delete it.
tarselDeviceGui_t::tarselDeviceGui_t(QObject *parent)
    : QObject(parent), m_menu(new QMenu(QStringLiteral("&Receiver"))),
      m_pageGroup(new tarselPageGroup_t(this)),
      m_deviceWidget(new deviceWidget_t(new QLabel, this))
{
}

tarselDeviceGui_t::~tarselDeviceGui_t()
{
    // Deletes the pages the group owns while the rest of this object still stands. The group
    // itself is a child and goes later; its own destructor calls closeAll again and finds no
    // entries.
    m_pageGroup->closeAll();
    m_qualityWidgets.clear();
    deleteIfParentless(m_graphSet);
    deleteIfParentless(m_qcGraphsView);
    deleteIfParentless(m_qcConfigWidget);
    deleteIfParentless(m_qualityConfigWidget);
    delete m_menu;
}

void tarselDeviceGui_t::setDevice(vorn_common_qt::remoteDevice_t *device)
{
    m_device = device;
    m_deviceGuard = device;
    // A null device detaches the old one but leaves the quality widgets in place and skips initUi.
    if (device)
        m_qualityWidgets.clear();
    m_qualityWidgets.setDevice(device);
    if (device)
        initUi();
}

void tarselDeviceGui_t::saveSettings(zqconfig::config_t &config)
{
    m_pageGroup->saveSettings(config, portId());
}

void tarselDeviceGui_t::loadSettings(zqconfig::config_t &config)
{
    m_pageGroup->loadSettings(config, portId());
}

void tarselDeviceGui_t::useDefaults()
{
    m_pageGroup->useDefaults();
}

// A null result is passed on by the matching accessor, so callers must be ready for it.
qcPanelBase_t *tarselDeviceGui_t::createQcPanel() { return nullptr; }
qcConfigWidgetBase_t *tarselDeviceGui_t::createQcConfigWidget() { return nullptr; }
qualityConfigWidget_t *tarselDeviceGui_t::createQualityConfigWidget() { return nullptr; }
deviceGraphSet_t *tarselDeviceGui_t::createGraphSet()
{
    // What every receiver's proxy keeps from the server's records: the
    // satellites in use and the three DOPs. Sources that would never get a
    // value are not offered.
    auto *set = new deviceGraphSet_t;
    for (qualityGraph_t *source : QList<qualityGraph_t *>{new numSatsGraph_t, new hdopGraph_t, new pdopGraph_t,
                                                          new vdopGraph_t})
        set->addSource(source);
    return set;
}
qcGraphsView_t *tarselDeviceGui_t::createQcGraphsView() { return nullptr; }

vorn_common_qt::remoteDevice_t *tarselDeviceGui_t::device() const
{
    return m_deviceGuard ? m_device : nullptr;
}

QMenu *tarselDeviceGui_t::menu() const
{
    return m_menu;
}

tarselPageGroup_t *tarselDeviceGui_t::pageGroup() const
{
    return m_pageGroup;
}

deviceWidget_t *tarselDeviceGui_t::deviceWidget() const
{
    return m_deviceWidget;
}

void tarselDeviceGui_t::setDeviceWidget(deviceWidget_t *widget)
{
    // Without the first test, setting the current widget again would delete it and then store the
    // dead pointer. Null keeps the current widget.
    if (widget == m_deviceWidget || !widget)
        return;
    delete m_deviceWidget;
    m_deviceWidget = widget;
    widget->setParent(this);
}

QList<qualityDisplayWidget_t *> tarselDeviceGui_t::qualityDisplayWidgets() const
{
    return m_qualityWidgets.widgets();
}

void tarselDeviceGui_t::addQualityDisplayWidget(qualityDisplayWidget_t *widget)
{
    m_qualityWidgets.add(widget, device());
}

deviceGraphSet_t *tarselDeviceGui_t::graphSet()
{
    return cached<deviceGraphSet_t>(m_graphSet, [this] { return createGraphSet(); });
}

qcGraphsView_t *tarselDeviceGui_t::qcGraphsView()
{
    return cached<qcGraphsView_t>(m_qcGraphsView, [this] { return createQcGraphsView(); });
}

qcConfigWidgetBase_t *tarselDeviceGui_t::qcConfigWidget()
{
    return cached<qcConfigWidgetBase_t>(m_qcConfigWidget, [this] { return createQcConfigWidget(); });
}

qualityConfigWidget_t *tarselDeviceGui_t::qualityConfigWidget()
{
    return cached<qualityConfigWidget_t>(m_qualityConfigWidget,
                                         [this] { return createQualityConfigWidget(); });
}

std::string tarselDeviceGui_t::outputKey(const std::string &key, int index)
{
    return portKey(key, index);
}

// Gives -1 when there is no live device or it has no port, and settings are then saved and loaded
// with that index.
int tarselDeviceGui_t::portId() const
{
    vorn_common_qt::remoteDevice_t *dev = device();
    return dev && dev->port() ? int(dev->port()->id()) : -1;
}

// Called by setDevice after the device is stored, so device() can already be used here.
void tarselDeviceGui_t::initUi() {}

} // namespace vorn_common_qt_gui
