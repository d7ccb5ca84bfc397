#include "vorn_common_qt_gui/scatterPlotWidget.h"

#include "vorn_common_qt_gui/plotStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vorn_common_qt_gui {

scatterPlotWidget_t::scatterPlotWidget_t(QWidget *parent) : baseGraphWidget_t(parent) {}

scatterPlotWidget_t::~scatterPlotWidget_t() = default;

void scatterPlotWidget_t::addPosition(double fraction, double bearing)
{
    if (!std::isfinite(fraction) || !std::isfinite(bearing))
        return;
    m_points.append(point_t{std::fabs(fraction), bearing});
    setFirst(false);
    update();
}

void scatterPlotWidget_t::clearPoints()
{
    m_points.clear();
    update();
}

void scatterPlotWidget_t::purgePoints(int n)
{
    if (n <= 0)
        return;
    m_points.remove(0, std::min<int>(n, m_points.size()));
    update();
}

int scatterPlotWidget_t::pointCount() const
{
    return m_points.size();
}

QVector<scatterPlotWidget_t::point_t> scatterPlotWidget_t::points() const
{
    return m_points;
}

void scatterPlotWidget_t::drawContents(QPainter &p)
{
    const QPointF c = plotCentre();
    const double R = plotRadius();
    const QColor colour = drawColor();
    const double dot = std::clamp(R / 90.0, 2.2, 3.6);

    // Centre mark.
    p.setPen(QPen(plotStyle::frame(), 1.4));
    p.drawLine(QPointF(c.x() - 7, c.y()), QPointF(c.x() + 7, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 7), QPointF(c.x(), c.y() + 7));

    const int n = m_points.size();
    for (int i = 0; i < n; ++i) {
        const point_t &pt = m_points[i];
        QColor shade = colour;
        // Oldest at a third of full strength, the newest at full.
        shade.setAlphaF(n > 1 ? 0.3 + 0.7 * double(i) / double(n - 1) : 1.0);
        if (pt.fraction > 1.0) {
            // Off the plot: an arrow-head on the rim pointing outwards.
            const QPointF tip = polarPoint(1.0, pt.bearing);
            const QPointF base = polarPoint(1.0 - 9.0 / R, pt.bearing);
            const QPointF side(-(tip.y() - base.y()) * 0.5, (tip.x() - base.x()) * 0.5);
            QPainterPath arrow;
            arrow.moveTo(tip);
            arrow.lineTo(base + side);
            arrow.lineTo(base - side);
            arrow.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(shade);
            p.drawPath(arrow);
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawEllipse(polarPoint(pt.fraction, pt.bearing), dot, dot);
    }
    if (n > 0 && m_points.last().fraction <= 1.0) {
        const QPointF at = polarPoint(m_points.last().fraction, m_points.last().bearing);
        p.setBrush(colour);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawEllipse(at, dot * 1.9, dot * 1.9);
        p.setPen(QPen(colour.darker(140), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, dot * 1.9 + 1.5, dot * 1.9 + 1.5);
    }
    drawNote(p, QStringLiteral("%1 points").arg(n));
}

} // namespace vorn_common_qt_gui
