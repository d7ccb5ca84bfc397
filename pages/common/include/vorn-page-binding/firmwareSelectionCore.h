#ifndef VORN_PAGE_BINDING_FIRMWARESELECTIONCORE_H
#define VORN_PAGE_BINDING_FIRMWARESELECTIONCORE_H

// Choosing a receiver firmware package: the package (a file or folder of
// S-record files with the components found in them), the selector that
// takes it from a file dialog or a USB drive, and the USB drive dialog that
// lists the packages of a drive. Family gives the package class, the scan
// functions (scanFile, scanDir), the USB dialog class and the texts in its
// tables.

#include "vorn-page-binding/fileDialogs.h"
#include "vorn-page-binding/treeRows.h"

#include "vorn-common-qt/fileScanner.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/usbDrive.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/usbDriveSelectDialog.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace vorn_common_qt_gui {

// A chosen package: name, one record per component, and the files that
// carry them (record i in files[i] for a folder; one file for a file).
template <typename Record>
class firmwarePackageBase_t : public vorn_common_qt::scanFile_t {
public:
    explicit firmwarePackageBase_t(const QFileInfo& info) : scanFile_t(info), name(info.fileName()) {}
    // One file that carries several components.
    bool isUfl() const { return files.size() == 1 && records.size() > 1; }

    QString name;
    QList<Record> records;
    QStringList files;
};

// A folder's components in the order of their file names, whatever order
// the folder lists them in.
template <typename Package>
void sortByFile(Package& package)
{
    QList<int> order;
    for (int i = 0; i < package.files.size() && i < package.records.size(); ++i)
        order << i;
    std::sort(order.begin(), order.end(), [&](int a, int b) { return package.files[a] < package.files[b]; });
    Package sorted(package);
    sorted.files.clear();
    sorted.records.clear();
    for (int i : order) {
        sorted.files << package.files[i];
        sorted.records << package.records[i];
    }
    package.files = sorted.files;
    package.records = sorted.records;
}

// Fills a package from its path: a folder's single-component files, or
// one file's components. A folder holding a firmware file that cannot be
// read whole makes the whole package invalid (no records), so a damaged
// component never drops silently out of an update; problem names it.
template <typename Family>
void scanFirmwarePackage(typename Family::package_t& package, int productCode, QString* problem = nullptr)
{
    const QFileInfo& info = package.fileInfo();
    const QString path = info.absoluteFilePath();
    package.records.clear();
    package.files.clear();
    if (info.isDir()) {
        Family::scanDir(path, package.files, package.records, productCode);
        sortByFile(package);
        QDirIterator it(path, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            if (QFileInfo(file).suffix().compare(vorn_common_qt::SrecFileSuffix, Qt::CaseInsensitive) != 0)
                continue;
            QList<typename Family::record_t> one;
            Family::scanFile(file, one, productCode);
            if (one.isEmpty()) {
                package.records.clear();
                package.files.clear();
                if (problem)
                    *problem = QObject::tr("%1 cannot be read as firmware").arg(QFileInfo(file).fileName());
                return;
            }
        }
        return;
    }
    if (!info.exists()) {
        if (problem)
            *problem = QObject::tr("%1 does not exist").arg(path);
        return;
    }
    if (!info.isReadable()) {
        if (problem)
            *problem = QObject::tr("%1 cannot be read").arg(path);
        return;
    }
    Family::scanFile(path, package.records, productCode);
    package.files << path;
    if (package.records.isEmpty() && problem)
        *problem = QObject::tr("%1 cannot be read as firmware").arg(info.fileName());
}

// Offers each entry of a drive's folders as a package: a folder with any
// component, checked whole as a folder chosen in the file dialog is
// (scanFirmwarePackage), or a file with several (a single-component file
// counts only as part of a folder).
template <typename Family>
class firmwareScanner_t : public vorn_common_qt::fileScanner_t {
public:
    using fileScanner_t::fileScanner_t;
    std::atomic<int> productCode{Family::firmwareProductCode};

protected:
    void scanEntry(const QFileInfo& entry) override
    {
        auto package = std::make_unique<typename Family::package_t>(entry);
        if (entry.isDir()) {
            scanFirmwarePackage<Family>(*package, productCode);
            if (package->records.isEmpty())
                return;
        } else {
            if (entry.suffix().compare(vorn_common_qt::SrecFileSuffix, Qt::CaseInsensitive) != 0)
                return;
            Family::scanFile(entry.absoluteFilePath(), package->records, productCode);
            if (package->records.size() <= 1)
                return;
            package->files = QStringList{entry.absoluteFilePath()};
        }
        postFile(package.release());
    }
};

