#include "vorn_common_qt_gui/positionPlots.h"

#include "vorn_common_qt_gui/plotStyle.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vorn_common_qt_gui {

namespace {

QColor translucent(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

errorEllipseWidget_t::errorEllipseWidget_t(QWidget *parent) : baseGraphWidget_t(parent)
{
    setGraphLabelType(graphLabelHorizontal);
}

errorEllipseWidget_t::~errorEllipseWidget_t() = default;

void errorEllipseWidget_t::clear()
{
    m_ellipses.clear();
    update();
}

void errorEllipseWidget_t::addEllipse(double orientation, double semiMajor, double semiMinor,
                                      double range, const QColor &colour, const QString &name)
{
    if (!std::isfinite(orientation) || !std::isfinite(semiMajor) || !std::isfinite(semiMinor))
        return;
    setRange(range);
    m_ellipses.append({orientation, std::fabs(semiMajor), std::fabs(semiMinor),
                       colour.isValid() ? colour : drawColor(), name});
    update();
}

QList<errorEllipseWidget_t::ellipse_t> errorEllipseWidget_t::ellipses() const
{
    return m_ellipses;
}

void errorEllipseWidget_t::drawContents(QPainter &p)
{
    const QPointF c = plotCentre();
    const double scale = plotRadius() / range();
    p.setFont(plotStyle::labelFont(plotRadius()));
    for (const ellipse_t &e : m_ellipses) {
        p.save();
        p.translate(c);
        // The major axis points along the orientation: rotate the ellipse's
        // vertical (north) axis clockwise by it.
        p.rotate(e.orientation);
        const double a = e.semiMajor * scale;
        const double b = e.semiMinor * scale;
        p.setPen(QPen(e.colour, 2.0));
        p.setBrush(translucent(e.colour, 50));
        p.drawEllipse(QPointF(0, 0), b, a);
        p.setPen(QPen(e.colour.darker(120), 1.0, Qt::DashLine));
        p.drawLine(QPointF(0, -a), QPointF(0, a));
        p.drawLine(QPointF(-b, 0), QPointF(b, 0));
        p.restore();
    }
    if (!m_scale.isEmpty()) {
        p.setPen(plotStyle::text());
        p.drawText(QRectF(6, 4, width() - 12, 16), Qt::AlignRight | Qt::AlignVCenter, m_scale);
    }
    m_legend.clear();
    const bool named = std::any_of(m_ellipses.cbegin(), m_ellipses.cend(),
                                   [](const ellipse_t &e) { return !e.name.isEmpty(); });
    if (named) {
        drawLegend(p);
    } else if (!m_ellipses.isEmpty()) {
        const ellipse_t &e = m_ellipses.last();
        drawNote(p, QStringLiteral("major %1, minor %2, %3°")
                       .arg(distanceLabel(e.semiMajor), distanceLabel(e.semiMinor))
                       .arg(e.orientation, 0, 'f', 1));
    }
}

void errorEllipseWidget_t::drawLegend(QPainter &p)
{
    // Top left, one line per ellipse in the order drawn: a patch of its
    // colour and its name. Ellipses of the same size lie on each other;
    // the list still names each.
    const QFontMetricsF fm(p.font());
    const double line = std::max(fm.height(), 12.0) + 2;
    const double patch = fm.height() * 0.7;
    double y = 4;
    for (const ellipse_t &e : m_ellipses) {
        if (y + line > height() - 24)
            break;
        const QRectF swatch(6, y + (line - patch) / 2, patch, patch);
        p.setPen(QPen(e.colour.darker(140), 1.0));
        p.setBrush(e.colour);
        p.drawRect(swatch);
        const QString text = e.name.isEmpty() ? QStringLiteral("?") : e.name;
        const QRectF box(swatch.right() + 4, y, std::min(fm.horizontalAdvance(text) + 2, width() / 2.0), line);
        p.setPen(plotStyle::text());
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(text, Qt::ElideRight, box.width()));
        m_legend.append({text, e.colour});
        y += line;
    }
}

QList<QPair<QString, QColor>> errorEllipseWidget_t::legend() const
{
    return m_legend;
}

void errorEllipseWidget_t::setScaleText(const QString &text)
{
    m_scale = text;
    update();
}

QString errorEllipseWidget_t::scaleText() const
{
    return m_scale;
}

positionComparisonWidget_t::positionComparisonWidget_t(QWidget *parent) : baseGraphWidget_t(parent) {}

positionComparisonWidget_t::~positionComparisonWidget_t() = default;

void positionComparisonWidget_t::addPosition(const QString &name, double fraction, double bearing,
                                             const QColor &colour)
{
    if (!std::isfinite(fraction) || !std::isfinite(bearing))
        return;
    const mark_t mark{name, std::fabs(fraction), bearing, colour.isValid() ? colour : drawColor()};
    for (mark_t &m : m_marks) {
        if (m.name == name) {
            m = mark;
            update();
            return;
        }
    }
    m_marks.append(mark);
    setFirst(false);
    update();
}

void positionComparisonWidget_t::removePosition(const QString &name)
{
    const auto gone = std::remove_if(m_marks.begin(), m_marks.end(),
                                     [&name](const mark_t &m) { return m.name == name; });
    if (gone != m_marks.end()) {
        m_marks.erase(gone, m_marks.end());
        update();
    }
}

void positionComparisonWidget_t::clear()
{
    m_marks.clear();
    update();
}

QList<positionComparisonWidget_t::mark_t> positionComparisonWidget_t::positions() const
{
    return m_marks;
}

void positionComparisonWidget_t::drawContents(QPainter &p)
{
    const double R = plotRadius();
    const double r = std::clamp(R / 40.0, 4.0, 7.0);
    const QFont font = plotStyle::labelFont(R, true);
    p.setFont(font);
    const QFontMetricsF fm(font);
    for (const mark_t &m : m_marks) {
        const bool outside = m.fraction > 1.0;
        const QPointF at = polarPoint(std::min(m.fraction, 1.0), m.bearing);
        p.setPen(QPen(m.colour.darker(140), 1.5));
        p.setBrush(outside ? QBrush(Qt::white) : QBrush(m.colour));
        p.drawEllipse(at, r, r);
        p.setPen(m.colour.darker(150));
        const QString label = outside ? m.name + QStringLiteral(" \u2197") : m.name;
        // Name to the right of the mark, or to its left near the east rim.
        const double w = fm.horizontalAdvance(label);
        const bool left = at.x() + r + 4 + w > width() - 4;
        plotStyle::drawCentredText(
            p, QPointF(left ? at.x() - r - 4 - w / 2 : at.x() + r + 4 + w / 2, at.y() - r - 2), label);
    }
}

} // namespace vorn_common_qt_gui
