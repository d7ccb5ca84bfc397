#ifndef ZQCOMMON_QT_RESOURCEDIR_H
#define ZQCOMMON_QT_RESOURCEDIR_H

#include <string>

namespace zqcommon_qt {

// The directory that holds an application's resources, given its name
// (e.g. "resource/Tarsel"). An absolute name is returned as it is. A relative
// one is looked for beside the program, one level above it and under
// "share" one level above it; the first that exists wins, otherwise the
// path beside the program is returned. Always ends with a separator.
std::string resourceDir(const std::string& name);

} // namespace zqcommon_qt

#endif
