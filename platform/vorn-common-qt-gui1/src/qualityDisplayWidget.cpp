/*
 * Keeps the device that a quality widget reports on, and a list that hands one device to several
 * such widgets. The list holds QPointers, so a widget destroyed elsewhere turns null there and is
 * skipped. setDevice() reaches the widgets listed at that moment; one added later takes the device
 * passed to add().
 */
#include "vorn_common_qt_gui/qualityDisplayWidget.h"

namespace vorn_common_qt_gui {

qualityDisplayWidget_t::qualityDisplayWidget_t(QWidget *parent) : QWidget(parent) {}

qualityDisplayWidget_t::~qualityDisplayWidget_t() = default;

void qualityDisplayWidget_t::setDevice(vorn_common_qt::remoteDevice_t *device)
{
    m_device = device;
}

vorn_common_qt::remoteDevice_t *qualityDisplayWidget_t::device() const
{
    return m_device;
}

void qualityDisplayWidget_t::handleClockTimeout() {}

qualityWidgetList_t::~qualityWidgetList_t()
{
    clear();
}

void qualityWidgetList_t::add(qualityDisplayWidget_t *widget, vorn_common_qt::remoteDevice_t *device)
{
    if (!widget)
        return;
    widget->setDevice(device);
    m_widgets.append(widget);
}

void qualityWidgetList_t::setDevice(vorn_common_qt::remoteDevice_t *device)
{
    for (const QPointer<qualityDisplayWidget_t> &w : m_widgets) {
        if (w)
            w->setDevice(device);
    }
}

QList<qualityDisplayWidget_t *> qualityWidgetList_t::widgets() const
{
    QList<qualityDisplayWidget_t *> out;
    for (const QPointer<qualityDisplayWidget_t> &w : m_widgets) {
        if (w)
            out.append(w.data());
    }
    return out;
}

// Also run by the destructor. A widget with a parent is left to that parent, which deletes it in
// Qt; parentless ones are deleted here.
void qualityWidgetList_t::clear()
{
    for (const QPointer<qualityDisplayWidget_t> &w : m_widgets) {
        if (w && !w->parent())
            delete w.data();
    }
    m_widgets.clear();
}

} // namespace vorn_common_qt_gui
