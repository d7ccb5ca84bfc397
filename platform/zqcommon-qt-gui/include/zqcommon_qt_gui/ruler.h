#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace zqcommon_qt_gui {

// A horizontal scale with major ticks and their labels and minor ticks
// between them, for instance the time axis above a column of strip charts.
class ruler_t : public QWidget
{
    Q_OBJECT

public:
    // Major ticks every `step` units with `divisions` minor intervals between
    // them. A ruler may hold several entries; the first whose step gives at
    // least MinMajorSpacing pixels between labels is drawn.
    struct tick_t
    {
        double step;
        int divisions;
    };
    static constexpr int MinMajorSpacing = 36;

    explicit ruler_t(QWidget *parent = nullptr);
    ~ruler_t() override;

    // 0: the ticks hang from the top edge (the ruler stands above what it
    // measures); 1: they stand on the bottom edge.
    void setLocation(int location);
    int location() const;
    void setInteractive(bool interactive);
    bool isInteractive() const;
    void setRange(double minimum, double maximum);
    double minimum() const;
    double maximum() const;
    void setShowMinorTicks(bool show);
    bool showMinorTicks() const;
    // Inverted: the maximum stands on the left (for "seconds ago" axes).
    void setInverted(bool inverted);
    bool isInverted() const;
    // Labels show value × factor.
    void setTicks(const QList<tick_t> &ticks, double factor = 1.0);
    QList<tick_t> ticks() const;
    double factor() const;
    void setUnit(const QString &unit);

    // The x coordinate of a value, and the value at an x coordinate.
    double position(double value) const;
    double valueAt(double x) const;
    // The major tick values drawn at the present width.
    QList<double> majorTicks() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Interactive rulers report the value under a click.
    void valueClicked(double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const tick_t *activeTick() const;

    int m_location = 0;
    bool m_interactive = true;
    double m_min = 0.0;
    double m_max = 100.0;
    bool m_minor = true;
    bool m_inverted = false;
    QList<tick_t> m_ticks{{10.0, 5}};
    double m_factor = 1.0;
    QString m_unit;
};

} // namespace zqcommon_qt_gui
