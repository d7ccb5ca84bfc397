#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIBASESTATIONCONFIGURATION_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIBASESTATIONCONFIGURATION_H

#include <QWidget>

class QTreeWidgetItem;

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// A Hemisphere receiver as an RTK base station. The settings sub-page holds
// CMR+ output, fixed base, SBAS ranging without RTK, the station ID, the
// antenna name, the reference position (typed in a dialog or the
// receiver's own) and a self survey that averages the receiver's positions
// into a reference position. The output sub-page lists the constellations
// and RTCM3 messages the base sends; a toggle switches one entry.
//
// Apply sends only the groups the receiver has reported. The survey's
// tick is 1000 ms; a dynamic property "surveyTickMs" set before Start
// scales it (tests).
class Q_DECL_EXPORT hemisphereUiBaseStationConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiBaseStationConfiguration_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiBaseStationConfiguration_t() override;

private slots:
    void showSettingsPage();
    void submitSettings();
    void resetSettings();
    void querySettings();
    void updateRtkRefPosition();
    void configureRtkRefPosition();
    void setRtkRefPositionFromDialog();
    void useCurrentRtkRefPosition();
    void showOutputPage();
    void queryOutput();
    void toggleSelectedConstellation();
    void toggleConstellation(QTreeWidgetItem* item);
    void toggleSelectedRtcm3Msg();
    void toggleRtcm3Msg(QTreeWidgetItem* item);
    void startSelfSurvey();
    void cancelSelfSurvey();
    void applySelfSurvey();
    void addSelfSurveyPosition();
    void addSelfSurveyHeight();
    void updateSelfSurveyTime();

private:
    void bindSettings();
    void connectOutputPage();
    void updateSurveyButtons();

    class constelItem_t;
    class rtcm3MsgItem_t;
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
