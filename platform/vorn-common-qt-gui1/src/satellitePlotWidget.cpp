/*
 * Draws satellites on a round sky plot, with the zenith at the centre and the horizon at the rim.
 * Callers add, move and remove marks by name, with angles in radians, and the widget repaints just
 * the areas that changed. The fixed part, which is the rings, labels, mask band and legend, is
 * kept in a pixmap and redrawn when its key changes, while marks and counts are painted over it. A
 * mark stores its pixel place and box, so these are worked out again when the size or the mark
 * style changes.
 */
#include "vorn_common_qt_gui/satellitePlotWidget.h"
#include "angles.h"
#include "markSprites.h"

#include "vorn_common_qt_gui/plotStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <set>

namespace vorn_common_qt_gui {

namespace {

constexpr double HalfPi = Pi / 2.0;
// Index of the correction service and the last constellation that the legend can list; it must
// agree with constellationColor() and constellationName().
constexpr int CorrectionService = 5;
// When this bit is set in the capabilities, the legend leaves out the correction service.
constexpr int HemisphereCapability = 0x40000;
constexpr double OuterMargin = 26.0; // room for the azimuth labels

} // namespace

QColor satellitePlotWidget_t::constellationColor(int constellation)
{
    switch (constellation) {
    case 0: return QColor(0x00, 0x72, 0xb2);  // GPS
    case 1: return QColor(0xd5, 0x5e, 0x00);  // GLONASS
    case 2: return QColor(0x00, 0x9e, 0x73);  // Galileo
    case 3: return QColor(0xa8, 0x3c, 0x8c);  // BeiDou
    case 4: return QColor(0xc7, 0x8a, 0x00);  // SBAS
    case 5: return QColor(0x2f, 0x97, 0xc9);  // correction service
    default: return QColor(0x6b, 0x6b, 0x6b);
    }
}

satellitePlotWidget_t::satellitePlotWidget_t(QWidget *parent)
    : QWidget(parent), m_serviceName(QStringLiteral("WQL")), m_sprites(std::make_unique<markSprites_t>())
{
    // every paint covers the whole widget: nothing behind it need be drawn
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plotStyle::followDisplaySettings(this);
    // Gives the sprites a style before the first drawSatellite() asks them for a box.
    restyleMarks();
}

satellitePlotWidget_t::~satellitePlotWidget_t() = default;

void satellitePlotWidget_t::drawSatellite(double azimuth, double elevation, const QString &name,
                                          bool active, int constellation)
{
    // A position that is not finite cannot be projected; a mark already shown under this name
    // stays where it was.
    if (!std::isfinite(azimuth) || !std::isfinite(elevation))
        return;
    mark_t mark{azimuth, elevation, active, constellation, QPoint(), QRect()};
    // Placed before the comparison below, which works on whole pixels and not on angles.
    place(name, mark);
    auto it = m_marks.find(name);
    const bool known = it != m_marks.end();
    // The dialog draws every satellite on every clock tick; most stand still
    // or move by a fraction of a pixel. A mark drawn as it stands is kept at
    // its new place and repaints nothing.
    if (known && it->at == mark.at && it->active == active && it->constellation == constellation) {
        *it = mark;
        return;
    }
    // The old legend set, box and in-use state are read before insert() overwrites the entry. If
    // the set of constellations changes, say from GPS alone (1) to GPS and GLONASS (3), the legend
    // in the face changes too and the whole widget must repaint.
    const int legend = shownConstellations();
    const QRect was = known ? it->box : QRect();
    const bool counts = !known || it->active != active;
    m_marks.insert(name, mark);
    if (shownConstellations() != legend) {
        update();
        return;
    }
    // Only where the mark was and where it is now, and the counts below.
    update(was);
    update(mark.box);
    if (counts)
        update(countBox());
}

void satellitePlotWidget_t::removeSatellite(const QString &name)
{
    auto it = m_marks.find(name);
    if (it == m_marks.end())
        return;
    // Taken before the erase, because the box goes with the entry and the legend may lose its last
    // satellite of a constellation.
    const int legend = shownConstellations();
    const QRect was = it->box;
    m_marks.erase(it);
    if (shownConstellations() != legend) {
        update();
        return;
    }
    update(was);
    update(countBox());
}

void satellitePlotWidget_t::clearSatellites()
{
    if (m_marks.isEmpty())
        return;
    m_marks.clear();
    update();
}

void satellitePlotWidget_t::setElevMask(float mask)
{
    // The mask is held between 0 and a quarter turn in radians; a value that is not finite becomes
    // 0, which draws no band. A changed mask also changes the face key, so the next paint rebuilds
    // the face.
    const float clamped = std::isfinite(mask) ? std::clamp(mask, 0.0f, float(HalfPi)) : 0.0f;
    if (clamped == m_elevMask)
        return;
    m_elevMask = clamped;
    update();
}

float satellitePlotWidget_t::elevMask() const
{
    return m_elevMask;
}

void satellitePlotWidget_t::setCorrectionsServiceName(const QString &name)
{
    if (name == m_serviceName)
        return;
    m_serviceName = name;
    update();
}

QString satellitePlotWidget_t::correctionsServiceName() const
{
    return m_serviceName;
}

void satellitePlotWidget_t::customizeLegend(int capabilities)
{
    if (capabilities == m_capabilities)
        return;
    m_capabilities = capabilities;
    update();
}

QStringList satellitePlotWidget_t::satelliteNames() const
{
    return m_marks.keys();
}

bool satellitePlotWidget_t::hasSatellite(const QString &name) const
{
    return m_marks.contains(name);
}

double satellitePlotWidget_t::legendWidth() const
{
    // The legend stands beside the plot when the widget is wide enough.
    return width() - height() >= 110 ? 110.0 : 0.0;
}

QPointF satellitePlotWidget_t::plotCentre() const
{
    const double w = width() - legendWidth();
    return QPointF(w / 2.0, height() / 2.0);
}

// OuterMargin is taken off for the azimuth labels. At 420 by 340 there is no legend column and the
// radius is 340 / 2 - 26 = 144; the floor of 10 keeps it positive in a tiny widget.
double satellitePlotWidget_t::plotRadius() const
{
    const double w = width() - legendWidth();
    return std::max(10.0, std::min(w, double(height())) / 2.0 - OuterMargin);
}

// Distance from the centre falls evenly with elevation, and azimuth runs clockwise from the top.
// With a radius of 144, azimuth 90 and elevation 45 degrees land 72 pixels right of the centre. An
// elevation below the horizon is drawn on the rim.
QPointF satellitePlotWidget_t::project(double azimuth, double elevation) const
{
    const double el = std::clamp(elevation, 0.0, HalfPi);
    const double r = plotRadius() * (HalfPi - el) / HalfPi;
    const QPointF c = plotCentre();
    return QPointF(c.x() + r * std::sin(azimuth), c.y() - r * std::cos(azimuth));
}

QString satellitePlotWidget_t::constellationName(int constellation) const
{
    switch (constellation) {
    case 0: return QStringLiteral("GPS");
    case 1: return QStringLiteral("GLONASS");
    case 2: return QStringLiteral("Galileo");
    case 3: return QStringLiteral("BeiDou");
    case 4: return QStringLiteral("SBAS");
    case 5: return m_serviceName;
    default: return QStringLiteral("Other");
    }
}

QSize satellitePlotWidget_t::sizeHint() const
{
    return QSize(420, 340);
}

QSize satellitePlotWidget_t::minimumSizeHint() const
{
    return QSize(160, 160);
}

QString satellitePlotWidget_t::faceKey() const
{
    // The face changes only with the size, the mask, the colours and the
    // legend's entries; the marks and the counts move every second.
    const int constellations = shownConstellations();
    // A new input to drawFace() or drawLegend() must be added here too, or the old face stays on
    // screen. The service name goes in last, because a later arg() would replace a marker such as
    // %1 inside it.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
        .arg(double(m_elevMask), 0, 'g', 9)
        .arg(palette().window().color().rgba())
        .arg(plotStyle::background().rgba())
        .arg(plotStyle::maskFill().rgba())
        .arg(plotStyle::maskLine().rgba())
        .arg(plotStyle::grid().rgba())
        .arg(plotStyle::text().rgba())
        .arg(plotStyle::frame().rgba())
        .arg(constellations)
        .arg(m_capabilities)
        .arg(m_serviceName);
}

// One bit for each constellation present: 0 and 2 give 1 + 4 = 5. The clamp keeps the shift inside
// an int, so negative numbers share bit 0 and those above 30 share bit 30.
int satellitePlotWidget_t::shownConstellations() const
{
    int constellations = 0;
    for (const mark_t &m : m_marks)
        constellations |= 1 << std::clamp(m.constellation, 0, 30);
    return constellations;
}

void satellitePlotWidget_t::resizeEvent(QResizeEvent *event)
{
    // the whole plot repaints with a new size
    QWidget::resizeEvent(event);
    restyleMarks();
    // restyleMarks() places the marks again just when the sprite style changed. The mark radius
    // has limits, so a resize can leave the style as it was while the projected places still move.
    for (auto it = m_marks.begin(); it != m_marks.end(); ++it)
        place(it.key(), *it);
}

void satellitePlotWidget_t::changeEvent(QEvent *event)
{
    // a new font or style repaints the whole plot
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        restyleMarks();
}

void satellitePlotWidget_t::restyleMarks()
{
    // setStyle() reports whether anything changed, which lets paintEvent() call this on each paint
    // without placing the marks again.
    if (!m_sprites->setStyle(markRadius(), markFont(), plotStyle::background(), devicePixelRatioF()))
        return;
    for (auto it = m_marks.begin(); it != m_marks.end(); ++it)
        place(it.key(), *it);
}

// The sprite's box is relative to the mark's own point, so it is moved to the projected pixel.
// Both fields must be set together, as repaints and painting rely on the box.
void satellitePlotWidget_t::place(const QString &name, mark_t &m)
{
    m.at = project(m.azimuth, m.elevation).toPoint();
    m.box = m_sprites->box(name, m.constellation, m.active).translated(m.at);
}

void satellitePlotWidget_t::paintEvent(QPaintEvent *event)
{
    // a new screen's pixel ratio or new display colours come with a whole
    // repaint, and new pictures of the marks
    restyleMarks();
    if (plotStyle::cachedLayer(this, m_face, m_faceKey, faceKey(), [this](QPainter &face) {
            drawFace(face);
            drawLegend(face);
        }))
        ++m_faceBuilds;
    QPainter p(this);
    // The source rectangle is in the pixmap's device pixels: at a pixel ratio of 2, a widget area
    // starting at (10, 20) is read from (20, 40).
    p.drawPixmap(event->rect(), m_face, QRectF(QPointF(event->rect().topLeft()) * m_face.devicePixelRatioF(),
                                               QSizeF(event->rect().size()) * m_face.devicePixelRatioF()));
    p.setRenderHint(QPainter::Antialiasing);
    drawMarks(p, event->region());
}

void satellitePlotWidget_t::drawFace(QPainter &p)
{
    // Fills the corners outside the circle as well, which the opaque paint attribute set in the
    // constructor requires.
    p.fillRect(rect(), palette().window());

    const QPointF c = plotCentre();
    const double R = plotRadius();
    const QFont font = plotStyle::labelFont(R);
    const QFont bold = plotStyle::labelFont(R, true);

    // Face, and the band below the elevation mask.
    p.setPen(Qt::NoPen);
    p.setBrush(plotStyle::background());
    p.drawEllipse(c, R, R);
    if (m_elevMask > 0.0f) {
        const double rm = R * (HalfPi - m_elevMask) / HalfPi;
        // Two circles in one path with Qt's default odd-even fill leave just the ring between them
        // painted. A mask of 10 degrees on a radius of 144 puts the inner circle at 144 * 80 / 90
        // = 128.
        QPainterPath band;
        band.addEllipse(c, R, R);
        band.addEllipse(c, rm, rm);
        p.setBrush(plotStyle::maskFill());
        p.drawPath(band);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(plotStyle::maskLine(), 1.2, Qt::DashLine));
        p.drawEllipse(c, rm, rm);
    }

