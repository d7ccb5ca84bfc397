#pragma once

#include <QMargins>

class QWidget;

namespace tarsel {

// The frame the window manager puts round `window` (_NET_FRAME_EXTENTS), as
// the window manager itself gives it: read from the window when it is there,
// else asked for (_NET_REQUEST_FRAME_EXTENTS, which a window manager answers
// before the window is on the screen) and waited for at most `waitMs`. No
// margins when there is no X server, no window manager that tells, or no
// answer in time.
QMargins windowManagerFrame(QWidget *window, int waitMs);

// The frame round `window`: what the toolkit knows of it once the window is
// framed (when that is a few pixels a side: while the window manager frames
// a window the toolkit can report a passing state), else what the window
// manager says it will be.
QMargins windowFrame(QWidget *window);

} // namespace tarsel
