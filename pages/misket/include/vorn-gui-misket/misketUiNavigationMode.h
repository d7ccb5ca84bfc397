#ifndef VORN_GUI_MISKET_MISKETUINAVIGATIONMODE_H
#define VORN_GUI_MISKET_MISKETUINAVIGATIONMODE_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's vertical navigation mode, the use of individual signals in
// the solution, and its dynamic mode.
class misketUiNavigationMode_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiNavigationMode_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiNavigationMode_t() override;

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
