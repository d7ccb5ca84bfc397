/*
 * Carries the id, title and unit given to a graph at construction; minimum() and maximum() both
 * answer 0.0 here, so this class by itself describes no range of values.
 */
#include "vorn_common_qt_gui/qualityGraph.h"

namespace vorn_common_qt_gui {

qualityGraph_t::qualityGraph_t(const QString &id, const QString &title, const QString &unit,
                               QObject *parent)
    : QObject(parent), m_id(id), m_title(title), m_unit(unit)
{
}

qualityGraph_t::~qualityGraph_t() = default;

QString qualityGraph_t::id() const { return m_id; }
QString qualityGraph_t::title() const { return m_title; }
QString qualityGraph_t::unit() const { return m_unit; }
double qualityGraph_t::minimum() const { return 0.0; }
double qualityGraph_t::maximum() const { return 0.0; }

} // namespace vorn_common_qt_gui
