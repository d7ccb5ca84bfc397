#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace vorn_common_qt_gui {

// Decides when a view redraws from its data. A request (the clock ticked, new
// data came) runs the refresh at once while the view can be seen, and at most
// once a second: a request sooner than that runs it when the second is up.
// While the view is hidden, its window minimised, not exposed on the screen
// or wholly under other windows (the windowing system says so: on X11 the
// X server's visibility events, windowCoverage.h), or it lies on a page of a
// stacked widget that is not shown, a request only marks the view stale;
// the refresh runs once the view can be seen again, even in part. Nothing
// is guessed: a window the windowing system does not say is covered is
// refreshed.
class refreshGate_t : public QObject
{
    Q_OBJECT

public:
    static constexpr int minimumInterval = 1000;  // ms between two refreshes

    // The gate watches `view` and belongs to it.
    refreshGate_t(QWidget *view, std::function<void()> refresh);
    ~refreshGate_t() override;

    // Whether anyone can see the view now.
    bool canBeSeen() const;
    // A request waits for the rest of the second or for the view to be shown.
    bool isPending() const;

public slots:
    void request();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run();
    void watchWindow();
    void catchUpLater();

    QPointer<QWidget> m_view;
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    std::function<void()> m_refresh;
    QElapsedTimer m_last;
    QTimer m_later;
    bool m_stale = false;
    bool m_running = false;
};

} // namespace vorn_common_qt_gui
