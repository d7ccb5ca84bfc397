#ifndef VORN_PAGE_BINDING_PROFILETRANSFERCORE_H
#define VORN_PAGE_BINDING_PROFILETRANSFERCORE_H

// Moving whole settings profiles between the receiver and the PC. The
// dumper asks the driver to write the receiver's settings to a file (on
// the PC or a USB drive) and shows the driver's answer; the loader streams
// a profile file to the port, under the upload lock, 1024 bytes at a time
// with one block in flight. Family gives the proxy, the USB profile list
// class and the texts in its tables (the dialogs' titles, the file
// dialogs' captions and filters, the dump's file name). A family whose
// tables give its frame names (profileFrames, profileNotOfFamily: "...%1"
// for what is wrong) has a file checked to be its profile before anything
// is sent.

#include "vorn-page-binding/fileDialogs.h"
#include "vorn-page-binding/profileFileCheck.h"
#include "vorn-page-binding/proxyLifetime.h"

#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/usbDrive.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/usbDriveSelectDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <iterator>
#include <memory>
#include <type_traits>

namespace vorn_common_qt_gui {

// The drive dialog of a page, when removable drives are watched.
struct driveDialog_t {
    usbDriveSelectDialog_t* dialog = nullptr;
    dialogPage_t* page = nullptr;
    driveDialog_t()
    {
        if (auto* manager = vorn_common_qt::usbDriveManager_t::instance()) {
            dialog = new usbDriveSelectDialog_t(manager);
            page = new dialogPage_t(dialog);
        }
    }
    ~driveDialog_t()
    {
        delete page;
        delete dialog;
    }
    driveDialog_t(const driveDialog_t&) = delete;
    driveDialog_t& operator=(const driveDialog_t&) = delete;
};

// A file on a drive: the mount point and the name, one separator between.
inline QString drivePath(const vorn_common_qt::usbDrive_t& drive, const QString& name)
{
    QString root = drive.mountPoint();
    if (!root.endsWith('/'))
        root += '/';
    return root + name;
}

// Whether a family's tables name its profile frames.
template <typename Tables, typename = void>
struct tablesNameProfileFrames_t : std::false_type {};
template <typename Tables>
struct tablesNameProfileFrames_t<Tables, std::void_t<decltype(Tables::profileFrames)>> : std::true_type {};

template <typename Family, typename Form>
class profileDumperCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    explicit profileDumperCore_t(device_t* proxy_) : proxy(proxy_)
    {
        form.setupUi(&dialog);
        dialog.setObjectName(QStringLiteral("profileDumpDialog"));
        dialog.setWindowTitle(QObject::tr(tables::profileDumpTitle));
        QObject::connect(form.buttonBox, &QDialogButtonBox::rejected, &dialog, &QDialog::close);
        QObject::connect(proxy, &device_t::profileDumpDone, &context,
                         [this](const std::string& p, bool ok, const std::string& t) { profileDumpDone(p, ok, t); });
        if (drives.dialog)
            QObject::connect(drives.dialog, &usbDriveSelectDialog_t::driveSelected, &context,
                             [this](const vorn_common_qt::usbDrive_t& d) { driveSelected(d); });
        // the dialogs have no parent: they end their work with the proxy on their own
        closeWithProxy(&dialog, proxy);
        closeWithProxy(drives.dialog, proxy);
    }

