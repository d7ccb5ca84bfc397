#pragma once

// A widget that is a part of a composite edit (the unit list of a distance
// edit, the direction list of an angle edit) belongs to that edit: it holds
// what the edit's value means, never a value of its own. Code that walks
// the children of an edit (a page binding clearing its lists while a value
// is not known) leaves such parts alone.

#include <QVariant>
#include <QWidget>

namespace vorn_common_qt_gui {

inline constexpr const char *editPartProperty = "vornEditPart";

inline void markEditPart(QWidget *part)
{
    part->setProperty(editPartProperty, true);
}

inline bool isEditPart(const QWidget *w)
{
    return w->property(editPartProperty).toBool();
}

} // namespace vorn_common_qt_gui
