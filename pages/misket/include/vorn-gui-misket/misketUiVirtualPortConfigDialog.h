#ifndef VORN_GUI_MISKET_MISKETUIVIRTUALPORTCONFIGDIALOG_H
#define VORN_GUI_MISKET_MISKETUIVIRTUALPORTCONFIGDIALOG_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-message-misket/misketRecords.h"

#include <QDialog>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// One Ethernet virtual port: enabled, mode, remote address and port, local
// port; Ok sends the whole record or nothing.
class misketUiVirtualPortConfigDialog_t : public QDialog {
    Q_OBJECT
public:
    misketUiVirtualPortConfigDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy, QWidget* parent);
    ~misketUiVirtualPortConfigDialog_t() override;

    void setPort(vorn_common_qt::misketPort_t port);
    void setConfig(const vorn_common_qt::misketVcomConfig_t& config);

    VORN_SUBMIT_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
