#pragma once

#include <QColor>
#include <QPointer>
#include <QVector>
#include <QDialog>
#include <QPixmap>
#include <QPolygon>
#include <QRegion>
#include <QWidget>

#include <deque>

class QDialogButtonBox;
class QListWidget;

namespace vorn_common_qt {
class remoteDevice_t;
}

namespace vorn_common_qt_gui {

class deviceGraphSet_t;
class deviceGraphSettings_t;
class qualityGraph_t;

// A strip chart of one graph source over the last `span` seconds, newest on
// the right. The value axis follows the source's range, or the data's when
// the source gives none.
class graph_t : public QWidget
{
    Q_OBJECT

public:
    static constexpr double DefaultSpan = 1800.0;

    explicit graph_t(QWidget *parent = nullptr);
    ~graph_t() override;

    void setSource(qualityGraph_t *source);
    qualityGraph_t *source() const;
    void setSpan(double seconds);
    double span() const;
    void setLineColor(const QColor &colour);

    // Samples the source at time t (seconds on the data clock) and redraws.
    void update(double t, vorn_common_qt::remoteDevice_t *device);
    // Samples without redrawing: the sample is shown with the next redraw.
    void record(double t, vorn_common_qt::remoteDevice_t *device);
    // Repaints what the samples taken since the last drawing change on the
    // screen: the line in whole pixels, the newest value's figure, the
    // axes. Nothing when the chart would look the same.
    void redraw();
    void clear();

    struct sample_t
    {
        double time;
        double value;
    };
    QVector<sample_t> samples() const;
    // The value axis drawn now: lower and upper bound.
    QPair<double, double> valueRange() const;
    // How often the axes (grid, bounds, title) were drawn anew: on a change
    // of size, value range, title or colours, never for a sample alone.
    int axesBuilds() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What a paint shows: the value axis, the line through whole pixels
    // and the newest value's figure.
    struct picture_t
    {
        double lo = 0.0;
        double hi = 0.0;
        QString title;
        QPolygon line;
        QString figure;
        bool operator==(const picture_t &o) const;
    };
    picture_t picture() const;
    // Where two pictures differ: the line's old and new places, the
    // figure's strip, or everything for another axis.
    QRegion changedRegion(const picture_t &from, const picture_t &to) const;
    QRectF plotArea() const;
    QRectF figureStrip() const;
    QString title() const;
    void drawAxes(QPainter &p, double lo, double hi);

    QPointer<qualityGraph_t> m_source;
    // The samples of the last span, oldest first. A deque gives back its
    // blocks as old samples go: a list shifted along its own block grows it
    // to twice the span's samples and more.
    std::deque<sample_t> m_samples;
    QPixmap m_axes;
    QString m_axesKey;
    picture_t m_shown;
    int m_axesBuilds = 0;
    double m_span = DefaultSpan;
    double m_now = 0.0;
    QColor m_line = QColor(0x00, 0x55, 0xcc);
};

// Lets the user choose the graphs of a graphs window from a graph set: the
// sources in set order with a tick each.
class deviceGraphSettingsDialog_t : public QDialog
{
    Q_OBJECT

public:
    explicit deviceGraphSettingsDialog_t(QWidget *parent = nullptr);
    ~deviceGraphSettingsDialog_t() override;

    void setDeviceGraphSet(deviceGraphSet_t *set);
    void setSettings(const deviceGraphSettings_t &settings);
    // The ticked sources, in list order.
    deviceGraphSettings_t settings() const;

private:
    QPointer<deviceGraphSet_t> m_set;
    QListWidget *m_list;
};

} // namespace vorn_common_qt_gui
