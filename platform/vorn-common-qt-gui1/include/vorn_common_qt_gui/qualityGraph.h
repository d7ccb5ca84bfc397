#pragma once

#include <QObject>
#include <QString>

namespace vorn_common_qt {
class remoteDevice_t;
}

namespace vorn_common_qt_gui {

// A graph source: one quantity of a device, read at a moment, with its unit
// and display range.
class qualityGraph_t : public QObject
{
    Q_OBJECT

public:
    qualityGraph_t(const QString &id, const QString &title, const QString &unit,
                   QObject *parent = nullptr);
    ~qualityGraph_t() override;

    QString id() const;
    QString title() const;
    QString unit() const;
    // Suggested value range of the plot; min == max lets the plot auto-range.
    virtual double minimum() const;
    virtual double maximum() const;
    // The quantity now; false when the device holds no recent value.
    virtual bool value(vorn_common_qt::remoteDevice_t *device, double now, double &out) const = 0;

private:
    QString m_id;
    QString m_title;
    QString m_unit;
};

} // namespace vorn_common_qt_gui
