#include "vorn_common_qt_gui/signalCell.h"
#include "vorn_common_qt_gui/scrollBarTreeWidget.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace vorn_common_qt_gui {

namespace {

constexpr double SbasMarker = -1.0;
constexpr double SingleSignalMarker = -2.0;

// A bar's length for a level, in whole pixels: a level that moves by a hair
// draws the same bar.
double barLength(double track, double level)
{
    return std::round(track * std::clamp(level, 0.0, signalCell_t::FullScale) / signalCell_t::FullScale);
}

QString markerFor(double signal1, double signal2)
{
    if (signal1 == SbasMarker)
        return QStringLiteral("SBAS");
    if (signal1 == 0.0 && (signal2 == 0.0 || signal2 == SingleSignalMarker))
        return QStringLiteral("L-band");
    return QString();
}

} // namespace

QColor signalCell_t::levelColor(double level)
{
    if (level >= 40.0)
        return QColor(0x2e, 0x9e, 0x4f);
    if (level >= 30.0)
        return QColor(0xe0, 0xa1, 0x1b);
    return QColor(0xd0, 0x43, 0x3a);
}

signalCell_t::signalCell_t(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

signalCell_t::~signalCell_t() = default;

QRectF signalCell_t::area() const
{
    return QRectF(rect()).adjusted(2, 2, -2, -2);
}

signalCell_t::look_t signalCell_t::look(double signal1, double signal2) const
{
    look_t look;
    look.marker = markerFor(signal1, signal2);
    if (!look.marker.isEmpty())
        return look;
    look.bars = signal2 == SingleSignalMarker ? 1 : 2;
    const double track = std::max(0.0, area().width());
    const double levels[2] = {signal1, signal2};
    for (int i = 0; i < look.bars; ++i) {
        const double level = std::max(0.0, levels[i]);
        look.bar[i] = {barLength(track, level), levelColor(level), QString::number(level, 'f', 0)};
    }
    return look;
}

void signalCell_t::updateSignals(double signal1, double signal2)
{
    if (signal1 == m_signal1 && signal2 == m_signal2)
        return;
    const bool same = look(signal1, signal2) == look(m_signal1, m_signal2);
    m_signal1 = signal1;
    m_signal2 = signal2;
    if (!same)
        update();
}

double signalCell_t::signal1() const
{
    return m_signal1;
}

double signalCell_t::signal2() const
{
    return m_signal2;
}

QString signalCell_t::markerText() const
{
    return markerFor(m_signal1, m_signal2);
}

QString signalCell_t::levelsText() const
{
    if (!markerText().isEmpty())
        return markerText();
    if (m_signal2 == SingleSignalMarker)
        return QStringLiteral("%1 dB-Hz").arg(m_signal1, 0, 'f', 1);
    return QStringLiteral("L1 %1 dB-Hz, L2 %2 dB-Hz").arg(m_signal1, 0, 'f', 1).arg(m_signal2, 0, 'f', 1);
}

QSize signalCell_t::sizeHint() const
{
    return QSize(110, 18);
}

bool signalCell_t::event(QEvent *event)
{
    // In a list's cell it paints the row under it itself, so a new level
    // repaints the cell alone.
    if (event->type() == QEvent::ParentChange)
        setAttribute(Qt::WA_OpaquePaintEvent, scrollBarTreeWidget_t::listUnder(this) != nullptr);
    // Moved to another row, it shows that row: the toolkit would move its
    // old picture.
    if (event->type() == QEvent::Move && testAttribute(Qt::WA_OpaquePaintEvent))
        update();
    // The tip is written when asked for: the levels change every second,
    // the tip is read seldom.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), levelsText(), this);
        return true;
    }
    return QWidget::event(event);
}

void signalCell_t::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (const scrollBarTreeWidget_t *list = scrollBarTreeWidget_t::listUnder(this))
        list->paintUnderCell(p, this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = this->area();
    QFont font = p.font();
    font.setPixelSize(std::max(8, std::min(11, int(area.height() * 0.75))));
    p.setFont(font);
    const look_t shown = look(m_signal1, m_signal2);
    if (!shown.marker.isEmpty()) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(area, Qt::AlignCenter, shown.marker);
        return;
    }
    const double gap = shown.bars == 1 ? 0.0 : 1.0;
    const double h = (area.height() - gap) / shown.bars;
    for (int i = 0; i < shown.bars; ++i) {
        const look_t::bar_t &bar = shown.bar[i];
        const QRectF track(area.left(), area.top() + i * (h + gap), area.width(), h);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::Midlight));
        p.drawRoundedRect(track, 2, 2);
        p.setBrush(bar.colour);
        p.drawRoundedRect(QRectF(track.topLeft(), QSizeF(bar.length, track.height())), 2, 2);
        if (track.height() >= 8) {
            p.setPen(palette().color(QPalette::Text));
            p.drawText(track.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, bar.figure);
        }
    }
}

} // namespace vorn_common_qt_gui
