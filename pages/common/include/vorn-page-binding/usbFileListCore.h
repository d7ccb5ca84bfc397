#ifndef VORN_PAGE_BINDING_USBFILELISTCORE_H
#define VORN_PAGE_BINDING_USBFILELISTCORE_H

// A dialog that lists the files of a USB drive that pass a test (profile
// files, web-interface packages) in a one-column tree; the operator picks
// one. The form has treeWidget and buttonBox (Cancel) in the dialog's box
// layout; the dialog adds "Stop Scan", a select button, and a line above
// the buttons that says when the drive cannot be read.

#include "vorn-page-binding/treeRows.h"

#include "vorn-common-qt/fileScanner.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace vorn_common_qt_gui {

// Posts the files (not folders) that pass the test; the test runs on the
// scanner's worker thread and touches only the entry.
class usbFileScanner_t : public vorn_common_qt::fileScanner_t {
public:
    usbFileScanner_t(std::function<bool(const QFileInfo&)> test_, QObject* parent)
        : fileScanner_t(parent), test(std::move(test_))
    {
    }

protected:
    void scanEntry(const QFileInfo& entry) override
    {
        if (!entry.isDir() && test(entry))
            postFile(new vorn_common_qt::scanFile_t(entry));
    }

private:
    std::function<bool(const QFileInfo&)> test;
};

template <typename Form>
class usbFileListCore_t {
public:
    // The row keeps the full path; it shows the file name.
    static constexpr int pathRole = Qt::UserRole + 1;

    usbFileListCore_t(QDialog* dialog_, const QString& selectText, std::function<bool(const QFileInfo&)> test,
                      std::function<void(const QString&)> chosen_)
        : dialog(dialog_), chosen(std::move(chosen_))
    {
        form.setupUi(dialog);
        keepArrivalOrder(form.treeWidget);
        statusLabel = new QLabel(dialog);
        statusLabel->setObjectName(QStringLiteral("scanStatusLabel"));
        statusLabel->setTextFormat(Qt::PlainText);
        statusLabel->setWordWrap(true);
        statusLabel->hide();
        if (auto* box = qobject_cast<QBoxLayout*>(dialog->layout()))
            box->insertWidget(box->indexOf(form.buttonBox), statusLabel);
        scanner = new usbFileScanner_t(std::move(test), dialog);
        stopButton = form.buttonBox->addButton(QDialog::tr("Stop Scan"), QDialogButtonBox::ActionRole);
        stopButton->setObjectName(QStringLiteral("stopScanButton"));
        selectButton = form.buttonBox->addButton(selectText, QDialogButtonBox::ActionRole);
        selectButton->setObjectName(QStringLiteral("selectButton"));
        using vorn_common_qt::fileScanner_t;
        QObject::connect(stopButton, &QPushButton::clicked, scanner, &fileScanner_t::cancelScan);
        QObject::connect(selectButton, &QPushButton::clicked, &context, [this] { selectFile(); });
        QObject::connect(form.treeWidget, &QTreeWidget::itemSelectionChanged, &context, [this] { checkSelection(); });
        QObject::connect(form.buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QObject::connect(form.buttonBox, &QDialogButtonBox::rejected, scanner, &fileScanner_t::cancelScan);
        QObject::connect(scanner, &fileScanner_t::scanStarted, &context, [this] { checkScanState(); });
        QObject::connect(scanner, &fileScanner_t::scanFinished, &context, [this] { checkScanState(); });
        QObject::connect(scanner, &fileScanner_t::filesReceived, &context, [this] { handleFilesReceived(); });
        checkScanState();
    }

    bool scanning() const { return scanner->isScanning(); }

    // The first root is the drive: a drive missing or unreadable is said so
    // rather than shown as an empty list.
    void scan(const QStringList& roots)
    {
        if (scanner->isScanning())
            return;
        form.treeWidget->clear();
        const QFileInfo drive(roots.value(0));
        if (roots.isEmpty() || !drive.isDir() || !drive.isReadable()) {
            statusLabel->setText(QDialog::tr("%1 cannot be read").arg(roots.value(0)));
            statusLabel->show();
            return;
        }
        statusLabel->clear();
        statusLabel->hide();
        scanner->clearPaths();
        for (const QString& r : roots)
            scanner->addPath(r);
        scanner->startScan();
    }
    void checkSelection()
    {
        selectButton->setEnabled(!scanner->isScanning() && !form.treeWidget->selectedItems().isEmpty());
    }
    void checkScanState()
    {
        stopButton->setEnabled(scanner->isScanning());
        checkSelection();
    }
    void selectFile()
    {
        const auto selected = form.treeWidget->selectedItems();
        if (selected.isEmpty())
            return;
        chosen(selected.first()->data(0, pathRole).toString());
        dialog->accept();
    }
    void handleFilesReceived()
    {
        while (vorn_common_qt::scanFile_t* f = scanner->takeScanFile()) {
            std::unique_ptr<vorn_common_qt::scanFile_t> file(f);
            auto* item = new QTreeWidgetItem(QStringList{file->fileInfo().fileName()});
            item->setData(0, pathRole, file->fileInfo().absoluteFilePath());
            form.treeWidget->addTopLevelItem(item);
        }
    }

private:
    QDialog* dialog;
    Form form;
    usbFileScanner_t* scanner;
    QPushButton* stopButton;
    QPushButton* selectButton;
    QLabel* statusLabel;
    std::function<void(const QString&)> chosen;
    QObject context;
};

// A family's USB list of profile files: "profile..." with the family's
// profile suffix (Tables::profileSuffix), any case, under the family's
// title (Tables::profileListTitle); the dialog class Dialog emits
// fileSelected with the chosen path.
template <typename Form, typename Tables, typename Dialog>
struct usbProfileListCore_t : usbFileListCore_t<Form> {
    explicit usbProfileListCore_t(Dialog* dialog)
        : usbFileListCore_t<Form>(
              dialog, QDialog::tr("Load Profile"),
              [](const QFileInfo& e) {
                  return e.suffix().compare(Tables::profileSuffix, Qt::CaseInsensitive) == 0 &&
                         e.fileName().startsWith("profile", Qt::CaseInsensitive);
              },
              [dialog](const QString& path) { emit dialog->fileSelected(path); })
    {
        dialog->setWindowTitle(QDialog::tr(Tables::profileListTitle));
    }
};

// A family's USB list of web-interface packages (Tables::webUiPackageSuffix,
// any case); Dialog emits packageSelected with the chosen path.
template <typename Form, typename Tables, typename Dialog>
struct usbWebUiListCore_t : usbFileListCore_t<Form> {
    explicit usbWebUiListCore_t(Dialog* dialog)
        : usbFileListCore_t<Form>(
              dialog, QDialog::tr("Select Package"),
              [](const QFileInfo& e) {
                  return e.suffix().compare(Tables::webUiPackageSuffix, Qt::CaseInsensitive) == 0;
              },
              [dialog](const QString& path) { emit dialog->packageSelected(path); })
    {
    }
};

} // namespace vorn_common_qt_gui

#endif
