#ifndef VORN_GUI_DALREK_DALREKUISOLUTIONCONTROL_H
#define VORN_GUI_DALREK_DALREKUISOLUTIONCONTROL_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's position-solution settings: elevation mask, PDOP limit,
// geoidal model, datum, solid earth tide, rapid recovery, the monitoring
// navigation rate, SBAS selection, the correction inputs and how the
// correction service is delivered.
class Q_DECL_EXPORT dalrekUiSolutionControl_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiSolutionControl_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiSolutionControl_t() override;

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
