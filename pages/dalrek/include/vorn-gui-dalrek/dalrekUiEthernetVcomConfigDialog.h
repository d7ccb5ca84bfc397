#ifndef VORN_GUI_DALREK_DALREKUIETHERNETVCOMCONFIGDIALOG_H
#define VORN_GUI_DALREK_DALREKUIETHERNETVCOMCONFIGDIALOG_H

#include "vorn-message-dalrek/dalrekRecords.h"

#include <QDialog>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// One Ethernet virtual port: enabled, mode, remote address and ports; OK
// sends it once every field reads.
class Q_DECL_EXPORT dalrekUiEthernetVcomConfigDialog_t : public QDialog {
    Q_OBJECT
public:
    dalrekUiEthernetVcomConfigDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QWidget* parent);
    ~dalrekUiEthernetVcomConfigDialog_t() override;

    void setPort(vorn_common_qt::dalrekPort_t port);
    void setConfig(const vorn_common_qt::dalrekVcomConfig_t& config);

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
