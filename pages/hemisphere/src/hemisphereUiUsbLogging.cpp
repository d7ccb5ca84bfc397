/*
 * Shows the state of a receiver's USB flash drive and turns button clicks into drive commands on a
 * remoteBramlet_t proxy. Commands go out through the proxy, and its signals run the slots that
 * refill the labels, the file list and the button states, so the command handlers leave labels and
 * list alone. A connected drive triggers queries for its open file, free space and file list; in
 * the other states the page is blanked. Opening a new file and overwriting an old one pass through
 * a dialog first, and that dialog's accepted or finished signal leads to the command.
 */
#include "vorn-gui-hemisphere/hemisphereUiUsbLogging.h"

#include "ui_hemisphereUiUsbLogging.h"

#include "vorn-gui-hemisphere/usbLoggingNewFileDialog.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace vorn_common_qt_gui {

using vorn_common_qt::hemisphereMessageId_t;
using vorn_common_qt::NoDataString;
using vorn_common_qt::remoteBramlet_t;

namespace {

// What the receiver writes to the drive for RINEX conversion: the position
// sentence and the raw measurement and ephemeris blocks.
const std::vector<hemisphereMessageId_t> rinexMessageIds = {
    {"GPGGA", true}, {"35", false}, {"36", false}, {"65", false}, {"66", false},
    {"76", false},   {"93", false}, {"94", false}, {"95", false},
};

} // namespace

// Keeps the name as the std::string that was passed in, so comparisons and drive commands use the
// same bytes and do not depend on the text displayed in column 0.
hemisphereUiUsbLogging_t::item_t::item_t(const std::string& name) : name_(name)
{
    setText(0, QString::fromStdString(name));
}

hemisphereUiUsbLogging_t::item_t::~item_t() = default;

// The button pointers stay null until the constructor fills them, and the update slots use them
// unchecked, so those slots may run only once the buttons exist.
struct hemisphereUiUsbLogging_t::private_t {
    remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiUsbLogging form;
    QPushButton* openNew = nullptr;
    QPushButton* overwrite = nullptr;
    QPushButton* append = nullptr;
    QPushButton* close = nullptr;
    QPushButton* rinex = nullptr;
    usbLoggingNewFileDialog_t* newFileDialog = nullptr;
    dialogPage_t* newFilePage = nullptr;
    QMessageBox* overwriteBox = nullptr;
    dialogPage_t* overwritePage = nullptr;
};

