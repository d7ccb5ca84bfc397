#ifndef VORN_GUI_PX_PXUIRESTART_H
#define VORN_GUI_PX_PXUIRESTART_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// Warm and cold restarts of the receiver, sent at once.
class Q_DECL_EXPORT PXQ_N(UiRestart_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiRestart_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiRestart_t)() override;

    VORN_RESTART_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
