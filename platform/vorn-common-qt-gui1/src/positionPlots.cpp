#include "vorn_common_qt_gui/positionPlots.h"
#include "angles.h"

#include "vorn_common_qt_gui/plotStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>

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
    settleLater();
}

void errorEllipseWidget_t::addEllipse(double orientation, double semiMajor, double semiMinor,
                                      double range, const QColor &colour, const QString &name)
{
    if (!std::isfinite(orientation) || !std::isfinite(semiMajor) || !std::isfinite(semiMinor))
        return;
    setRange(range);
    m_ellipses.append({orientation, std::fabs(semiMajor), std::fabs(semiMinor),
                       colour.isValid() ? colour : drawColor(), name});
    settleLater();
}

double errorEllipseWidget_t::drawnSemiMajor(double pixels)
{
    // An ellipse of a pixel or two would vanish under its own pen and under
    // the larger ones: below the true-scale limit the drawn size runs from
    // the smallest visible one up, still growing with the ellipse, so that
    // two small ellipses of different sizes stay apart.
    if (!(pixels < trueScalePixels))
        return pixels;
    return minEllipsePixels + std::max(pixels, 0.0) * (trueScalePixels - minEllipsePixels) / trueScalePixels;
}

QList<errorEllipseWidget_t::ellipse_t> errorEllipseWidget_t::ellipses() const
{
    return m_ellipses;
}

bool errorEllipseWidget_t::drawn_t::operator==(const drawn_t &o) const
{
    return major == o.major && minor == o.minor && angle == o.angle && colour == o.colour;
}

QList<errorEllipseWidget_t::drawn_t> errorEllipseWidget_t::drawnEllipses() const
{
    const double scale = plotRadius() / range();
    auto onGrid = [](double v) { return std::round(v / drawStep) * drawStep; };
    QList<drawn_t> drawn;
    drawn.reserve(m_ellipses.size());
    for (const ellipse_t &e : m_ellipses) {
        const double a = onGrid(drawnSemiMajor(e.semiMajor * scale));
        // the shape kept: the minor axis in the major's proportion
        const double b = e.semiMajor > 0 ? std::max(onGrid(a * e.semiMinor / e.semiMajor), 1.0) : a;
        // the turn that moves the major axis's end by a step
        const double turn = drawStep / a * 180.0 / Pi;
        drawn.append({a, b, std::round(e.orientation / turn) * turn, e.colour.rgba()});
    }
    // Largest first, so that a small ellipse lies on top of the larger ones'
    // fills and axes instead of under them.
    std::stable_sort(drawn.begin(), drawn.end(), [](const drawn_t &x, const drawn_t &y) { return x.major > y.major; });
    return drawn;
}

QRect errorEllipseWidget_t::boxOf(const drawn_t &e) const
{
    // The rotated ellipse's extent, with its pen and the antialiased edge.
    const double t = e.angle * Pi / 180.0;
    const double hx = std::hypot(e.minor * std::cos(t), e.major * std::sin(t)) + 2.0;
    const double hy = std::hypot(e.minor * std::sin(t), e.major * std::cos(t)) + 2.0;
    const QPointF c = plotCentre();
    return QRectF(c.x() - hx, c.y() - hy, 2 * hx, 2 * hy).toAlignedRect();
}

QString errorEllipseWidget_t::note() const
{
    const bool named = std::any_of(m_ellipses.cbegin(), m_ellipses.cend(),
                                   [](const ellipse_t &e) { return !e.name.isEmpty(); });
    if (named || m_ellipses.isEmpty())
        return QString();
    const ellipse_t &e = m_ellipses.last();
    return QStringLiteral("major %1, minor %2, %3°")
        .arg(distanceLabel(e.semiMajor), distanceLabel(e.semiMinor))
        .arg(e.orientation, 0, 'f', 1);
}

errorEllipseWidget_t::picture_t errorEllipseWidget_t::picture() const
{
    picture_t p{drawnEllipses(), {}, note()};
    if (p.note.isEmpty()) {
        for (const ellipse_t &e : m_ellipses)
            p.legend.append({e.name, e.colour.rgba()});
    }
    return p;
}

QRect errorEllipseWidget_t::footerBand() const
{
    // Where the note may stand: beside the range or the line above it.
    const QFontMetricsF fm(plotStyle::labelFont(plotRadius()));
    const int h = int(std::ceil(std::max(16.0, fm.height()))) + 26;
    return QRect(0, height() - h, width(), h);
}

void errorEllipseWidget_t::settleLater()
{
    if (m_settleQueued)
        return;
    m_settleQueued = true;
    QMetaObject::invokeMethod(this, &errorEllipseWidget_t::settle, Qt::QueuedConnection);
}

