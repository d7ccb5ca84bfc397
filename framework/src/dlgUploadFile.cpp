/*
 * Sends a chosen file to a device in blocks through the device's port, driven by the port's
 * reports rather than by a loop. uploadFile opens the file and asks for the upload lock; the
 * granted lock sends the first block, and a good result for one block sends the next. End of file,
 * an error and a cancel all ask the port to unlock, and the unlock report is what ends the
 * uploading state. A start-up file found by the device's serial number takes the same path. The
 * state, the open file and the lock and cancel flags are shared by these steps, so late reports
 * can be told from expected ones.
 */
#include "tarsel/dlgUploadFile.h"
#include "tarsel/dragNDropLineEdit.h"

#include "tarsel/frameworkHelpers.h"
#include "tarsel/context.h"
#include "tarsel/device.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

using namespace vorn_common_qt;

struct dlgUploadFile_t::private_t
{
    QGroupBox *fileGroup = nullptr;
    QLineEdit *fileLineEdit = nullptr;
    QLabel *statusLabel = nullptr;
    QPushButton *uploadButton = nullptr;
    QPushButton *cancelButton = nullptr;
    // Has the dialog as its parent, so Qt frees one that is still there at destruction. After an
    // upload it stays closed but not null until the next uploadFile deletes it.
    QFile *file = nullptr;
    state_t state = stateNoFile;
    // Set once a device has been there to look for, so the start-up file is tried at most once per
    // dialog.
    bool startupLookedFor = false;
    // Tells an unlock report that ends a running upload from one that means the lock was refused.
    bool lockGranted = false;
    // Holds from Cancel until the next uploadFile, so it also covers results that arrive after the
    // unlock request.
    bool cancelling = false;
};

dlgUploadFile_t::dlgUploadFile_t(context_t *context, QWidget *parent)
    : deviceDialog_t(context, parent), d(new private_t)
{
    setObjectName(QStringLiteral("dlgUploadFile"));
    setWindowTitle(QStringLiteral("Upload File"));
    auto *layout = new QVBoxLayout(this);
    auto *warning = new QLabel(QStringLiteral("WARNING: Unplugging the receiver, exiting the program, or otherwise "
                                              "interrupting the upload process will cause the upload to fail.  This will "
                                              "render the GPS receiver unusable.  The upload will then have to be "
                                              "restarted from the beginning."),
                               this);
    warning->setObjectName(QStringLiteral("label_2"));
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    warning->setWordWrap(true);
    warning->setMinimumSize(391, 77);
    layout->addWidget(warning);
    d->fileGroup = new QGroupBox(QStringLiteral("File"), this);
    d->fileGroup->setObjectName(QStringLiteral("fileGroup"));
    d->fileGroup->setMinimumHeight(63);
    auto *fl = new QHBoxLayout(d->fileGroup);
    d->fileLineEdit = new dragNDropLineEdit_t(d->fileGroup);
    d->fileLineEdit->setObjectName(QStringLiteral("fileLineEdit"));
    auto *browseButton = new QPushButton(QStringLiteral("Browse"), d->fileGroup);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    fl->addWidget(d->fileLineEdit);
    fl->addWidget(browseButton);
    layout->addWidget(d->fileGroup);
    d->statusLabel = new QLabel(QStringLiteral("Please select a file to upload"), this);
    d->statusLabel->setObjectName(QStringLiteral("statusLabel"));
    layout->addWidget(d->statusLabel);
    auto *box = new QDialogButtonBox(this);
    d->uploadButton = box->addButton(QStringLiteral("Upload"), QDialogButtonBox::ActionRole);
    d->cancelButton = box->addButton(QStringLiteral("Cancel Upload"), QDialogButtonBox::ActionRole);
    box->addButton(QDialogButtonBox::Close);
    layout->addWidget(box);
    connect(browseButton, &QPushButton::clicked, this, &dlgUploadFile_t::browse);
    connect(d->uploadButton, &QPushButton::clicked, this, &dlgUploadFile_t::uploadFile);
    connect(d->cancelButton, &QPushButton::clicked, this, &dlgUploadFile_t::cancelUpload);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A path being typed makes Upload available once it names a file; one
    // that names none yet is told only when the field is left.
    connect(d->fileLineEdit, &QLineEdit::textChanged, this, [this]() {
        // Text that changes without the focus was set by code, as in setFilePath, so it is taken
        // as complete and a bad path is reported at once.
        if (!d->fileLineEdit->hasFocus() || QFileInfo(d->fileLineEdit->text()).isFile())
            return checkFilePath();
        // Leaving stateUploading here would make the lock and result handlers ignore the port's
        // further reports.
        if (d->state == stateUploading)
            return;
        setStatus(QStringLiteral("Please select a file to upload"));
        updateState(stateNoFile);
    });
    connect(d->fileLineEdit, &QLineEdit::editingFinished, this, &dlgUploadFile_t::checkFilePath);
    updateState(stateNoFile);
}

