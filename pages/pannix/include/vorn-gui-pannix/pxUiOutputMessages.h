#ifndef VORN_GUI_PX_PXUIOUTPUTMESSAGES_H
#define VORN_GUI_PX_PXUIOUTPUTMESSAGES_H

#include "vorn-gui-pannix/pxPageNames.h"

#include "vorn-page-binding/outputMessagesShell.h"

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// What the receiver sends on each port, message by message, at which rate
// or interval, and the GGA and talker-id settings of all ports. Whether the DTM warning is shown is a UI setting
// the host saves and restores through the page.
class Q_DECL_EXPORT PXQ_N(UiOutputMessages_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiOutputMessages_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiOutputMessages_t)() override;

    VORN_OUTPUT_MESSAGES_SHELL_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
