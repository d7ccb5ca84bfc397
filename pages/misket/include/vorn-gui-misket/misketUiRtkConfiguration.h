#ifndef VORN_GUI_MISKET_MISKETUIRTKCONFIGURATION_H
#define VORN_GUI_MISKET_MISKETUIRTKCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The rover's RTK settings on one sub-page and the moving-base RTK settings
// on the other; Apply, Reset and Query act on both.
class misketUiRtkConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiRtkConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiRtkConfiguration_t() override;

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