// The field loses its focus while the dialog's widgets go: it must not
// reach the dialog's state, already gone by then.
dlgUploadFile_t::~dlgUploadFile_t()
{
    disconnect(d->fileLineEdit, nullptr, this, nullptr);
    delete d;
}

dlgUploadFile_t::state_t dlgUploadFile_t::state() const { return d->state; }
QString dlgUploadFile_t::statusText() const { return d->statusLabel->text(); }
void dlgUploadFile_t::setStatus(const QString &text) { d->statusLabel->setText(text); }

void dlgUploadFile_t::setFilePath(const QString &path)
{
    // The explicit check is needed because setText emits nothing when the text is unchanged, and a
    // bad path in a focused field would only bring back the prompt.
    d->fileLineEdit->setText(path);
    checkFilePath();
}

void dlgUploadFile_t::updateState(state_t s)
{
    // Stored before the widgets change: disabling the group can take the focus from the field,
    // whose editingFinished runs checkFilePath, and that must already see the new state.
    d->state = s;
    d->cancelButton->setEnabled(s == stateUploading);
    d->fileGroup->setEnabled(s != stateUploading);
    d->uploadButton->setEnabled(s == stateReady);
}

void dlgUploadFile_t::checkFilePath()
{
    if (d->state == stateUploading)
        return;
    const QString t = d->fileLineEdit->text();
    const QFileInfo fi(t);
    // A directory exists but is not a file, so it ends in the last branch. An empty field gets the
    // prompt instead of an error.
    if (!t.isEmpty() && fi.exists() && fi.isFile()) {
        setStatus(QStringLiteral("Ready to upload"));
        updateState(stateReady);
    } else if (t.isEmpty()) {
        setStatus(QStringLiteral("Please select a file to upload"));
        updateState(stateNoFile);
    } else {
        setStatus(QStringLiteral("%1 is a not a valid file.").arg(t));
        updateState(stateNoFile);
    }
}

void dlgUploadFile_t::browse()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Upload File"), QDir::currentPath(),
                                                      QStringLiteral("Upload Files (*.%1);; All Files (*)").arg(UploadFileSuffix));
    if (path.isEmpty())
        return;
    // The working directory belongs to the whole process: the next file dialog opens here, and
    // relative paths typed in the field resolve against it.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    setFilePath(QFileInfo(path).absoluteFilePath());
}

void dlgUploadFile_t::uploadFile()
{
    auto *port = devicePort();
    if (!port || d->state != stateReady)
        return;
    delete d->file;
    d->file = nullptr;
    const QString t = d->fileLineEdit->text();
    // The state can be ready with an empty field, since uploadStartupFile clears the text with
    // signals blocked.
    if (t.isEmpty()) {
        setStatus(QStringLiteral("No file selected"));
        return;
    }
    d->file = new QFile(t, this);
    if (!d->file->open(QIODevice::ReadOnly)) {
        delete d->file;
        d->file = nullptr;
        setStatus(QStringLiteral("Failed to open file"));
        // Upload stays greyed until a path is checked again.
        updateState(stateNoFile);
        return;
    }
    // An empty file has nothing to send: say so instead of locking the port.
    if (d->file->size() == 0) {
        delete d->file;
        d->file = nullptr;
        setStatus(QStringLiteral("The file is empty: nothing to upload"));
        return;
    }
    d->file->seek(0);
    d->lockGranted = false;
    d->cancelling = false;
    setStatus(QStringLiteral("Locking port"));
    // Nothing is sent yet: the first block waits for handleLockState to report the lock.
    port->setLockState(portLockUpload);
    updateState(stateUploading);
}

void dlgUploadFile_t::handleLockState(portLock_t lock)
{
    if (!devicePort() || d->state != stateUploading)
        return;
    if (lock == portLockUpload) {
        d->lockGranted = true;
        uploadBlock();
    } else if (lock == portUnlocked) {
        // Only a refused lock writes a status here. Otherwise the text set before the unlock
        // request, such as "Upload complete" or an error, stays for the user to read.
        if (d->file) {
            if (!d->lockGranted)
                setStatus(QStringLiteral("Unable to lock port"));
            d->file->close();
        }
        updateState(stateReady);
    }
}

