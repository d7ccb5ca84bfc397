#pragma once

#include <QVector>

#include "vorn_common_qt_gui/baseGraphWidget.h"

namespace vorn_common_qt_gui {

// Scatter plot of positions around a centre. Each point is a distance as a
// fraction of the range and a bearing (radians, clockwise from north); the
// points are kept in the order added, older ones drawn fainter in a few
// steps (the oldest at a third of full strength), the newest marked. A point
// beyond the range is drawn as an arrow-head on the rim. A new point
// repaints only what it changes: itself, the mark it takes over, the points
// whose shade steps and the count.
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
    // The steps of shade between the oldest point and the newest.
    static constexpr int ShadeSteps = 8;

protected:
    void drawContents(QPainter &painter) override;

private:
    // A point as painted: which one (counted from the first ever added), the
    // box it paints and its shade step (ShadeSteps: the newest, marked).
    struct drawn_t
    {
        qint64 serial;
        QRect box;
        int shade;
    };
    QVector<drawn_t> drawnPoints() const;
    int shadeOf(int index) const;
    static QString countNote(int count);
    // Repaints, once the calls of this turn of the event loop are done,
    // what the points changed since the last time.
    void redrawLater();
    void redrawChanged();

    QVector<point_t> m_points;
    qint64 m_firstSerial = 0;
    QVector<drawn_t> m_shown;
    int m_shownCount = -1; // none shown: everything repaints
    bool m_redrawQueued = false;
};

} // namespace vorn_common_qt_gui
