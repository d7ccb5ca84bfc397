/*
 * Ties the shared output-messages shell to this family's proxy; the class itself adds only its
 * constructor and destructor to what the macro brings.
 */
#ifndef VORN_GUI_DALREK_DALREKUIOUTPUTMESSAGES_H
#define VORN_GUI_DALREK_DALREKUIOUTPUTMESSAGES_H

#include "vorn-page-binding/outputMessagesShell.h"

namespace vorn_common_qt {
// Declaring the class is enough for the constructor's pointer parameter.
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The output-messages page (see outputMessagesShell.h).
class Q_DECL_EXPORT dalrekUiOutputMessages_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiOutputMessages_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiOutputMessages_t() override;

    VORN_OUTPUT_MESSAGES_SHELL_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
