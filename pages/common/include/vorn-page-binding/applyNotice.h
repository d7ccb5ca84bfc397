#ifndef VORN_PAGE_BINDING_APPLYNOTICE_H
#define VORN_PAGE_BINDING_APPLYNOTICE_H

// What a page tells the operator when Apply sent nothing and showed no
// input error: the lists left on no item (a receiver value the page does
// not offer), or that the receiver has not reported the settings yet. The
// notice is a non-modal box named "nothingSentBox", one per page.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace vorn_common_qt_gui {

// The caption of the form row holding w: the label in the row's first
// column (grid) or the row's label (form layout), without its colon;
// empty when there is none.
QString rowCaption(const QWidget* w);

// The notice's text for the page as it stands.
QString nothingSentText(const QWidget* page);

// Shows (or refreshes) the page's notice.
void showNothingSent(QWidget* page);

// Shows (or refreshes) the page's non-modal information box of that object
// name: what an action without an Apply did.
void showPageNotice(QWidget* page, const char* name, const QString& title, const QString& text);

// Runs the page's submit() slot (or the slot named, for a page with more
// than one button box); shows the notice when the page's bindings counted
// no send of this submit and no input error was reported (a page without a
// binding: when no frame went to the server).
void submitWithNotice(QWidget* page, const char* slot = "submit");

} // namespace vorn_common_qt_gui

#endif
