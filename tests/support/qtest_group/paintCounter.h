#pragma once
// Counts the paint events a widget gets, and keeps the region they painted.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>

class paintCounter_t : public QObject
{
public:
    explicit paintCounter_t(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;
    QRegion painted;

    // Lets the paints a change asked for happen: waits for the first one
    // when some are `expected`, then runs the events queued by then, so a
    // paint not expected would have come too. False when none came in time.
    bool settle(bool expected)
    {
        if (expected && !QTest::qWaitFor([this] { return paints > 0; }))
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return true;
    }

    // What `draw` returns, its paints not counted: a picture made with
    // QWidget::render is a paint the widget gets too, which would cover
    // the whole widget.
    template <typename Draw>
    auto uncounted(Draw draw)
    {
        counting = false;
        auto result = draw();
        counting = true;
        return result;
    }

    // The first pixel (row by row) in which two pictures of the widget
    // differ outside what was painted in between; (-1, -1) when none.
    QPoint changedUnpainted(const QImage &before, const QImage &after) const
    {
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y) && !painted.contains(QPoint(x, y)))
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }

private:
    bool counting = true;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (counting && event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};
