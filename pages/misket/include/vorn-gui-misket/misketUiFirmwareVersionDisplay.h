#ifndef VORN_GUI_MISKET_MISKETUIFIRMWAREVERSIONDISPLAY_H
#define VORN_GUI_MISKET_MISKETUIFIRMWAREVERSIONDISPLAY_H

#include "vorn-page-binding/pageShells.h"

#include <QObject>

class QTextEdit;

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// Keeps a text edit (the caller's) filled with the receiver's component
// versions, one "name: version" line each.
class misketUiFirmwareVersionDisplay_t : public QObject {
    Q_OBJECT
public:
    misketUiFirmwareVersionDisplay_t(vorn_common_qt::remoteMisketDevice_t* proxy, QTextEdit* edit, QObject* parent);
    ~misketUiFirmwareVersionDisplay_t() override;

    VORN_FIRMWARE_VERSION_DISPLAY_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
