#ifndef VORN_GUI_PX_PXMODEMSTATUSPART_H
#define VORN_GUI_PX_PXMODEMSTATUSPART_H

// The compact receivers' communication modules on the receiver information
// page: the Iridium antenna's IMEI and provisioning status, and the LTE
// modem's status with its on/off toggle. Switching the modem off goes at
// once; switching it on (from "OFF") asks first. After either switch the
// toggle stays disabled until the modem reports a state other than
// "PENDING".

#include "vorn-page-binding/proxyLifetime.h"
#include "vorn-page-binding/yesNoBox.h"
#include "vorn_common_qt_gui/dialogPage.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <string>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class pxModemStatusPart_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    pxModemStatusPart_t(Form& form_, device_t* proxy_) : form(form_), proxy(proxy_)
    {
        QObject::connect(proxy, &device_t::irdmStatUpdated, &context,
                         [this](const std::string& imei, const std::string& provisioning, const std::string& modem) {
                             updateIrdmStat(imei, provisioning, modem);
                         });
        QObject::connect(proxy, &device_t::lteModemStatUpdated, &context,
                         [this](const std::string& rssi, const std::string& network, const std::string& modem) {
                             updateLteModemStat(rssi, network, modem);
                         });
        QObject::connect(form.toggleLteModemButton, &QPushButton::clicked, &context,
                         [this] { toggleLteModemState(); });
        lteBox = yesNoBox(QMessageBox::Warning, QWidget::tr(tables::lteConfirmTitle),
                          QWidget::tr(tables::lteConfirmText), &context, [this] { switchLteOn(); });
        lteBox->setObjectName(QStringLiteral("lteModemConfirmBox"));
        lteBox->setTextFormat(Qt::RichText);
        lteBox->setDefaultButton(QMessageBox::No);
        lteBoxPage = std::make_unique<dialogPage_t>(lteBox.get());
        // the box has no parent: it ends its work with the proxy on its own
        closeWithProxy(lteBox.get(), proxy);
    }

    // The Iridium modem's own status (the third value) is not shown.
    void updateIrdmStat(const std::string& imei, const std::string& provisioningStatus, const std::string&)
    {
        form.edgeSerialNumberLabel->setText(QString::fromStdString(imei));
        form.provisioningStatusLabel->setText(QString::fromStdString(provisioningStatus));
    }

    void updateLteModemStat(const std::string& rssi, const std::string& networkStatus,
                            const std::string& modemStatus)
    {
        lteModemStatus = modemStatus;
        form.lteModemStatusLabel->setText(QString::fromStdString(modemStatus));
        form.lteNetworkStatusLabel->setText(QString::fromStdString(networkStatus));
        form.lteRssiLabel->setText(QString::fromStdString(rssi));
        setToggle(modemStatus != tables::lteModemPending);
    }

    void toggleLteModemState()
    {
        if (lteModemStatus == tables::lteModemOff) {
            lteBoxPage->show();
            return;
        }
        proxy->setLteModemStatus(false);
        setToggle(false);
    }

    void lteModemDialogFinished(int result)
    {
        if (result == QMessageBox::Yes)
            switchLteOn();
    }

private:
    void switchLteOn()
    {
        proxy->setLteModemStatus(true);
        setToggle(false);
        proxy->queryLteModemStatus();
    }

    // The toggle's enabled state is the page's record of whether it may be
    // used.
    void setToggle(bool usable) { form.toggleLteModemButton->setEnabled(usable); }

    Form& form;
    device_t* proxy;
    std::string lteModemStatus;
    std::unique_ptr<QMessageBox> lteBox;
    std::unique_ptr<dialogPage_t> lteBoxPage;
    QObject context;
};

} // namespace vorn_common_qt_gui

#endif