    // Elevation rings every 15 degrees (solid at 30 and 60), spokes every 30.
    p.setBrush(Qt::NoBrush);
    for (int el = 15; el < 90; el += 15) {
        const double r = R * (90 - el) / 90.0;
        p.setPen(QPen(plotStyle::grid(), el % 30 == 0 ? 1.0 : 0.7,
                      el % 30 == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawEllipse(c, r, r);
    }
    for (int az = 0; az < 360; az += 30) {
        const double a = az * Pi / 180.0;
        p.setPen(QPen(plotStyle::grid(), az % 90 == 0 ? 1.0 : 0.7,
                      az % 90 == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(c, QPointF(c.x() + R * std::sin(a), c.y() - R * std::cos(a)));
    }
    p.setPen(QPen(plotStyle::frame(), 1.6));
    p.drawEllipse(c, R, R);

    // Azimuth labels outside the horizon: cardinal letters bold.
    p.setPen(plotStyle::text());
    for (int az = 0; az < 360; az += 30) {
        const double a = az * Pi / 180.0;
        // About 14 pixels outside the rim, within the margin that plotRadius() leaves free.
        const double rl = R + OuterMargin * 0.55;
        const QPointF at(c.x() + rl * std::sin(a), c.y() - rl * std::cos(a));
        QString label;
        switch (az) {
        case 0: label = QStringLiteral("N"); break;
        case 90: label = QStringLiteral("E"); break;
        case 180: label = QStringLiteral("S"); break;
        case 270: label = QStringLiteral("W"); break;
        default: label = QStringLiteral("%1°").arg(az);
        }
        p.setFont(az % 90 == 0 ? bold : font);
        plotStyle::drawCentredText(p, at, label, false);
    }
    // Elevation labels along the north-east diagonal.
    p.setFont(font);
    p.setPen(plotStyle::text().lighter(130));
    const double diag = Pi / 4.0;
    for (int el = 0; el < 90; el += 30) {
        const double r = R * (90 - el) / 90.0;
        plotStyle::drawCentredText(
            p, QPointF(c.x() + r * std::sin(diag), c.y() - r * std::cos(diag)),
            QStringLiteral("%1°").arg(el));
    }
    if (m_elevMask > 0.0f) {
        p.setPen(plotStyle::maskLine());
        // The mask label goes on the south-west diagonal, away from the elevation labels on the
        // north-east one.
        const double rm = R * (HalfPi - m_elevMask) / HalfPi;
        plotStyle::drawCentredText(
            p, QPointF(c.x() - rm * std::sin(diag), c.y() + rm * std::cos(diag)),
            elevMaskText(m_elevMask));
    }
}

QString satellitePlotWidget_t::elevMaskText(float radians)
{
    // a tenth of a degree, without a trailing ".0"
    QString degrees = QString::number(double(radians) * 180.0 / Pi, 'f', 1);
    if (degrees.endsWith(QLatin1String(".0")))
        degrees.chop(2);
    return QStringLiteral("mask %1°").arg(degrees);
}

// Marks grow with the plot between limits: the radius is 8 up to a plot radius of 136 and 14 from
// 238 on.
double satellitePlotWidget_t::markRadius() const
{
    return std::clamp(plotRadius() / 17.0, 8.0, 14.0);
}

QFont satellitePlotWidget_t::markFont() const
{
    QFont satFont = plotStyle::labelFont(plotRadius());
    // The text follows the mark size but stays within 8 to 12 pixels: a mark radius of 14 would
    // give 13.3 and is held at 12.
    satFont.setPixelSize(int(std::clamp(markRadius() * 0.95, 8.0, 12.0)));
    satFont.setBold(true);
    return satFont;
}

// Used both to request the repaint and to draw the text, so the two areas agree. Rounding outwards
// keeps the edges of the text inside.
QRect satellitePlotWidget_t::countBox() const
{
    const QFontMetricsF fm(plotStyle::labelFont(plotRadius()));
    return QRectF(6.0, height() - fm.height() - 4, width() - 12.0, fm.height()).toAlignedRect();
}

void satellitePlotWidget_t::drawMarks(QPainter &p, const QRegion &region)
{
    // Satellites: in-use marks filled, the others hollow; lowest drawn first
    // so the high ones stay on top. Marks outside the region to paint are
    // left alone.
    struct shown_t
    {
        const QString *name;
        const mark_t *mark;
    };
    // Holds pointers into m_marks, which must not change until the drawing below is done.
    QVarLengthArray<shown_t, 64> shown;
    for (auto it = m_marks.cbegin(); it != m_marks.cend(); ++it)
        if (region.intersects(it->box))
            shown.append({&it.key(), &it.value()});
    // A stable sort keeps marks of equal elevation in the order of m_marks, so overlapping ones
    // are not swapped by the sort.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const shown_t &a, const shown_t &b) { return a.mark->elevation < b.mark->elevation; });
    for (const shown_t &s : shown) {
        const mark_t &m = *s.mark;
        p.drawPixmap(m.box.topLeft(), m_sprites->picture(*s.name, m.constellation, m.active));
    }
    if (!region.intersects(countBox()))
        return;
    p.setFont(plotStyle::labelFont(plotRadius()));
    p.setPen(plotStyle::text());
    // Counts over all the marks, not just those in the region being painted, since a partial
    // repaint must show the same totals.
    int used = 0;
    for (const mark_t &m : m_marks)
        used += m.active ? 1 : 0;
    const QString counts = QStringLiteral("%1 shown, %2 in use").arg(m_marks.size()).arg(used);
    p.drawText(countBox(), Qt::AlignLeft | Qt::AlignVCenter, counts);
}

// Runs as part of the cached face, so its entries change just when the face is rebuilt. GPS is
// listed even without a satellite; a constellation above 5 is plotted but gets no entry.
void satellitePlotWidget_t::drawLegend(QPainter &p)
{
    // The constellations this receiver reports, then the two mark styles.
    std::set<int> seen;
    for (const mark_t &m : m_marks)
        seen.insert(m.constellation);
    QList<plotStyle::legendEntry_t> entries;
    for (int k = 0; k <= CorrectionService; ++k) {
        if (k == CorrectionService && (m_capabilities & HemisphereCapability))
            continue;
        if (k == 0 || seen.count(k))
            entries.append({constellationColor(k), constellationName(k), true});
    }
    entries.append({plotStyle::frame(), QStringLiteral("In use"), true});
    entries.append({plotStyle::frame(), QStringLiteral("Tracked"), false});
    const QPointF corner = legendWidth() > 0 ? QPointF(width() - legendWidth() + 4, 8)
                                             : QPointF(6, 6);
    plotStyle::drawLegend(p, corner, QString(), entries, plotStyle::labelFont(plotRadius()));
}

// Counts the times the cached face was redrawn, which shows whether paints are reusing it.
int satellitePlotWidget_t::faceBuilds() const
{
    return m_faceBuilds;
}

} // namespace vorn_common_qt_gui
