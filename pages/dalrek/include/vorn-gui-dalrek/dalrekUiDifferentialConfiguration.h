#ifndef VORN_GUI_DALREK_DALREKUIDIFFERENTIALCONFIGURATION_H
#define VORN_GUI_DALREK_DALREKUIDIFFERENTIALCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// Rover or base with its correction format, station identifier and output
// port; the wrapped correction output, RTCM 2 input version and RTK X; the
// base name and position, and the base self survey.
class Q_DECL_EXPORT dalrekUiDifferentialConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiDifferentialConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiDifferentialConfiguration_t() override;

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
