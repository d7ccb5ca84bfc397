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

void scrollBarTreeWidget_t::widenColumnToContents(int column)
{
    const int wanted = qMax(sizeHintForColumn(column), header()->isHidden() ? 0 : header()->sectionSizeHint(column));
    if (wanted > header()->sectionSize(column))
        header()->resizeSection(column, wanted);
}

bool scrollBarTreeWidget_t::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // What the toolkit paints under a widget that does not paint all of
        // itself: the palette's background, then the style sheet's.
        QWidget *area = viewport();
        QPainter p(area);
        p.setClipRegion(static_cast<QPaintEvent *>(event)->region());
        p.fillRect(area->rect(), area->palette().brush(area->backgroundRole()));
        if (area->testAttribute(Qt::WA_StyledBackground)) {
            QStyleOption option;
            option.initFrom(area);
            area->style()->drawPrimitive(QStyle::PE_Widget, &option, &p, area);
        }
    }
    return QTreeWidget::viewportEvent(event);
}

} // namespace vorn_common_qt_gui
