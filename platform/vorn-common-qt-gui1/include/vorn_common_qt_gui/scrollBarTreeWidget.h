#pragma once

#include <QTreeWidget>

#include <memory>

class QPainter;
class QStyleOptionViewItem;

namespace vorn_common_qt_gui {

class underCellCache_t;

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

    // Paints into a widget placed in one of the list's cells (its parent is
    // the list's viewport) what the list draws under it: the background,
    // the row's alternate colour, the cell's selection and the focus frame
    // of the current row. A cell widget that paints all of itself this way
    // repaints without the row under it. For lists of top-level rows. The
    // pictures kept of what lies under the cells hold at most the bytes of
    // UnderCellAreas times the list's visible area in 32-bit pixels: its
    // cells in a few states.
    void paintUnderCell(QPainter &p, const QWidget *cell) const;
    static constexpr int UnderCellAreas = 4;
    // The list under a widget placed in one of its cells, or null.
    static const scrollBarTreeWidget_t *listUnder(const QWidget *cell);
    // Widens a column to its contents and its header, never narrows it.
    void widenColumnToContents(int column);
    // Widens a column to the cells of the rows given, never narrows it: the
    // other rows are not measured again.
    void widenColumnToItems(int column, const QList<QTreeWidgetItem *> &items);

protected:
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    // What the toolkit paints under the rows.
    void paintBackground(QPainter &p) const;
    // The style option of a row as the list paints it; whether the row
    // shows the focus frame.
    bool rowOption(const QModelIndex &index, QStyleOptionViewItem &option) const;
    // What the list draws under a cell whose top left corner is there.
    void drawUnderCell(QPainter &p, const QPoint &corner, const QModelIndex &index,
                       const QStyleOptionViewItem &option, bool focused) const;
    // Repaints the cell widgets in that range, in a row, in the list.
    void updateCells(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void updateRowCells(const QModelIndex &index);
    void updateAllCells();
    std::unique_ptr<underCellCache_t> m_underCells;
};

} // namespace vorn_common_qt_gui
