#ifndef VORN_PAGE_BINDING_WEBINTERFACECORE_H
#define VORN_PAGE_BINDING_WEBINTERFACECORE_H

// The receiver's own web interface: switched on or off (only while the
// application reaches the receiver through one of its physical ports), and
// a new web-interface package uploaded by the driver with progress. Family
// gives the proxy, the USB package dialog class, the ports that may switch
// the interface and the texts in its tables.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/fileDialogs.h"
#include "vorn-page-binding/profileTransferCore.h"
#include "vorn-page-binding/proxyLifetime.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class webInterfaceCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using usbDialog_t = typename Family::usbWebUiSelectDialog_t;

    webInterfaceCore_t(QWidget* page, device_t* proxy_);
    ~webInterfaceCore_t() { usbPage.reset(); }

    void apply()
    {
        if (form.uiEnabledCombo->isEnabled())
            proxy->setWebUiEnabled(form.uiEnabledCombo->currentIndex() > 0);
    }
    void reset()
    {
        if (proxy->webControlValid())
            form.uiEnabledCombo->setCurrentIndex(proxy->webUiEnabled() ? 1 : 0);
    }
    void query() { proxy->queryWebControl(); }
    void updateActivePort();
    void updateWebControl();
    void selectUploadPackage()
    {
        if (drives.page)
            drives.page->show();
        else
            showFileDialog();
    }
    void handleDriveSelected(const vorn_common_qt::usbDrive_t& drive)
    {
        usbDialog->scan(drive.mountPoint());
        usbPage->show();
    }
    void startUpload(const QString& path);
    void updateUploadState();
    void setUploadPercent(double fraction)
    {
        form.uploadProgressBar->setValue(int(fraction * 100.0));
        form.uploadPercentLabel->setText(QString::number(fraction * 100.0, 'f', 2) + "%");
    }
    void showFileDialog()
    {
        closeWithProxy(openPathDialog(&context, QObject::tr(tables::webUiCaption),
                                      QObject::tr(tables::webUiFilter).arg(tables::webUiPackageSuffix), false,
                                      [this](const QString& p) { startUpload(p); }),
                       proxy);
    }

private:
    void setUploadEnabled(bool uploading)
    {
        form.selectPackageButton->setEnabled(!uploading);
        form.cancelUploadButton->setEnabled(uploading);
    }

    device_t* proxy;
    Form form;
    bool filled = false;
    driveDialog_t drives;
    std::unique_ptr<usbDialog_t> usbDialog;
    std::unique_ptr<dialogPage_t> usbPage;
    QObject context;
};

template <typename Family, typename Form>
webInterfaceCore_t<Family, Form>::webInterfaceCore_t(QWidget* page, device_t* proxy_) : proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    if (drives.dialog) {
        usbDialog = std::make_unique<usbDialog_t>(nullptr);
        usbPage = std::make_unique<dialogPage_t>(usbDialog.get());
        QObject::connect(drives.dialog, &usbDriveSelectDialog_t::driveSelected, &context,
                         [this](const vorn_common_qt::usbDrive_t& d) { handleDriveSelected(d); });
        QObject::connect(usbDialog.get(), &usbDialog_t::packageSelected, &context,
                         [this](const QString& p) { startUpload(p); });
    }
    // the dialogs have no parent: they end their work with the proxy on their own
    closeWithProxy(drives.dialog, proxy);
    closeWithProxy(usbDialog.get(), proxy);
    auto* queryButton = new QPushButton(QWidget::tr("Query"), page);
    queryButton->setObjectName(QStringLiteral("queryButton"));
    f.buttonBox->addButton(queryButton, QDialogButtonBox::ActionRole);
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { apply(); });
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { reset(); });
    QObject::connect(queryButton, &QPushButton::clicked, &context, [this] { query(); });
    QObject::connect(f.selectPackageButton, &QPushButton::clicked, &context, [this] { selectUploadPackage(); });
    QObject::connect(f.cancelUploadButton, &QPushButton::clicked, proxy, &device_t::cancelWebUiUpload);
    QObject::connect(proxy, &device_t::webControlUpdated, &context, [this] { updateWebControl(); });
    QObject::connect(proxy, &device_t::webUiUploadStateUpdated, &context, [this] { updateUploadState(); });
    QObject::connect(proxy, &device_t::webUiUploadPercentUpdated, &context,
                     [this](double p) { setUploadPercent(p); });
    QObject::connect(proxy, &device_t::activePortUpdated, &context, [this] { updateActivePort(); });
    updateWebControl();
    setUploadEnabled(false);
}

// The switch is usable only while the application reaches the receiver
// through one of its physical ports; until that port is known, it is asked.
template <typename Family, typename Form>
void webInterfaceCore_t<Family, Form>::updateActivePort()
{
    if (!proxy->activePortValid()) {
        proxy->queryActivePort();
        form.uiEnabledCombo->setEnabled(false);
        return;
    }
    const bool physical = Family::webUiPortPhysical(proxy->activePort());
    form.uiEnabledCombo->setEnabled(physical && proxy->webControlValid());
    form.warningLabel->setVisible(!physical);
}

// The combo is seeded once, by the first value: a pending choice is not
// overwritten by later reports.
template <typename Family, typename Form>
void webInterfaceCore_t<Family, Form>::updateWebControl()
{
    if (!proxy->webControlValid()) {
        form.uiEnabledLabel->setText(vorn_common_qt::NoDataString);
        form.uiEnabledCombo->setEnabled(false);
        // A switch not known shows neither state; the next known one fills it.
        form.uiEnabledCombo->setCurrentIndex(-1);
        filled = false;
        updateActivePort();
        return;
    }
    const int index = proxy->webUiEnabled() ? 1 : 0;
    form.uiEnabledLabel->setText(comboItemText(form.uiEnabledCombo, index));
    if (!filled) {
        form.uiEnabledCombo->setCurrentIndex(index);
        filled = true;
    }
    form.uiEnabledCombo->setEnabled(true);
    updateActivePort();
}

// The driver reads the package; a path that cannot be read is refused
// here with a clear line rather than sent.
template <typename Family, typename Form>
void webInterfaceCore_t<Family, Form>::startUpload(const QString& path)
{
    const QFileInfo info(path);
    form.uploadPackageLabel->setText(info.fileName());
    if (!info.isFile() || !info.isReadable()) {
        form.uploadStatusLabel->setText(info.exists() ? QObject::tr("Cannot read %1").arg(path)
                                                      : QObject::tr("%1 does not exist").arg(path));
        return;
    }
    proxy->startWebUiUpload(info.absoluteFilePath().toStdString());
}

template <typename Family, typename Form>
void webInterfaceCore_t<Family, Form>::updateUploadState()
{
    const QString description = QString::fromStdString(proxy->webUiUploadDescription());
    switch (unsigned(proxy->webUiUploadState())) {
    case 0:
        form.uploadStatusLabel->setText(description);
        setUploadEnabled(false);
        break;
    case 1:
        form.uploadStatusLabel->setText(description);
        setUploadEnabled(true);
        break;
    case 2:
        form.uploadStatusLabel->setText(QObject::tr("Upload Complete"));
        setUploadEnabled(false);
        break;
    default:
        break;
    }
}

} // namespace vorn_common_qt_gui

#endif
