#pragma once

#include <QTreeWidget>

namespace vorn_common_qt_gui {

// A tree widget whose scroll bars appear as needed and whose size hint asks
// for room for every column, so a page shows its list without clipping.
//
// The list paints its own background, under a style sheet too: a style
// sheet that colours a tree takes the background from the toolkit, which
// then no longer knows that the list hides what lies under it, and repaints
// the group boxes and the window under every row that changes.
class scrollBarTreeWidget_t : public QTreeWidget
{
    Q_OBJECT

public:
    explicit scrollBarTreeWidget_t(QWidget *parent = nullptr);
    ~scrollBarTreeWidget_t() override;

    QSize sizeHint() const override;

    // Widens a column to its contents and its header, never narrows it.
    void widenColumnToContents(int column);

protected:
    bool viewportEvent(QEvent *event) override;
};

} // namespace vorn_common_qt_gui