hemisphereUiUsbLogging_t::hemisphereUiUsbLogging_t(remoteBramlet_t* proxy) : QWidget(nullptr), d(new private_t)
{
    d->proxy = proxy;
    d->form.setupUi(this);
    // ActionRole keeps the button box from treating a click as accept or reject; the connected
    // slot is the whole effect. The pointer is returned so that buttons whose state changes later
    // can be stored in d.
    auto add = [this](const QString& text, const char* name, void (hemisphereUiUsbLogging_t::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        d->form.buttonBox->addButton(b, QDialogButtonBox::ActionRole);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    add(tr("Query"), "queryButton", &hemisphereUiUsbLogging_t::query);
    d->openNew = add(tr("Open New File"), "openNewFileButton", &hemisphereUiUsbLogging_t::requestNewFile);
    d->close = add(tr("Close File"), "closeFileButton", &hemisphereUiUsbLogging_t::closeFile);
    d->overwrite = add(tr("Overwrite"), "overwriteButton", &hemisphereUiUsbLogging_t::confirmOverwrite);
    d->append = add(tr("Append"), "appendButton", &hemisphereUiUsbLogging_t::appendSelected);
    d->rinex = add(tr("Configure for Rinex"), "rinexButton", &hemisphereUiUsbLogging_t::configureRinex);
    connect(d->form.filesTree, &QTreeWidget::itemSelectionChanged, this, &hemisphereUiUsbLogging_t::updateSelection);

    d->newFileDialog = new usbLoggingNewFileDialog_t(this);
    d->newFilePage = new dialogPage_t(d->newFileDialog);
    connect(d->newFileDialog, &QDialog::accepted, this, &hemisphereUiUsbLogging_t::openNewFile);

    d->overwriteBox = new QMessageBox(QMessageBox::Warning, tr("Confirm Overwrite USB Log File"),
                                      tr("Are you sure you want to overwrite this file?"),
                                      QMessageBox::Ok | QMessageBox::Cancel, this);
    d->overwriteBox->setObjectName(QStringLiteral("overwriteBox"));
    d->overwritePage = new dialogPage_t(d->overwriteBox);
    // For a message box, finished carries the value of the button pressed, not a QDialog accept
    // code, which is why overwriteConfirmed compares it with QMessageBox::Ok.
    connect(d->overwriteBox, &QDialog::finished, this, &hemisphereUiUsbLogging_t::overwriteConfirmed);

    connect(proxy, &remoteBramlet_t::flashDriveConnectedUpdated, this, &hemisphereUiUsbLogging_t::updateConnectedState);
    connect(proxy, &remoteBramlet_t::flashDriveOpenFileUpdated, this, &hemisphereUiUsbLogging_t::updateOpenFile);
    connect(proxy, &remoteBramlet_t::flashDriveFreeSpaceUpdated, this, &hemisphereUiUsbLogging_t::updateFreeSpace);
    connect(proxy, &remoteBramlet_t::flashDriveFilesCleared, this, &hemisphereUiUsbLogging_t::clearFiles);
    connect(proxy, &remoteBramlet_t::flashDriveFileAdded, this, &hemisphereUiUsbLogging_t::addFile);

    // The signals report only changes from now on, so the initial state is read from the proxy
    // here. This has to follow the button setup, and with a drive already known to be connected it
    // sends the three queries at once.
    updateConnectedState();
    updateSelection();
}

hemisphereUiUsbLogging_t::~hemisphereUiUsbLogging_t()
{
    // Both pages are reached through d, so d itself has to be deleted last.
    delete d->newFilePage;
    delete d->overwritePage;
    delete d;
}

void hemisphereUiUsbLogging_t::query()
{
    d->proxy->queryFlashDriveConnected();
}

void hemisphereUiUsbLogging_t::requestNewFile()
{
    d->newFilePage->show();
}

// An automatic (empty) name is never compared with the list; a typed name
// already on the drive brings the dialog back with the entries kept.
void hemisphereUiUsbLogging_t::openNewFile()
{
    const std::string name = d->newFileDialog->fileName();
    if (!name.empty() && itemForFile(name)) {
        errorText_t error;
        error << tr("That file already exists") << Qt::endl;
        d->newFilePage->show();
        error.report(this);
        return;
    }
    // Overwriting uses the same call with the same false flag, so the duplicate check above is
    // what keeps a new-file request from naming a listed file without the overwrite question.
    d->proxy->openFlashDriveFile(name, false);
}

void hemisphereUiUsbLogging_t::closeFile()
{
    d->proxy->closeFlashDriveFile();
}

void hemisphereUiUsbLogging_t::overwriteConfirmed(int result)
{
    if (result != QMessageBox::Ok)
        return;
    // The selection is read when the answer arrives, not when the question was asked. If the list
    // was emptied in the meantime there is no item, and nothing is sent.
    if (item_t* item = selectedItem())
        d->proxy->openFlashDriveFile(item->name(), false);
}

void hemisphereUiUsbLogging_t::appendSelected()
{
    // The true flag is what sets appending apart from overwriting, which passes false for the same
    // name.
    if (item_t* item = selectedItem())
        d->proxy->openFlashDriveFile(item->name(), true);
}

void hemisphereUiUsbLogging_t::confirmOverwrite()
{
    d->overwritePage->show();
}

void hemisphereUiUsbLogging_t::updateSelection()
{
    const bool selected = selectedItem() != nullptr;
    d->append->setEnabled(selected);
    d->overwrite->setEnabled(selected);
}

// Handles three states: connected, disconnected and not yet known. Only the first returns early;
// the other two differ in the status text and then share the blanking below.
void hemisphereUiUsbLogging_t::updateConnectedState()
{
    auto& f = d->form;
    if (d->proxy->flashDriveConnectedValid()) {
        const bool connected = d->proxy->flashDriveConnected();
        f.statusLabel->setText(connected ? tr("Connected") : tr("Disconnected"));
        if (connected) {
            // The answers arrive later through the proxy's signals. The Close button is not
            // touched here, because updateOpenFile enables it once a file is known to be open.
            d->proxy->queryFlashDriveOpenFile();
            d->proxy->queryFlashDriveFreeSpace();
            d->proxy->queryFlashDriveFiles();
            d->openNew->setEnabled(true);
            return;
        }
    } else {
        f.statusLabel->setText(NoDataString);
    }
    // Details of a drive that is gone or unknown must not linger, so labels and list are reset
    // along with the buttons that depend on a drive.
    f.freeSpaceLabel->setText(NoDataString);
    f.openFileLabel->setText(NoDataString);
    clearFiles();
    d->openNew->setEnabled(false);
    d->close->setEnabled(false);
}

void hemisphereUiUsbLogging_t::updateOpenFile()
{
    // An empty name counts as no open file, even when the proxy holds a valid answer. Label and
    // Close button both follow this one flag, so they cannot disagree.
    const bool open = d->proxy->flashDriveOpenFileValid() && !d->proxy->flashDriveOpenFile().empty();
    d->form.openFileLabel->setText(open ? QString::fromStdString(d->proxy->flashDriveOpenFile()) : NoDataString);
    d->close->setEnabled(open);
}

void hemisphereUiUsbLogging_t::updateFreeSpace()
{
    d->form.freeSpaceLabel->setText(d->proxy->flashDriveFreeSpaceValid()
                                        ? QString::number(quint64(d->proxy->flashDriveFreeSpace()))
                                        : NoDataString);
}

void hemisphereUiUsbLogging_t::clearFiles()
{
    // Clearing the tree deletes its items, so an item_t pointer obtained earlier must not be used
    // after this.
    d->form.filesTree->clear();
}

void hemisphereUiUsbLogging_t::addFile(const std::string& name)
{
    // A name reported twice, for instance after a repeated query, keeps its single row.
    if (!itemForFile(name))
        d->form.filesTree->addTopLevelItem(new item_t(name));
}

void hemisphereUiUsbLogging_t::configureRinex()
{
    // The order matters: switching everything off after the loop would also drop the messages just
    // requested. Each of the nine entries is then set on the same port with the value 1.0.
    d->proxy->turnOffAllOutput(hemisphere_family::PORT_FLASH_DRIVE);
    for (const auto& id : rinexMessageIds)
        d->proxy->setOutput(hemisphere_family::PORT_FLASH_DRIVE, id, 1.0);
}

hemisphereUiUsbLogging_t::item_t* hemisphereUiUsbLogging_t::itemForFile(const std::string& name) const
{
    QTreeWidget* tree = d->form.filesTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        // The cast is unchecked and relies on the top-level rows being item_t objects, as addFile
        // creates them. Another kind of row would break this and selectedItem.
        auto* item = static_cast<item_t*>(tree->topLevelItem(i));
        if (item->name() == name)
            return item;
    }
    return nullptr;
}

hemisphereUiUsbLogging_t::item_t* hemisphereUiUsbLogging_t::selectedItem() const
{
    const auto selected = d->form.filesTree->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<item_t*>(selected.first());
}

} // namespace vorn_common_qt_gui
