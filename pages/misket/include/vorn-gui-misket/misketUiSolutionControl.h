#ifndef VORN_GUI_MISKET_MISKETUISOLUTIONCONTROL_H
#define VORN_GUI_MISKET_MISKETUISOLUTIONCONTROL_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

class errorText_t;

// The receiver's position-solution settings: elevation mask, PDOP limit,
// geoidal model, datum, solid earth tide, rapid recovery, the monitoring
// navigation rate, SBAS selection, the correction inputs and how the
// correction service is delivered.
class misketUiSolutionControl_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiSolutionControl_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiSolutionControl_t() override;

private slots:
    void submit();
    void reset();
    void query();
    void updateSbasPrns();
    void checkSbasMode();
    void updateWqlControl();
    void resetWqlControl();
    void ntripOffDialogFinished(int result);
    void updateMonitorRate();
    void resetMonitorRate();
    void updateMonitorRateList();
    void updateState();
    void updateActivity();

private:
    void submitSbasPrns(errorText_t& errors);
    void submitRapidRecovery(errorText_t& errors);
    void submitWqlControl(errorText_t& errors);
    void submitMonitorRate();
    void buildGroups();

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
