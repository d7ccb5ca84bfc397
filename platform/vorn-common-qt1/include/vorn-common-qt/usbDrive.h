#ifndef VORN_COMMON_QT_USBDRIVE_H
#define VORN_COMMON_QT_USBDRIVE_H

// Removable drives: the volumes mounted under the desktop's media folders
// (/media/<user>/<label>, /run/media/<user>/<label>, /media/<label>). The
// manager looks again every few seconds and reports changes.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

namespace vorn_common_qt {

// Folder on a drive that holds receiver updates.
extern const QString UsbUpdatesDir;

class usbDrive_t {
public:
    usbDrive_t() = default;
    usbDrive_t(const QString& mountPoint, const QString& label) : mountPoint_(mountPoint), label_(label) {}
    const QString& mountPoint() const { return mountPoint_; }
    const QString& label() const { return label_; }
    bool operator==(const usbDrive_t& o) const { return mountPoint_ == o.mountPoint_ && label_ == o.label_; }

private:
    QString mountPoint_;
    QString label_;
};

class usbDriveManager_t : public QObject {
    Q_OBJECT
public:
    // The manager, or null before create().
    static usbDriveManager_t* instance();
    static usbDriveManager_t* create(QObject* parent = nullptr);
    ~usbDriveManager_t() override;

    const QList<usbDrive_t>& drives() const { return drives_; }
    // Folders whose sub-folders are drives; with mount points required, a
    // sub-folder counts only when a volume is mounted there.
    void setMediaRoots(const QStringList& roots, bool requireMountPoints);
    void setPollInterval(int ms);
    // Looks now; emits drivesChanged when the list differs.
    void refresh();

signals:
    void drivesChanged();

private:
    explicit usbDriveManager_t(QObject* parent);
    QStringList roots_;
    bool requireMountPoints_ = true;
    QList<usbDrive_t> drives_;
    QTimer* timer_;
};

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::usbDrive_t)

#endif
