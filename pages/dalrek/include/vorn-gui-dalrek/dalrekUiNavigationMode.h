#ifndef VORN_GUI_DALREK_DALREKUINAVIGATIONMODE_H
#define VORN_GUI_DALREK_DALREKUINAVIGATIONMODE_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// How the vertical position is solved (with the 2D height), which
// measurement signals enter the solution, and the dynamic mode.
class Q_DECL_EXPORT dalrekUiNavigationMode_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiNavigationMode_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiNavigationMode_t() override;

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
