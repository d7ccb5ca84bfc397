#include "vorn_common_qt_gui/qcGraphsView.h"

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

dialogPage_t *qcGraph_t::infoPage()
{
    return nullptr;
}

void qcGraph_t::updateInfoPage() {}

const double qcGraphsView_t::defaultDuration = 3600.0;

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

} // namespace vorn_common_qt_gui
