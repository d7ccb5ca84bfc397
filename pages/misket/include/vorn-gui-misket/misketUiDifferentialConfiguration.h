#ifndef VORN_GUI_MISKET_MISKETUIDIFFERENTIALCONFIGURATION_H
#define VORN_GUI_MISKET_MISKETUIDIFFERENTIALCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
struct misketDiffConfig_t;
struct misketSelfSurveyStatus_t;
}

namespace vorn_common_qt_gui {

class errorText_t;

// The receiver's differential role: rover or base with its correction
// format, station identifier and output port; the wrapped correction
// output, RTCM 2 input version and RTK X; the base name and position, and
// the base self survey.
class misketUiDifferentialConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiDifferentialConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiDifferentialConfiguration_t() override;

private slots:
    void submit();
    void reset();
    void query();
    void checkDiffMode();
    void updateDiffConfig();
    void resetDiffConfig();
    void updateWrappedOutput();
    void resetWrappedOutput();
    void updateRtkX();
    void updateBasePosition();
    void updateBasePosition(double latitude, double longitude, double height);
    void configureBasePosition();
    void startSelfSurvey();
    void stopSelfSurvey();
    void updateSelfSurveyStatus(const vorn_common_qt::misketSelfSurveyStatus_t& status);

private:
    void submitDiffConfig(errorText_t& errors);
    void submitWrappedOutput();
    static bool checkStationId(const vorn_common_qt::misketDiffConfig_t& config, errorText_t& errors);

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
