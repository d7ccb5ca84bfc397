#pragma once

// Heading displays: a compass rose and a tape. Headings in radians,
// clockwise from north.

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace vorn_common_qt_gui {

class headingDisplay_t : public QWidget
{
    Q_OBJECT

public:
    explicit headingDisplay_t(QWidget *parent = nullptr);
    ~headingDisplay_t() override;

    bool hasHeading() const;
    // The heading shown, degrees in [0, 360).
    double headingDegrees() const;
    // The heading as drawn: the figure's tenth of a degree, so that the
    // picture changes with the figure only.
    double shownDegrees() const;
    QColor deviceColor() const;
    // "123.4°", or "--" without heading.
    QString headingText() const;

public slots:
    void setHeading(double radians);
    void clear();
    void handleNewDeviceColor(const QColor &colour);

protected:
    // A shown heading whose figure changed from the one drawn before
    // (degrees as shownDegrees() gave them, and the figure): repaints what
    // that changes, by default the whole display.
    virtual void headingMoved(double fromDegrees, const QString &fromText);

private:
    bool m_valid = false;
    double m_degrees = 0.0;
    int m_tenths = 0;
    QColor m_colour = QColor(0x00, 0x55, 0xcc);
};

class compassRoseStatusWidget_t : public headingDisplay_t
{
    Q_OBJECT

public:
    explicit compassRoseStatusWidget_t(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Only where the needle was and is, and the figure.
    void headingMoved(double fromDegrees, const QString &fromText) override;

private:
    QPointF centre() const;
    double radius() const;
    QFont figureFont() const;
    QPainterPath needle(double degrees) const;
    // Where the figure is centred, and the pixels it covers with its halo.
    QPointF figureCentre() const;
    QRect figureBox(const QString &text) const;
    // The dial, drawn again only when its size or colours change.
    void drawDial(QPainter &painter, const QPointF &centre, double radius);
    QPixmap m_dial;
    QString m_dialKey;
};

class headingStatusWidget_t : public headingDisplay_t
{
    Q_OBJECT

public:
    // Degrees shown across the tape.
    static constexpr double Span = 120.0;

    explicit headingStatusWidget_t(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    // The x coordinate of a heading (degrees) on the tape as now shown.
    double tapePosition(double degrees) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Nothing but the figure while the scale stays on the same pixels.
    void headingMoved(double fromDegrees, const QString &fromText) override;

private:
    QRectF tapeRect() const;
    // The scale's rows, whole pixels, and the device pixel of the scale's
    // full strip shown at the left edge for a heading; the full strip's
    // width in device pixels.
    QRect stripRows() const;
    int stripOffset(double degrees) const;
    int fullStripWidth() const;
    // The figure's font and the area it is centred in under the tape, and
    // the pixels it covers there.
    QFont figureFont() const;
    QRectF figureArea() const;
    QRect figureBox(const QString &text) const;
    // Ticks and labels of a full turn and a half tape either side: the full
    // strip. A part of it twice the tape's width is kept, from the device
    // pixel m_stripStart, and drawn again only when the size or colours
    // change or the heading leaves it; the tape shows a part of that, moved
    // by whole pixels.
    void drawStrip(QPainter &painter);
    QPixmap m_strip;
    QString m_stripKey;
    int m_stripStart = 0;
};

} // namespace vorn_common_qt_gui
