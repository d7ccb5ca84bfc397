#pragma once
// The device GUI of a device type that brings no GUI plug-in (the simulated
// receiver, for one): no pages of its own, but the library's quality-control
// panel and the editors of the quality and quality-control settings, so the
// quality-control window works for it as well.

#include "vorn_common_qt_gui/tarselDeviceGui.h"

namespace tarsel {
namespace qc {

class qcDeviceGui_t : public vorn_common_qt_gui::tarselDeviceGui_t
{
    Q_OBJECT
public:
    explicit qcDeviceGui_t(QObject *parent = nullptr);

    vorn_common_qt_gui::qcPanelBase_t *createQcPanel() override;
    vorn_common_qt_gui::qcConfigWidgetBase_t *createQcConfigWidget() override;
    vorn_common_qt_gui::qualityConfigWidget_t *createQualityConfigWidget() override;
    vorn_common_qt_gui::qcGraphsView_t *createQcGraphsView() override;
};

} // namespace qc
} // namespace tarsel
