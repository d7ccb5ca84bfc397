#pragma once

#include <QHash>
#include <QObject>

class QWindow;

namespace vorn_common_qt_gui {

// Which of the program's windows the X server says lie wholly under other
// windows. A window watched here is asked for the server's visibility
// events (VisibilityNotify); the last one the server sent for it says
// whether any part of it can be seen. Nothing is guessed: a window the
// server has said nothing about, a window on a compositing desktop (where
// the server counts every window as visible), and every window on a
// platform other than xcb count as not covered.
class windowCoverage_t : public QObject
{
    Q_OBJECT

public:
    // The one instance; made on first use, in the GUI thread.
    static windowCoverage_t &instance();

    // Asks the X server for the window's visibility events (once a native
    // window). Best done before the window is first mapped: the server
    // tells a window's visibility when it is mapped and when it changes.
    void watch(QWindow *window);
    // Whether the server's last word on the window is that it is wholly
    // covered.
    bool whollyCovered(const QWindow *window) const;

signals:
    // The server's word on a watched native window changed.
    void changed(quintptr window, bool whollyCovered);

private:
    windowCoverage_t();
    ~windowCoverage_t() override;
    class filter_t;
    friend class filter_t;
    void onVisibility(quintptr window, bool covered);

    filter_t *m_filter = nullptr;
    QHash<quintptr, bool> m_covered;  // watched native windows: wholly covered
};

} // namespace vorn_common_qt_gui
