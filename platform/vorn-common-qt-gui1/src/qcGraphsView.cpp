/*
 * Shows quality graphs as pages of a stack, one at a time. A view keeps its graphs in a list
 * beside the stack, and one index serves both. qcSourceGraph_t fills a page with a chart and hands
 * samples and redraws on to it; stdQcGraphsView_t builds four such pages and a combo box that
 * switches between them.
 */
#include "vorn_common_qt_gui/qcGraphsView.h"

#include "vorn_common_qt_gui/graph.h"
#include "vorn_common_qt_gui/graphSources.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vorn_common_qt_gui {

qcGraph_t::qcGraph_t(const QString &title, QWidget *parent) : QWidget(parent), m_title(title)
{
    setWindowTitle(title);
}

qcGraph_t::~qcGraph_t() = default;

QString qcGraph_t::title() const
{
    return m_title;
}

void qcGraph_t::update(vorn_common_qt::remoteDevice_t *, double) {}

// By default recording is the same as updating; a subclass that can take a sample separately
// overrides this, as qcSourceGraph_t does.
void qcGraph_t::record(vorn_common_qt::remoteDevice_t *device, double now)
{
    update(device, now);
}

void qcGraph_t::redraw()
{
    // Qualified, as the update of this class takes a device and a time and does not repaint.
    QWidget::update();
}

dialogPage_t *qcGraph_t::infoPage()
{
    return nullptr;
}

void qcGraph_t::updateInfoPage() {}

const double qcGraphsView_t::defaultDuration = 3600.0;

// A duration of zero, below zero or NaN fails the comparison and becomes the default of 3600.
qcGraphsView_t::qcGraphsView_t(double duration, QWidget *parent)
    : QWidget(parent), m_duration(duration > 0.0 ? duration : defaultDuration),
      m_stack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
}

qcGraphsView_t::~qcGraphsView_t() = default;

double qcGraphsView_t::duration() const
{
    return m_duration;
}

// Null and a graph already present are ignored. List and stack must grow together, or graphAt and
// the visible page would disagree. The stack becomes the graph's parent.
void qcGraphsView_t::addGraph(qcGraph_t *graph)
{
    if (!graph || m_graphs.contains(graph))
        return;
    m_graphs.append(graph);
    m_stack->addWidget(graph);
}

int qcGraphsView_t::graphCount() const
{
    return m_graphs.size();
}

qcGraph_t *qcGraphsView_t::graphAt(int index) const
{
    return index >= 0 && index < m_graphs.size() ? m_graphs.at(index) : nullptr;
}

int qcGraphsView_t::currentIndex() const
{
    return m_stack->currentIndex();
}

void qcGraphsView_t::setCurrentIndex(int index)
{
    if (index >= 0 && index < m_graphs.size())
        m_stack->setCurrentIndex(index);
}

// An empty stack reports index -1, which graphAt turns into null.
qcGraph_t *qcGraphsView_t::currentGraph() const
{
    return graphAt(currentIndex());
}

void qcGraphsView_t::setCurrentTimestamp(double seconds)
{
    m_timestamp = seconds;
}

double qcGraphsView_t::currentTimestamp() const
{
    return m_timestamp;
}

qcSourceGraph_t::qcSourceGraph_t(qualityGraph_t *source, double duration, QWidget *parent)
    : qcGraph_t(source ? source->title() : QString(), parent), m_chart(new graph_t(this))
{
    // Adopts a source that has no parent, so that it is deleted with this graph; one that has a
    // parent stays with its owner.
    if (source && !source->parent())
        source->setParent(this);
    m_chart->setObjectName(QStringLiteral("qcGraphChart"));
    m_chart->setSource(source);
    m_chart->setSpan(duration);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chart);
}

qcSourceGraph_t::~qcSourceGraph_t() = default;

void qcSourceGraph_t::update(vorn_common_qt::remoteDevice_t *device, double now)
{
    m_chart->update(now, device);
}

void qcSourceGraph_t::record(vorn_common_qt::remoteDevice_t *device, double now)
{
    m_chart->record(now, device);
}

// The chart paints the whole of the graph (an update of the graph widget
// alone would not reach it), and only what its new samples change.
void qcSourceGraph_t::redraw()
{
    m_chart->redraw();
}

graph_t *qcSourceGraph_t::chart() const
{
    return m_chart;
}

stdQcGraphsView_t::stdQcGraphsView_t(double duration, QWidget *parent)
    : qcGraphsView_t(duration, parent)
{
    auto *chooser = new QComboBox(this);
    // Relies on the base constructor having installed a QVBoxLayout; row 0 puts the chooser above
    // the stack.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, chooser);
    for (qualityGraph_t *source : QList<qualityGraph_t *>{new numSatsGraph_t, new hdopGraph_t,
                                                          new pdopGraph_t, new diffTypeGraph_t}) {
        // Reads the base's duration, not the parameter that hides it, so a duration of 0 reaches
        // the charts as 3600. Each page is added together with its entry, which keeps the
        // chooser's index equal to the page's.
        auto *graph = new qcSourceGraph_t(source, this->duration());
        addGraph(graph);
        chooser->addItem(graph->title());
    }
    // Connected after filling, when chooser and stack both already stand at index 0.
    connect(chooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &qcGraphsView_t::setCurrentIndex);
}

stdQcGraphsView_t::~stdQcGraphsView_t() = default;

} // namespace vorn_common_qt_gui
