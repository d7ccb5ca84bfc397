/*
 * Charts the recent samples of one quality source against time, repainting only what changes, and
 * offers a dialog to choose and order such charts. update() records a sample and calls redraw(),
 * which builds a picture of what would be drawn, compares it with the one last asked for and
 * invalidates the difference. paintEvent() builds the picture afresh and draws it over a cached
 * layer of axes. record() stores a sample without asking for a paint. The dialog lists the sources
 * of a graph set, so the set must be given before the settings.
 */
#include "vorn_common_qt_gui/graph.h"

#include "vorn_common_qt_gui/baseGraphWidget.h"
#include "vorn_common_qt_gui/deviceGraphSet.h"
#include "vorn_common_qt_gui/plotStyle.h"
#include "vorn_common_qt_gui/qualityGraph.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPaintEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vorn_common_qt_gui {

graph_t::graph_t(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // every paint covers the whole widget: nothing behind it need be drawn
    setAttribute(Qt::WA_OpaquePaintEvent);
    plotStyle::followDisplaySettings(this);
}

graph_t::~graph_t() = default;

void graph_t::setSource(qualityGraph_t *source)
{
    if (source == m_source)
        return;
    // The samples hold the old source's values, so they go with it; setting the same source again
    // keeps them.
    m_source = source;
    clear();
}

qualityGraph_t *graph_t::source() const
{
    return m_source.data();
}

void graph_t::setSpan(double seconds)
{
    // Zero, negative, infinite and NaN spans are refused because picture() divides by the span.
    // After a shorter span is set, the samples now too old are dropped by the next record().
    if (seconds > 0.0 && std::isfinite(seconds)) {
        m_span = seconds;
        // Qualified because the class's own update(), which takes a time and a device, hides the
        // widget's.
        QWidget::update();
    }
}

double graph_t::span() const
{
    return m_span;
}

void graph_t::setLineColor(const QColor &colour)
{
    if (colour.isValid()) {
        m_line = colour;
        QWidget::update();
    }
}

void graph_t::update(double t, vorn_common_qt::remoteDevice_t *device)
{
    if (!m_source || !std::isfinite(t))
        return;
    record(t, device);
    redraw();
}

void graph_t::record(double t, vorn_common_qt::remoteDevice_t *device)
{
    if (!m_source || !std::isfinite(t))
        return;
    if (t < m_now) // the clock went back: start again
        m_samples.clear();
    m_now = t;
    // A source with no value for this moment adds no sample, but m_now has moved on, so the older
    // samples still slide left and age out.
    double v = 0.0;
    if (m_source->value(device, t, v) && std::isfinite(v))
        m_samples.push_back({t, v});
    // The samples stand in time order, so the first one young enough marks where the kept part
    // begins; if there is none, all are erased. At time 100 with a span of 60, samples before 40
    // go.
    const double oldest = t - m_span;
    const auto keep = std::find_if(m_samples.begin(), m_samples.end(),
                                   [oldest](const sample_t &s) { return s.time >= oldest; });
    m_samples.erase(m_samples.begin(), keep);
}

void graph_t::clear()
{
    m_samples.clear();
    QWidget::update();
}

QVector<graph_t::sample_t> graph_t::samples() const
{
    return QVector<sample_t>(m_samples.cbegin(), m_samples.cend());
}

// A source whose maximum lies above its minimum fixes the axis; equal limits, such as 0 and 0, ask
// for a range fitted to the samples. The bounds are kept apart, since drawAxes() and picture()
// divide by their difference.
QPair<double, double> graph_t::valueRange() const
{
    double lo = m_source ? m_source->minimum() : 0.0;
    double hi = m_source ? m_source->maximum() : 0.0;
    if (hi > lo)
        return {lo, hi};
    if (m_samples.empty())
        return {0.0, 1.0};
    lo = hi = m_samples.front().value;
    for (const sample_t &s : m_samples) {
        lo = std::min(lo, s.value);
        hi = std::max(hi, s.value);
    }
    // Round bounds on the ring steps of the polar plots, with some room.
    const double pad = std::max((hi - lo) * 0.1, std::max(std::fabs(hi), 1.0) * 0.05);
    // When all samples are 10, their spread is 0 and the second term of the pad gives 0.5, so
    // ringValues() is asked about a range of 1. A step of 0.5 would then give bounds of 9.5 and
    // 10.5.
    const QList<double> steps = baseGraphWidget_t::ringValues((hi - lo) + 2 * pad);
    const double step = steps.isEmpty() ? 1.0 : steps.first();
    return {std::floor((lo - pad) / step) * step, std::ceil((hi + pad) / step) * step};
}

