#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace vorn_common_qt_gui {

// The program's own windows in the order they lie on the screen, as far as
// the program can tell: a window shown or activated comes on top, with the
// windows that belong to it (its dialogs and pages) kept above it, as the
// window manager keeps them. A window wholly under others of the program,
// or off every screen, is covered: it shows nothing that anyone can see.
// Windows of other programs are not known, so they never cover one.
class windowStack_t : public QObject
{
    Q_OBJECT

public:
    static windowStack_t *instance();

    bool isCovered(const QWidget *window) const;
    // Top-level windows, bottom first.
    QList<QWidget *> order() const;

signals:
    // A window moved, changed size or state, came or went: what is covered
    // may have changed.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    windowStack_t();
    static bool counts(const QWidget *w);
    void raise(QWidget *window);
    void drop(QObject *window);
    void invalidate();
    void compute() const;

    QList<QPointer<QWidget>> m_order;
    mutable QSet<const QWidget *> m_covered;
    mutable bool m_valid = false;
    bool m_notifyQueued = false;
};

} // namespace vorn_common_qt_gui
