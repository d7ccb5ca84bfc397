#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREHEADINGGRAPHSETS_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREHEADINGGRAPHSETS_H

// The quality-graph sources of the heading receivers: eight positioning
// quantities, then roll, pitch and heave. Both models have the same set.

#include "vorn_common_qt_gui/deviceGraphSet.h"

namespace vorn_common_qt_gui {

class Q_DECL_EXPORT hemisphereVectorGraphSet_t : public deviceGraphSet_t {
    Q_OBJECT
public:
    hemisphereVectorGraphSet_t();
    ~hemisphereVectorGraphSet_t() override;
};

class Q_DECL_EXPORT hemisphereV500GraphSet_t : public deviceGraphSet_t {
    Q_OBJECT
public:
    hemisphereV500GraphSet_t();
    ~hemisphereV500GraphSet_t() override;
};

} // namespace vorn_common_qt_gui

#endif
