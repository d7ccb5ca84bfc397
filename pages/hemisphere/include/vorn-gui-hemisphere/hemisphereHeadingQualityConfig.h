#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREHEADINGQUALITYCONFIG_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREHEADINGQUALITYCONFIG_H

// The quality-threshold editors of the heading receivers: a "GNSS" section
// (with the model's correction modes when there is a proxy) and an
// "Attitude" section. A null proxy is accepted.

#include "vorn_common_qt_gui/qualityConfigWidgets.h"

namespace vorn_common_qt {
class remoteHemisphereVectorDevice_t;
class remoteHemisphereV500Device_t;
}

namespace vorn_common_qt_gui {

class Q_DECL_EXPORT hemisphereVectorQualityConfigWidget_t : public multiQualityConfigWidget_t {
    Q_OBJECT
public:
    hemisphereVectorQualityConfigWidget_t(vorn_common_qt::remoteHemisphereVectorDevice_t* proxy, QWidget* parent);
    ~hemisphereVectorQualityConfigWidget_t() override;
};

class Q_DECL_EXPORT hemisphereV500QualityConfigWidget_t : public multiQualityConfigWidget_t {
    Q_OBJECT
public:
    hemisphereV500QualityConfigWidget_t(vorn_common_qt::remoteHemisphereV500Device_t* proxy, QWidget* parent);
    ~hemisphereV500QualityConfigWidget_t() override;
};

} // namespace vorn_common_qt_gui

#endif
