#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

namespace vorn_common_qt_gui {

// Where a polar plot writes the distances of its rings.
enum graphLabelType_t {
    graphLabelNone = 0,
    graphLabelHorizontal = 1, // along the east axis
    graphLabelVertical = 2,   // along the north axis
};

// "None", "Horizontal", "Vertical".
QString graphLabelTypeString(graphLabelType_t type);
// The type of one of those texts; any other text gives graphLabelNone.
graphLabelType_t graphLabelTypeFromString(const QString &text);

// Base of the polar position plots (scatter plot, error ellipse, position
// comparison): a circle of a given range in metres, north up, rings at
// round distances with their labels, the cardinal directions, and a drawing
// colour. Subclasses draw their contents in drawContents.
class baseGraphWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit baseGraphWidget_t(QWidget *parent = nullptr);
    ~baseGraphWidget_t() override;

    // Radius of the plot, metres; values that are not positive are refused.
    void setRange(double metres);
    double range() const;
    void setGraphLabelType(int type);
    graphLabelType_t graphLabelType() const;
    void setDrawColor(const QColor &colour);
    QColor drawColor() const;
    // True until the first point has been drawn since construction (or since
    // setFirst(true)); clearing or purging points leaves it as it is.
    bool first() const;
    void setFirst(bool first);

    // The ring distances inside a range: multiples of the round step (1, 2,
    // 2.5 or 5 times a power of ten) nearest to a quarter of the range, so
    // the rings always read as round figures whatever the range.
    static QList<double> ringValues(double range);
    // A distance as the rings label it, in the display unit.
    virtual QString distanceLabel(double metres) const;
    // The ring distances in metres: round figures in the display unit.
    QList<double> ringMetres() const;

    QPointF plotCentre() const;
    double plotRadius() const;
    // Widget point of a distance (as a fraction of the range) and a bearing
    // (radians, clockwise from north).
    QPointF polarPoint(double fraction, double bearing) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the last paint put the footer's texts: the range, and the note
    // while there is one.
    QList<QRectF> footerTextRects() const;
    // The ring labels the last drawing of the face wrote, outermost first;
    // a label that would have covered another is left out.
    struct ringLabel_t
    {
        QString text;
        QRectF box;
    };
    QList<ringLabel_t> ringLabels() const;
    // How often the face was drawn anew: on a change of what it shows (the
    // range, the labels, the unit, the colours, the size), never for the
    // contents alone.
    int faceBuilds() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    virtual void drawContents(QPainter &painter);
    // A short note in the bottom-right corner (the range stands
    // bottom-left); a line higher when both do not fit side by side.
    void drawNote(QPainter &painter, const QString &note) const;
    // The part of the widget the paint under way draws: what lies outside
    // need not be drawn.
    QRect paintedRect() const;
    // The very pixels the paint under way draws, within paintedRect.
    QRegion paintedRegion() const;
    // The pixels a note drawn now covers.
    QRect noteArea(const QString &note) const;

private:
    QString rangeText() const;
    // The face, rings, axes and labels: drawn again only when one of the
    // things they show changes, so a plot whose contents change every
    // second repaints little more than its contents.
    void drawFace(QPainter &painter);
    void drawRingLabels(QPainter &painter, const QList<double> &rings);
    QRectF rangeRect(const QFontMetricsF &metrics) const;
    QRectF noteRect(const QFontMetricsF &metrics, const QRectF &range, const QString &note) const;
    QPixmap m_face;
    QString m_faceKey;
    int m_faceBuilds = 0;
    double m_range = 1.0;
    graphLabelType_t m_labelType = graphLabelNone;
    QColor m_drawColor = QColor(0x00, 0x55, 0xcc);
    bool m_first = true;
    QRectF m_rangeRect;
    QRect m_paintedRect;
    QRegion m_paintedRegion;
    mutable QRectF m_noteRect;
    QList<ringLabel_t> m_ringLabels;
};

} // namespace vorn_common_qt_gui
