/*
 * Factory methods that build the quality panel, the settings widget, the quality configuration
 * editor and the graphs view for a device GUI. Each call returns a newly allocated object without
 * a parent and keeps no pointer to it, so the caller takes it over.
 */
#include "tarsel/qc/qcDeviceGui.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn_common_qt_gui/qcGraphsView.h"
#include "vorn_common_qt_gui/qualityConfigWidgets.h"
#include "vorn_common_qt_gui/qualityWidgets.h"

namespace tarsel {
namespace qc {

qcDeviceGui_t::qcDeviceGui_t(QObject *parent) : tarselDeviceGui_t(parent) {}

vorn_common_qt_gui::qcPanelBase_t *qcDeviceGui_t::createQcPanel()
{
    auto *panel = new vorn_common_qt_gui::qcQualityPanel_t;
    panel->setWindowTitle(QStringLiteral("Quality"));
    return panel;
}

vorn_common_qt_gui::qcConfigWidgetBase_t *qcDeviceGui_t::createQcConfigWidget()
{
    return new vorn_common_qt_gui::qcSettingsWidget_t;
}

vorn_common_qt_gui::qualityConfigWidget_t *qcDeviceGui_t::createQualityConfigWidget()
{
    auto *widget = new vorn_common_qt_gui::generalQualityConfigWidget_t;
    // device() may be null; the widget then keeps the correction modes it was constructed with.
    if (vorn_common_qt::remoteDevice_t *dev = device())
        widget->setCorrectionModes(&dev->deviceInfo());
    return widget;
}

vorn_common_qt_gui::qcGraphsView_t *qcDeviceGui_t::createQcGraphsView()
{
    return new vorn_common_qt_gui::stdQcGraphsView_t(vorn_common_qt_gui::qcGraphsView_t::defaultDuration);
}

} // namespace qc
} // namespace tarsel
