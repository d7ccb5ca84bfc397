#ifndef VORN_GUI_DALREK_DALREKUIFIRMWAREVERSIONDISPLAY_H
#define VORN_GUI_DALREK_DALREKUIFIRMWAREVERSIONDISPLAY_H

#include "vorn-page-binding/pageShells.h"

#include <QObject>

class QTextEdit;

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// Keeps a text edit (the caller's) filled with the receiver's component
// versions, one "name: version" line each.
class Q_DECL_EXPORT dalrekUiFirmwareVersionDisplay_t : public QObject {
    Q_OBJECT
public:
    dalrekUiFirmwareVersionDisplay_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QTextEdit* edit, QObject* parent);
    ~dalrekUiFirmwareVersionDisplay_t() override;

    VORN_FIRMWARE_VERSION_DISPLAY_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
