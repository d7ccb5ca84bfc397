/*
 * Draws a heading either as a needle on a compass rose or as a tape that slides under a fixed
 * marker. headingDisplay_t takes radians, wraps them into one turn and rounds them to a tenth of a
 * degree; when that figure changes it calls headingMoved(), which both widgets override to repaint
 * just the areas of the old and the new heading. Their scales are kept as cached pixmaps, and a
 * paint adds the parts that depend on the heading.
 */
#include "vorn_common_qt_gui/headingWidgets.h"
#include "angles.h"

#include "vorn_common_qt_gui/plotStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vorn_common_qt_gui {

namespace {


// Expects degrees from 0 to 359: 360 would be written as a number, not as N.
QString cardinal(int degrees)
{
    switch (degrees) {
    case 0: return QStringLiteral("N");
    case 90: return QStringLiteral("E");
    case 180: return QStringLiteral("S");
    case 270: return QStringLiteral("W");
    default: return QString::number(degrees);
    }
}

} // namespace

headingDisplay_t::headingDisplay_t(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plotStyle::followDisplaySettings(this);
}

headingDisplay_t::~headingDisplay_t() = default;

bool headingDisplay_t::hasHeading() const { return m_valid; }
// Not rounded: it can differ from shownDegrees() by up to 0.05, and it changes even when nothing
// is redrawn.
double headingDisplay_t::headingDegrees() const { return m_degrees; }
QColor headingDisplay_t::deviceColor() const { return m_colour; }

double headingDisplay_t::shownDegrees() const { return m_tenths / 10.0; }

QString headingDisplay_t::headingText() const
{
    return m_valid ? QStringLiteral("%1°").arg(shownDegrees(), 0, 'f', 1) : QStringLiteral("--");
}

void headingDisplay_t::setHeading(double radians)
{
    if (!std::isfinite(radians))
        return;
    // fmod() keeps the sign, so a negative result gets a full turn added: minus a quarter turn
    // gives -90 and then 270.
    double deg = std::fmod(radians * 180.0 / Pi, 360.0);
    if (deg < 0)
        deg += 360.0;
    if (deg >= 359.95) // shown as 0.0, not 360.0
        deg = 0.0;
    // The figure is written to a tenth of a degree, and the needle or the
    // tape drawn at that figure: a heading that keeps it changes nothing
    // drawn.
    const bool wasValid = m_valid;
    // The old figure is read before m_tenths changes, since headingMoved() needs it to find the
    // area to erase.
    const double fromDegrees = shownDegrees();
    const QString fromText = headingText();
    const int tenths = int(std::lround(deg * 10.0));
    m_degrees = deg;
    m_valid = true;
    if (wasValid && tenths == m_tenths)
        return;
    m_tenths = tenths;
    // After a time without a heading the whole widget is repainted, because the needle or the
    // marker was not drawn at all.
    if (wasValid)
        headingMoved(fromDegrees, fromText);
    else
        update();
}

void headingDisplay_t::headingMoved(double, const QString &) { update(); }

void headingDisplay_t::clear()
{
    // the dialog clears a display on every tick without a heading
    if (!m_valid)
        return;
    // m_tenths is kept, so the tape holds its place while the text turns to dashes.
    m_valid = false;
    update();
}

void headingDisplay_t::handleNewDeviceColor(const QColor &colour)
{
    if (colour.isValid() && colour != m_colour) {
        m_colour = colour;
        update();
    }
}

