#ifndef VORN_PAGE_BINDING_PAGEFRAME_H
#define VORN_PAGE_BINDING_PAGEFRAME_H

// What every page does with its button box: a "Query" button added as an
// action, and Apply, Reset and Query tied to the page's submit(), reset()
// and query() slots (a box without Apply or Reset gets no such tie).

#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

namespace vorn_common_qt_gui {

inline QPushButton* connectFrameButtons(QWidget* page, QDialogButtonBox* box)
{
    auto* query = new QPushButton(QWidget::tr("Query"), page);
    query->setObjectName(QStringLiteral("queryButton"));
    box->addButton(query, QDialogButtonBox::ActionRole);
    if (QPushButton* apply = box->button(QDialogButtonBox::Apply))
        QObject::connect(apply, SIGNAL(clicked()), page, SLOT(submit()));
    if (QPushButton* reset = box->button(QDialogButtonBox::Reset))
        QObject::connect(reset, SIGNAL(clicked()), page, SLOT(reset()));
    QObject::connect(query, SIGNAL(clicked()), page, SLOT(query()));
    return query;
}

} // namespace vorn_common_qt_gui

#endif
