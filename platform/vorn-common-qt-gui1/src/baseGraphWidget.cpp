/*
 * Draws a round plot with range rings, cross axes, cardinal letters and a footer, scaled so that
 * the range falls on the rim. The setters for range, label type and colour store a changed value
 * and ask for a repaint. paintEvent() then hands a key of the face's inputs to
 * plotStyle::cachedLayer(), with drawFace() as the painter of the static layer, and calls
 * drawContents() for what goes on top. Rectangles and ring labels are recorded while painting, so
 * their accessors describe what was last drawn.
 */
#include "vorn_common_qt_gui/baseGraphWidget.h"
#include "angles.h"

#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/plotStyle.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vorn_common_qt_gui {

namespace {

// Pixels kept free between the rim and the nearer widget edge; the cardinal letters are centred
// halfway into this band.
constexpr double OuterMargin = 24.0;

// Indexed by the numeric value of graphLabelType_t, so the order here must match the enum; both
// conversions below rely on it.
const char *const LabelTexts[] = {"None", "Horizontal", "Vertical"};

} // namespace

QString graphLabelTypeString(graphLabelType_t type)
{
    const int i = int(type);
    return QString::fromLatin1(LabelTexts[(i >= 0 && i <= 2) ? i : 0]);
}

graphLabelType_t graphLabelTypeFromString(const QString &text)
{
    for (int i = 0; i <= 2; ++i) {
        if (text == QLatin1String(LabelTexts[i]))
            return graphLabelType_t(i);
    }
    return graphLabelNone;
}

baseGraphWidget_t::baseGraphWidget_t(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // every paint covers the whole widget: nothing behind it need be drawn
    setAttribute(Qt::WA_OpaquePaintEvent);
    plotStyle::followDisplaySettings(this);
    connect(guiSettings_t::get(), &guiSettings_t::distanceUnitChanged, this,
            qOverload<>(&QWidget::update));
}

baseGraphWidget_t::~baseGraphWidget_t() = default;

void baseGraphWidget_t::setRange(double metres)
{
    // Written as a negated comparison so that NaN is refused too. A refused value leaves the old
    // range in place, which keeps m_range usable as a divisor when rings are scaled.
    if (!(metres > 0.0) || !std::isfinite(metres) || metres == m_range)
        return;
    m_range = metres;
    update();
}

double baseGraphWidget_t::range() const
{
    return m_range;
}

void baseGraphWidget_t::setGraphLabelType(int type)
{
    const graphLabelType_t labels = (type >= 0 && type <= 2) ? graphLabelType_t(type) : graphLabelNone;
    if (labels == m_labelType)
        return;
    m_labelType = labels;
    update();
}

graphLabelType_t baseGraphWidget_t::graphLabelType() const
{
    return m_labelType;
}

void baseGraphWidget_t::setDrawColor(const QColor &colour)
{
    if (!colour.isValid() || colour == m_drawColor)
        return;
    m_drawColor = colour;
    update();
}

QColor baseGraphWidget_t::drawColor() const
{
    return m_drawColor;
}

bool baseGraphWidget_t::first() const
{
    return m_first;
}

void baseGraphWidget_t::setFirst(bool first)
{
    m_first = first;
}

// Picks a round step near a quarter of the range and returns its multiples inside the rim. For a
// range of 100, rough is 25 and decade is 10, the candidate 2.5 gives exactly 25, and the rings
// are 25, 50 and 75. A range that is zero, negative or not finite gives an empty list.
QList<double> baseGraphWidget_t::ringValues(double range)
{
    QList<double> rings;
    if (!(range > 0.0) || !std::isfinite(range))
        return rings;
    const double rough = range / 4.0;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    double step = decade;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // Comparing logarithms measures closeness as a ratio, so a step twice too large counts as
        // far off as one half the size.
        if (std::fabs(std::log(m * decade / rough)) < std::fabs(std::log(step / rough)))
            step = m * decade;
    }
    // The small allowance drops a multiple that lands on the range itself, where the rim is drawn
    // anyway: with step 25 and range 100, the fourth multiple fails 100 < 99.9.
    for (int k = 1; k * step < range * 0.999; ++k)
        rings.append(k * step);
    return rings;
}