QSize graph_t::sizeHint() const
{
    return QSize(500, 120);
}

QSize graph_t::minimumSizeHint() const
{
    return QSize(150, 60);
}

QRectF graph_t::plotArea() const
{
    // The font must match that of drawAxes(), which writes the title in the strip above this area
    // and the bounds in the margin to its left.
    const QFontMetricsF fm(plotStyle::labelFont(height() * 1.6));
    return QRectF(48, fm.height() + 4, width() - 56, height() - fm.height() - 10);
}

QString graph_t::title() const
{
    return m_source ? m_source->title() + (m_source->unit().isEmpty() ? QString() : " (" + m_source->unit() + ")")
                    : tr("No graph");
}

void graph_t::drawAxes(QPainter &p, double lo, double hi)
{
    // The value axis with its grid, bounds and frame, and the title.
    p.fillRect(rect(), palette().window());
    const QFont font = plotStyle::labelFont(height() * 1.6);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const QRectF area = plotArea();
    p.setPen(Qt::NoPen);
    p.setBrush(plotStyle::background());
    p.drawRect(area);
    auto yOf = [&](double v) { return area.bottom() - (v - lo) / (hi - lo) * area.height(); };
    p.setPen(QPen(plotStyle::grid(), 0.8, Qt::DotLine));
    // Ring values are measured from the low bound, not from zero: with bounds of 20 and 30, a ring
    // value of 5 is drawn at 25.
    for (double d : baseGraphWidget_t::ringValues(hi - lo)) {
        const double y = yOf(lo + d);
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    p.setPen(plotStyle::text());
    for (double v : {lo, hi}) {
        p.drawText(QRectF(0, yOf(v) - fm.height() / 2, area.left() - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'g', 4));
    }
    p.setPen(QPen(plotStyle::frame(), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    p.setPen(plotStyle::text());
    p.drawText(QRectF(area.left(), 0, area.width(), fm.height() + 2), Qt::AlignLeft | Qt::AlignVCenter, title());
}

// Counts how often the cached axes were drawn, not how often the chart was painted.
int graph_t::axesBuilds() const
{
    return m_axesBuilds;
}

// The line's colour is not compared, which is why setLineColor() asks for a full repaint itself.
bool graph_t::picture_t::operator==(const picture_t &o) const
{
    return lo == o.lo && hi == o.hi && title == o.title && line == o.line && figure == o.figure;
}

graph_t::picture_t graph_t::picture() const
{
    picture_t pic;
    const auto range = valueRange();
    pic.lo = range.first;
    pic.hi = range.second;
    pic.title = title();
    pic.figure = m_samples.empty() ? QStringLiteral("--") : QString::number(m_samples.back().value, 'g', 5);
    // The line through whole pixels, a point a pixel: a sample that moves
    // the line by less than a pixel does not change the picture. A value far
    // off the axis stays far off it (the line is clipped to the plot).
    const QRectF area = plotArea();
    // The newest time lies on the right edge and the span reaches back to the left one. With m_now
    // at 100, a span of 50 and a plot 400 wide from x = 48, a sample at time 75 gets x = 48 + 25 /
    // 50 * 400 = 248.
    const double t0 = m_now - m_span;
    // The clamp comes before the rounding to int, which could not hold a huge coordinate.
    const double far = 4.0 * (area.width() + area.height());
    const auto pixel = [far](double v, double from) { return qRound(std::clamp(v, from - far, from + far)); };
    pic.line.reserve(qsizetype(m_samples.size()));
    for (const sample_t &s : m_samples) {
        const QPoint pt(pixel(area.left() + (s.time - t0) / m_span * area.width(), area.left()),
                        pixel(area.bottom() - (s.value - pic.lo) / (pic.hi - pic.lo) * area.height(), area.bottom()));
        // Consecutive samples that fall on the same pixel are merged into one point.
        if (pic.line.isEmpty() || pic.line.constLast() != pt)
            pic.line.append(pt);
    }
    return pic;
}

namespace {

// The bounding box of the points of `line` from `first` on, without its
// last `kept` points.
QRect spanOf(const QPolygon &line, qsizetype first, qsizetype kept)
{
    const qsizetype end = line.size() - kept;
    // With no points left the result is a null rectangle, which united() ignores.
    if (first >= end)
        return {};
    return QPolygon(line.mid(first, end - first)).boundingRect();
}

} // namespace

// Works out where two pictures differ. Different bounds or a different title touch the axes and so
// the whole widget; otherwise only a box around the differing stretch of the line and the strip of
// the newest figure count.
QRegion graph_t::changedRegion(const picture_t &from, const picture_t &to) const
{
    if (from.lo != to.lo || from.hi != to.hi || from.title != to.title)
        return rect();
    QRegion changed;
    if (from.line != to.line) {
        // The points both lines share at their start and at their end stay;
        // the segments that join them to the rest change with it.
        const qsizetype shortest = std::min(from.line.size(), to.line.size());
        qsizetype head = 0;
        while (head < shortest && from.line[head] == to.line[head])
            ++head;
        qsizetype tail = 0;
        // The limit stops the tail from counting points the head has already taken: P Q P against
        // P Q P Q P gives a head of 3 and a tail of 0, not 3 and 3.
        while (tail < shortest - head && from.line[from.line.size() - 1 - tail] == to.line[to.line.size() - 1 - tail])
            ++tail;
        // One shared point is put back at each end, so that the box covers the joining segments.
        // If only point 4 of points 0 to 9 differs, head is 4 and tail 5, so first is 3, kept is 4
        // and points 3 to 5 are boxed.
        const qsizetype first = std::max<qsizetype>(head - 1, 0);
        const qsizetype kept = std::max<qsizetype>(tail - 1, 0);
        // the pen and a lone sample's dot reach past the points
        const QRect span = spanOf(from.line, first, kept).united(spanOf(to.line, first, kept));
        // The line is painted clipped to the plot, so nothing of it changes outside, however far
        // off the points lie.
        changed = span.adjusted(-4, -4, 4, 4) & plotArea().toAlignedRect();
    }
    if (from.figure != to.figure)
        changed += figureStrip().toAlignedRect();
    return changed;
}

void graph_t::redraw()
{
    picture_t now = picture();
    if (now == m_shown)
        return;
    const QRegion changed = changedRegion(m_shown, now);
    // The region is worked out before this move, which takes the contents of `now`. m_shown then
    // holds what has been asked for, even if not yet painted; Qt gathers the regions of updates
    // still waiting, so the next redraw() need only add its own difference.
    m_shown = std::move(now);
    if (!changed.isEmpty())
        QWidget::update(changed);
}

QRectF graph_t::figureStrip() const
{
    const QFontMetricsF fm(plotStyle::labelFont(height() * 1.6));
    return QRectF(plotArea().left(), 0, plotArea().width(), fm.height() + 2);
}

void graph_t::paintEvent(QPaintEvent *event)
{
    // The axes change with the size, the value range, the title and the
    // colours; the line and the newest value with the samples.
    picture_t now = picture();
    // What drawAxes() reads, apart from the size, belongs in this key: an input added there must
    // be added here too, or old axes could stay. Seventeen significant digits tell any two
    // different doubles apart.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                            .arg(now.lo, 0, 'g', 17)
                            .arg(now.hi, 0, 'g', 17)
                            .arg(now.title)
                            .arg(palette().window().color().rgba())
                            .arg(plotStyle::background().rgba())
                            .arg(plotStyle::grid().rgba())
                            .arg(plotStyle::text().rgba())
                            .arg(plotStyle::frame().rgba());
    const double lo = now.lo, hi = now.hi;
    if (plotStyle::cachedLayer(this, m_axes, m_axesKey, key, [&](QPainter &axes) { drawAxes(axes, lo, hi); }))
        ++m_axesBuilds;
    QPainter p(this);
    p.drawPixmap(0, 0, m_axes);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(plotStyle::labelFont(height() * 1.6));
    p.setPen(plotStyle::text());
    p.drawText(figureStrip(), Qt::AlignRight | Qt::AlignVCenter, now.figure);
    if (!now.line.isEmpty()) {
        // The clip is set only after the figure is written, since the figure lies above the plot
        // and would be cut away.
        p.setClipRect(plotArea());
        p.setPen(QPen(m_line, 1.6));
        p.drawPolyline(now.line);
        if (now.line.size() == 1) {
            // A single place makes no line: it is shown as a dot.
            p.setPen(Qt::NoPen);
            p.setBrush(m_line);
            p.drawEllipse(QPointF(now.line.constFirst()), 2.5, 2.5);
        }
    }
    // A paint of part of the chart (an exposure) may show samples no redraw
    // has asked for yet: the rest of the chart is brought to them too.
    if (!(now == m_shown)) {
        // The region of this event has just been drawn with the new picture, so only the remainder
        // is requested. Updating m_shown keeps the following paint from asking again.
        const QRegion rest = changedRegion(m_shown, now) - event->region();
        m_shown = std::move(now);
        if (!rest.isEmpty())
            QWidget::update(rest);
    }
}

deviceGraphSettingsDialog_t::deviceGraphSettingsDialog_t(QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(tr("Graph Settings"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Graphs to show, top to bottom:"), this));
    layout->addWidget(m_list);
    // Rows can be dragged into a new order, which settings() reads back as the order of the
    // graphs.
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

deviceGraphSettingsDialog_t::~deviceGraphSettingsDialog_t() = default;

void deviceGraphSettingsDialog_t::setDeviceGraphSet(deviceGraphSet_t *set)
{
    // Stored before setSettings() runs, because that fills the list from m_set and leaves it empty
    // without one.
    m_set = set;
    setSettings(deviceGraphSettings_t(set));
}

void deviceGraphSettingsDialog_t::setSettings(const deviceGraphSettings_t &settings)
{
    m_list->clear();
    if (!m_set)
        return;
    // Chosen sources first, in the chosen order, then the others.
    const QStringList chosen = settings.ids();
    QList<qualityGraph_t *> sources = m_set->sources();
    // Sources not chosen rank as INT_MAX, and the stable sort keeps them in the set's order: with
    // b, a chosen and sources a, c, b, d, the list becomes b, a, c, d.
    std::stable_sort(sources.begin(), sources.end(), [&chosen](qualityGraph_t *a, qualityGraph_t *b) {
        const int ia = chosen.indexOf(a->id()), ib = chosen.indexOf(b->id());
        return (ia < 0 ? INT_MAX : ia) < (ib < 0 ? INT_MAX : ib);
    });
    for (qualityGraph_t *s : sources) {
        auto *item = new QListWidgetItem(s->title(), m_list);
        // The id travels with its row, so settings() finds it wherever the row has been dragged.
        item->setData(Qt::UserRole, s->id());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(chosen.contains(s->id()) ? Qt::Checked : Qt::Unchecked);
    }
}

deviceGraphSettings_t deviceGraphSettingsDialog_t::settings() const
{
    deviceGraphSettings_t out;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked)
            out.addGraphId(graphId_t(m_list->item(i)->data(Qt::UserRole).toString()));
    }
    return out;
}

} // namespace vorn_common_qt_gui
