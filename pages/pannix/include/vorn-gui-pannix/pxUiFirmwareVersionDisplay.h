#ifndef VORN_GUI_PX_PXUIFIRMWAREVERSIONDISPLAY_H
#define VORN_GUI_PX_PXUIFIRMWAREVERSIONDISPLAY_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-gui-pannix/pxPageNames.h"

#include <QObject>

class QTextEdit;

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// Keeps a text edit (the caller's) filled with the receiver's component
// versions, one "name: version" line each.
class Q_DECL_EXPORT PXQ_N(UiFirmwareVersionDisplay_t) : public QObject {
    Q_OBJECT
public:
    PXQ_N(UiFirmwareVersionDisplay_t)(vorn_common_qt::PXQ_PROXY* proxy, QTextEdit* edit, QObject* parent);
    ~PXQ_N(UiFirmwareVersionDisplay_t)() override;

    VORN_FIRMWARE_VERSION_DISPLAY_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
