#pragma once

#include <QPixmap>

namespace vorn_common_qt_gui {

// The bytes of memory a kept picture holds: its pixels in their depth.
inline qint64 pictureBytes(const QPixmap &picture)
{
    return qint64(picture.width()) * picture.height() * picture.depth() / 8;
}

} // namespace vorn_common_qt_gui
