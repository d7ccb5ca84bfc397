#include "vorn-common-qt/fileScanner.h"

#include <QDir>
#include <QMetaObject>
#include <QThread>

namespace vorn_common_qt {

scanFile_t::~scanFile_t() = default;

fileScanner_t::fileScanner_t(QObject* parent) : QObject(parent) {}

fileScanner_t::~fileScanner_t()
{
    cancelScan();
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
    qDeleteAll(posted_);
}

void fileScanner_t::addPath(const QString& path)
{
    if (!paths_.contains(path))
        paths_.append(path);
}

void fileScanner_t::clearPaths()
{
    paths_.clear();
}

bool fileScanner_t::isScanning() const
{
    return thread_ && thread_->isRunning();
}

bool fileScanner_t::startScan()
{
    if (isScanning())
        return false;
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
    cancel_ = false;
    const QStringList paths = paths_;
    thread_ = QThread::create([this, paths] { run(paths); });
    connect(thread_, &QThread::finished, this, &fileScanner_t::scanFinished);
    thread_->start();
    emit scanStarted();
    return true;
}

void fileScanner_t::cancelScan()
{
    cancel_ = true;
}

void fileScanner_t::run(QStringList paths)
{
    for (const QString& path : paths) {
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& e : entries) {
            if (cancel_)
                return;
            scanEntry(e);
        }
    }
}

void fileScanner_t::scanEntry(const QFileInfo& entry)
{
    if (entry.isFile())
        postFile(new scanFile_t(entry));
}

void fileScanner_t::postFile(scanFile_t* file)
{
    if (!file)
        return;
    {
        QMutexLocker lock(&mutex_);
        posted_.append(file);
    }
    QMetaObject::invokeMethod(this, &fileScanner_t::filesReceived, Qt::QueuedConnection);
}

scanFile_t* fileScanner_t::takeScanFile()
{
    QMutexLocker lock(&mutex_);
    return posted_.isEmpty() ? nullptr : posted_.takeFirst();
}

} // namespace vorn_common_qt