    void dumpSettings()
    {
        if (drives.page)
            drives.page->show();
        else
            showFileDialog();
    }
    void showFileDialog()
    {
        closeWithProxy(openPathDialog(&context, QObject::tr(tables::profileSaveCaption),
                                      QObject::tr(tables::profileFilter), true,
                                      [this](const QString& p) { fileSelected(p); }),
                       proxy);
    }
    void fileSelected(const QString& path) { start(path, path); }
    void driveSelected(const vorn_common_qt::usbDrive_t& drive)
    {
        const auto seconds = unsigned(std::floor(vorn_common_qt::dataTimestamp()));
        const QString name = QString::fromLatin1(tables::profilePrefix) +
                             vorn_common_qt::filenameTimestamp(seconds, 0) + "." + tables::profileSuffix;
        start(drivePath(drive, name), name + QObject::tr(" on ") + drive.label());
    }
    // Only the answer to the dump asked last is shown.
    void profileDumpDone(const std::string& path, bool, const std::string& text)
    {
        if (path == dumpPath)
            form.statusLabel->setText(QString::fromStdString(text));
    }

private:
    void start(const QString& path, const QString& shown)
    {
        form.dumpDestLabel->setText(shown);
        form.statusLabel->setText(QObject::tr("Dumping..."));
        dumpPath = path.toStdString();
        proxy->dumpAsProfile(dumpPath);
        dialogHolder.show();
    }

    device_t* proxy;
    std::string dumpPath;
    QDialog dialog;
    dialogPage_t dialogHolder{&dialog};
    Form form;
    driveDialog_t drives;
    QObject context;
};

template <typename Family, typename Form>
class profileLoaderCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using listDialog_t = typename Family::usbProfileListDialog_t;
    static constexpr int blockSize = 1024;

    explicit profileLoaderCore_t(device_t* proxy_) : proxy(proxy_)
    {
        using vorn_common_qt::remotePort_t;
        form.setupUi(&dialog);
        dialog.setObjectName(QStringLiteral("profileLoadDialog"));
        dialog.setWindowTitle(QObject::tr(tables::profileLoadTitle));
        // a refused file's reason runs longer than the dialog is wide
        form.statusLabel->setWordWrap(true);
        QObject::connect(form.buttonBox, &QDialogButtonBox::rejected, &dialog, &QDialog::close);
        cancelButton = form.buttonBox->addButton(QObject::tr("Cancel Load"), QDialogButtonBox::ActionRole);
        cancelButton->setObjectName(QStringLiteral("cancelLoadButton"));
        cancelButton->setEnabled(false);
        QObject::connect(cancelButton, &QPushButton::clicked, &context, [this] { cancelLoad(); });
        if (remotePort_t* port = proxy->port()) {
            QObject::connect(port, &remotePort_t::lockStateUpdated, &context,
                             [this](vorn_common_qt::portLock_t s) { handleLockState(s); });
            QObject::connect(port, &remotePort_t::uploadResult, &context,
                             [this](vorn_common_qt::uploadStatus_t s) { handleUploadResult(s); });
        }
        if (drives.dialog) {
            listDialog = std::make_unique<listDialog_t>(nullptr);
            listPage = std::make_unique<dialogPage_t>(listDialog.get());
            QObject::connect(drives.dialog, &usbDriveSelectDialog_t::driveSelected, &context,
                             [this](const vorn_common_qt::usbDrive_t& d) { driveSelected(d); });
            QObject::connect(listDialog.get(), &listDialog_t::fileSelected, &context,
                             [this](const QString& p) { fileSelected(p); });
        }
        // the dialogs have no parent: they end their work with the proxy on their own
        closeWithProxy(&dialog, proxy);
        closeWithProxy(drives.dialog, proxy);
        closeWithProxy(listDialog.get(), proxy);
    }
    ~profileLoaderCore_t()
    {
        listPage.reset();
    }

    void loadProfile()
    {
        if (drives.page)
            drives.page->show();
        else
            showFileDialog();
    }
    void showFileDialog()
    {
        closeWithProxy(openPathDialog(&context, QObject::tr(tables::profileOpenCaption),
                                      QObject::tr(tables::profileOpenFilter), false,
                                      [this](const QString& p) { fileSelected(p); }),
                       proxy);
    }
    void driveSelected(const vorn_common_qt::usbDrive_t& drive)
    {
        listDialog->scan(drive.mountPoint());
        listPage->show();
    }
    void fileSelected(const QString& path);
    void handleLockState(vorn_common_qt::portLock_t state);
    void handleUploadResult(vorn_common_qt::uploadStatus_t status);
    void cancelLoad()
    {
        if (!file)
            return;
        end(QObject::tr("Upload cancelled"), true);
    }

