/*
 * Builds the quality settings of the two heading receivers from the same pair of editors, one for
 * GNSS and one for attitude. Both constructors pass themselves and their proxy to one helper, so a
 * change there reaches both receivers.
 */
#include "vorn-gui-hemisphere/hemisphereHeadingQualityConfig.h"

#include "vorn-message-hemisphere/remoteHemisphereModels.h"

namespace vorn_common_qt_gui {

namespace {

void addHeadingQualityEditors(multiQualityConfigWidget_t& widget, const vorn_common_qt::remoteDevice_t* proxy)
{
    auto* general = new generalQualityConfigWidget_t(nullptr);
    // The proxy may be null: the general editor is then added without correction modes from a
    // device, and the attitude editor never needs one.
    if (proxy)
        general->setCorrectionModes(&proxy->deviceInfo());
    widget.addConfigWidget(general, QStringLiteral("GNSS"));
    widget.addConfigWidget(new attitudeQualityConfigWidget_t(nullptr), QStringLiteral("Attitude"));
}

} // namespace

hemisphereVectorQualityConfigWidget_t::hemisphereVectorQualityConfigWidget_t(
    vorn_common_qt::remoteHemisphereVectorDevice_t* proxy, QWidget* parent)
    : multiQualityConfigWidget_t(parent)
{
    addHeadingQualityEditors(*this, proxy);
}

hemisphereVectorQualityConfigWidget_t::~hemisphereVectorQualityConfigWidget_t() = default;

hemisphereV500QualityConfigWidget_t::hemisphereV500QualityConfigWidget_t(
    vorn_common_qt::remoteHemisphereV500Device_t* proxy, QWidget* parent)
    : multiQualityConfigWidget_t(parent)
{
    addHeadingQualityEditors(*this, proxy);
}

hemisphereV500QualityConfigWidget_t::~hemisphereV500QualityConfigWidget_t() = default;

} // namespace vorn_common_qt_gui
