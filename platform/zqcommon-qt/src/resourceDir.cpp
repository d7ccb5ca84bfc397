#include "zqcommon-qt/resourceDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zqcommon_qt {

namespace {
std::string withSeparator(const QString& path)
{
    QString p = QDir::cleanPath(path);
    if (!p.endsWith('/'))
        p += '/';
    return p.toStdString();
}
} // namespace

std::string resourceDir(const std::string& name)
{
    const QString n = QString::fromStdString(name);
    if (QDir::isAbsolutePath(n))
        return withSeparator(n);
    const QString app = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
    const QString candidates[] = {app + "/" + n, app + "/../" + n, app + "/../share/" + n};
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir())
            return withSeparator(c);
    return withSeparator(candidates[0]);
}

} // namespace zqcommon_qt
