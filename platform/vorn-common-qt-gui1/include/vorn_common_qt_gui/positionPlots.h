#pragma once

// Polar plots of quality control: error ellipses and the comparison of
// several devices' positions around a centre.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QPair>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include "vorn_common_qt_gui/baseGraphWidget.h"

namespace vorn_common_qt_gui {

class errorEllipseWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    struct ellipse_t
    {
        double orientation; // degrees, clockwise from north, of the major axis
        double semiMajor;   // metres
        double semiMinor;   // metres
        QColor colour;
        QString name;       // the device's, for the legend; may be empty
    };

    // The smallest semi-major axis drawn, in pixels, and the size from which
    // ellipses are drawn to scale; between, the drawn size still grows with
    // the ellipse (drawnSemiMajor).
    static constexpr double minEllipsePixels = 5.0;
    static constexpr double trueScalePixels = 15.0;
    static double drawnSemiMajor(double pixels);
    // The grid the drawn axes keep to, in pixels; the orientation keeps to
    // the angle that moves the end of the major axis as far. An ellipse
    // repaints only when one of them moves a step.
    static constexpr double drawStep = 0.5;

    explicit errorEllipseWidget_t(QWidget *parent = nullptr);
    ~errorEllipseWidget_t() override;

    // clear() and addEllipse() calls made together (one refresh) repaint
    // once, after them, and only what the new set draws differently.
    void clear();
    // Adds an ellipse; range (metres) becomes the plot's range. Named
    // ellipses are listed in a legend, with their colours; without names the
    // plot notes the last ellipse's figures instead.
    void addEllipse(double orientation, double semiMajor, double semiMinor, double range,
                    const QColor &colour, const QString &name = QString());
    QList<ellipse_t> ellipses() const;
    // The legend the last paint wrote: name and colour per line.
    QList<QPair<QString, QColor>> legend() const;
    // What the axes stand for ("1 sigma"), written with the axes.
    void setScaleText(const QString &text);
    QString scaleText() const;

protected:
    void drawContents(QPainter &painter) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // One ellipse as drawn: axes in pixels and orientation in degrees, each
    // on its grid, largest first.
    struct drawn_t
    {
        double major;
        double minor;
        double angle;
        QRgb colour;
        bool operator==(const drawn_t &o) const;
        bool operator!=(const drawn_t &o) const { return !(*this == o); }
    };
    // What a paint shows, to compare with what it showed.
    struct picture_t
    {
        QList<drawn_t> ellipses;
        QList<QPair<QString, QRgb>> legend;
        QString note;
    };
    picture_t picture() const;
    QList<drawn_t> drawnEllipses() const;
    QRect boxOf(const drawn_t &e) const;
    QRect footerBand() const;
    QString note() const;
    void settleLater();
    void settle();
    void drawLegend(QPainter &painter);
    QList<ellipse_t> m_ellipses;
    QString m_scale;
    QList<QPair<QString, QColor>> m_legend;
    picture_t m_shown;
    bool m_settleQueued = false;
};

class positionComparisonWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    struct mark_t
    {
        QString name;
        double fraction; // distance / range
        double bearing;  // radians, clockwise from north
        QColor colour;
    };

    explicit positionComparisonWidget_t(QWidget *parent = nullptr);
    ~positionComparisonWidget_t() override;

    // Places, or moves, the mark of that name. A mark is drawn at whole
    // pixels: one that stays on its pixels repaints nothing; one that moves
    // repaints where it and its name were and are.
    void addPosition(const QString &name, double fraction, double bearing, const QColor &colour);
    void removePosition(const QString &name);
    void clear();
    QList<mark_t> positions() const;
    // Where each mark's name is written, in the marks' order.
    QList<QRectF> labelRects() const;

protected:
    void drawContents(QPainter &painter) override;

private:
    // A mark as drawn: its centre on a pixel, its name and where that goes.
    struct placed_t
    {
        QPoint at;
        QString label;
        QRectF labelBox;
        bool outside;
        QColor colour;
        bool operator==(const placed_t &o) const
        {
            return at == o.at && label == o.label && labelBox == o.labelBox && outside == o.outside &&
                   colour == o.colour;
        }
    };
    QList<placed_t> layout() const;
    double markRadius() const;
    QRect placedBox(const placed_t &placed) const;
    // Repaints what differs between the marks as last shown and as now.
    void repaintChanged();
    QRectF placeLabel(const QPointF &at, double markRadius, const QSizeF &size, const QList<QRectF> &taken) const;
    // The width of a name in the labels' font, measured once per name.
    double labelWidth(const QFont &font, const QString &label) const;
    QList<mark_t> m_marks;
    QList<placed_t> m_shown;
    QSize m_shownSize;
    mutable QFont m_widthsFont;
    mutable QHash<QString, double> m_widths;
};

} // namespace vorn_common_qt_gui
