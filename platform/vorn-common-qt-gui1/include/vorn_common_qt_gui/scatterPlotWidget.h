#pragma once

#include <QVector>

#include "vorn_common_qt_gui/baseGraphWidget.h"

namespace vorn_common_qt_gui {

// Scatter plot of positions around a centre. Each point is a distance as a
// fraction of the range and a bearing (radians, clockwise from north); the
// points are kept in the order added, older ones drawn fainter, the newest
// marked. A point beyond the range is drawn as an arrow-head on the rim.
class scatterPlotWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    struct point_t
    {
        double fraction;
        double bearing;
    };

    explicit scatterPlotWidget_t(QWidget *parent = nullptr);
    ~scatterPlotWidget_t() override;

    void addPosition(double fraction, double bearing);
    void clearPoints();
    // Removes the n oldest points.
    void purgePoints(int n);
    int pointCount() const;
    QVector<point_t> points() const;

protected:
    void drawContents(QPainter &painter) override;

private:
    QVector<point_t> m_points;
};

} // namespace vorn_common_qt_gui
