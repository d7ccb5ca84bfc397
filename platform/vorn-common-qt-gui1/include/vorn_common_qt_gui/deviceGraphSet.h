#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace vorn_common_qt_gui {

class qualityGraph_t;

// The graph sources a device offers for its graphs, found by their id.
class deviceGraphSet_t : public QObject
{
    Q_OBJECT

public:
    // How many graphs a graphs window shows at most, and so how many
    // sources the default choice takes.
    static const int DEFAULT_MAX_USED_GRAPHS;

    explicit deviceGraphSet_t(QObject *parent = nullptr);
    ~deviceGraphSet_t() override;

    // Takes over the source; a source whose id is already present, or null,
    // is refused (and deleted when it has no parent).
    void addSource(qualityGraph_t *source);
    qualityGraph_t *sourceForId(const QString &id) const;
    QList<qualityGraph_t *> sources() const;
    // The ids of the default choice: the first DEFAULT_MAX_USED_GRAPHS
    // sources, in set order.
    virtual QStringList defaultIds() const;

private:
    QList<qualityGraph_t *> m_sources;
};

// One graph's choice: the id of its source.
class graphId_t
{
public:
    graphId_t() = default;
    explicit graphId_t(const QString &id) : m_id(id) {}
    QString graphId() const { return m_id; }
    void setGraphId(const QString &id) { m_id = id; }
    bool operator==(const graphId_t &other) const { return m_id == other.m_id; }

private:
    QString m_id;
};

// The ordered choice of graphs of a graphs window.
class deviceGraphSettings_t
{
public:
    deviceGraphSettings_t() = default;
    // The default choice of the set (none for a null set).
    explicit deviceGraphSettings_t(const deviceGraphSet_t *set);

    int count() const { return m_ids.size(); }
    // The id at index i; an empty id outside the list.
    graphId_t graphId(int i) const { return i >= 0 && i < m_ids.size() ? m_ids.at(i) : graphId_t(); }
    void addGraphId(const graphId_t &id) { m_ids.append(id); }
    void clear() { m_ids.clear(); }
    QStringList ids() const;
    bool operator==(const deviceGraphSettings_t &other) const { return m_ids == other.m_ids; }

private:
    QList<graphId_t> m_ids;
};

} // namespace vorn_common_qt_gui
