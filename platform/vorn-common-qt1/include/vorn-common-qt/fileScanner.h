#ifndef VORN_COMMON_QT_FILESCANNER_H
#define VORN_COMMON_QT_FILESCANNER_H

// Looks through folders on a worker thread. Every entry of the scanned
// folders is offered to scanEntry (on the worker thread); a subclass tests
// it and posts what it finds with postFile. The GUI thread takes the posted
// results after filesReceived. cancelScan stops the scan at the next entry.

#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

namespace vorn_common_qt {

// One result of a scan: a file or folder found.
class scanFile_t {
public:
    scanFile_t() = default;
    explicit scanFile_t(const QFileInfo& info) : info_(info) {}
    scanFile_t(const scanFile_t&) = default;
    scanFile_t& operator=(const scanFile_t&) = default;
    virtual ~scanFile_t();
    const QFileInfo& fileInfo() const { return info_; }
    void setFileInfo(const QFileInfo& info) { info_ = info; }

private:
    QFileInfo info_;
};

class fileScanner_t : public QObject {
    Q_OBJECT
public:
    explicit fileScanner_t(QObject* parent = nullptr);
    // Waits for a running scan after cancelling it.
    ~fileScanner_t() override;

    void addPath(const QString& path);
    void clearPaths();
    const QStringList& paths() const { return paths_; }

    // Starts a scan of the paths; false while one runs.
    bool startScan();
    void cancelScan();
    bool isScanning() const;
    bool isCancelled() const { return cancel_; }

    // The next posted result (the caller owns it), null when none is left.
    scanFile_t* takeScanFile();

signals:
    void scanStarted();
    void scanFinished();
    void filesReceived();

protected:
    // Called on the worker thread for every entry of the scanned folders
    // (files and folders, not descending). The base posts every file.
    virtual void scanEntry(const QFileInfo& entry);
    // Posts a result (taken over); thread-safe.
    void postFile(scanFile_t* file);

private:
    void run(QStringList paths);
    QStringList paths_;
    QThread* thread_ = nullptr;
    std::atomic<bool> cancel_{false};
    mutable QMutex mutex_;
    QList<scanFile_t*> posted_;
};

} // namespace vorn_common_qt

#endif
