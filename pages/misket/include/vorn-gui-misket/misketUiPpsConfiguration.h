#ifndef VORN_GUI_MISKET_MISKETUIPPSCONFIGURATION_H
#define VORN_GUI_MISKET_MISKETUIPPSCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's 1PPS output: polarity, pulse width, interval and the two
// delays, sent together.
class misketUiPpsConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiPpsConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiPpsConfiguration_t() override;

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