private:
    void uploadBlock();
    // The load ends: the text shown, the port unlocked when it was locked.
    void end(const QString& text, bool unlock)
    {
        form.statusLabel->setText(text);
        if (unlock && proxy->port())
            proxy->port()->setLockState(vorn_common_qt::portUnlocked);
        cancelButton->setEnabled(false);
        file.reset();
        locked = false;
    }

    device_t* proxy;
    QDialog dialog;
    dialogPage_t dialogHolder{&dialog};
    Form form;
    QPushButton* cancelButton;
    std::unique_ptr<QFile> file;
    // The port granted the upload lock for the load that runs.
    bool locked = false;
    driveDialog_t drives;
    std::unique_ptr<listDialog_t> listDialog;
    std::unique_ptr<dialogPage_t> listPage;
    QObject context;
};

template <typename Family, typename Form>
void profileLoaderCore_t<Family, Form>::fileSelected(const QString& path)
{
    if (file)
        return;
    cancelButton->setEnabled(false);
    dialogHolder.show();
    form.loadSourceLabel->setText(QFileInfo(path).fileName());
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::ReadOnly)) {
        form.statusLabel->setText(QObject::tr("Failed to open file"));
        return;
    }
    if constexpr (tablesNameProfileFrames_t<tables>::value) {
        const QString problem =
            profileFileProblem(f->readAll(), std::data(tables::profileFrames), std::size(tables::profileFrames));
        if (!problem.isEmpty()) {
            form.statusLabel->setText(QObject::tr(tables::profileNotOfFamily).arg(problem));
            return;
        }
        f->seek(0);
    }
    file = std::move(f);
    form.statusLabel->setText(QObject::tr("Locking port"));
    if (proxy->port())
        proxy->port()->setLockState(vorn_common_qt::portLockUpload);
}

template <typename Family, typename Form>
void profileLoaderCore_t<Family, Form>::handleLockState(vorn_common_qt::portLock_t state)
{
    if (!file)
        return;
    if (state == vorn_common_qt::portUnlocked) {
        end(QObject::tr("Unable to lock port"), false);
    } else if (state == vorn_common_qt::portLockUpload && !locked) {
        // A repeated grant must not put a second block in flight.
        locked = true;
        cancelButton->setEnabled(true);
        uploadBlock();
    }
}

template <typename Family, typename Form>
void profileLoaderCore_t<Family, Form>::uploadBlock()
{
    form.statusLabel->setText(QObject::tr("Loading data (%1/%2)").arg(file->pos()).arg(file->size()));
    QExplicitlySharedDataPointer<vorn_common_qt::buffer_t> block(new vorn_common_qt::buffer_t);
    block->data.resize(blockSize);
    const qint64 n = file->read(block->data.data(), blockSize);
    if (n > 0 && !proxy->port()) {
        end(QObject::tr("Error: port is not open"), false);
        return;
    }
    if (n > 0) {
        block->used = int(n);
        proxy->port()->uploadData(block);
        return;
    }
    end(n == 0 && file->atEnd() ? QObject::tr("Load Complete") : QObject::tr("Error reading from file"), true);
}

template <typename Family, typename Form>
void profileLoaderCore_t<Family, Form>::handleUploadResult(vorn_common_qt::uploadStatus_t status)
{
    if (!file || !locked)
        return;
    switch (status) {
    case vorn_common_qt::uploadOk:
        uploadBlock();
        return;
    case vorn_common_qt::uploadWriteError:
        end(QObject::tr("Error writing to port"), true);
        return;
    case vorn_common_qt::uploadPortNotOpen:
        end(QObject::tr("Error: port is not open"), true);
        return;
    default:
        end(QObject::tr("Unknown error"), true);
        return;
    }
}

} // namespace vorn_common_qt_gui

#endif
