#pragma once

// Heading displays: a compass rose and a tape. Headings in radians,
// clockwise from north.

#include <QColor>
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
    QColor deviceColor() const;
    // "123.4°", or "--" without heading.
    QString headingText() const;

public slots:
    void setHeading(double radians);
    void clear();
    void handleNewDeviceColor(const QColor &colour);

private:
    bool m_valid = false;
    double m_degrees = 0.0;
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

private:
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
};

} // namespace vorn_common_qt_gui
