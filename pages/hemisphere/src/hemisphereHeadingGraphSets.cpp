/*
 * Fills the graph sets of the two heading receivers from one shared list of sources, so a source
 * added to the helper appears in both sets. Each constructor passes itself to the helper once its
 * base class is built.
 */
#include "vorn-gui-hemisphere/hemisphereHeadingGraphSets.h"

#include "vorn_common_qt_gui/graphSources.h"

namespace vorn_common_qt_gui {

namespace {

// Makes new sources at each call, so two sets never share one. They have no parent when handed to
// addSource().
void addHeadingGraphSources(deviceGraphSet_t& set)
{
    set.addSource(new diffTypeGraph_t(nullptr));
    set.addSource(new numSatsGraph_t(nullptr));
    set.addSource(new diffAgeGraph_t(nullptr));
    set.addSource(new hdopGraph_t(nullptr));
    set.addSource(new vdopGraph_t(nullptr));
    set.addSource(new pdopGraph_t(nullptr));
    set.addSource(new fixTypeGraph_t(nullptr));
    set.addSource(new corrSatSnrGraph_t(nullptr));
    set.addSource(new rollGraph_t(nullptr));
    set.addSource(new pitchGraph_t(nullptr));
    set.addSource(new heaveGraph_t(nullptr));
}

} // namespace

hemisphereVectorGraphSet_t::hemisphereVectorGraphSet_t() : deviceGraphSet_t(nullptr) { addHeadingGraphSources(*this); }

hemisphereVectorGraphSet_t::~hemisphereVectorGraphSet_t() = default;

hemisphereV500GraphSet_t::hemisphereV500GraphSet_t() : deviceGraphSet_t(nullptr) { addHeadingGraphSources(*this); }

hemisphereV500GraphSet_t::~hemisphereV500GraphSet_t() = default;

} // namespace vorn_common_qt_gui
