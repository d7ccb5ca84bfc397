/*
 * Expands to the out-of-class definitions of three Qt classes whose working code sits in core
 * templates. Each class gets a nested private_t that derives from its core and inherits the core's
 * constructors, so the core is instantiated with the family's types where the macro is expanded.
 * Calls to the outer class go through its d pointer to the core method, with arguments and results
 * passed on unchanged, apart from scan, which wraps its one root in a braced list. Each outer
 * object owns its core: the constructor allocates it and the destructor deletes it. The dumper and
 * loader cores are built from the proxy alone, while the list core is given the dialog itself.
 */
#ifndef VORN_PAGE_BINDING_PROFILETRANSFERSHELLS_H
#define VORN_PAGE_BINDING_PROFILETRANSFERSHELLS_H

// The members of a family's three profile transfer classes (the dumper,
// the loader and the USB profile list dialog; their Q_OBJECT declarations
// stay in the family's header), forwarding to the cores. Written once in
// the family's source, inside namespace vorn_common_qt_gui:
//
//   VORN_PROFILE_TRANSFER_SHELLS(misketUiProfileDumper_t, misketUiProfileLoader_t,
//                                misketUiUsbProfileListDialog_t, misketPageFamily_t,
//                                Ui_misketUiProfileDumpDialog, Ui_misketUiProfileLoadDialog,
//                                Ui_misketUiUsbProfileListDialog, "misketUiUsbProfileListDialog")
//
// The family's proxy is Family::device_t; the list dialog takes the
// family's tables (suffix, title) and the object name given.

#include "vorn-page-binding/profileTransferCore.h"
#include "vorn-page-binding/usbFileListCore.h"

// The expansion holds ordinary non-inline definitions, so expanding it for the same classes in two
// source files would give duplicate symbols at link time. ListName must be a string literal, since
// QStringLiteral works on literals only. The list dialog sets its object name before it creates
// the core, so the name is already in place when the core's constructor receives the dialog. Each
// destructor body runs before the QObject or QDialog base is destroyed, so a core goes while its
// owner's Qt children still exist. Backslashes join the body into one logical line: a double-slash
// comment inside would swallow everything after it.
#define VORN_PROFILE_TRANSFER_SHELLS(Dumper, Loader, List, Family, DumpForm, LoadForm, ListForm, ListName)          \
    struct Dumper::private_t : profileDumperCore_t<Family, DumpForm> {                                              \
        using profileDumperCore_t::profileDumperCore_t;                                                             \
    };                                                                                                              \
    Dumper::Dumper(Family::device_t* proxy, QObject* parent) : QObject(parent), d(new private_t(proxy)) {}          \
    Dumper::~Dumper() { delete d; }                                                                                 \
    void Dumper::dumpSettings() { d->dumpSettings(); }                                                              \
    void Dumper::driveSelected(const vorn_common_qt::usbDrive_t& drive) { d->driveSelected(drive); }                \
    void Dumper::fileSelected(const QString& path) { d->fileSelected(path); }                                       \
    void Dumper::profileDumpDone(const std::string& path, bool ok, const std::string& text)                         \
    {                                                                                                               \
        d->profileDumpDone(path, ok, text);                                                                         \
    }                                                                                                               \
    void Dumper::showFileDialog() { d->showFileDialog(); }                                                          \
                                                                                                                    \
    struct Loader::private_t : profileLoaderCore_t<Family, LoadForm> {                                              \
        using profileLoaderCore_t::profileLoaderCore_t;                                                             \
    };                                                                                                              \
    Loader::Loader(Family::device_t* proxy, QObject* parent) : QObject(parent), d(new private_t(proxy)) {}          \
    Loader::~Loader() { delete d; }                                                                                 \
    void Loader::loadProfile() { d->loadProfile(); }                                                                \
    void Loader::driveSelected(const vorn_common_qt::usbDrive_t& drive) { d->driveSelected(drive); }                \
    void Loader::fileSelected(const QString& path) { d->fileSelected(path); }                                       \
    void Loader::handleLockState(vorn_common_qt::portLock_t state) { d->handleLockState(state); }                   \
    void Loader::handleUploadResult(vorn_common_qt::uploadStatus_t status) { d->handleUploadResult(status); }       \
    void Loader::cancelLoad() { d->cancelLoad(); }                                                                  \
    void Loader::showFileDialog() { d->showFileDialog(); }                                                          \
                                                                                                                    \
    struct List::private_t : usbProfileListCore_t<ListForm, Family::tables, List> {                                 \
        using usbProfileListCore_t::usbProfileListCore_t;                                                           \
    };                                                                                                              \
    List::List(QWidget* parent) : QDialog(parent)                                                                   \
    {                                                                                                               \
        setObjectName(QStringLiteral(ListName));                                                                    \
        d = new private_t(this);                                                                                    \
    }                                                                                                               \
    List::~List() { delete d; }                                                                                     \
    void List::scan(const QString& root) { d->scan({root}); }                                                       \
    bool List::isScanning() const { return d->scanning(); }                                                         \
    void List::checkSelection() { d->checkSelection(); }                                                            \
    void List::checkScanState() { d->checkScanState(); }                                                            \
    void List::selectFile() { d->selectFile(); }                                                                    \
    void List::handleFilesReceived() { d->handleFilesReceived(); }

#endif
