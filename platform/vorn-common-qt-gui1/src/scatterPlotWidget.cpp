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
    redrawLater();
}

void scatterPlotWidget_t::clearPoints()
{
    m_firstSerial += m_points.size();
    m_points.clear();
    // the points added next are drawn with the rest
    m_shownCount = -1;
    update();
}

void scatterPlotWidget_t::purgePoints(int n)
{
    if (n <= 0)
        return;
    const int gone = std::min<int>(n, m_points.size());
    m_points.remove(0, gone);
    m_firstSerial += gone;
    redrawLater();
}

int scatterPlotWidget_t::pointCount() const
{
    return m_points.size();
}

QVector<scatterPlotWidget_t::point_t> scatterPlotWidget_t::points() const
{
    return m_points;
}

namespace {

double dotRadius(double plotRadius)
{
    return std::clamp(plotRadius / 90.0, 2.2, 3.6);
}

} // namespace

int scatterPlotWidget_t::shadeOf(int index) const
{
    const int n = m_points.size();
    if (index == n - 1)
        return ShadeSteps;
    return n > 1 ? std::min(ShadeSteps - 1, index * ShadeSteps / (n - 1)) : ShadeSteps - 1;
}

QVector<scatterPlotWidget_t::drawn_t> scatterPlotWidget_t::drawnPoints() const
{
    const double R = plotRadius();
    const double dot = dotRadius(R);
    QVector<drawn_t> drawn;
    drawn.reserve(m_points.size());
    for (int i = 0; i < m_points.size(); ++i) {
        const point_t &pt = m_points[i];
        const int shade = shadeOf(i);
        // with the pen, the antialiased edge and a pixel to spare
        const double reach = shade == ShadeSteps && pt.fraction <= 1.0 ? dot * 1.9 + 4.0 : dot + 2.0;
        QRectF box;
        if (pt.fraction > 1.0)
            box = QRectF(polarPoint(1.0, pt.bearing), polarPoint(1.0 - 9.0 / R, pt.bearing)).normalized().adjusted(-7, -7, 7, 7);
        else
            box = QRectF(polarPoint(pt.fraction, pt.bearing), QSizeF()).adjusted(-reach, -reach, reach, reach);
        drawn.append(drawn_t{m_firstSerial + i, box.toAlignedRect(), shade});
    }
    return drawn;
}

QString scatterPlotWidget_t::countNote(int count)
{
    return QStringLiteral("%1 points").arg(count);
}

void scatterPlotWidget_t::redrawLater()
{
    if (m_redrawQueued)
        return;
    m_redrawQueued = true;
    QMetaObject::invokeMethod(this, &scatterPlotWidget_t::redrawChanged, Qt::QueuedConnection);
}

void scatterPlotWidget_t::redrawChanged()
{
    m_redrawQueued = false;
    QVector<drawn_t> now = drawnPoints();
    if (m_shownCount < 0) {
        update();
    } else {
        // Both lists run in the order the points came: a point in one only,
        // or in both with another place or shade, repaints where it was and
        // where it is.
        QRegion changed;
        int a = 0, b = 0;
        while (a < m_shown.size() || b < now.size()) {
            if (b == now.size() || (a < m_shown.size() && m_shown[a].serial < now[b].serial)) {
                changed += m_shown[a++].box;
            } else if (a == m_shown.size() || now[b].serial < m_shown[a].serial) {
                changed += now[b++].box;
            } else {
                if (m_shown[a].box != now[b].box || m_shown[a].shade != now[b].shade)
                    changed += QRegion(m_shown[a].box) + now[b].box;
                ++a;
                ++b;
            }
        }
        // the count where it stood and where it stands
        if (m_shownCount != m_points.size())
            changed += QRegion(noteArea(countNote(m_shownCount))) + noteArea(countNote(m_points.size()));
        if (!changed.isEmpty())
            update(changed);
    }
    m_shown = std::move(now);
    m_shownCount = m_points.size();
}

void scatterPlotWidget_t::drawContents(QPainter &p)
{
    const QPointF c = plotCentre();
    const double R = plotRadius();
    const QColor colour = drawColor();
    const double dot = dotRadius(R);

    // Centre mark.
    p.setPen(QPen(plotStyle::frame(), 1.4));
    p.drawLine(QPointF(c.x() - 7, c.y()), QPointF(c.x() + 7, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 7), QPointF(c.x(), c.y() + 7));

    // a point whose mark lies wholly outside the pixels painted is left out
    const QRegion painted = paintedRegion();
    const int n = m_points.size();
    for (int i = 0; i < n; ++i) {
        const point_t &pt = m_points[i];
        const QPoint at = polarPoint(std::min(pt.fraction, 1.0), pt.bearing).toPoint();
        if (!painted.intersects(QRect(at, QSize()).adjusted(-20, -20, 20, 20)))
            continue;
        QColor shade = colour;
        // Oldest at a third of full strength, the newest at full, in steps:
        // a new point changes the shade of a few points only.
        shade.setAlphaF(0.3 + 0.7 * double(std::min(shadeOf(i), ShadeSteps - 1)) / double(ShadeSteps - 1));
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
    drawNote(p, countNote(n));
}

} // namespace vorn_common_qt_gui
