#include "vorn_common_qt_gui/scrollBarTreeWidget.h"
#include "underCellCache.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

namespace vorn_common_qt_gui {

scrollBarTreeWidget_t::scrollBarTreeWidget_t(QWidget *parent) : QTreeWidget(parent), m_underCells(std::make_unique<underCellCache_t>())
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // A cell's data or the rows around it change what lies under the cell.
    QAbstractItemModel *rows = model();
    const auto dropAll = [this] { m_underCells->clear(); };
    connect(rows, &QAbstractItemModel::rowsInserted, this, dropAll);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, dropAll);
    connect(rows, &QAbstractItemModel::rowsMoved, this, dropAll);
    connect(rows, &QAbstractItemModel::columnsInserted, this, dropAll);
    connect(rows, &QAbstractItemModel::columnsRemoved, this, dropAll);
    connect(rows, &QAbstractItemModel::layoutChanged, this, dropAll);
    connect(rows, &QAbstractItemModel::modelReset, this, dropAll);
}

scrollBarTreeWidget_t::~scrollBarTreeWidget_t()
{
    // The rows go after the pictures.
    disconnect(model(), nullptr, this, nullptr);
}

QSize scrollBarTreeWidget_t::sizeHint() const
{
    QSize hint = QTreeWidget::sizeHint();
    int width = frameWidth() * 2 + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        width += qMax(header()->sectionSize(c), header()->sectionSizeHint(c));
    hint.setWidth(qMax(hint.width(), width));
    return hint;
}

void scrollBarTreeWidget_t::paintBackground(QPainter &p) const
{
    // What the toolkit paints under a widget that does not paint all of
    // itself: the palette's background, then the style sheet's.
    const QWidget *area = viewport();
    p.fillRect(area->rect(), area->palette().brush(area->backgroundRole()));
    if (area->testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(area);
        area->style()->drawPrimitive(QStyle::PE_Widget, &option, &p, area);
    }
}

void scrollBarTreeWidget_t::widenColumnToContents(int column)
{
    const int wanted = qMax(sizeHintForColumn(column), header()->isHidden() ? 0 : header()->sectionSizeHint(column));
    if (wanted > header()->sectionSize(column))
        header()->resizeSection(column, wanted);
}

void scrollBarTreeWidget_t::widenColumnToItems(int column, const QList<QTreeWidgetItem *> &items)
{
    int wanted = 0;
    for (QTreeWidgetItem *item : items) {
        const QModelIndex index = indexFromItem(item, column);
        if (index.isValid())
            wanted = qMax(wanted, sizeHintForIndex(index).width());
    }
    if (wanted > header()->sectionSize(column))
        header()->resizeSection(column, wanted);
}

bool scrollBarTreeWidget_t::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        QPainter p(viewport());
        p.setClipRegion(static_cast<QPaintEvent *>(event)->region());
        paintBackground(p);
    }
    return QTreeWidget::viewportEvent(event);
}

const scrollBarTreeWidget_t *scrollBarTreeWidget_t::listUnder(const QWidget *cell)
{
    const QWidget *area = cell ? cell->parentWidget() : nullptr;
    const auto *list = qobject_cast<const scrollBarTreeWidget_t *>(area ? area->parentWidget() : nullptr);
    return list && list->viewport() == area ? list : nullptr;
}

