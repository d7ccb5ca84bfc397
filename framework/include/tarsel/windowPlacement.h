#pragma once

#include <QHash>
#include <QMargins>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace tarsel {

// Keeps every window of the program wholly on a screen, frame and all, as
// it opens. A window's place is its client area (what geometry() gives and
// setGeometry() takes, the same before and after the window manager frames
// it): one with a place of its own (moved there by the user, or put back
// where the settings had it) opens with its client area exactly there when
// its frame then lies on a screen, else moved in only as far as it needs to
// lie wholly on the screen that holds most of it; a window too large for
// that screen is made to fit. A window with no place of its own opens
// centred on the window it belongs to (or the main window), on that
// window's screen, widened, as far as the screen allows, until its title
// fits the window manager's title bar; a window that is not a dialog steps
// down and right until it is not exactly over another window of the
// program. The frame is the window manager's own (asked of it before the
// window is on the screen), and the window is put right again once it is
// framed: where it was put on opening, or where the program put it since;
// a new window centred by a frame other than the one it got (the window
// manager had not said in time) is centred again by its own, and one whose
// size changes as it opens (its layout taking in what was added while it
// was unshown) is centred again by its new size.
class windowPlacement_t : public QObject
{
    Q_OBJECT

public:
    // Watches the program's windows for `mainWindow` (one placement for the
    // program; a later call changes the main window).
    static void install(QWidget *mainWindow);
    static windowPlacement_t *instance();

    // The screen area a window whose frame is `frame` is kept in: that of
    // the screen that holds most of it, or an empty one when it is on none.
    static QRect areaFor(const QRect &frame);
    // Places `window` as it would be on opening.
    void place(QWidget *window, bool opening);
    // The program puts `window`'s client area at `client` (put back where
    // the settings had it, say): it is kept there once framed. Shown and
    // not yet framed, the window may be where the window manager's report
    // of its framing says, so that a move there is no move to the toolkit
    // and no event of it reaches the placement: it is told here.
    static void putAt(QWidget *window, const QRect &client);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    windowPlacement_t() = default;
    bool watches(const QWidget *w) const;
    QRect ownerArea(const QWidget *owner) const;
    static QPoint inside(QPoint at, QSize frame, const QRect &avail);
    static int widthForTitle(const QWidget *window, const QMargins &frame, int available);
    QPoint freeSpot(const QWidget *window, QPoint at, const QMargins &m, QSize frame, const QRect &avail) const;

    QPointer<QWidget> m_main;
    static bool framed(const QWidget *w);
    // windows opened and not yet framed by the window manager
    QList<QPointer<QWidget>> m_unframed;
    // the client area a window was given on opening, or the program gave it
    // since, until it is framed; the frame it was worked out by, and whether
    // it was centred as a new window and has not been put elsewhere since
    struct chosen_t
    {
        QRect client;
        QMargins frame;
        bool centred = false;
    };
    QHash<const QWidget *, chosen_t> m_chosen;
    void programChanged(QWidget *window, chosen_t &chosen);
};

} // namespace tarsel
