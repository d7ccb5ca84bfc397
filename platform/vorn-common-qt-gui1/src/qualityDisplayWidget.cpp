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

} // namespace vorn_common_qt_gui
