/*
 * Draws a horizontal scale and converts between values and x coordinates. position and valueAt are
 * inverse mappings over the width between the side margins, so drawing and clicks agree. Painting
 * takes its step from activeTick and its labelled values from majorTicks, both worked out anew
 * from the present range and width. setRange and setTicks drop unusable input, so the other
 * methods can rely on a maximum above the minimum and a tick list that is not empty.
 */
#include "zqcommon_qt_gui/ruler.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zqcommon_qt_gui {

namespace {

constexpr int SideMargin = 14;
constexpr int MajorLength = 8;
constexpr int MinorLength = 4;
// Limits the tick loops when a tiny step meets a huge range.
constexpr int MaxTicksDrawn = 2000;

} // namespace

ruler_t::ruler_t(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ruler_t::~ruler_t() = default;

void ruler_t::setLocation(int location) { m_location = location; update(); }
int ruler_t::location() const { return m_location; }
void ruler_t::setInteractive(bool interactive) { m_interactive = interactive; }
bool ruler_t::isInteractive() const { return m_interactive; }

void ruler_t::setRange(double minimum, double maximum)
{
    // Refused limits leave the previous range in place. Equal limits are refused too, since
    // position divides by their difference.
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !(maximum > minimum))
        return;
    m_min = minimum;
    m_max = maximum;
    update();
}

double ruler_t::minimum() const { return m_min; }
double ruler_t::maximum() const { return m_max; }
void ruler_t::setShowMinorTicks(bool show) { m_minor = show; update(); }
bool ruler_t::showMinorTicks() const { return m_minor; }
void ruler_t::setInverted(bool inverted) { m_inverted = inverted; update(); }
bool ruler_t::isInverted() const { return m_inverted; }

void ruler_t::setTicks(const QList<tick_t> &ticks, double factor)
{
    QList<tick_t> usable;
    for (const tick_t &t : ticks) {
        // The comparison also drops a NaN step. Divisions are raised to at least 1 because
        // paintEvent divides by them.
        if (t.step > 0.0 && std::isfinite(t.step))
            usable.append({t.step, std::max(1, t.divisions)});
    }
    // When no entry is usable the old list stays, so activeTick can rely on a last element.
    if (!usable.isEmpty())
        m_ticks = usable;
    if (std::isfinite(factor) && factor != 0.0)
        m_factor = factor;
    update();
}

QList<ruler_t::tick_t> ruler_t::ticks() const { return m_ticks; }
double ruler_t::factor() const { return m_factor; }
void ruler_t::setUnit(const QString &unit) { m_unit = unit; update(); }

double ruler_t::position(double value) const
{
    // At least one pixel, even when the widget is narrower than its two margins.
    const double span = std::max(1, width() - 2 * SideMargin);
    double f = (value - m_min) / (m_max - m_min);
    // With width 400 and an inverted range of 0 to 30, the span is 372; value 10 gives 1/3, turned
    // into 2/3, and x = 14 + 248 = 262.
    if (m_inverted)
        f = 1.0 - f;
    return SideMargin + f * span;
}

double ruler_t::valueAt(double x) const
{
    const double span = std::max(1, width() - 2 * SideMargin);
    double f = (x - SideMargin) / span;
    if (m_inverted)
        f = 1.0 - f;
    return m_min + f * (m_max - m_min);
}

// The order of the entries matters: the first one wide enough wins, so finer steps belong before
// coarser ones. The pointer refers into m_ticks and is valid until that list changes.
const ruler_t::tick_t *ruler_t::activeTick() const
{
    const double perUnit = std::max(1, width() - 2 * SideMargin) / (m_max - m_min);
    for (const tick_t &t : m_ticks) {
        if (t.step * perUnit >= MinMajorSpacing)
            return &t;
    }
    // If no step is wide enough, the last entry is used even though its labels are closer than the
    // minimum.
    return &m_ticks.last();
}

QList<double> ruler_t::majorTicks() const
{
    QList<double> out;
    const tick_t *t = activeTick();
    // The first multiple of the step not below the minimum: for minimum 7 and step 5, 1.4 rounds
    // up to 2 and gives 10. The small tolerance keeps a tick that rounding has pushed just above a
    // whole multiple.
    const double first = std::ceil(m_min / t->step - 1e-9) * t->step;
    for (int i = 0; i < MaxTicksDrawn; ++i) {
        // Multiplying from the first tick, rather than adding the step repeatedly, keeps rounding
        // errors from piling up.
        const double v = first + i * t->step;
        if (v > m_max + 1e-9 * t->step)
            break;
        // Rounding remains near zero, and negative zero, become plain 0 so that the label reads
        // "0".
        out.append(std::fabs(v) < 1e-12 ? 0.0 : v);
    }
    return out;
}

QSize ruler_t::sizeHint() const
{
    return QSize(300, fontMetrics().height() + MajorLength + 8);
}

QSize ruler_t::minimumSizeHint() const
{
    return QSize(60, fontMetrics().height() + MajorLength + 4);
}

void ruler_t::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool top = m_location == 0;
    const int edge = top ? 0 : height() - 1;
    // Ticks grow down from the top edge or up from the bottom edge.
    const int dir = top ? 1 : -1;
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(position(m_min), edge), QPointF(position(m_max), edge));

    const tick_t *t = activeTick();
    const QList<double> majors = majorTicks();
    // Minor ticks are drawn first, also where a major tick falls, and the longer, darker major
    // ticks then cover them.
    if (m_minor) {
        QColor light = ink;
        light.setAlpha(140);
        p.setPen(QPen(light, 1));
        const double minorStep = t->step / t->divisions;
        const double first = std::ceil(m_min / minorStep - 1e-9) * minorStep;
        for (int i = 0; i < MaxTicksDrawn; ++i) {
            const double v = first + i * minorStep;
            if (v > m_max + 1e-9)
                break;
            // The half pixel puts a one-pixel line on the centre of a pixel column.
            const double x = std::round(position(v)) + 0.5;
            p.drawLine(QPointF(x, edge), QPointF(x, edge + dir * MinorLength));
        }
    }
    p.setPen(QPen(ink, 1));
    const QFontMetrics fm(font());
    for (double v : majors) {
        const double x = std::round(position(v)) + 0.5;
        p.drawLine(QPointF(x, edge), QPointF(x, edge + dir * MajorLength));
        // The factor changes the label alone; the tick stays at the unscaled value.
        QString label = QString::number(v * m_factor, 'g', 6);
        // The unit goes on the largest major value, which stands furthest left on an inverted
        // ruler. Exact comparison works because v comes from the same list.
        if (!m_unit.isEmpty() && v == majors.last())
            label += QLatin1Char(' ') + m_unit;
        const int w = fm.horizontalAdvance(label);
        const int y = top ? MajorLength + 2 : height() - MajorLength - 2 - fm.height();
        // Labels near the ends are shifted to stay inside the widget. The inner maximum keeps the
        // upper bound from going below zero when a label is wider than the widget, as std::clamp
        // requires.
        const int left = std::clamp(int(x) - w / 2, 0, std::max(0, width() - w));
        p.drawText(QRect(left, y, w, fm.height()), Qt::AlignCenter, label);
    }
}

void ruler_t::mousePressEvent(QMouseEvent *event)
{
    // A click in a side margin maps to a value outside the range, so it is clamped to the nearer
    // end.
    if (m_interactive && event->button() == Qt::LeftButton)
        emit valueClicked(std::clamp(valueAt(event->position().x()), m_min, m_max));
    QWidget::mousePressEvent(event);
}

} // namespace zqcommon_qt_gui
