#ifndef VORN_GUI_DALREK_DALREKUIRESTART_H
#define VORN_GUI_DALREK_DALREKUIRESTART_H

#include "vorn-page-binding/pageShells.h"

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// Warm and cold restarts of the receiver, sent at once.
class Q_DECL_EXPORT dalrekUiRestart_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiRestart_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiRestart_t() override;

    VORN_RESTART_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