void errorEllipseWidget_t::settle()
{
    m_settleQueued = false;
    picture_t now = picture();
    if (now.legend != m_shown.legend) {
        update();
    } else {
        // Ellipses share the centre: what an ellipse drawn differently
        // changes lies within its boxes before and after.
        QRegion changed;
        const int n = int(std::max(now.ellipses.size(), m_shown.ellipses.size()));
        for (int i = 0; i < n; ++i) {
            const bool was = i < m_shown.ellipses.size(), is = i < now.ellipses.size();
            if (was && is && now.ellipses[i] == m_shown.ellipses[i])
                continue;
            if (was)
                changed += boxOf(m_shown.ellipses[i]);
            if (is)
                changed += boxOf(now.ellipses[i]);
        }
        if (now.note != m_shown.note)
            changed += footerBand();
        if (!changed.isEmpty())
            update(changed);
    }
    m_shown = std::move(now);
}

void errorEllipseWidget_t::resizeEvent(QResizeEvent *event)
{
    baseGraphWidget_t::resizeEvent(event);
    // the whole widget repaints: it shows the set as it is
    m_shown = picture();
}

void errorEllipseWidget_t::drawContents(QPainter &p)
{
    const QPointF c = plotCentre();
    p.setFont(plotStyle::labelFont(plotRadius()));
    const QRect painted = paintedRect();
    for (const drawn_t &e : drawnEllipses()) {
        if (!painted.intersects(boxOf(e)))
            continue;
        const QColor colour = QColor::fromRgba(e.colour);
        p.save();
        p.translate(c);
        // The major axis points along the orientation: rotate the ellipse's
        // vertical (north) axis clockwise by it.
        p.rotate(e.angle);
        // The rim covers the fill's edge whole where it is opaque: the fill
        // needs no antialiasing there, which costs several times the fill.
        p.setRenderHint(QPainter::Antialiasing, colour.alpha() < 255);
        p.setPen(Qt::NoPen);
        p.setBrush(translucent(colour, 50));
        p.drawEllipse(QPointF(0, 0), e.minor, e.major);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), e.minor, e.major);
        p.setPen(QPen(colour.darker(120), 1.0, Qt::DashLine));
        p.drawLine(QPointF(0, -e.major), QPointF(0, e.major));
        p.drawLine(QPointF(-e.minor, 0), QPointF(e.minor, 0));
        p.restore();
    }
    const QRectF scaleBox(6, 4, width() - 12, 16);
    if (!m_scale.isEmpty() && painted.intersects(scaleBox.adjusted(-2, -2, 2, 2).toAlignedRect())) {
        p.setPen(plotStyle::text());
        p.drawText(scaleBox, Qt::AlignRight | Qt::AlignVCenter, m_scale);
    }
    m_legend.clear();
    const QString figures = note();
    if (!figures.isEmpty())
        drawNote(p, figures);
    else if (!m_ellipses.isEmpty())
        drawLegend(p);
}

void errorEllipseWidget_t::drawLegend(QPainter &p)
{
    // Top left, one line per ellipse in the order drawn: a patch of its
    // colour and its name. Ellipses of the same size lie on each other;
    // the list still names each.
    const QFontMetricsF fm(p.font());
    const double line = std::max(fm.height(), 12.0) + 2;
    const double patch = fm.height() * 0.7;
    const QRectF painted(paintedRect());
    double y = 4;
    for (const ellipse_t &e : m_ellipses) {
        if (y + line > height() - 24)
            break;
        const QString text = e.name.isEmpty() ? QStringLiteral("?") : e.name;
        m_legend.append({text, e.colour});
        // a line the paint does not reach is left as it stands
        const QRectF swatch(6, y + (line - patch) / 2, patch, patch);
        if (!painted.intersects(QRectF(0, y - 2, swatch.right() + 10 + width() / 2.0, line + 4))) {
            y += line;
            continue;
        }
        p.setPen(QPen(e.colour.darker(140), 1.0));
        p.setBrush(e.colour);
        p.drawRect(swatch);
        const QRectF box(swatch.right() + 4, y, std::min(fm.horizontalAdvance(text) + 2, width() / 2.0), line);
        p.setPen(plotStyle::text());
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(text, Qt::ElideRight, box.width()));
        y += line;
    }
}

QList<QPair<QString, QColor>> errorEllipseWidget_t::legend() const
{
    return m_legend;
}

void errorEllipseWidget_t::setScaleText(const QString &text)
{
    if (text == m_scale)
        return;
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
    const auto same = std::find_if(m_marks.begin(), m_marks.end(), [&name](const mark_t &m) { return m.name == name; });
    if (same != m_marks.end()) {
        // A mark drawn at the same pixel, in the same colour, on the same
        // side of the rim places every label as before: nothing to lay out.
        const bool unchanged = m_shownSize == size() && same->colour == mark.colour &&
                               (same->fraction > 1.0) == (mark.fraction > 1.0) &&
                               polarPoint(std::min(same->fraction, 1.0), same->bearing).toPoint() ==
                                   polarPoint(std::min(mark.fraction, 1.0), mark.bearing).toPoint();
        *same = mark;
        if (unchanged)
            return;
    } else {
        m_marks.append(mark);
        setFirst(false);
    }
    repaintChanged();
}

void positionComparisonWidget_t::removePosition(const QString &name)
{
    const auto gone = std::remove_if(m_marks.begin(), m_marks.end(),
                                     [&name](const mark_t &m) { return m.name == name; });
    if (gone != m_marks.end()) {
        m_marks.erase(gone, m_marks.end());
        repaintChanged();
    }
}