template <typename Family, typename Form, typename Shell>
class usbFirmwareSelectDialogCore_t {
public:
    using package_t = typename Family::package_t;
    using tables = typename Family::tables;

    // One row per package; the row keeps its package.
    struct item_t : QTreeWidgetItem {
        explicit item_t(const package_t& p) : package(p) {}
        package_t package;
    };

    explicit usbFirmwareSelectDialogCore_t(Shell* dialog_) : dialog(dialog_)
    {
        form.setupUi(dialog);
        form.treeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        keepArrivalOrder(form.treeWidget);
        scanner = new firmwareScanner_t<Family>(dialog);
        stopButton = form.buttonBox->addButton(QDialog::tr("Stop Scan"), QDialogButtonBox::ActionRole);
        stopButton->setObjectName(QStringLiteral("stopScanButton"));
        selectButton = form.buttonBox->addButton(QDialog::tr("Select Package"), QDialogButtonBox::ActionRole);
        selectButton->setObjectName(QStringLiteral("selectPackageButton"));
        QObject::connect(stopButton, &QPushButton::clicked, scanner, &vorn_common_qt::fileScanner_t::cancelScan);
        QObject::connect(selectButton, &QPushButton::clicked, &context, [this] { selectPackage(); });
        QObject::connect(form.treeWidget, &QTreeWidget::itemSelectionChanged, &context, [this] { checkSelection(); });
        QObject::connect(form.buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QObject::connect(form.buttonBox, &QDialogButtonBox::rejected, scanner,
                         &vorn_common_qt::fileScanner_t::cancelScan);
        QObject::connect(scanner, &vorn_common_qt::fileScanner_t::scanStarted, &context, [this] { checkScanState(); });
        QObject::connect(scanner, &vorn_common_qt::fileScanner_t::scanFinished, &context,
                         [this] { checkScanState(); });
        QObject::connect(scanner, &vorn_common_qt::fileScanner_t::filesReceived, &context,
                         [this] { handleFilesReceived(); });
        checkScanState();
    }

    bool scanning() const { return scanner->isScanning(); }

    void scan(const QString& root, int productCode)
    {
        if (scanner->isScanning())
            return;
        chosen.reset();
        form.treeWidget->clear();
        updatePackageCount();
        if (!QFileInfo(root).isDir() || !QFileInfo(root).isReadable()) {
            form.packageCountLabel->setText(QDialog::tr("%1 cannot be read").arg(root));
            return;
        }
        scanner->clearPaths();
        scanner->addPath(root);
        scanner->addPath(root + "/" + vorn_common_qt::UsbUpdatesDir);
        scanner->productCode = productCode;
        scanner->startScan();
    }

    package_t* takePackage() { return chosen.release(); }

    void checkSelection()
    {
        selectButton->setEnabled(!scanner->isScanning() && !form.treeWidget->selectedItems().isEmpty());
    }
    void checkScanState()
    {
        stopButton->setEnabled(scanner->isScanning());
        checkSelection();
    }
    void selectPackage()
    {
        const auto selected = form.treeWidget->selectedItems();
        if (selected.isEmpty())
            return;
        chosen = std::make_unique<package_t>(static_cast<item_t*>(selected.first())->package);
        emit dialog->packageSelected();
        dialog->accept();
    }
    void handleFilesReceived()
    {
        while (vorn_common_qt::scanFile_t* f = scanner->takeScanFile()) {
            std::unique_ptr<package_t> p(static_cast<package_t*>(f));
            auto* item = new item_t(*p);
            item->setText(0, p->name);
            for (const auto& r : p->records)
                for (int c = 0; c < int(std::size(tables::usbPackageColumns)); ++c)
                    if (r.type == tables::usbPackageColumns[c])
                        item->setText(c + 1, r.version);
            form.treeWidget->addTopLevelItem(item);
        }
        updatePackageCount();
    }
    void updatePackageCount()
    {
        form.packageCountLabel->setText(
            QDialog::tr("%1 firmware package(s) found").arg(form.treeWidget->topLevelItemCount()));
    }

private:
    Shell* dialog;
    Form form;
    firmwareScanner_t<Family>* scanner;
    QPushButton* stopButton;
    QPushButton* selectButton;
    std::unique_ptr<package_t> chosen;
    QObject context;
};

template <typename Family, typename Shell>
class firmwareSelectorCore_t {
public:
    using package_t = typename Family::package_t;
    using usbDialog_t = typename Family::usbFirmwareSelectDialog_t;
    using tables = typename Family::tables;

