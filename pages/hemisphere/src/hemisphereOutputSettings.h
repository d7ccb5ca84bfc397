#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREOUTPUTSETTINGS_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREOUTPUTSETTINGS_H

// The general output settings of the output messages page: NMEA
// precision, GGA constellations, smoothing, two NMEA modes, the heading
// prefix (heading receivers only) and the RAIM settings, bound to the
// proxy's items. Apply sends only the groups whose item has been reported.

#include "vorn-page-binding/pageBinding.h"

#include "vorn_common_qt_gui/errorText.h"

#include <QObject>

class Ui_hemisphereUiOutputMessages;

namespace vorn_common_qt {
class remoteBramlet_t;
class remoteHemisphereHeadingDevice_t;
}

namespace vorn_common_qt_gui {

class hemisphereOutputSettings_t : public QObject {
    Q_OBJECT
public:
    hemisphereOutputSettings_t(Ui_hemisphereUiOutputMessages& ui, vorn_common_qt::remoteBramlet_t* proxy,
                               QObject* parent);

    void submit();
    void reset();
    void query();
    // The radius label follows the distance edit's unit.
    void showRadius();

private:
    void bindValues();
    void bindRaim();
    void submitRaim(errorText_t& errors);

    Ui_hemisphereUiOutputMessages& ui_;
    vorn_common_qt::remoteBramlet_t* proxy_;
    // The proxy as a heading receiver, null for the others.
    vorn_common_qt::remoteHemisphereHeadingDevice_t* heading_;
    pageBinding_t binding_;
    bindingGroup_t* precision_ = nullptr;
    bindingGroup_t* gga_ = nullptr;
    bindingGroup_t* course_ = nullptr;
    bindingGroup_t* speed_ = nullptr;
    bindingGroup_t* nullFields_ = nullptr;
    bindingGroup_t* updateTime_ = nullptr;
    bindingGroup_t* prefix_ = nullptr;
    bindingGroup_t* raim_ = nullptr;
};

} // namespace vorn_common_qt_gui

#endif
