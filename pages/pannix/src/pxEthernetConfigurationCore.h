#ifndef VORN_GUI_PX_PXETHERNETCONFIGURATIONCORE_H
#define VORN_GUI_PX_PXETHERNETCONFIGURATIONCORE_H

// The Ethernet page of the compact receivers: the IPv4 configuration of
// the wired interface only (no WiFi, no choice of source). Apply first
// asks whether to go on, since the change cuts the connection for a
// while; only Yes sends. The group stays on before the receiver reports,
// and every report rewrites the inputs.
//
// Family gives the proxy, ethernetSource_t with the one source the page
// works on (ethernetSource) and the tables (addressErrors, the question's
// title and text).

#include "vorn-page-binding/ethernetAddressPart.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/proxyLifetime.h"

#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <memory>
#include <optional>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class pxEthernetConfigurationCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    pxEthernetConfigurationCore_t(QWidget* page, device_t* proxy);
    // The holder goes before its box.
    ~pxEthernetConfigurationCore_t() { warningPage.reset(); }

    void verifySubmit() { warningPage->show(); }
    void ethernetWarningDialogFinished(int result)
    {
        if (result == QMessageBox::Yes)
            submit();
    }
    void submit()
    {
        errorText_t errors;
        submitConfig(errors);
        errors.report(page);
    }
    void submitConfig(errorText_t& errors) { addresses->submit(Family::ethernetSource, errors); }
    void reset() { resetConfig(); }
    void resetConfig() { addresses->reset(Family::ethernetSource); }
    void query() { proxy->queryEthernetConfig(); }
    void checkDhcp() { addresses->checkDhcp(); }
    void updateConfig()
    {
        addresses->update(Family::ethernetSource);
        form.ethernetConfigGroup->setEnabled(true);
    }
    void showEthernetPage()
    {
        form.stackedWidget->setCurrentWidget(form.ethernetPage);
        ipAddressButton->hide();
    }

private:
    QWidget* page;
    device_t* proxy;
    Form form;
    QPushButton* ipAddressButton = nullptr;
    std::unique_ptr<QMessageBox> warningBox;
    std::unique_ptr<dialogPage_t> warningPage;
    // Connections made for the core end with it.
    QObject context;
    // Made once the form is set up.
    std::optional<ethernetAddressPart_t<Family, Form>> addresses;
};

template <typename Family, typename Form>
pxEthernetConfigurationCore_t<Family, Form>::pxEthernetConfigurationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    ipAddressButton = addActionButton(page, f.buttonBox, QWidget::tr("IP Address"), "ipAddressButton", &context,
                                      [this] { showEthernetPage(); });
    addresses.emplace(page, proxy, f, &context);
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { verifySubmit(); });
    warningBox = std::make_unique<QMessageBox>(QMessageBox::Warning, QWidget::tr(tables::ethernetWarningTitle),
                                               QWidget::tr(tables::ethernetWarningText),
                                               QMessageBox::Yes | QMessageBox::No);
    warningBox->setObjectName(QStringLiteral("ethernetWarningBox"));
    warningBox->setDefaultButton(QMessageBox::No);
    QObject::connect(warningBox.get(), &QDialog::finished, &context,
                     [this](int result) { ethernetWarningDialogFinished(result); });
    warningPage = std::make_unique<dialogPage_t>(warningBox.get());
    // the box has no parent: it ends its work with the proxy on its own
    closeWithProxy(warningBox.get(), proxy);
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { reset(); });
    addActionButton(page, f.buttonBox, QWidget::tr("Query"), "queryButton", &context, [this] { query(); });
    QObject::connect(proxy, &device_t::ethernetConfigUpdated, &context, [this] { updateConfig(); });
    checkDhcp();
    updateConfig();
    QTimer::singleShot(0, &context, [this] { showEthernetPage(); });
}

} // namespace vorn_common_qt_gui

#endif
