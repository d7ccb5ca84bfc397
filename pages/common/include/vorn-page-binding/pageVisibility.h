#ifndef VORN_PAGE_BINDING_PAGEVISIBILITY_H
#define VORN_PAGE_BINDING_PAGEVISIBILITY_H

// Tells a page core when its page is shown and hidden (its show and hide
// events), for work that runs only while the page is on screen.

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace vorn_common_qt_gui {

class pageVisibility_t : public QObject {
public:
    pageVisibility_t(QWidget* page, std::function<void(bool shown)> changed) : changed_(std::move(changed))
    {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            changed_(true);
        else if (event->type() == QEvent::Hide)
            changed_(false);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> changed_;
};

} // namespace vorn_common_qt_gui

#endif
