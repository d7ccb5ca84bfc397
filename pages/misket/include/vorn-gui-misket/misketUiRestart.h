#ifndef VORN_GUI_MISKET_MISKETUIRESTART_H
#define VORN_GUI_MISKET_MISKETUIRESTART_H

#include "vorn-page-binding/pageShells.h"

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// Warm and cold restarts of the receiver, sent at once.
class misketUiRestart_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiRestart_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiRestart_t() override;

    VORN_RESTART_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
