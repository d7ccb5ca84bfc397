#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace vorn_common_qt_gui {

class qualityGraph_t;

// The graph sources a device offers for its graphs, found by their id.
class deviceGraphSet_t : public QObject
{
    Q_OBJECT

public:
    explicit deviceGraphSet_t(QObject *parent = nullptr);
    ~deviceGraphSet_t() override;

    // Takes over the source; a source whose id is already present, or null,
    // is refused (and deleted when it has no parent).
    void addSource(qualityGraph_t *source);
    qualityGraph_t *sourceForId(const QString &id) const;
    QList<qualityGraph_t *> sources() const;

private:
    QList<qualityGraph_t *> m_sources;
};

} // namespace vorn_common_qt_gui
