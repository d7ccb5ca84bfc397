#pragma once
// Counts the paint events a widget gets.

#include <QEvent>
#include <QObject>
#include <QWidget>

class paintCounter_t : public QObject
{
public:
    explicit paintCounter_t(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
