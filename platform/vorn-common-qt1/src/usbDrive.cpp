/*
 * Polls the media folders on a timer and keeps a list of the drives found there. Timer ticks, a
 * change of roots and direct calls all end in refresh(), which builds a fresh list and signals
 * only when it differs from the stored one. create() makes the shared manager, instance() returns
 * it or null before that, and the destructor clears the shared pointer so that a later create()
 * starts anew.
 */
#include "vorn-common-qt/usbDrive.h"

#include <QDir>
#include <QStorageInfo>
#include <QTimer>

namespace vorn_common_qt {

const QString UsbUpdatesDir = "updates";

namespace {
usbDriveManager_t* theManager = nullptr;

QStringList defaultRoots()
{
    const QString user = qEnvironmentVariable("USER");
    QStringList roots{"/media"};
    if (!user.isEmpty())
        roots << "/media/" + user << "/run/media/" + user;
    return roots;
}
} // namespace

usbDriveManager_t* usbDriveManager_t::instance()
{
    return theManager;
}

// The parent counts only on the call that makes the manager; later calls return the existing one
// and ignore it.
usbDriveManager_t* usbDriveManager_t::create(QObject* parent)
{
    if (!theManager)
        theManager = new usbDriveManager_t(parent);
    return theManager;
}

usbDriveManager_t::usbDriveManager_t(QObject* parent)
    : QObject(parent), roots_(defaultRoots()), timer_(new QTimer(this))
{
    qRegisterMetaType<usbDrive_t>();
    connect(timer_, &QTimer::timeout, this, &usbDriveManager_t::refresh);
    timer_->start(3000);
    // This first scan runs before a caller can connect to drivesChanged, so read drives() once
    // after create().
    refresh();
}

usbDriveManager_t::~usbDriveManager_t()
{
    if (theManager == this)
        theManager = nullptr;
}

void usbDriveManager_t::setMediaRoots(const QStringList& roots, bool requireMountPoints)
{
    roots_ = roots;
    requireMountPoints_ = requireMountPoints;
    refresh();
}

void usbDriveManager_t::setPollInterval(int ms)
{
    timer_->start(ms);
}

void usbDriveManager_t::refresh()
{
    QList<usbDrive_t> found;
    for (const QString& root : roots_) {
        for (const QFileInfo& d : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString path = d.absoluteFilePath();
            QString label = d.fileName();
            if (requireMountPoints_) {
                const QStorageInfo volume(path);
                // A plain folder reports the volume it lies on, whose root is elsewhere, so it is
                // skipped. With a stick at /media/ann/KEY, scanning /media drops /media/ann for
                // this reason.
                if (!volume.isValid() || QDir(volume.rootPath()) != QDir(path))
                    continue;
                if (!volume.name().isEmpty())
                    label = volume.name();
            }
            const usbDrive_t drive(path, label);
            if (!found.contains(drive))
                found.append(drive);
        }
    }
    // The list comparison depends on order; sorting entries by name keeps an unchanged folder from
    // looking changed.
    if (found == drives_)
        return;
    drives_ = found;
    emit drivesChanged();
}

} // namespace vorn_common_qt
