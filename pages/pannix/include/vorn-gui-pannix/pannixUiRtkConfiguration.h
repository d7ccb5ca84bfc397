#ifndef VORN_GUI_PANNIX_PANNIXUIRTKCONFIGURATION_H
#define VORN_GUI_PANNIX_PANNIXUIRTKCONFIGURATION_H

// The pannix RTK page only: torvel has its own page with the antenna
// alignment alone (pages/torvel).

#include <QWidget>

namespace vorn_common_qt {
class remotePannixDevice_t;
}

namespace vorn_common_qt_gui {

// The rover's RTK settings on one sub-page and the moving-base RTK settings
// on the other; Apply, Reset and Query act on both.
class Q_DECL_EXPORT pannixUiRtkConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit pannixUiRtkConfiguration_t(vorn_common_qt::remotePannixDevice_t* proxy);
    ~pannixUiRtkConfiguration_t() override;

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
