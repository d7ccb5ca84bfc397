#ifndef VORN_PAGE_BINDING_PROXYLIFETIME_H
#define VORN_PAGE_BINDING_PROXYLIFETIME_H

// A page and the dialogs it opens work on the proxy the page was made for.
// When its device goes, the device window gives the port a new proxy and
// deletes the old one; the window hides its pages, but a dialog a page
// opened is a window of its own and stays on screen, and its OK would call
// the deleted proxy.
//
// closeWithProxy(widget, proxy) ends widget's work with the proxy: once the
// proxy is destroyed, every dialog window inside widget is hidden and
// disabled, and so is widget when it is a dialog itself; any other widget
// (a page) is disabled and left where it is. Nothing is emitted on the way
// (no accepted, rejected or finished), since a slot on those may call the
// proxy. The page's host ties each page it makes; a page ties a dialog it
// keeps without being its Qt parent.

class QObject;
class QWidget;

namespace vorn_common_qt_gui {

void closeWithProxy(QWidget* widget, QObject* proxy);

} // namespace vorn_common_qt_gui

#endif
