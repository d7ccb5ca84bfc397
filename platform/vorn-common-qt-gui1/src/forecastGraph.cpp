/*
 * Draws forecast values as coloured bars against time, and turns satellite forecasts into those
 * bars. A forecasterGraph_t subclass picks one figure of a forecast and grades it; addPointNow()
 * passes the figure and the colour of its grade to the attached forecastGraph_t, which stores the
 * point and asks for a repaint. The value axis is fitted to the stored points at each paint, while
 * the time axis comes from timeBounds(): bars and time labels appear only while the end lies after
 * the start.
 */
#include "vorn_common_qt_gui/forecastGraph.h"

#include "vorn_common_qt_gui/baseGraphWidget.h"
#include "vorn_common_qt_gui/plotStyle.h"
#include "vorn_common_qt_gui/qualityWidgets.h"

#include <vorn-common-qt/qualitySettings.h>
#include <vorn-common-qt/satForecaster.h>

#include <QDateTime>
#include <QFontMetricsF>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vorn_common_qt_gui {

QString forecasterTypeString(forecasterType_t type)
{
    switch (type) {
    case forecasterNumSats: return QObject::tr("Number of Satellites");
    case forecasterHdop: return QObject::tr("HDOP");
    case forecasterVdop: return QObject::tr("VDOP");
    case forecasterPdop: return QObject::tr("PDOP");
    }
    return QString();
}

// The host, when given, becomes the parent in place of `parent` and takes the graph into its
// layout; a host without a layout gets a vertical one.
forecastGraph_t::forecastGraph_t(QWidget *host, QWidget *parent) : QWidget(host ? host : parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // every paint covers the whole widget: nothing behind it need be drawn
    setAttribute(Qt::WA_OpaquePaintEvent);
    plotStyle::followDisplaySettings(this);
    if (host) {
        QLayout *layout = host->layout();
        if (!layout)
            layout = new QVBoxLayout(host);
        layout->addWidget(this);
    }
}

forecastGraph_t::~forecastGraph_t() = default;

void forecastGraph_t::timeBounds(double start, double end)
{
    // Written as a negated test so that a NaN bound is refused too, along with an empty or
    // reversed range.
    if (!(end > start))
        return;
    m_start = start;
    m_end = end;
    update();
}

double forecastGraph_t::startTime() const { return m_start; }
double forecastGraph_t::endTime() const { return m_end; }

void forecastGraph_t::setGraphDuration(int seconds)
{
    m_duration = std::max(0, seconds);
    update();
}

int forecastGraph_t::graphDuration() const { return m_duration; }

QRectF forecastGraph_t::plotArea() const
{
    // paintEvent() must use this same font, as the margins hold the title above and the time
    // labels below. With a widget of 600 by 120 and a font 12 high, the area is 552 by 86 from y =
    // 16, which leaves 18 underneath. The floors of 10 keep the size positive in a tiny widget.
    const QFontMetricsF fm(plotStyle::labelFont(height() * 1.6));
    return QRectF(40, fm.height() + 4, std::max(10.0, width() - 48.0),
                  std::max(10.0, height() - 2 * fm.height() - 10));
}

int forecastGraph_t::dataWidth() const
{
    return int(plotArea().width());
}

void forecastGraph_t::setForecasterType(forecasterType_t type)
{
    m_type = type;
    update();
}

forecasterType_t forecastGraph_t::forecasterType() const { return m_type; }

void forecastGraph_t::addPoint(double time, double value, const QColor &colour)
{
    // An infinite value would otherwise become the top of the axis in paintEvent().
    if (!std::isfinite(time) || !std::isfinite(value))
        return;
    m_points.append({time, value, colour});
    update();
}

void forecastGraph_t::clearPoints()
{
    m_points.clear();
    update();
}

QVector<forecastGraph_t::point_t> forecastGraph_t::points() const
{
    return m_points;
}

QSize forecastGraph_t::sizeHint() const { return QSize(600, 120); }
QSize forecastGraph_t::minimumSizeHint() const { return QSize(200, 70); }

