#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUINAVIGATIONMODE_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUINAVIGATIONMODE_H

#include <QWidget>

namespace vorn_common_qt {
class remoteBramlet_t;
struct hemisphereAltitudeAidingConfig_t;
}

namespace vorn_common_qt_gui {

class errorText_t;

// The navigation modes of a Hemisphere receiver: eleven on/off switches
// (the GPS, GLONASS and BeiDou rows answer "is the system used?", the
// opposite of the receiver's off-switches), altitude aiding with the
// parameter its mode needs, and the dynamic mode. Apply sends, in row
// order, only the rows and groups the receiver has reported; the dynamic
// mode once the receiver has answered the page, as a preset the operator
// chose.
class Q_DECL_EXPORT hemisphereUiNavigationMode_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiNavigationMode_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiNavigationMode_t() override;

private slots:
    void submit();
    void reset();
    void query();
    void updateAltitudeAidingMode();

private:
    void bindSwitches();
    void bindAltitudeAiding();
    void bindDynamicMode();
    unsigned selectedAltitudeAidingMode() const;
    unsigned selectedDynamicMode() const;
    bool altitudeAidingToSend(errorText_t& errors, vorn_common_qt::hemisphereAltitudeAidingConfig_t& c) const;

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