    // The dialogs are children of the page holding the selector, so they
    // end their work with the page's proxy (proxyLifetime.h); the core
    // deletes them before the page would.
    explicit firmwareSelectorCore_t(Shell* selector_)
        : selector(selector_), owner(qobject_cast<QWidget*>(selector_->parent()))
    {
        if (auto* manager = vorn_common_qt::usbDriveManager_t::instance()) {
            driveDialog = new usbDriveSelectDialog_t(manager, owner);
            drivePage = new dialogPage_t(driveDialog);
            QObject::connect(driveDialog, &usbDriveSelectDialog_t::driveSelected, &context,
                             [this](const vorn_common_qt::usbDrive_t& d) { handleDriveSelected(d); });
            usbDialog = new usbDialog_t(owner);
            usbPage = new dialogPage_t(usbDialog);
            QObject::connect(usbDialog, &usbDialog_t::packageSelected, &context, [this] { handlePackageSelected(); });
        }
    }
    ~firmwareSelectorCore_t()
    {
        delete drivePage;
        delete driveDialog;
        delete usbPage;
        delete usbDialog;
        delete warning;
    }

    void selectPackage(int code)
    {
        productCode = code;
        if (drivePage)
            drivePage->show();
        else
            showFileDialog();
    }
    package_t* takePackage() { return package.release(); }

    void showFileDialog()
    {
        openPathDialog(&context, QObject::tr(tables::firmwareCaption),
                       QObject::tr(tables::firmwareFilter).arg(vorn_common_qt::SrecFileSuffix), false,
                       [this](const QString& path) { handleFileSelected(path); });
    }

    // A path without a usable component warns and offers the file dialog
    // again; the empty package stays unannounced.
    void handleFileSelected(const QString& path)
    {
        package = std::make_unique<package_t>(QFileInfo(path));
        QString problem;
        scanFirmwarePackage<Family>(*package, productCode, &problem);
        if (!package->records.isEmpty()) {
            emit selector->packageSelected();
            return;
        }
        if (!warning) {
            warning = new QMessageBox(QMessageBox::Warning, QObject::tr("Invalid Firmware Package"),
                                      QObject::tr(tables::invalidPackageText), QMessageBox::Ok, owner);
            warning->setObjectName(QStringLiteral("invalidPackageBox"));
            warning->setModal(false);
            QObject::connect(warning, &QMessageBox::finished, &context, [this] { showFileDialog(); });
        }
        warning->setInformativeText(problem);
        warning->show();
    }
    void handleDriveSelected(const vorn_common_qt::usbDrive_t& drive)
    {
        usbDialog->scan(drive.mountPoint(), productCode);
        usbPage->show();
    }
    void handlePackageSelected()
    {
        package.reset(usbDialog->takePackage());
        if (package)
            emit selector->packageSelected();
    }

private:
    Shell* selector;
    QWidget* owner;
    std::unique_ptr<package_t> package;
    int productCode = Family::firmwareProductCode;
    usbDriveSelectDialog_t* driveDialog = nullptr;
    dialogPage_t* drivePage = nullptr;
    usbDialog_t* usbDialog = nullptr;
    dialogPage_t* usbPage = nullptr;
    QMessageBox* warning = nullptr;
    QObject context;
};

} // namespace vorn_common_qt_gui

#endif
