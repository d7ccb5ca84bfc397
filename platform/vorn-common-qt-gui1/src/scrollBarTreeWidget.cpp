#include "vorn_common_qt_gui/scrollBarTreeWidget.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

namespace vorn_common_qt_gui {

scrollBarTreeWidget_t::scrollBarTreeWidget_t(QWidget *parent) : QTreeWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

scrollBarTreeWidget_t::~scrollBarTreeWidget_t() = default;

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

void scrollBarTreeWidget_t::paintUnderCell(QPainter &p, const QWidget *cell) const
{
    // In the cell's own coordinates, as the list draws a row: the style's
    // row panel, then the cell's delegate (its background, its selection).
    const QPoint corner = cell->pos();
    p.save();
    p.translate(-corner);
    paintBackground(p);
    const QModelIndex index = indexAt(cell->geometry().center());
    if (index.isValid()) {
        QStyleOptionViewItem option;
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
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &p, this);
        itemDelegateForIndex(index)->paint(&p, option, index);
        if (allColumnsShowFocus() && hasFocus() && currentIndex().row() == index.row()
            && currentIndex().parent() == index.parent()) {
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

} // namespace vorn_common_qt_gui
