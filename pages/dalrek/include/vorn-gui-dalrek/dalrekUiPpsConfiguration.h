#ifndef VORN_GUI_DALREK_DALREKUIPPSCONFIGURATION_H
#define VORN_GUI_DALREK_DALREKUIPPSCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's 1PPS output: polarity, pulse width, interval and the two
// delays, sent together.
class Q_DECL_EXPORT dalrekUiPpsConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiPpsConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiPpsConfiguration_t() override;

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
