#include "vorn-gui-dalrek/dalrekUiProfileTransfer.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiProfileDumpDialog.h"
#include "ui_dalrekUiProfileLoadDialog.h"
#include "ui_dalrekUiUsbProfileListDialog.h"

#include "vorn-page-binding/profileTransferCore.h"
#include "vorn-page-binding/usbFileListCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiProfileDumper_t::private_t : profileDumperCore_t<dalrekPageFamily_t, Ui_dalrekUiProfileDumpDialog> {
    using profileDumperCore_t::profileDumperCore_t;
};

dalrekUiProfileDumper_t::dalrekUiProfileDumper_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QObject* parent)
    : QObject(parent), d(new private_t(proxy))
{
}
dalrekUiProfileDumper_t::~dalrekUiProfileDumper_t() { delete d; }
void dalrekUiProfileDumper_t::dumpSettings() { d->dumpSettings(); }
void dalrekUiProfileDumper_t::driveSelected(const vorn_common_qt::usbDrive_t& drive) { d->driveSelected(drive); }
void dalrekUiProfileDumper_t::fileSelected(const QString& path) { d->fileSelected(path); }
void dalrekUiProfileDumper_t::profileDumpDone(const std::string& path, bool ok, const std::string& text)
{
    d->profileDumpDone(path, ok, text);
}
void dalrekUiProfileDumper_t::showFileDialog() { d->showFileDialog(); }

struct dalrekUiProfileLoader_t::private_t : profileLoaderCore_t<dalrekPageFamily_t, Ui_dalrekUiProfileLoadDialog> {
    using profileLoaderCore_t::profileLoaderCore_t;
};

dalrekUiProfileLoader_t::dalrekUiProfileLoader_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QObject* parent)
    : QObject(parent), d(new private_t(proxy))
{
}
dalrekUiProfileLoader_t::~dalrekUiProfileLoader_t() { delete d; }
void dalrekUiProfileLoader_t::loadProfile() { d->loadProfile(); }
void dalrekUiProfileLoader_t::driveSelected(const vorn_common_qt::usbDrive_t& drive) { d->driveSelected(drive); }
void dalrekUiProfileLoader_t::fileSelected(const QString& path) { d->fileSelected(path); }
void dalrekUiProfileLoader_t::handleLockState(vorn_common_qt::portLock_t state) { d->handleLockState(state); }
void dalrekUiProfileLoader_t::handleUploadResult(vorn_common_qt::uploadStatus_t status)
{
    d->handleUploadResult(status);
}
void dalrekUiProfileLoader_t::cancelLoad() { d->cancelLoad(); }
void dalrekUiProfileLoader_t::showFileDialog() { d->showFileDialog(); }

struct dalrekUiUsbProfileListDialog_t::private_t
    : usbProfileListCore_t<Ui_dalrekUiUsbProfileListDialog, dalrekPageTables_t, dalrekUiUsbProfileListDialog_t> {
    using usbProfileListCore_t::usbProfileListCore_t;
};

dalrekUiUsbProfileListDialog_t::dalrekUiUsbProfileListDialog_t(QWidget* parent)
    : QDialog(parent), d(new private_t(this))
{
}
dalrekUiUsbProfileListDialog_t::~dalrekUiUsbProfileListDialog_t() { delete d; }
void dalrekUiUsbProfileListDialog_t::scan(const QString& root) { d->scan({root}); }
bool dalrekUiUsbProfileListDialog_t::isScanning() const { return d->scanning(); }
void dalrekUiUsbProfileListDialog_t::checkSelection() { d->checkSelection(); }
void dalrekUiUsbProfileListDialog_t::checkScanState() { d->checkScanState(); }
void dalrekUiUsbProfileListDialog_t::selectFile() { d->selectFile(); }
void dalrekUiUsbProfileListDialog_t::handleFilesReceived() { d->handleFilesReceived(); }

} // namespace vorn_common_qt_gui
