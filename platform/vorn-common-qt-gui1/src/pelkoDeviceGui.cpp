/*
 * Holds the pages and quality widgets that make up a device's user interface. A page ties a title
 * and help page to a widget, a group lists pages and finds them by title, and the device object
 * hands out its device and graph set. Ownership follows Qt parents: what arrives without a parent
 * is taken over, what has one stays with it.
 */
#include "vorn_common_qt_gui/pelkoDeviceGui.h"

#include "vorn_common_qt_gui/deviceGraphSet.h"
#include "vorn_common_qt_gui/qualityDisplayWidget.h"

#include <vorn-common-qt/remoteDevice.h>

namespace vorn_common_qt_gui {

// Ownership is settled here once; giving the widget a parent later does not change m_ownsWidget.
pelkoPage_t::pelkoPage_t(const QString &title, QWidget *widget, const QString &helpPage,
                         QObject *parent)
    : QObject(parent), m_title(title), m_widget(widget), m_helpPage(helpPage),
      m_ownsWidget(widget && !widget->parent())
{
    if (widget && widget->windowTitle().isEmpty())
        widget->setWindowTitle(title);
}

pelkoPage_t::~pelkoPage_t()
{
    if (m_ownsWidget && m_widget)
        delete m_widget.data();
}

QString pelkoPage_t::title() const { return m_title; }
QWidget *pelkoPage_t::widget() const { return m_widget.data(); }
QString pelkoPage_t::helpPage() const { return m_helpPage; }

pelkoPageGroup_t::pelkoPageGroup_t(QObject *parent) : QObject(parent) {}

pelkoPageGroup_t::~pelkoPageGroup_t() = default; // the pages are children

void pelkoPageGroup_t::addPage(pelkoPage_t *page)
{
    // A page is listed once, so adding it again makes no second connection.
    if (!page || m_pages.contains(page))
        return;
    if (!page->parent())
        page->setParent(this);
    // The page is already being destroyed when this runs, so its pointer is only compared, not
    // used. With the group as context, the connection is gone before the group deletes its child
    // pages.
    connect(page, &QObject::destroyed, this, [this, page] { m_pages.removeAll(page); });
    m_pages.append(page);
}

QList<pelkoPage_t *> pelkoPageGroup_t::pages() const
{
    return m_pages;
}

pelkoPage_t *pelkoPageGroup_t::page(const QString &title) const
{
    // With equal titles the page added first wins.
    for (pelkoPage_t *p : m_pages) {
        if (p->title() == title)
            return p;
    }
    return nullptr;
}

pelkoDeviceGui_t::pelkoDeviceGui_t(vorn_common_qt::remoteDevice_t *device, deviceGraphSet_t *graphSet,
                                   QObject *parent)
    : QObject(parent), m_deviceGuard(device), m_device(device), m_graphSet(graphSet)
{
    if (graphSet && !graphSet->parent())
        graphSet->setParent(this);
}

pelkoDeviceGui_t::~pelkoDeviceGui_t() = default;

// The defaults from here on offer no optional parts: creators return null and settings calls do
// nothing.
pelkoPageGroup_t *pelkoDeviceGui_t::pageGroup() { return nullptr; }
void pelkoDeviceGui_t::saveUiSettings(zqconfig::config_t *, const std::string &) const {}
void pelkoDeviceGui_t::loadUiSettings(zqconfig::config_t *, const std::string &) {}
void pelkoDeviceGui_t::useDefaultUiSettings() {}
qualityConfigWidget_t *pelkoDeviceGui_t::createQualityConfigWidget() { return nullptr; }
qcGraphsView_t *pelkoDeviceGui_t::createQcGraphsView() { return nullptr; }
qcConfigWidgetBase_t *pelkoDeviceGui_t::createQcConfigWidget() { return nullptr; }

vorn_common_qt::remoteDevice_t *pelkoDeviceGui_t::device() const
{
    // m_device itself is not cleared when the device goes; the guard is what turns the answer into
    // null.
    return m_deviceGuard ? m_device : nullptr;
}

deviceGraphSet_t *pelkoDeviceGui_t::graphSet() const
{
    return m_graphSet;
}

void pelkoDeviceGui_t::addQualityDisplayWidget(qualityDisplayWidget_t *widget)
{
    // Passes device(), not m_device, so a widget added after the device has gone gets null.
    m_qualityWidgets.add(widget, device());
}

QList<qualityDisplayWidget_t *> pelkoDeviceGui_t::qualityDisplayWidgets() const
{
    return m_qualityWidgets.widgets();
}

} // namespace vorn_common_qt_gui