void positionComparisonWidget_t::clear()
{
    m_marks.clear();
    repaintChanged();
}

QList<positionComparisonWidget_t::mark_t> positionComparisonWidget_t::positions() const
{
    return m_marks;
}

double positionComparisonWidget_t::markRadius() const
{
    return std::clamp(plotRadius() / 40.0, 4.0, 7.0);
}

QList<positionComparisonWidget_t::placed_t> positionComparisonWidget_t::layout() const
{
    const double r = markRadius();
    const QFont font = plotStyle::labelFont(plotRadius(), true);
    const double height = QFontMetricsF(font).height();
    QList<placed_t> placed;
    QList<QRectF> taken;
    for (const mark_t &m : m_marks) {
        const bool outside = m.fraction > 1.0;
        const QPoint at = polarPoint(std::min(m.fraction, 1.0), m.bearing).toPoint();
        const QString label = outside ? m.name + QStringLiteral(" \u2197") : m.name;
        const QRectF box = placeLabel(at, r, QSizeF(labelWidth(font, label) + 4, height), taken);
        taken.append(box);
        placed.append({at, label, box, outside, m.colour});
    }
    return placed;
}

double positionComparisonWidget_t::labelWidth(const QFont &font, const QString &label) const
{
    if (font != m_widthsFont) {
        m_widths.clear();
        m_widthsFont = font;
    }
    auto known = m_widths.constFind(label);
    if (known == m_widths.cend()) {
        // the names of marks gone are forgotten now and then
        if (m_widths.size() > 4 * m_marks.size() + 16)
            m_widths.clear();
        known = m_widths.insert(label, QFontMetricsF(font).horizontalAdvance(label));
    }
    return *known;
}

QRect positionComparisonWidget_t::placedBox(const placed_t &placed) const
{
    // the mark with its pen, and its name on its halo
    const double reach = markRadius() + 2.0;
    const QRectF mark(placed.at.x() - reach, placed.at.y() - reach, 2 * reach, 2 * reach);
    return mark.united(placed.labelBox).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void positionComparisonWidget_t::repaintChanged()
{
    const QList<placed_t> now = layout();
    if (m_shownSize != size()) {
        update();
    } else {
        QRegion changed;
        for (qsizetype i = 0; i < std::max(now.size(), m_shown.size()); ++i) {
            const bool had = i < m_shown.size(), has = i < now.size();
            if (had && has && m_shown[i] == now[i])
                continue;
            if (had)
                changed += placedBox(m_shown[i]);
            if (has)
                changed += placedBox(now[i]);
        }
        if (!changed.isEmpty())
            update(changed);
    }
    m_shown = now;
    m_shownSize = size();
}

void positionComparisonWidget_t::drawContents(QPainter &p)
{
    // A paint of the whole plot (a new size, range or colours) shows the
    // marks as they are now.
    if (paintedRect().contains(rect())) {
        m_shown = layout();
        m_shownSize = size();
    }
    const double r = markRadius();
    p.setFont(plotStyle::labelFont(plotRadius(), true));
    const QRegion painted(paintedRect());
    for (const placed_t &m : m_shown) {
        if (!painted.intersects(placedBox(m)))
            continue;
        p.setPen(QPen(m.colour.darker(140), 1.5));
        p.setBrush(m.outside ? QBrush(Qt::white) : QBrush(m.colour));
        p.drawEllipse(QPointF(m.at), r, r);
        p.setPen(m.colour.darker(150));
        plotStyle::drawCentredText(p, m.labelBox.center(), m.label);
    }
}

QRectF positionComparisonWidget_t::placeLabel(const QPointF &at, double r, const QSizeF &size,
                                              const QList<QRectF> &taken) const
{
    // Beside the mark, right or left, at the mark's height; when that is
    // taken by an earlier name, a line lower or higher, further each time,
    // so that names of marks close together do not cover each other.
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QRectF right(QPointF(at.x() + r + 2, at.y() - r - 2 - size.height() / 2), size);
    const QRectF left(QPointF(at.x() - r - 2 - size.width(), right.y()), size);
    const QRectF *fallback = nullptr;
    for (int step = 0; step < 12; ++step) {
        const double dy = (step + 1) / 2 * (step % 2 ? 1 : -1) * size.height();
        for (const QRectF *side : {&right, &left}) {
            const QRectF box = side->translated(0, dy);
            if (!area.contains(box))
                continue;
            if (!fallback && step == 0)
                fallback = side;
            const bool free = std::none_of(taken.cbegin(), taken.cend(),
                                           [&box](const QRectF &o) { return o.intersects(box); });
            if (free)
                return box;
        }
    }
    return fallback ? *fallback : right;
}

QList<QRectF> positionComparisonWidget_t::labelRects() const
{
    QList<QRectF> rects;
    for (const placed_t &m : layout())
        rects.append(m.labelBox);
    return rects;
}

} // namespace vorn_common_qt_gui
