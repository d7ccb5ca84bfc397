/*
 * Keeps an ordered list of graph sources with unique ids and derives the default selection from
 * it. Order of adding matters, because the defaults are the first few sources.
 */
#include "vorn_common_qt_gui/deviceGraphSet.h"

#include "vorn_common_qt_gui/qualityGraph.h"

namespace vorn_common_qt_gui {

const int deviceGraphSet_t::DEFAULT_MAX_USED_GRAPHS = 4;

deviceGraphSet_t::deviceGraphSet_t(QObject *parent) : QObject(parent) {}

deviceGraphSet_t::~deviceGraphSet_t() = default;

void deviceGraphSet_t::addSource(qualityGraph_t *source)
{
    if (!source)
        return;
    // A refused source is deleted here if it has no parent, so the caller must not use its pointer
    // after adding a duplicate id.
    if (sourceForId(source->id()) || m_sources.contains(source)) {
        qWarning("graph set: source %s is already present", qPrintable(source->id()));
        if (!source->parent())
            delete source;
        return;
    }
    // Parenting hands ownership to the set, which deletes its sources with itself.
    source->setParent(this);
    m_sources.append(source);
}

qualityGraph_t *deviceGraphSet_t::sourceForId(const QString &id) const
{
    for (qualityGraph_t *s : m_sources) {
        if (s->id() == id)
            return s;
    }
    return nullptr;
}

QList<qualityGraph_t *> deviceGraphSet_t::sources() const
{
    return m_sources;
}

QStringList deviceGraphSet_t::defaultIds() const
{
    QStringList ids;
    // With fewer sources than the limit, mid() simply returns them all.
    for (qualityGraph_t *s : m_sources.mid(0, DEFAULT_MAX_USED_GRAPHS))
        ids.append(s->id());
    return ids;
}

deviceGraphSettings_t::deviceGraphSettings_t(const deviceGraphSet_t *set)
{
    if (!set)
        return;
    for (const QString &id : set->defaultIds())
        m_ids.append(graphId_t(id));
}

QStringList deviceGraphSettings_t::ids() const
{
    QStringList out;
    for (const graphId_t &id : m_ids)
        out.append(id.graphId());
    return out;
}

} // namespace vorn_common_qt_gui