compassRoseStatusWidget_t::compassRoseStatusWidget_t(QWidget *parent) : headingDisplay_t(parent)
{
    // every paint covers the whole widget: nothing behind it need be drawn
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize compassRoseStatusWidget_t::sizeHint() const
{
    return QSize(400, 400);
}

QPointF compassRoseStatusWidget_t::centre() const { return QPointF(width() / 2.0, height() / 2.0); }

double compassRoseStatusWidget_t::radius() const
{
    // Leaves 10 free around the dial. The floor of 20 keeps the sizes derived from the radius
    // positive in a tiny widget.
    return std::max(20.0, std::min(width(), height()) / 2.0 - 10.0);
}

QFont compassRoseStatusWidget_t::figureFont() const
{
    QFont big = plotStyle::labelFont(radius(), true);
    big.setPixelSize(int(std::clamp(radius() / 7.0, 12.0, 28.0)));
    return big;
}

QPainterPath compassRoseStatusWidget_t::needle(double degrees) const
{
    const QPointF c = centre();
    const double R = radius();
    const double a = degrees * Pi / 180.0;
    // Heading 0 points up and headings grow clockwise, while y grows downwards: hence the sine for
    // x and the negated cosine for y. At 90 degrees the tip lies 0.84 R to the right of the
    // centre.
    const QPointF tip(c.x() + R * 0.84 * std::sin(a), c.y() - R * 0.84 * std::cos(a));
    const QPointF tail(c.x() - R * 0.3 * std::sin(a), c.y() + R * 0.3 * std::cos(a));
    // At a right angle to the needle, so the outline is a slim kite, 0.12 R wide at the centre.
    const QPointF side(std::cos(a) * R * 0.06, std::sin(a) * R * 0.06);
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(c + side);
    path.lineTo(tail);
    path.lineTo(c - side);
    path.closeSubpath();
    return path;
}

QPointF compassRoseStatusWidget_t::figureCentre() const
{
    return QPointF(centre().x(), centre().y() + radius() * 0.45);
}

// Must cover everything painted for this text, or remains of the old figure would stay on screen.
QRect compassRoseStatusWidget_t::figureBox(const QString &text) const
{
    // the figure on its halo, with the halo's smoothed edge
    return plotStyle::centredTextBox(QFontMetricsF(figureFont()), figureCentre(), text)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

void compassRoseStatusWidget_t::headingMoved(double fromDegrees, const QString &fromText)
{
    // the needle's pen (1.2) and its smoothed edge
    constexpr double margin = 2.0;
    // setHeading() has already stored the new heading, so shownDegrees() and headingText() give
    // the new state. Both needles are needed, the old one to be erased and the new one to be
    // drawn; likewise both figures, whose widths can differ, as with 9.9° and 10.0°.
    QRegion changed = plotStyle::outlineRegion(needle(fromDegrees).toFillPolygon(), margin);
    changed += plotStyle::outlineRegion(needle(shownDegrees()).toFillPolygon(), margin);
    changed += figureBox(fromText);
    changed += figureBox(headingText());
    update(changed);
}

void compassRoseStatusWidget_t::paintEvent(QPaintEvent *)
{
    const QPointF c = centre();
    const double R = radius();
    // Nothing on the dial depends on the heading, so the heading stays out of the key and a moving
    // needle calls for no new dial.
    plotStyle::cachedLayer(this, m_dial, m_dialKey, plotStyle::faceColoursKey(this),
                           [&](QPainter &dial) { drawDial(dial, c, R); });
    QPainter p(this);
    p.drawPixmap(0, 0, m_dial);
    p.setRenderHint(QPainter::Antialiasing);
    if (hasHeading()) {
        p.setPen(QPen(deviceColor().darker(140), 1.2));
        p.setBrush(deviceColor());
        p.drawPath(needle(shownDegrees()));
    }
    p.setFont(figureFont());
    p.setPen(plotStyle::text());
    plotStyle::drawCentredText(p, figureCentre(), headingText());
}

void compassRoseStatusWidget_t::drawDial(QPainter &p, const QPointF &c, double R)
{
    p.fillRect(rect(), palette().window());
    p.setPen(QPen(plotStyle::frame(), 1.6));
    p.setBrush(plotStyle::background());
    p.drawEllipse(c, R, R);
    const QFont font = plotStyle::labelFont(R);
    const QFont bold = plotStyle::labelFont(R, true);
    for (int d = 0; d < 360; d += 5) {
        const double a = d * Pi / 180.0;
        // The ticks are longest at multiples of 30 and shortest at odd multiples of 5: with R =
        // 100 they are 14, 9 and 5 long.
        const double inner = R * (d % 30 == 0 ? 0.86 : d % 10 == 0 ? 0.91 : 0.95);
        p.setPen(QPen(d % 30 == 0 ? plotStyle::frame() : plotStyle::grid(), d % 30 == 0 ? 1.6 : 1.0));
        p.drawLine(QPointF(c.x() + inner * std::sin(a), c.y() - inner * std::cos(a)),
                   QPointF(c.x() + R * std::sin(a), c.y() - R * std::cos(a)));
        if (d % 30 == 0) {
            const double rl = R * 0.75;
            p.setPen(plotStyle::text());
            p.setFont(d % 90 == 0 ? bold : font);
            plotStyle::drawCentredText(p, QPointF(c.x() + rl * std::sin(a), c.y() - rl * std::cos(a)),
                                       cardinal(d), false);
        }
    }
}

headingStatusWidget_t::headingStatusWidget_t(QWidget *parent) : headingDisplay_t(parent)
{
    // every paint covers the whole widget: nothing behind it need be drawn
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize headingStatusWidget_t::sizeHint() const
{
    return QSize(480, 140);
}

QRectF headingStatusWidget_t::tapeRect() const
{
    const double h = height();
    return QRectF(0, h * 0.15, width(), h * 0.55);
}

// paintEvent() takes the height of the cached strip from these rows and drawStrip() shifts by
// their top, so the strip lines up with the widget only while all three agree.
QRect headingStatusWidget_t::stripRows() const
{
    // the tape with its frame's pen
    return tapeRect().toAlignedRect().adjusted(0, -1, 0, 1).intersected(rect());
}

namespace {

// Degrees the strip holds either side of a full turn: half the tape and
// the ticks just outside it.
constexpr double StripMargin = headingStatusWidget_t::Span / 2 + 5;

} // namespace

int headingStatusWidget_t::fullStripWidth() const
{
    // Span is the number of degrees across the widget's width. A Span of 90 makes StripMargin 50,
    // so at a width of 450 the strip holds 460 degrees at 5 a degree, 2301 in all with the extra
    // 1.
    const double logical = (360.0 + 2 * StripMargin) * width() / Span + 1;
    return int(std::ceil(logical * devicePixelRatioF()));
}

// Gives, in device pixels, where on the full strip the visible part begins when `degrees` stands
// at the middle of the widget. With a Span of 90, a width of 450 and a ratio of 1, heading 0 gives
// 50 * 5 - 225 = 25 and heading 10 gives 75. Whole pixels let paintEvent() copy the strip without
// resampling it.
int headingStatusWidget_t::stripOffset(double degrees) const
{
    const double perDegree = width() / Span;
    return int(std::lround(((StripMargin + degrees) * perDegree - width() / 2.0) * devicePixelRatioF()));
}

double headingStatusWidget_t::tapePosition(double degrees) const
{
    // where the strip, moved by whole pixels, puts the heading
    const double perDegree = width() / Span;
    const double shown = shownDegrees();
    // Takes the shorter way round, from -180 up to but not including 180: 350 with 10 shown gives
    // fmod(880, 360) - 180 = -20.
    const double offset = std::fmod(degrees - shown + 540.0, 360.0) - 180.0;
    const double exact = (StripMargin + shown) * perDegree - width() / 2.0;
    // The last term takes in the rounding done by stripOffset(), so the result is where the mark
    // is painted, not where the exact angle would put it.
    return width() / 2.0 + offset * perDegree - (stripOffset(shown) / devicePixelRatioF() - exact);
}

QFont headingStatusWidget_t::figureFont() const
{
    QFont big = plotStyle::labelFont(height(), true);
    big.setPixelSize(int(std::clamp(height() / 6.0, 12.0, 24.0)));
    return big;
}

QRectF headingStatusWidget_t::figureArea() const
{
    const double top = tapeRect().bottom() + 2;
    return QRectF(0, top, width(), height() - top);
}

QRect headingStatusWidget_t::figureBox(const QString &text) const
{
    // The font, area and alignment must stay those of the drawText() call in paintEvent(), or the
    // box would miss part of the figure.
    return QFontMetricsF(figureFont())
        .boundingRect(figureArea(), Qt::AlignCenter, text)
        .toAlignedRect()
        .adjusted(-2, -2, 2, 2);
}

void headingStatusWidget_t::headingMoved(double fromDegrees, const QString &fromText)
{
    QRegion changed = QRegion(figureBox(fromText)) + figureBox(headingText());
    // A tenth of a degree can be less than a pixel: at 5 pixels a degree it is half of one. When
    // the offset stays the same the tape has not moved, and only the figure is repainted.
    if (stripOffset(fromDegrees) != stripOffset(shownDegrees()))
        changed += stripRows();
    update(changed);
}

void headingStatusWidget_t::drawStrip(QPainter &p)
{
    // In the widget's rows, from the left end of the full strip (the
    // heading of minus StripMargin degrees) to the right (360 plus
    // StripMargin), moved left by the whole device pixels where the part
    // kept begins: its pixels are those of the full strip.
    const QRectF tape = tapeRect();
    const double perDegree = width() / Span;
    const double stripWidth = (360.0 + 2 * StripMargin) * perDegree;
    // m_stripStart counts device pixels and the painter logical ones, hence the division. The
    // shift by the top of stripRows() lets the drawing below use the widget's own y coordinates.
    p.translate(-m_stripStart / devicePixelRatioF(), -stripRows().top());
    p.fillRect(QRectF(0, 0, stripWidth, height()), palette().window());
    p.setPen(Qt::NoPen);
    p.setBrush(plotStyle::background());
    p.drawRect(QRectF(0, tape.top(), stripWidth, tape.height()));
    const QFont font = plotStyle::labelFont(height());
    const QFont bold = plotStyle::labelFont(height(), true);
    // Running below 0 and past 360 continues the scale through north, so the tape is filled on
    // both sides of headings near either end.
    for (int d = -int(StripMargin); d <= 360 + int(StripMargin); ++d) {
        // Adding a turn before the second remainder brings negative degrees into range: -10
        // becomes 350.
        const int deg = ((d % 360) + 360) % 360;
        if (deg % 5 != 0)
            continue;
        const double x = (d + StripMargin) * perDegree;
        const double len = deg % 10 == 0 ? tape.height() * 0.4 : tape.height() * 0.2;
        p.setPen(QPen(plotStyle::frame(), deg % 30 == 0 ? 1.6 : 1.0));
        p.drawLine(QPointF(x, tape.top()), QPointF(x, tape.top() + len));
        if (deg % 10 == 0) {
            p.setPen(plotStyle::text());
            p.setFont(deg % 90 == 0 ? bold : font);
            plotStyle::drawCentredText(p, QPointF(x, tape.top() + tape.height() * 0.7), cardinal(deg), false);
        }
    }
}

void headingStatusWidget_t::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QRect rows = stripRows();
    // Without a heading the scale stays where the last one left it. The
    // part of the strip kept is the tape's width and half of it either
    // side, moved to the heading when the tape would show past its ends.
    const int offset = stripOffset(shownDegrees());
    const int shown = int(std::ceil(width() * ratio));
    const int full = fullStripWidth();
    const int kept = std::min(full, 2 * shown);
    // The kept part moves only when the visible part would leave it; it is then centred on the
    // visible part and held inside the full strip. With shown 450, kept 900 and full 2301, an
    // offset of 1000 gives a start of 775, and offsets from 775 to 1225 then need no new strip.
    if (offset < m_stripStart || offset + shown > m_stripStart + kept)
        m_stripStart = std::clamp(offset - (kept - shown) / 2, 0, full - kept);
    // m_stripStart is part of the key because drawStrip() draws from it: a moved start must give a
    // new strip.
    plotStyle::cachedLayer(this, QSizeF(kept / ratio, rows.height()), m_strip, m_stripKey,
                           plotStyle::faceColoursKey(this) + QStringLiteral(" from %1").arg(m_stripStart),
                           [this](QPainter &painter) { drawStrip(painter); });
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // The source rectangle is in the pixmap's own pixels and the target in logical ones; both span
    // the same number of device pixels, so the copy is not scaled.
    p.drawPixmap(QRectF(rows), m_strip, QRectF(offset - m_stripStart, 0, width() * ratio, rows.height() * ratio));
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tape = tapeRect();
    p.setPen(QPen(plotStyle::frame(), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tape);
    if (hasHeading()) {
        // The marker and its line stay at the middle whatever the heading, so headingMoved() need
        // not include the part of the marker that rises above the tape.
        QPainterPath marker;
        const double x = width() / 2.0;
        marker.moveTo(x, tape.top() + 10);
        marker.lineTo(x - 8, tape.top() - 4);
        marker.lineTo(x + 8, tape.top() - 4);
        marker.closeSubpath();
        p.setPen(QPen(deviceColor().darker(140), 1.0));
        p.setBrush(deviceColor());
        p.drawPath(marker);
        p.setPen(QPen(deviceColor(), 2.0));
        p.drawLine(QPointF(x, tape.top()), QPointF(x, tape.bottom()));
    }
    p.setFont(figureFont());
    p.setPen(plotStyle::text());
    p.drawText(figureArea(), Qt::AlignCenter, headingText());
}

} // namespace vorn_common_qt_gui
