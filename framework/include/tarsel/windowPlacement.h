#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace tarsel {

// Keeps every window of the program wholly on the screen that holds the
// main window, frame and all, as it opens: a window too large for that
// screen is made to fit, one that would run past an edge is moved in. A
// window with no place of its own (never moved) opens over the window it
// belongs to (or the main window), and not exactly over another window of
// the program: it steps down and right until its spot is free. The frame
// the window manager adds is not known before the window is on the screen:
// it is taken from the main window's until then, and the window is put
// right once its own is known.
class windowPlacement_t : public QObject
{
    Q_OBJECT

public:
    // Watches the program's windows for `mainWindow` (one placement for the
    // program; a later call changes the main window).
    static void install(QWidget *mainWindow);
    static windowPlacement_t *instance();

    // The screen area windows are kept in: the main window's screen's.
    QRect area() const;
    // Places `window` as it would be on opening.
    void place(QWidget *window, bool opening) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    windowPlacement_t() = default;
    bool watches(const QWidget *w) const;
    QMargins frameOf(const QWidget *w) const;
    QPoint inside(QPoint at, QSize frame) const;
    QPoint freeSpot(const QWidget *window, QPoint at, QSize frame) const;

    QPointer<QWidget> m_main;
    static bool framed(const QWidget *w);
    // windows opened and not yet framed by the window manager
    QList<QPointer<QWidget>> m_unframed;
};

} // namespace tarsel
