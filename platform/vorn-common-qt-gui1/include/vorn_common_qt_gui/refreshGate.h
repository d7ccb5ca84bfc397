#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vorn_common_qt_gui {

// Decides when a view redraws from its data. A request (the clock ticked, new
// data came) runs the refresh at once while the view can be seen, and at most
// once a second: a request sooner than that runs it when the second is up.
// While the view is hidden, its window minimised or covered by the program's
// other windows, or it lies on a page of a stacked widget that is not shown,
// a request only marks the view stale; the refresh runs once the view can be
// seen again.
class refreshGate_t : public QObject
{
    Q_OBJECT

public:
    static constexpr int minimumInterval = 1000;  // ms between two refreshes

    // The gate watches `view` and belongs to it. A view that is
    // `seenWhenCovered` counts as seen under the program's other windows
    // (a window whose pages may lie over it).
    enum coverage_t { skipWhenCovered, seenWhenCovered };
    refreshGate_t(QWidget *view, std::function<void()> refresh, coverage_t coverage = skipWhenCovered);
    ~refreshGate_t() override;

    // Whether anyone can see the view now.
    bool canBeSeen() const;
    // A request waits for the rest of the second or for the view to be shown.
    bool isPending() const;
    int refreshCount() const;

public slots:
    void request();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run();
    void watchWindow();

    QPointer<QWidget> m_view;
    QPointer<QWidget> m_window;
    std::function<void()> m_refresh;
    QElapsedTimer m_last;
    QTimer m_later;
    coverage_t m_coverage;
    bool m_stale = false;
    bool m_running = false;
    int m_count = 0;
};

} // namespace vorn_common_qt_gui
