#pragma once

// Satellite forecast charts: a time chart (forecastGraph_t) and the
// forecasters that fill it from the satellite forecaster's outputs, one per
// quantity, coloured by the device's quality thresholds.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace vorn_common_qt {
struct satForecastOutput_t;
class qualitySettings_t;
}

namespace vorn_common_qt_gui {

enum forecasterType_t {
    forecasterNumSats = 0,
    forecasterHdop = 1,
    forecasterVdop = 2,
    forecasterPdop = 3,
};
QString forecasterTypeString(forecasterType_t type);

// A bar chart of one forecast quantity over a time span (seconds since
// 1970, UTC), one bar per point.
class forecastGraph_t : public QWidget
{
    Q_OBJECT

public:
    struct point_t
    {
        double time;
        double value;
        QColor colour;
    };

    // Placed into host (its layout, made when it has none); without a host
    // the graph is a child of parent.
    forecastGraph_t(QWidget *host, QWidget *parent = nullptr);
    ~forecastGraph_t() override;

    void timeBounds(double start, double end);
    double startTime() const;
    double endTime() const;
    void setGraphDuration(int seconds);
    int graphDuration() const;
    // Pixels available for data: the most points worth drawing.
    int dataWidth() const;
    void setForecasterType(forecasterType_t type);
    forecasterType_t forecasterType() const;

    void addPoint(double time, double value, const QColor &colour);
    void clearPoints();
    QVector<point_t> points() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea() const;

    double m_start = 0.0;
    double m_end = 0.0;
    int m_duration = 0;
    forecasterType_t m_type = forecasterNumSats;
    QVector<point_t> m_points;
};

// Takes forecast outputs and draws one quantity of them into a graph.
class forecasterGraph_t : public QObject
{
    Q_OBJECT

public:
    explicit forecasterGraph_t(QObject *parent = nullptr);
    ~forecasterGraph_t() override;

    void setGraph(forecastGraph_t *graph);
    forecastGraph_t *graph() const;
    // One point at time t (seconds since 1970); settings may be null (the
    // defaults grade then).
    void addPointNow(double t, const vorn_common_qt::satForecastOutput_t &output,
                     const vorn_common_qt::qualitySettings_t *settings);
    void clear();

protected:
    // The quantity and its quality level (qualityWidgets.h levels); false
    // when the output has no value for it.
    virtual bool value(const vorn_common_qt::satForecastOutput_t &output,
                       const vorn_common_qt::qualitySettings_t &settings, double &out,
                       int &quality) const = 0;

private:
    QPointer<forecastGraph_t> m_graph;
};

#define VORN_FORECASTER(name)                                                                      \
    class name : public forecasterGraph_t                                                          \
    {                                                                                              \
    public:                                                                                        \
        explicit name(QObject *parent = nullptr) : forecasterGraph_t(parent) {}                    \
                                                                                                   \
    protected:                                                                                     \
        bool value(const vorn_common_qt::satForecastOutput_t &output,                              \
                   const vorn_common_qt::qualitySettings_t &settings, double &out,                 \
                   int &quality) const override;                                                   \
    };

VORN_FORECASTER(numSatsForecasterGraph_t)
VORN_FORECASTER(hdopForecasterGraph_t)
VORN_FORECASTER(vdopForecasterGraph_t)
VORN_FORECASTER(pdopForecasterGraph_t)

#undef VORN_FORECASTER

} // namespace vorn_common_qt_gui
