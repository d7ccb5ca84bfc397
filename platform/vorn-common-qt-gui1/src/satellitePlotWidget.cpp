#include "vorn_common_qt_gui/satellitePlotWidget.h"
#include "angles.h"

#include "vorn_common_qt_gui/plotStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <set>

namespace vorn_common_qt_gui {

namespace {

constexpr double HalfPi = Pi / 2.0;
constexpr int CorrectionService = 5;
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
    : QWidget(parent), m_serviceName(QStringLiteral("WQL"))
{
    // every paint covers the whole widget: nothing behind it need be drawn
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plotStyle::followDisplaySettings(this);
}

satellitePlotWidget_t::~satellitePlotWidget_t() = default;

void satellitePlotWidget_t::drawSatellite(double azimuth, double elevation, const QString &name,
                                          bool active, int constellation)
{
    if (!std::isfinite(azimuth) || !std::isfinite(elevation))
        return;
    const mark_t mark{azimuth, elevation, active, constellation};
    auto it = m_marks.find(name);
    if (it == m_marks.end()) {
        m_marks.insert(name, mark);
        update();
        return;
    }
    // The dialog draws every satellite on every clock tick; most stand still
    // or move by a hair. A mark that moved less than a tenth of a pixel is
    // kept at its new place and shown there with the next repaint.
    const QPointF moved = project(azimuth, elevation) - project(it->azimuth, it->elevation);
    if (it->active != active || it->constellation != constellation) {
        *it = mark;
        update();
        return;
    }
    if (moved.x() * moved.x() + moved.y() * moved.y() < 0.01) {
        *it = mark;
        return;
    }
    // Only where the mark was and where it is now.
    update(markBox(name, *it));
    *it = mark;
    update(markBox(name, *it));
}

void satellitePlotWidget_t::removeSatellite(const QString &name)
{
    if (m_marks.remove(name))
        update();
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

double satellitePlotWidget_t::plotRadius() const
{
    const double w = width() - legendWidth();
    return std::max(10.0, std::min(w, double(height())) / 2.0 - OuterMargin);
}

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
    int constellations = 0;
    for (const mark_t &m : m_marks)
        constellations |= 1 << std::clamp(m.constellation, 0, 30);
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

void satellitePlotWidget_t::paintEvent(QPaintEvent *event)
{
    if (plotStyle::cachedLayer(this, m_face, m_faceKey, faceKey(), [this](QPainter &face) {
            drawFace(face);
            drawLegend(face);
        }))
        ++m_faceBuilds;
    QPainter p(this);
    p.drawPixmap(event->rect(), m_face, QRectF(QPointF(event->rect().topLeft()) * m_face.devicePixelRatioF(),
                                               QSizeF(event->rect().size()) * m_face.devicePixelRatioF()));
    p.setRenderHint(QPainter::Antialiasing);
    drawMarks(p, event->region());
}

void satellitePlotWidget_t::drawFace(QPainter &p)
{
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

double satellitePlotWidget_t::markRadius() const
{
    return std::clamp(plotRadius() / 17.0, 8.0, 14.0);
}

QFont satellitePlotWidget_t::markFont() const
{
    QFont satFont = plotStyle::labelFont(plotRadius());
    satFont.setPixelSize(int(std::clamp(markRadius() * 0.95, 8.0, 12.0)));
    satFont.setBold(true);
    return satFont;
}

QRect satellitePlotWidget_t::markBox(const QString &name, const mark_t &m) const
{
    // The ring with its pen, and the name beside it when it does not fit
    // inside.
    const double mr = markRadius();
    const QPointF at = project(m.azimuth, m.elevation);
    const double advance = QFontMetricsF(markFont()).horizontalAdvance(name);
    const double beside = advance <= 2 * mr - 2 ? 0.0 : 3.0 + advance + 4.0;
    const double fontHeight = QFontMetricsF(markFont()).height();
    const double half = std::max(mr + 2.0, fontHeight / 2.0 + 1.0);
    return QRectF(at.x() - mr - 2.0, at.y() - half, 2 * mr + 4.0 + beside, 2 * half)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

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
    const double mr = markRadius();
    const QFont satFont = markFont();
    p.setFont(satFont);
    const QFontMetricsF fm(satFont);
    QList<QString> order = m_marks.keys();
    std::sort(order.begin(), order.end(), [this](const QString &a, const QString &b) {
        return m_marks[a].elevation < m_marks[b].elevation;
    });
    for (const QString &name : order) {
        const mark_t &m = m_marks[name];
        if (!region.intersects(markBox(name, m)))
            continue;
        const QColor colour = constellationColor(m.constellation);
        const QPointF at = project(m.azimuth, m.elevation);
        p.setPen(QPen(m.active ? colour.darker(130) : colour, 2.0));
        p.setBrush(m.active ? QBrush(colour) : QBrush(Qt::white));
        p.drawEllipse(at, mr, mr);
        p.setPen(m.active ? QColor(Qt::white) : colour.darker(140));
        if (fm.horizontalAdvance(name) <= 2 * mr - 2) {
            p.drawText(QRectF(at.x() - mr, at.y() - mr, 2 * mr, 2 * mr), Qt::AlignCenter, name);
        } else {
            p.setPen(colour.darker(140));
            plotStyle::drawCentredText(
                p, QPointF(at.x() + mr + 3 + fm.horizontalAdvance(name) / 2.0, at.y()), name);
        }
    }
    if (!region.intersects(countBox()))
        return;
    p.setFont(plotStyle::labelFont(plotRadius()));
    p.setPen(plotStyle::text());
    int used = 0;
    for (const mark_t &m : m_marks)
        used += m.active ? 1 : 0;
    const QString counts = QStringLiteral("%1 shown, %2 in use").arg(m_marks.size()).arg(used);
    p.drawText(countBox(), Qt::AlignLeft | Qt::AlignVCenter, counts);
}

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

int satellitePlotWidget_t::faceBuilds() const
{
    return m_faceBuilds;
}

} // namespace vorn_common_qt_gui
