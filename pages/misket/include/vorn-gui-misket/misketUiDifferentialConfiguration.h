#ifndef VORN_GUI_MISKET_MISKETUIDIFFERENTIALCONFIGURATION_H
#define VORN_GUI_MISKET_MISKETUIDIFFERENTIALCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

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

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
