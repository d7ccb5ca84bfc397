// Export and import of the settings file and of the fixes.

#include "qcMainWindow.h"

#include "tarsel/context.h"
#include "tarsel/deviceStore.h"
#include "tarsel/fixes/fixManager.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn-common-qt/strings.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {
// Two semicolons separate the choices in a Qt file dialog, and the first one is preselected.
const QString settingsFilter = QStringLiteral("Settings Files (*.ini);;All Files (*)");
const QString fixesFilter = QStringLiteral("Fixes files (*.cnf);;All Files (*)");

void warn(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

// Canonical paths have links and dot parts resolved, so /data/./a.ini and /data/a.ini count as one
// file. A missing file has an empty canonical path; without the exists tests two missing files
// would compare as equal.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}
} // namespace

QString qcMainWindow_t::askFile(bool save, const QString &caption, const QString &filter, const QString &suffix)
{
    // a name typed without the extension gets it, so that the import lists it
    if (save)
        return tarsel::askSaveFileName(this, caption, filter, suffix);
    const QString path = QFileDialog::getOpenFileName(this, caption, QDir::currentPath(), filter);
    // A cancelled dialog returns an empty path and leaves the current folder alone; a chosen file
    // makes its folder the start of the next dialog.
    if (!path.isEmpty())
        QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

void qcMainWindow_t::exportSettings()
{
    // Returns silently while another settings transfer is marked as running.
    if (configOpInProgress())
        return;
    const QString current = context()->currentSettingsFile();
    if (!QFile::exists(current)) {
        warn(this, QStringLiteral("Nothing to Export"), QStringLiteral("There is no current settings file to export."));
        return;
    }
    const QString target = askFile(true, QStringLiteral("Export Settings"), settingsFilter, QStringLiteral("ini"));
    if (target.isEmpty())
        return;
    // The export removes an existing target before copying, so going on here would delete the
    // current settings file itself.
    if (sameFile(target, current))
        return;  // the file is already there
    // Set only after the dialog, so cancelling never touches the flag. Each return from here on
    // clears it again.
    setConfigOpInProgress(true);
    // QFile::copy does not overwrite, so an existing target has to be removed first.
    if (QFile::exists(target) && !QFile::remove(target)) {
        warn(this, QStringLiteral("Error Exporting File"), QStringLiteral("Failed to remove the existing file. Please try again."));
        setConfigOpInProgress(false);
        return;
    }
    if (!QFile::copy(current, target))
        warn(this, QStringLiteral("Error Exporting File"),
             QStringLiteral("Failed to export the settings file to\n%1\n\nPlease try again.").arg(target));
    setConfigOpInProgress(false);
}

void qcMainWindow_t::importSettings()
{
    if (configOpInProgress())
        return;
    // Checked before the file dialog, so the user does not choose a file that could not be
    // imported anyway.
    if (!tarsel::deviceStore_t::instance()->canCloseAllDevices()) {
        warn(this, QStringLiteral("Cannot Close Device(s)"),
             QStringLiteral("At least one device is not able to be closed at this time.  Please ensure no devices are "
                            "uploading a file or updating firmware before importing new settings."));
        setConfigOpInProgress(false);
        return;
    }
    const QString path = askFile(false, QStringLiteral("Import Settings"), settingsFilter);
    if (!path.isEmpty())
        importSettingsFile(path);
}

// Shared by the menu entry and dropEvent. It does not ask whether the devices can close, so a
// caller has to check canCloseAllDevices first. The early returns clear the flag and close the
// busy dialog.
void qcMainWindow_t::importSettingsFile(const QString &path)
{
    setConfigOpInProgress(true);
    emit showBusyDialog(QStringLiteral("Importing Settings..."));
    const QString current = context()->currentSettingsFile();
    // Importing the current file itself reloads it; removing it first would
    // lose it.
    if (!sameFile(path, current)) {
        if (QFile::exists(current) && !QFile::remove(current)) {
            warn(this, QStringLiteral("Error Removing File"),
                 QStringLiteral("Failed to remove the existing settings file.  Please try again."));
            setConfigOpInProgress(false);
            closeBusyDialog();
            return;
        }
        // The folder may not exist yet, for example when no settings were ever saved, and the copy
        // would then fail.
        QDir().mkpath(QFileInfo(current).absolutePath());
        if (!QFile::copy(path, current)) {
            warn(this, QStringLiteral("Error Copying File"),
                 QStringLiteral("Failed to copy the new  settings file from\n%1\nPlease try again.").arg(path));
            setConfigOpInProgress(false);
            closeBusyDialog();
            return;
        }
    }
    emit showBusyDialog(QStringLiteral("Closing Existing Devices..."));
    // Devices are closed only once the new file is in place, so a failed removal or copy leaves
    // the open ones running.
    tarsel::deviceStore_t::instance()->closeAllDevices();
    emit hideAllSubWindows();
    vorn_common_qt::processUi(1);
    // Cleared before loadSettings, so that the load runs with no transfer marked as in progress.
    setConfigOpInProgress(false);
    loadSettings();
}

// Fixes are saved by fixManager_t and not through the settings file, so the transfer flag and the
// open devices play no part. An empty path means the dialog was cancelled.
void qcMainWindow_t::exportFixes()
{
    const QString path = askFile(true, QStringLiteral("Export Fixes"), fixesFilter, QStringLiteral("cnf"));
    if (!path.isEmpty())
        tarsel::fixes::fixManager_t::instance()->saveFixes(path);
}

// Unlike a settings import, this closes no device and does not reload the settings.
void qcMainWindow_t::importFixes()
{
    const QString path = askFile(false, QStringLiteral("Import Fixes"), fixesFilter);
    if (!path.isEmpty())
        tarsel::fixes::fixManager_t::instance()->loadFixes(path);
}
