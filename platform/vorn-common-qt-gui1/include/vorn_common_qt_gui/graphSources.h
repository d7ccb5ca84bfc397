#pragma once

// The graph sources of the quality graphs: one quantity of a device each.
// A source reads the device's data item and gives no value while the item
// is not valid or older than MaxAge seconds. Quantities the client library
// does not (yet) keep for a device give no value.

#include "vorn_common_qt_gui/qualityGraph.h"

namespace vorn_common_qt_gui {

// Reads one data item of the device through a function.
class dataItemGraph_t : public qualityGraph_t
{
    Q_OBJECT

public:
    static constexpr double MaxAge = 3.0;
    using reader_t = bool (*)(const vorn_common_qt::remoteDevice_t &device, double now, double &out);

    dataItemGraph_t(const QString &id, const QString &title, const QString &unit, reader_t reader,
                    double minimum, double maximum, QObject *parent = nullptr);
    bool value(vorn_common_qt::remoteDevice_t *device, double now, double &out) const override;
    double minimum() const override;
    double maximum() const override;

private:
    reader_t m_reader;
    double m_min;
    double m_max;
};

#define VORN_GRAPH_SOURCE(name)                                                                    \
    class name : public dataItemGraph_t                                                            \
    {                                                                                              \
    public:                                                                                        \
        explicit name(QObject *parent = nullptr);                                                  \
    };

VORN_GRAPH_SOURCE(diffTypeGraph_t)
VORN_GRAPH_SOURCE(numSatsGraph_t)
VORN_GRAPH_SOURCE(diffAgeGraph_t)
VORN_GRAPH_SOURCE(hdopGraph_t)
VORN_GRAPH_SOURCE(vdopGraph_t)
VORN_GRAPH_SOURCE(pdopGraph_t)
VORN_GRAPH_SOURCE(fixTypeGraph_t)
VORN_GRAPH_SOURCE(corrSatSnrGraph_t)
VORN_GRAPH_SOURCE(rollGraph_t)
VORN_GRAPH_SOURCE(pitchGraph_t)
VORN_GRAPH_SOURCE(heaveGraph_t)

#undef VORN_GRAPH_SOURCE

} // namespace vorn_common_qt_gui