bool scrollBarTreeWidget_t::rowOption(const QModelIndex &index, QStyleOptionViewItem &option) const
{
    // The row's state as the list draws it; true when the row shows the
    // focus frame.
    initViewItemOption(&option);
    option.rect = visualRect(index);
    if (selectionModel() && selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    if (!(model()->flags(index) & Qt::ItemIsEnabled))
        option.state &= ~QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(!(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                        : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive);
    if (alternatingRowColors() && (index.row() & 1))
        option.features |= QStyleOptionViewItem::Alternate;
    option.viewItemPosition = QStyleOptionViewItem::Middle;
    return allColumnsShowFocus() && hasFocus() && currentIndex().row() == index.row()
           && currentIndex().parent() == index.parent();
}

void scrollBarTreeWidget_t::drawUnderCell(QPainter &p, const QPoint &corner, const QModelIndex &index,
                                          const QStyleOptionViewItem &option, bool focused) const
{
    // In the cell's own coordinates, as the list draws a row: the style's
    // row panel, then the cell's delegate (its background, its selection).
    p.save();
    p.translate(-corner);
    paintBackground(p);
    if (index.isValid()) {
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &p, this);
        itemDelegateForIndex(index)->paint(&p, option, index);
        if (focused) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.backgroundColor = option.palette.color(option.state & QStyle::State_Selected ? QPalette::Highlight
                                                                                              : QPalette::Window);
            focus.rect = QRect(-header()->offset(), option.rect.y(), header()->length(), option.rect.height());
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p);
        }
    }
    p.restore();
}

void scrollBarTreeWidget_t::paintUnderCell(QPainter &p, const QWidget *cell) const
{
    // What lies under a cell changes seldom (selection, focus, a new size)
    // while its levels change every second: the picture is kept per cell
    // and state and drawn afresh only when one of them changes.
    const QModelIndex index = indexAt(cell->geometry().center());
    QStyleOptionViewItem option;
    const bool focused = index.isValid() && rowOption(index, option);
    underCellKey_t key;
    key.row = index.isValid() ? index.row() : -1;
    key.column = index.isValid() ? index.column() : -1;
    key.cell = cell->geometry();
    key.state = index.isValid() ? int(option.state) : 0;
    key.features = index.isValid() ? int(option.features) : 0;
    key.focused = focused;
    key.header = focused ? QPoint(header()->offset(), header()->length()) : QPoint();
    key.palette = palette().cacheKey();
    key.areaPalette = viewport()->palette().cacheKey();
    key.ratio = cell->devicePixelRatioF();
    const QPixmap *picture = m_underCells->find(key);
    if (!picture) {
        QPixmap drawn(cell->size() * key.ratio);
        drawn.setDevicePixelRatio(key.ratio);
        drawn.fill(Qt::transparent);
        {
            QPainter under(&drawn);
            drawUnderCell(under, cell->pos(), index, option, focused);
        }
        const QSize shown = viewport()->size() * key.ratio;
        picture = &m_underCells->keep(key, drawn, UnderCellAreas * qint64(shown.width()) * shown.height() * 4);
    }
    p.drawPixmap(0, 0, *picture);
}

void scrollBarTreeWidget_t::updateCells(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
            if (QWidget *cell = indexWidget(model()->index(row, column, topLeft.parent())))
                cell->update();
}

void scrollBarTreeWidget_t::updateRowCells(const QModelIndex &index)
{
    if (index.isValid())
        updateCells(index.siblingAtColumn(0), index.siblingAtColumn(model()->columnCount(index.parent()) - 1));
}

void scrollBarTreeWidget_t::updateAllCells()
{
    for (QWidget *cell : viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        cell->update();
}

// A cell widget that paints all of itself hides its part of the row from
// the list's own repaints: what changes under a cell repaints the cell.
void scrollBarTreeWidget_t::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QList<int> &roles)
{
    m_underCells->dropColumns(topLeft.column(), bottomRight.column());
    QTreeWidget::dataChanged(topLeft, bottomRight, roles);
    updateCells(topLeft, bottomRight);
}

void scrollBarTreeWidget_t::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTreeWidget::selectionChanged(selected, deselected);
    for (const QItemSelection &ranges : {selected, deselected})
        for (const QItemSelectionRange &range : ranges)
            updateCells(range.topLeft(), range.bottomRight());
}

void scrollBarTreeWidget_t::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeWidget::currentChanged(current, previous);
    updateRowCells(current);
    updateRowCells(previous);
}

void scrollBarTreeWidget_t::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    updateAllCells();
}

void scrollBarTreeWidget_t::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    updateAllCells();
}

void scrollBarTreeWidget_t::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange:
        m_underCells->clear();
        updateAllCells();
        break;
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
        updateAllCells();
        break;
    default:
        break;
    }
}

} // namespace vorn_common_qt_gui