QString baseGraphWidget_t::distanceLabel(double metres) const
{
    // In the display unit, with as few decimals as the value needs (up to 3).
    const vorn_common_qt::distanceUnit_t unit = guiSettings_t::get()->distanceUnit();
    const double inUnit = vorn_common_qt::convertDistance(metres, unit, true);
    int decimals = 0;
    // Adds decimals until rounding no longer changes the value noticeably: 2.5 is off by 0.5 with
    // none and exact with one, so it is written with one decimal. The tolerance absorbs the error
    // of the unit conversion.
    while (decimals < 3 && std::fabs(inUnit * std::pow(10.0, decimals) -
                                     std::round(inUnit * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return vorn_common_qt::distanceString(metres, unit, decimals);
}

QList<double> baseGraphWidget_t::ringMetres() const
{
    // Round figures in the display unit, kept in metres.
    const vorn_common_qt::distanceUnit_t unit = guiSettings_t::get()->distanceUnit();
    // The step is chosen after converting the range to the display unit, since steps that are
    // round in metres would give uneven figures in feet.
    QList<double> rings = ringValues(vorn_common_qt::convertDistance(m_range, unit, true));
    for (double &v : rings)
        v = vorn_common_qt::convertDistance(v, unit, false);
    return rings;
}

QPointF baseGraphWidget_t::plotCentre() const
{
    return QPointF(width() / 2.0, height() / 2.0);
}

double baseGraphWidget_t::plotRadius() const
{
    // The floor of 10 keeps the radius positive in a tiny widget, which matters because drawFace()
    // divides by it.
    return std::max(10.0, std::min(width(), height()) / 2.0 - OuterMargin);
}

// Turns a fraction of the plot radius and a bearing in radians, clockwise from north, into widget
// coordinates. Screen y grows downwards, hence the minus: bearing 0 lies above the centre and Pi /
// 2 to its right. A fraction above 1 lies outside the rim.
QPointF baseGraphWidget_t::polarPoint(double fraction, double bearing) const
{
    const QPointF c = plotCentre();
    const double r = plotRadius() * fraction;
    return QPointF(c.x() + r * std::sin(bearing), c.y() - r * std::cos(bearing));
}

QSize baseGraphWidget_t::sizeHint() const
{
    return QSize(360, 360);
}

QSize baseGraphWidget_t::minimumSizeHint() const
{
    return QSize(150, 150);
}

void baseGraphWidget_t::paintEvent(QPaintEvent *event)
{
    m_paintedRect = event->rect();
    // Whatever drawFace() takes from settings has to be in this key, or a change to it could leave
    // the old face on screen. The range has 17 digits so that close values stay distinct, and its
    // label brings in the display unit.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                            .arg(m_range, 0, 'g', 17)
                            .arg(int(m_labelType))
                            .arg(palette().window().color().rgba())
                            .arg(plotStyle::background().rgba())
                            .arg(plotStyle::grid().rgba())
                            .arg(plotStyle::text().rgba())
                            .arg(plotStyle::frame().rgba())
                            .arg(distanceLabel(m_range));
    if (plotStyle::cachedLayer(this, m_face, m_faceKey, key, [this](QPainter &face) { drawFace(face); }))
        ++m_faceBuilds;
    m_paintedRegion = event->region();
    // Must be set before drawContents() runs, because drawNote() places its text around this
    // rectangle.
    m_rangeRect = rangeRect(QFontMetricsF(plotStyle::labelFont(plotRadius())));
    // Cleared on each paint so that footerTextRects() reports a note only if this paint drew one.
    m_noteRect = QRectF();
    QPainter p(this);
    p.drawPixmap(0, 0, m_face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(plotStyle::labelFont(plotRadius()));
    p.setPen(plotStyle::text());
    drawContents(p);
}

void baseGraphWidget_t::drawFace(QPainter &p)
{
    p.fillRect(rect(), palette().window());
    const QPointF c = plotCentre();
    const double R = plotRadius();
    const QFont font = plotStyle::labelFont(R);

    p.setPen(Qt::NoPen);
    p.setBrush(plotStyle::background());
    p.drawEllipse(c, R, R);

    const QList<double> rings = ringMetres();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(plotStyle::grid(), 0.9));
    for (double v : rings)
        p.drawEllipse(c, R * v / m_range, R * v / m_range);
    p.setPen(QPen(plotStyle::grid(), 0.9, Qt::DashLine));
    p.drawLine(QPointF(c.x() - R, c.y()), QPointF(c.x() + R, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - R), QPointF(c.x(), c.y() + R));
    // The frame goes over the rings and axes, so it covers the axis ends at the rim.
    p.setPen(QPen(plotStyle::frame(), 1.6));
    p.drawEllipse(c, R, R);

    p.setPen(plotStyle::text());
    p.setFont(plotStyle::labelFont(R, true));
    const char *const cardinal[] = {"N", "E", "S", "W"};
    // The fraction works out to R + 12 pixels from the centre, and the quarter turns go clockwise,
    // matching the order N, E, S, W.
    for (int i = 0; i < 4; ++i)
        plotStyle::drawCentredText(p, polarPoint((R + OuterMargin * 0.5) / R, i * Pi / 2.0),
                                   QString::fromLatin1(cardinal[i]), false);

    p.setFont(font);
    drawRingLabels(p, rings);
    // The range is always written in a corner, so the scale reads even
    // without ring labels.
    p.drawText(QRectF(6, height() - 20, width() - 12, 16), Qt::AlignLeft | Qt::AlignVCenter, rangeText());

}

void baseGraphWidget_t::drawRingLabels(QPainter &p, const QList<double> &rings)
{
    // Each ring's distance just beside the axis, inside the ring, clear of
    // the axis line and of the cardinal letters: below the east axis (right
    // of the north axis), else on the other side where that would cover a
    // label already written, else left out. The outer rings go first, so
    // the range itself is always written.
    m_ringLabels.clear();
    // The list is already empty here, so ringLabels() reports nothing when labels are off.
    if (m_labelType == graphLabelNone)
        return;
    const QPointF c = plotCentre();
    const double R = plotRadius();
    const bool horizontal = m_labelType == graphLabelHorizontal;
    const QFontMetricsF fm(p.font());
    const double off = fm.height() * 0.75;
    QList<double> labelled = rings;
    labelled.append(m_range);
    std::sort(labelled.begin(), labelled.end(), std::greater<double>());
    for (double v : labelled) {
        const QString text = distanceLabel(v);
        const double half = fm.horizontalAdvance(text) / 2.0 + 3.0;
        const double r = R * v / m_range;
        // The preferred place comes first and the mirrored one across the axis second; the loop
        // below stops at the first that fits.
        const QPointF places[2] = {
            horizontal ? QPointF(c.x() + r - half, c.y() + off) : QPointF(c.x() + half + 2.0, c.y() - r + off),
            horizontal ? QPointF(c.x() + r - half, c.y() - off) : QPointF(c.x() - half - 2.0, c.y() - r + off)};
        for (const QPointF &at : places) {
            QRectF box(0, 0, fm.horizontalAdvance(text) + 4, fm.height());
            box.moveCenter(at);
            // past the centre the label would read as another ring's
            const bool pastCentre = horizontal ? box.left() < c.x() + 2 : box.top() > c.y() - 2;
            // Written labels are widened by 3 pixels at each side and 1 above and below, so
            // neighbours keep a gap instead of just not touching.
            const bool covers = std::any_of(m_ringLabels.cbegin(), m_ringLabels.cend(), [&box](const ringLabel_t &l) {
                return l.box.adjusted(-3, -1, 3, 1).intersects(box);
            });
            if (pastCentre || covers)
                continue;
            plotStyle::drawCentredText(p, at, text);
            m_ringLabels.append({text, box});
            break;
        }
    }
}

void baseGraphWidget_t::drawContents(QPainter &) {}

QRect baseGraphWidget_t::paintedRect() const
{
    return m_paintedRect;
}

void baseGraphWidget_t::drawNote(QPainter &p, const QString &note) const
{
    p.setPen(plotStyle::text());
    const QFontMetricsF fm(p.font());
    // Relies on the range rectangle stored by paintEvent(), so a note belongs in drawContents().
    // The text is elided to the rectangle, whose width is capped by the widget.
    const QRectF r = noteRect(fm, m_rangeRect, note);
    p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, fm.elidedText(note, Qt::ElideRight, r.width()));
    m_noteRect = r;
}

// Uses the same left edge, top and height as the range text in drawFace(); change both together,
// or notes will be placed around the wrong spot.
QRectF baseGraphWidget_t::rangeRect(const QFontMetricsF &fm) const
{
    return QRectF(6, height() - 20, fm.horizontalAdvance(rangeText()), 16);
}

QRectF baseGraphWidget_t::noteRect(const QFontMetricsF &fm, const QRectF &range, const QString &note) const
{
    const double w = std::min(fm.horizontalAdvance(note), width() - 12.0);
    const double h = std::max(16.0, fm.height());
    QRectF r(width() - 6 - w, height() - 4 - h, w, h);
    // Beside the range when there is room, else the line above it.
    if (r.intersects(range.adjusted(0, 0, 8, 0)))
        r.moveBottom(range.top() - 2);
    return r;
}

// Gives the area a note would take without painting it, computed from the current size and range
// rather than from the last paint.
QRect baseGraphWidget_t::noteArea(const QString &note) const
{
    // as the paint draws it, in the plot's label font; a glyph may reach a
    // pixel or two past its advance
    const QFontMetricsF fm(plotStyle::labelFont(plotRadius()));
    return noteRect(fm, rangeRect(fm), note).toAlignedRect().adjusted(-3, -2, 3, 2);
}

QRegion baseGraphWidget_t::paintedRegion() const
{
    return m_paintedRegion;
}

QString baseGraphWidget_t::rangeText() const { return QStringLiteral("Range %1").arg(distanceLabel(m_range)); }

int baseGraphWidget_t::faceBuilds() const
{
    return m_faceBuilds;
}

QList<baseGraphWidget_t::ringLabel_t> baseGraphWidget_t::ringLabels() const
{
    return m_ringLabels;
}

QList<QRectF> baseGraphWidget_t::footerTextRects() const
{
    QList<QRectF> rects{m_rangeRect};
    if (!m_noteRect.isNull())
        rects << m_noteRect;
    return rects;
}

} // namespace vorn_common_qt_gui
