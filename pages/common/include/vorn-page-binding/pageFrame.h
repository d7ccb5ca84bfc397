#ifndef VORN_PAGE_BINDING_PAGEFRAME_H
#define VORN_PAGE_BINDING_PAGEFRAME_H

// What every page does with its button box: a "Query" button added as an
// action, and Apply, Reset and Query tied to the page's submit(), reset()
// and query() slots (a box without Apply or Reset gets no such tie). An
// Apply that sends nothing and reports no input error opens the page's
// notice saying why (applyNotice.h).

#include "vorn-page-binding/applyNotice.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace vorn_common_qt_gui {

inline QPushButton* connectFrameButtons(QWidget* page, QDialogButtonBox* box)
{
    auto* query = new QPushButton(QWidget::tr("Query"), page);
    query->setObjectName(QStringLiteral("queryButton"));
    box->addButton(query, QDialogButtonBox::ActionRole);
    if (QPushButton* apply = box->button(QDialogButtonBox::Apply))
        QObject::connect(apply, &QPushButton::clicked, page, [page] { submitWithNotice(page); });
    if (QPushButton* reset = box->button(QDialogButtonBox::Reset))
        QObject::connect(reset, SIGNAL(clicked()), page, SLOT(reset()));
    QObject::connect(query, SIGNAL(clicked()), page, SLOT(query()));
    return query;
}

// A further button of a page's box, with the action role and an object
// name to be found by; clicking it runs slot while context lives.
template <typename Slot>
QPushButton* addActionButton(QWidget* page, QDialogButtonBox* box, const QString& text, const char* name,
                             QObject* context, Slot slot)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(QString::fromLatin1(name));
    box->addButton(button, QDialogButtonBox::ActionRole);
    QObject::connect(button, &QPushButton::clicked, context, std::move(slot));
    return button;
}

} // namespace vorn_common_qt_gui

#endif
