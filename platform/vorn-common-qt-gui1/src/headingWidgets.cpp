#include "vorn_common_qt_gui/headingWidgets.h"
#include "angles.h"

#include "vorn_common_qt_gui/plotStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vorn_common_qt_gui {

namespace {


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
double headingDisplay_t::headingDegrees() const { return m_degrees; }
QColor headingDisplay_t::deviceColor() const { return m_colour; }

QString headingDisplay_t::headingText() const
{
    return m_valid ? QStringLiteral("%1°").arg(m_degrees, 0, 'f', 1) : QStringLiteral("--");
}

void headingDisplay_t::setHeading(double radians)
{
    if (!std::isfinite(radians))
        return;
    double deg = std::fmod(radians * 180.0 / Pi, 360.0);
    if (deg < 0)
        deg += 360.0;
    if (deg >= 359.95) // shown as 0.0, not 360.0
        deg = 0.0;
    // The figure is written to a tenth of a degree; a heading that keeps it
    // moves the needle or the tape by a fraction of a pixel, shown with the
    // next repaint.
    const QString before = headingText();
    m_degrees = deg;
    const bool same = m_valid && headingText() == before;
    m_valid = true;
    if (!same)
        update();
}

void headingDisplay_t::clear()
{
    m_valid = false;
    update();
}

void headingDisplay_t::handleNewDeviceColor(const QColor &colour)
{
    if (colour.isValid()) {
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

void compassRoseStatusWidget_t::paintEvent(QPaintEvent *)
{
    const QPointF c(width() / 2.0, height() / 2.0);
    const double R = std::max(20.0, std::min(width(), height()) / 2.0 - 10.0);
    const QString key = QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(palette().window().color().rgba())
                            .arg(plotStyle::frame().rgba())
                            .arg(plotStyle::background().rgba())
                            .arg(plotStyle::grid().rgba())
                            .arg(plotStyle::text().rgba());
    plotStyle::cachedLayer(this, m_dial, m_dialKey, key, [&](QPainter &dial) { drawDial(dial, c, R); });
    QPainter p(this);
    p.drawPixmap(0, 0, m_dial);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont bold = plotStyle::labelFont(R, true);
    if (hasHeading()) {
        const double a = headingDegrees() * Pi / 180.0;
        const QPointF tip(c.x() + R * 0.84 * std::sin(a), c.y() - R * 0.84 * std::cos(a));
        const QPointF tail(c.x() - R * 0.3 * std::sin(a), c.y() + R * 0.3 * std::cos(a));
        const QPointF side(std::cos(a) * R * 0.06, std::sin(a) * R * 0.06);
        QPainterPath needle;
        needle.moveTo(tip);
        needle.lineTo(c + side);
        needle.lineTo(tail);
        needle.lineTo(c - side);
        needle.closeSubpath();
        p.setPen(QPen(deviceColor().darker(140), 1.2));
        p.setBrush(deviceColor());
        p.drawPath(needle);
    }
    QFont big = bold;
    big.setPixelSize(int(std::clamp(R / 7.0, 12.0, 28.0)));
    p.setFont(big);
    p.setPen(plotStyle::text());
    plotStyle::drawCentredText(p, QPointF(c.x(), c.y() + R * 0.45), headingText());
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

double headingStatusWidget_t::tapePosition(double degrees) const
{
    double offset = std::fmod(degrees - headingDegrees() + 540.0, 360.0) - 180.0;
    return width() / 2.0 + offset * width() / Span;
}

void headingStatusWidget_t::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    const double h = height();
    const QRectF tape(0, h * 0.15, width(), h * 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(plotStyle::background());
    p.drawRect(tape);
    const QFont font = plotStyle::labelFont(h);
    const QFont bold = plotStyle::labelFont(h, true);
    const int centre = int(std::round(headingDegrees()));
    for (int d = centre - int(Span) / 2 - 5; d <= centre + int(Span) / 2 + 5; ++d) {
        const int deg = ((d % 360) + 360) % 360;
        if (deg % 5 != 0)
            continue;
        const double x = tapePosition(deg);
        const double len = deg % 10 == 0 ? tape.height() * 0.4 : tape.height() * 0.2;
        p.setPen(QPen(plotStyle::frame(), deg % 30 == 0 ? 1.6 : 1.0));
        p.drawLine(QPointF(x, tape.top()), QPointF(x, tape.top() + len));
        if (deg % 10 == 0) {
            p.setPen(plotStyle::text());
            p.setFont(deg % 90 == 0 ? bold : font);
            plotStyle::drawCentredText(p, QPointF(x, tape.top() + tape.height() * 0.7), cardinal(deg),
                                       false);
        }
    }
    p.setPen(QPen(plotStyle::frame(), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tape);
    if (hasHeading()) {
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
    QFont big = bold;
    big.setPixelSize(int(std::clamp(h / 6.0, 12.0, 24.0)));
    p.setFont(big);
    p.setPen(plotStyle::text());
    p.drawText(QRectF(0, tape.bottom() + 2, width(), h - tape.bottom() - 2), Qt::AlignCenter,
               headingText());
}

} // namespace vorn_common_qt_gui
