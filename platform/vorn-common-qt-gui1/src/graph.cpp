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
#include <QPainterPath>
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
    m_source = source;
    clear();
}

qualityGraph_t *graph_t::source() const
{
    return m_source.data();
}

void graph_t::setSpan(double seconds)
{
    if (seconds > 0.0 && std::isfinite(seconds)) {
        m_span = seconds;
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
    QWidget::update();
}

void graph_t::record(double t, vorn_common_qt::remoteDevice_t *device)
{
    if (!m_source || !std::isfinite(t))
        return;
    if (t < m_now) // the clock went back: start again
        m_samples.clear();
    m_now = t;
    double v = 0.0;
    if (m_source->value(device, t, v) && std::isfinite(v))
        m_samples.append({t, v});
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
    return m_samples;
}

QPair<double, double> graph_t::valueRange() const
{
    double lo = m_source ? m_source->minimum() : 0.0;
    double hi = m_source ? m_source->maximum() : 0.0;
    if (hi > lo)
        return {lo, hi};
    if (m_samples.isEmpty())
        return {0.0, 1.0};
    lo = hi = m_samples.first().value;
    for (const sample_t &s : m_samples) {
        lo = std::min(lo, s.value);
        hi = std::max(hi, s.value);
    }
    // Round bounds on the ring steps of the polar plots, with some room.
    const double pad = std::max((hi - lo) * 0.1, std::max(std::fabs(hi), 1.0) * 0.05);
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

int graph_t::axesBuilds() const
{
    return m_axesBuilds;
}

void graph_t::paintEvent(QPaintEvent *)
{
    // The axes change with the size, the value range, the title and the
    // colours; the line and the newest value with every sample.
    // Named copies: a lambda may not capture structured bindings before C++20.
    const auto range = valueRange();
    const double lo = range.first;
    const double hi = range.second;
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                            .arg(lo, 0, 'g', 17)
                            .arg(hi, 0, 'g', 17)
                            .arg(title())
                            .arg(palette().window().color().rgba())
                            .arg(plotStyle::background().rgba())
                            .arg(plotStyle::grid().rgba())
                            .arg(plotStyle::text().rgba())
                            .arg(plotStyle::frame().rgba());
    if (plotStyle::cachedLayer(this, m_axes, m_axesKey, key, [&](QPainter &axes) { drawAxes(axes, lo, hi); }))
        ++m_axesBuilds;
    QPainter p(this);
    p.drawPixmap(0, 0, m_axes);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = plotStyle::labelFont(height() * 1.6);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const QRectF area = plotArea();
    auto yOf = [&](double v) { return area.bottom() - (v - lo) / (hi - lo) * area.height(); };
    p.setPen(plotStyle::text());
    p.drawText(QRectF(area.left(), 0, area.width(), fm.height() + 2), Qt::AlignRight | Qt::AlignVCenter,
               m_samples.isEmpty() ? QStringLiteral("--")
                                   : QString::number(m_samples.last().value, 'g', 5));
    if (m_samples.isEmpty())
        return;
    QPainterPath line;
    const double t0 = m_now - m_span;
    for (int i = 0; i < m_samples.size(); ++i) {
        const QPointF pt(area.left() + (m_samples[i].time - t0) / m_span * area.width(),
                         yOf(m_samples[i].value));
        if (i == 0)
            line.moveTo(pt);
        else
            line.lineTo(pt);
    }
    p.setClipRect(area);
    p.setPen(QPen(m_line, 1.6));
    p.drawPath(line);
    if (m_samples.size() == 1) {
        // A single sample makes no line: it is shown as a dot.
        p.setPen(Qt::NoPen);
        p.setBrush(m_line);
        p.drawEllipse(line.currentPosition(), 2.5, 2.5);
    }
}

deviceGraphSettingsDialog_t::deviceGraphSettingsDialog_t(QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(tr("Graph Settings"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Graphs to show, top to bottom:"), this));
    layout->addWidget(m_list);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

deviceGraphSettingsDialog_t::~deviceGraphSettingsDialog_t() = default;

void deviceGraphSettingsDialog_t::setDeviceGraphSet(deviceGraphSet_t *set)
{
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
    std::stable_sort(sources.begin(), sources.end(), [&chosen](qualityGraph_t *a, qualityGraph_t *b) {
        const int ia = chosen.indexOf(a->id()), ib = chosen.indexOf(b->id());
        return (ia < 0 ? INT_MAX : ia) < (ib < 0 ? INT_MAX : ib);
    });
    for (qualityGraph_t *s : sources) {
        auto *item = new QListWidgetItem(s->title(), m_list);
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
