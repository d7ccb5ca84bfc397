/*
 * Keeps the display widget of a device object and, at destruction, deletes it only while it has no
 * parent, since a parent widget deletes its own children.
 */
#include "vorn_common_qt_gui/deviceWidget.h"

namespace vorn_common_qt_gui {

deviceWidget_t::deviceWidget_t(QWidget *display, QObject *parent)
    : QObject(parent), m_display(display)
{
}

deviceWidget_t::~deviceWidget_t()
{
    if (m_display && !m_display->parent())
        delete m_display.data();
}

QWidget *deviceWidget_t::displayWidget() const
{
    return m_display.data();
}

bool deviceWidget_t::wantsClockTicks() const
{
    return false;
}

void deviceWidget_t::handleClockTimeout() {}

} // namespace vorn_common_qt_gui