// Sends one block, or finishes when there is nothing left to read. If blockSize were 512, a file
// of 1300 bytes would go out as 512, 512 and 276 bytes with 0.00%, 39.38% and 78.77% shown; the
// fourth call shows 100.00%, reads 0 bytes and unlocks the port.
void dlgUploadFile_t::uploadBlock()
{
    auto *port = devicePort();
    if (!port || !d->file || d->cancelling)
        return;
    const qint64 size = d->file->size();
    // Taken before the read, so it counts only blocks already reported as good. The size test
    // avoids dividing by zero.
    const double percent = size > 0 ? double(d->file->pos()) / double(size) * 100.0 : 0.0;
    setStatus(QStringLiteral("Uploading: %1%").arg(percent, 0, 'f', 2));
    // Each block gets its own counted buffer, so one the port may still hold is not overwritten.
    QExplicitlySharedDataPointer<buffer_t> buffer(new buffer_t);
    buffer->data.resize(blockSize);
    const qint64 n = d->file->read(buffer->data.data(), blockSize);
    if (n > 0) {
        // The data array keeps its full blockSize, so a short last block is marked by this count
        // alone.
        buffer->used = int(n);
        port->uploadData(buffer);
        return;
    }
    // Both a read of 0 at the end and a read of -1 on failure come here; atEnd tells them apart.
    setStatus(d->file->atEnd() ? QStringLiteral("Upload complete") : QStringLiteral("Error reading from file"));
    port->setLockState(portUnlocked);
}

void dlgUploadFile_t::handleUploadResult(uploadStatus_t status)
{
    auto *port = devicePort();
    if (!port || d->state != stateUploading)
        return;
    // After Cancel no further block goes out, whatever result arrives.
    if (d->cancelling)
        return;
    switch (status) {
    case uploadOk:
        uploadBlock();
        return;
    case uploadWriteError:
        setStatus(QStringLiteral("Error writing to port"));
        break;
    case uploadPortNotOpen:
        setStatus(QStringLiteral("Error: Port is not open"));
        break;
    default:
        setStatus(QStringLiteral("Unknown error"));
        break;
    }
    // The state stays stateUploading until the port reports the unlock, which keeps a new upload
    // from starting on a port still locked.
    port->setLockState(portUnlocked);
}

void dlgUploadFile_t::cancelUpload()
{
    auto *port = devicePort();
    if (!port || d->state != stateUploading)
        return;
    // Set before the unlock request, so that a lock or result report arriving from then on sends
    // no block.
    d->cancelling = true;
    port->setLockState(portUnlocked);
    setStatus(QStringLiteral("Cancelled - unlocking port"));
}

// Builds the path from the serial read as a decimal number, so " 00123 " gives a name ending in
// ".sn123.init". Letters, an empty serial or a value too large for unsigned give an empty path.
// The support directory is joined as it is, with no separator added.
QString dlgUploadFile_t::startupFilePath(const std::string &serial) const
{
    bool ok = false;
    const unsigned number = QString::fromStdString(serial).trimmed().toUInt(&ok, 10);
    if (!ok)
        return QString();
    return QStringLiteral("%1startup.%2.sn%3.init").arg(context()->supportDir(), deviceType()).arg(number);
}

void dlgUploadFile_t::uploadStartupFile()
{
    auto *dev = remoteDevice();
    if (d->startupLookedFor || !dev)
        return;
    // Set only after the device check, so a call made before there is a device does not use up the
    // one try.
    d->startupLookedFor = true;
    // A serial that is not a number names no receiver: no start-up file.
    const QString path = startupFilePath(dev->serialNumber());
    if (path.isEmpty() || !QFile::exists(path))
        return;
    qCDebug(tarselDebug, "Uploading startup file %s", path.toLocal8Bit().constData());
    d->fileLineEdit->setText(path);
    if (d->state != stateUploading) {
        // uploadFile refuses any state but stateReady, so the state is set directly instead of
        // relying on the field's signals.
        d->state = stateReady;
        uploadFile();
    }
    // uploadFile has already read the path. With signals on, clearing the field after a failed
    // start would replace its message with the prompt.
    d->fileLineEdit->blockSignals(true);
    d->fileLineEdit->clear();
    d->fileLineEdit->blockSignals(false);
}

} // namespace tarsel
