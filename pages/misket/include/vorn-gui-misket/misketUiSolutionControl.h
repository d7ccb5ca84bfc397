#ifndef VORN_GUI_MISKET_MISKETUISOLUTIONCONTROL_H
#define VORN_GUI_MISKET_MISKETUISOLUTIONCONTROL_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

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

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
