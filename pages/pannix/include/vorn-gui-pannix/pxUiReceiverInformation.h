#ifndef VORN_GUI_PX_PXUIRECEIVERINFORMATION_H
#define VORN_GUI_PX_PXUIRECEIVERINFORMATION_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

#include <string>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The receiver's identity: message lights, serial number, model, the
// navigation firmware version (with a warning for old firmware), the
// Iridium antenna and the LTE modem with its on/off toggle, and every
// component's version.
class Q_DECL_EXPORT PXQ_N(UiReceiverInformation_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiReceiverInformation_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiReceiverInformation_t)() override;

private slots:
    void updateProductInfo();
    void query();
    void firmwareVersionCheck(const std::string& component, const std::string& version);
    void updateIrdmStat(const std::string& imei, const std::string& provisioningStatus,
                        const std::string& modemStatus);
    void updateLteModemStat(const std::string& rssi, const std::string& networkStatus,
                            const std::string& modemStatus);
    void toggleLTEModemState();
    void lteModemDialogFinished(int result);

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
