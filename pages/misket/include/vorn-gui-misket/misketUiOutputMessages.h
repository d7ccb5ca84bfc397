/*
 * Declares a page widget that takes its members from a shared shell macro and its proxy type from
 * this family.
 */
#ifndef VORN_GUI_MISKET_MISKETUIOUTPUTMESSAGES_H
#define VORN_GUI_MISKET_MISKETUIOUTPUTMESSAGES_H

#include "vorn-page-binding/outputMessagesShell.h"

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The output-messages page (see outputMessagesShell.h).
class misketUiOutputMessages_t : public QWidget {
    Q_OBJECT
public:
    // No parent can be passed, so the creator must give the page one or delete it.
    explicit misketUiOutputMessages_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiOutputMessages_t() override;

    VORN_OUTPUT_MESSAGES_SHELL_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
