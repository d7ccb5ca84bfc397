#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIRESTART_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIRESTART_H

#include <QWidget>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// Resets a Hemisphere receiver's settings in the chosen mode, or restarts
// it with or without the omni option. Shows nothing read from the receiver.
class Q_DECL_EXPORT hemisphereUiRestart_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiRestart_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiRestart_t() override;

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
