#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIV500CONFIGURATION_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIV500CONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// The attitude settings of a V500 heading receiver: seven modes, the
// antenna separation, heading and pitch/roll biases in degrees, three
// smoothing intervals, and the heading search and tilt calibration
// commands. Apply sends only the settings the receiver has reported.
class Q_DECL_EXPORT hemisphereUiV500Configuration_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiV500Configuration_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiV500Configuration_t() override;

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
