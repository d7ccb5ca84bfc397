#pragma once

#include <QList>
#include <QWidget>

namespace vorn_common_qt {
class remoteDevice_t;
}

class QStackedWidget;

namespace vorn_common_qt_gui {

class dialogPage_t;

// One quality-control graph of a device.
class qcGraph_t : public QWidget
{
    Q_OBJECT

public:
    explicit qcGraph_t(const QString &title, QWidget *parent = nullptr);
    ~qcGraph_t() override;

    QString title() const;
    // Takes the device's values up to now (seconds) into the graph.
    virtual void update(vorn_common_qt::remoteDevice_t *device, double now);
    // The same without redrawing: shown with the next redraw. The base
    // takes and redraws.
    virtual void record(vorn_common_qt::remoteDevice_t *device, double now);
    // Draws again what the graph has taken. The base repaints the graph
    // widget itself.
    virtual void redraw();
    // The graph's information page, or null when it has none.
    virtual dialogPage_t *infoPage();
    // Prepares the information page before it is shown.
    virtual void updateInfoPage();

private:
    QString m_title;
};

// The quality-control graphs of a device, one shown at a time.
class qcGraphsView_t : public QWidget
{
    Q_OBJECT

public:
    // Span of the graphs, in seconds.
    static const double defaultDuration;

    explicit qcGraphsView_t(double duration = defaultDuration, QWidget *parent = nullptr);
    ~qcGraphsView_t() override;

    double duration() const;
    // Takes over the graph.
    void addGraph(qcGraph_t *graph);
    int graphCount() const;
    qcGraph_t *graphAt(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    qcGraph_t *currentGraph() const;
    void setCurrentTimestamp(double seconds);
    double currentTimestamp() const;

private:
    double m_duration;
    double m_timestamp = 0.0;
    QStackedWidget *m_stack;
    QList<qcGraph_t *> m_graphs;
};

class graph_t;
class qualityGraph_t;

// A quality-control graph that charts one graph source over the view's span.
class qcSourceGraph_t : public qcGraph_t
{
    Q_OBJECT

public:
    // Takes over the source.
    qcSourceGraph_t(qualityGraph_t *source, double duration, QWidget *parent = nullptr);
    ~qcSourceGraph_t() override;

    void update(vorn_common_qt::remoteDevice_t *device, double now) override;
    void record(vorn_common_qt::remoteDevice_t *device, double now) override;
    void redraw() override;
    graph_t *chart() const;

private:
    graph_t *m_chart;
};

// The standard quality-control graphs: satellites used, HDOP, PDOP and the
// differential type, with a chooser of the graph shown.
class stdQcGraphsView_t : public qcGraphsView_t
{
    Q_OBJECT

public:
    explicit stdQcGraphsView_t(double duration = defaultDuration, QWidget *parent = nullptr);
    ~stdQcGraphsView_t() override;
};

} // namespace vorn_common_qt_gui
