#pragma once

#include <QColor>
#include <QWidget>

namespace vorn_common_qt_gui {

// A table cell with the two signal levels of a satellite (dB-Hz) as bars.
// Markers: -1.0 an SBAS correction satellite (no levels), -2.0 as the second
// level means the receiver reports one signal only, 0.0 for both a
// correction-service satellite (no levels).
class signalCell_t : public QWidget
{
    Q_OBJECT

public:
    // Level of a full bar, dB-Hz.
    static constexpr double FullScale = 55.0;
    static QColor levelColor(double level);

    explicit signalCell_t(QWidget *parent = nullptr);
    ~signalCell_t() override;

    void updateSignals(double signal1, double signal2);
    double signal1() const;
    double signal2() const;
    // What the cell shows instead of bars ("SBAS", "L-band"), or empty.
    QString markerText() const;
    // The levels as text, with a tenth of a dB-Hz, or the marker: the cell's
    // tool tip.
    QString levelsText() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // What the cell draws for two levels: the marker, or per bar its
    // length in whole pixels, its colour and its figure. The paint draws
    // it, and new levels repaint the cell only when it differs.
    struct look_t
    {
        struct bar_t
        {
            double length = 0.0;
            QColor colour;
            QString figure;
            bool operator==(const bar_t &o) const
            {
                return length == o.length && colour == o.colour && figure == o.figure;
            }
        };
        QString marker;
        int bars = 0;
        bar_t bar[2];
        bool operator==(const look_t &o) const
        {
            return bars == o.bars && marker == o.marker && bar[0] == o.bar[0] && bar[1] == o.bar[1];
        }
    };
    look_t look(double signal1, double signal2) const;
    // Where the bars' tracks lie.
    QRectF area() const;

    double m_signal1 = 0.0;
    double m_signal2 = 0.0;
};

} // namespace vorn_common_qt_gui
