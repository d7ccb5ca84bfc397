#ifndef VORN_COMMON_QT_GUI_ANGLES_H
#define VORN_COMMON_QT_GUI_ANGLES_H

// The angle constant of the widgets (angles arrive in radians).

namespace vorn_common_qt_gui {

constexpr double Pi = 3.14159265358979323846;

} // namespace vorn_common_qt_gui

#endif