void forecastGraph_t::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    const QFont font = plotStyle::labelFont(height() * 1.6);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const QRectF area = plotArea();
    p.setPen(Qt::NoPen);
    p.setBrush(plotStyle::background());
    p.drawRect(area);

    // The axis reaches at least 12 for satellites and 6 for the DOPs, so small values do not fill
    // the plot; a larger point raises it.
    double top = m_type == forecasterNumSats ? 12.0 : 6.0;
    for (const point_t &pt : m_points)
        top = std::max(top, pt.value);
    const QList<double> steps = baseGraphWidget_t::ringValues(top);
    // The first ring value serves as the grid step, and the top is rounded up to a whole number of
    // steps: a largest value of 7.3 with a step of 2 gives an axis up to 8.
    const double step = steps.isEmpty() ? 1.0 : steps.first();
    top = std::ceil(top / step) * step;
    // Values are clamped to the axis, so a negative one sits on the baseline. With a top of 8 and
    // a plot 80 high, 2 lands 20 above the bottom.
    auto yOf = [&](double v) { return area.bottom() - std::clamp(v, 0.0, top) / top * area.height(); };

    p.setPen(QPen(plotStyle::grid(), 0.8, Qt::DotLine));
    for (double v = step; v < top; v += step)
        p.drawLine(QPointF(area.left(), yOf(v)), QPointF(area.right(), yOf(v)));
    p.setPen(plotStyle::text());
    for (double v : {0.0, top})
        p.drawText(QRectF(0, yOf(v) - fm.height() / 2, area.left() - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'g', 4));
    p.drawText(QRectF(area.left(), 0, area.width(), fm.height() + 2), Qt::AlignLeft | Qt::AlignVCenter,
               forecasterTypeString(m_type));

    const double span = m_end - m_start;
    if (span > 0) {
        // Time labels (UTC) at a round number of hours.
        const double hours = span / 3600.0;
        // The labels stand further apart as the span grows: 48 hours get one every 12 hours.
        const double every = hours <= 6 ? 1 : hours <= 24 ? 3 : hours <= 72 ? 12 : 24;
        // The first multiple of the interval at or after the start, counted from the epoch, puts
        // the labels on round UTC hours: at 3 hours apart, a start at 04:20 gives 06:00.
        const double first = std::ceil(m_start / (every * 3600.0)) * every * 3600.0;
        p.setPen(QPen(plotStyle::grid(), 0.8, Qt::DotLine));
        for (double t = first; t <= m_end; t += every * 3600.0) {
            const double x = area.left() + (t - m_start) / span * area.width();
            p.setPen(QPen(plotStyle::grid(), 0.8, Qt::DotLine));
            p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            const QDateTime at = QDateTime::fromSecsSinceEpoch(qint64(t), Qt::UTC);
            p.setPen(plotStyle::text());
            const double left = std::clamp(x - 40, 0.0, width() - 80.0);
            p.drawText(QRectF(left, area.bottom() + 2, 80, fm.height()),
                       x - 40 < left ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter,
                       at.toString(every >= 24 ? QStringLiteral("MM/dd") : QStringLiteral("HH:mm")));
        }
        // Bars share the plot width equally, whatever the time between points: 48 points over 480
        // pixels give bars 10 wide. The duration counts here only as zero or not; at zero the bars
        // are 1 wide.
        const double barWidth = std::max(1.0, m_duration > 0 && !m_points.isEmpty()
                                                  ? area.width() / std::max<int>(1, m_points.size())
                                                  : 1.0);
        p.setPen(Qt::NoPen);
        for (const point_t &pt : m_points) {
            const double x = area.left() + (pt.time - m_start) / span * area.width();
            // Points outside the time bounds are skipped here but have still counted towards the
            // bar width and the top of the axis.
            if (x < area.left() || x > area.right())
                continue;
            p.setBrush(pt.colour);
            p.drawRect(QRectF(QPointF(x, yOf(pt.value)), QPointF(x + barWidth, area.bottom())));
        }
    }
    p.setPen(QPen(plotStyle::frame(), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
}

forecasterGraph_t::forecasterGraph_t(QObject *parent) : QObject(parent) {}

forecasterGraph_t::~forecasterGraph_t() = default;

void forecasterGraph_t::setGraph(forecastGraph_t *graph)
{
    m_graph = graph;
}

forecastGraph_t *forecasterGraph_t::graph() const
{
    return m_graph.data();
}

void forecasterGraph_t::addPointNow(double t, const vorn_common_qt::satForecastOutput_t &output,
                                    const vorn_common_qt::qualitySettings_t *settings)
{
    if (!m_graph)
        return;
    // Default limits, built once and shared by all calls, stand in when the caller passes no
    // settings.
    static const vorn_common_qt::qualitySettings_t defaults;
    double v = 0.0;
    int quality = qualityNone;
    // A false return, as the DOP graphs give for a forecast whose DOPs are not valid, adds no
    // point.
    if (value(output, settings ? *settings : defaults, v, quality))
        m_graph->addPoint(t, v, qualityColor(quality));
}

void forecasterGraph_t::clear()
{
    if (m_graph)
        m_graph->clearPoints();
}

// Reports a value even for a forecast whose DOPs are not valid.
bool numSatsForecasterGraph_t::value(const vorn_common_qt::satForecastOutput_t &o,
                                     const vorn_common_qt::qualitySettings_t &s, double &out,
                                     int &quality) const
{
    out = o.numSats;
    quality = qualityGrades_t::atLeast(out, s.satUsedGreater, s.satUsedLess);
    return true;
}

// The figure and its grade are filled in even when the return is false, so a caller must test the
// return before using them.
bool hdopForecasterGraph_t::value(const vorn_common_qt::satForecastOutput_t &o,
                                  const vorn_common_qt::qualitySettings_t &s, double &out,
                                  int &quality) const
{
    out = o.hdop;
    quality = qualityGrades_t::dop(out, s.hdopLess, s.hdopGreater);
    return o.dopValid;
}

bool vdopForecasterGraph_t::value(const vorn_common_qt::satForecastOutput_t &o,
                                  const vorn_common_qt::qualitySettings_t &s, double &out,
                                  int &quality) const
{
    out = o.vdop;
    quality = qualityGrades_t::dop(out, s.vdopLess, s.vdopGreater);
    return o.dopValid;
}

bool pdopForecasterGraph_t::value(const vorn_common_qt::satForecastOutput_t &o,
                                  const vorn_common_qt::qualitySettings_t &s, double &out,
                                  int &quality) const
{
    out = o.pdop;
    quality = qualityGrades_t::dop(out, s.pdopLess, s.pdopGreater);
    return o.dopValid;
}

} // namespace vorn_common_qt_gui
