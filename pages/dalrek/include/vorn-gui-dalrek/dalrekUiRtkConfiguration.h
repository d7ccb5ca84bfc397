#ifndef VORN_GUI_DALREK_DALREKUIRTKCONFIGURATION_H
#define VORN_GUI_DALREK_DALREKUIRTKCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The rover's RTK settings on one sub-page and the moving-base RTK settings
// on the other; Apply, Reset and Query act on both.
class Q_DECL_EXPORT dalrekUiRtkConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiRtkConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiRtkConfiguration_t() override;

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
