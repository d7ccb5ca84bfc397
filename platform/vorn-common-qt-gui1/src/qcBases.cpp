/*
 * Gives the panel and settings widgets default methods that do nothing, so a subclass replaces
 * just those it needs. A getter left as it is here does not touch the structure passed in, which
 * keeps the values its caller put there.
 */
#include "vorn_common_qt_gui/qcBases.h"

namespace vorn_common_qt_gui {

qcPanelBase_t::qcPanelBase_t(QWidget *parent) : QWidget(parent) {}
qcPanelBase_t::~qcPanelBase_t() = default;
void qcPanelBase_t::clear() {}
void qcPanelBase_t::update(double, vorn_common_qt::remoteDevice_t *) {}

qcConfigWidgetBase_t::qcConfigWidgetBase_t(QWidget *parent) : QWidget(parent) {}
qcConfigWidgetBase_t::~qcConfigWidgetBase_t() = default;
void qcConfigWidgetBase_t::setQcSettings(const vorn_common_qt::qcSettingsBase_t *) {}
void qcConfigWidgetBase_t::getQcSettings(vorn_common_qt::qcSettingsBase_t *) {}

qualityConfigWidget_t::qualityConfigWidget_t(QWidget *parent) : QWidget(parent) {}
qualityConfigWidget_t::~qualityConfigWidget_t() = default;
void qualityConfigWidget_t::setQualitySettings(const vorn_common_qt::qualitySettings_t *) {}
void qualityConfigWidget_t::getQualitySettings(vorn_common_qt::qualitySettings_t *) const {}

} // namespace vorn_common_qt_gui
