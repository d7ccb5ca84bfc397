#include "vorn_common_qt_gui/scrollBarTreeWidget.h"

#include <QHeaderView>
#include <QScrollBar>

namespace vorn_common_qt_gui {

scrollBarTreeWidget_t::scrollBarTreeWidget_t(QWidget *parent) : QTreeWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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

} // namespace vorn_common_qt_gui
