#include "vorn-gui-misket/misketUiProfileTransfer.h"

#include "misketPageFamily.h"
#include "ui_misketUiProfileDumpDialog.h"
#include "ui_misketUiProfileLoadDialog.h"
#include "ui_misketUiUsbProfileListDialog.h"

#include "vorn-page-binding/profileTransferCore.h"
#include "vorn-page-binding/usbFileListCore.h"

namespace vorn_common_qt_gui {

struct misketUiProfileDumper_t::private_t : profileDumperCore_t<misketPageFamily_t, Ui_misketUiProfileDumpDialog> {
    using profileDumperCore_t::profileDumperCore_t;
};

misketUiProfileDumper_t::misketUiProfileDumper_t(vorn_common_qt::remoteMisketDevice_t* proxy, QObject* parent)
    : QObject(parent), d(new private_t(proxy))
{
}
misketUiProfileDumper_t::~misketUiProfileDumper_t() { delete d; }
void misketUiProfileDumper_t::dumpSettings() { d->dumpSettings(); }
void misketUiProfileDumper_t::driveSelected(const vorn_common_qt::usbDrive_t& drive) { d->driveSelected(drive); }
void misketUiProfileDumper_t::fileSelected(const QString& path) { d->fileSelected(path); }
void misketUiProfileDumper_t::profileDumpDone(const std::string& path, bool ok, const std::string& text)
{
    d->profileDumpDone(path, ok, text);
}
void misketUiProfileDumper_t::showFileDialog() { d->showFileDialog(); }

struct misketUiProfileLoader_t::private_t : profileLoaderCore_t<misketPageFamily_t, Ui_misketUiProfileLoadDialog> {
    using profileLoaderCore_t::profileLoaderCore_t;
};

misketUiProfileLoader_t::misketUiProfileLoader_t(vorn_common_qt::remoteMisketDevice_t* proxy, QObject* parent)
    : QObject(parent), d(new private_t(proxy))
{
}
misketUiProfileLoader_t::~misketUiProfileLoader_t() { delete d; }
void misketUiProfileLoader_t::loadProfile() { d->loadProfile(); }
void misketUiProfileLoader_t::driveSelected(const vorn_common_qt::usbDrive_t& drive) { d->driveSelected(drive); }
void misketUiProfileLoader_t::fileSelected(const QString& path) { d->fileSelected(path); }
void misketUiProfileLoader_t::handleLockState(vorn_common_qt::portLock_t state) { d->handleLockState(state); }
void misketUiProfileLoader_t::handleUploadResult(vorn_common_qt::uploadStatus_t status)
{
    d->handleUploadResult(status);
}
void misketUiProfileLoader_t::cancelLoad() { d->cancelLoad(); }
void misketUiProfileLoader_t::showFileDialog() { d->showFileDialog(); }

struct misketUiUsbProfileListDialog_t::private_t
    : usbProfileListCore_t<Ui_misketUiUsbProfileListDialog, misketPageTables_t, misketUiUsbProfileListDialog_t> {
    using usbProfileListCore_t::usbProfileListCore_t;
};

misketUiUsbProfileListDialog_t::misketUiUsbProfileListDialog_t(QWidget* parent)
    : QDialog(parent), d(new private_t(this))
{
}
misketUiUsbProfileListDialog_t::~misketUiUsbProfileListDialog_t() { delete d; }
void misketUiUsbProfileListDialog_t::scan(const QString& root) { d->scan({root}); }
bool misketUiUsbProfileListDialog_t::isScanning() const { return d->scanning(); }
void misketUiUsbProfileListDialog_t::checkSelection() { d->checkSelection(); }
void misketUiUsbProfileListDialog_t::checkScanState() { d->checkScanState(); }
void misketUiUsbProfileListDialog_t::selectFile() { d->selectFile(); }
void misketUiUsbProfileListDialog_t::handleFilesReceived() { d->handleFilesReceived(); }

} // namespace vorn_common_qt_gui
