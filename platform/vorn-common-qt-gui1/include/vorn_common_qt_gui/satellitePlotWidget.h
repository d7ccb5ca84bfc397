#pragma once

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QPainter;

namespace vorn_common_qt_gui {

class markSprites_t;

// Polar sky plot: the zenith in the centre, the horizon on the outer circle,
// north up and azimuth clockwise. One mark per satellite name, coloured by
// constellation, filled while the satellite is in use. Angles in radians.
class satellitePlotWidget_t : public QWidget
{
    Q_OBJECT

public:
    // Constellation numbers: 0 GPS, 1 GLONASS, 2 Galileo, 3 BeiDou, 4 SBAS,
    // 5 the correction service's satellites.
    static QColor constellationColor(int constellation);
    // The most the marks' kept pictures hold: more than a sky's marks in
    // each of their looks, at twice the pixel ratio too.
    static constexpr qint64 MarkPicturesMaxBytes = 4 << 20;

    explicit satellitePlotWidget_t(QWidget *parent = nullptr);
    ~satellitePlotWidget_t() override;

    // Draws, or moves, the mark of that name.
    void drawSatellite(double azimuth, double elevation, const QString &name, bool active,
                       int constellation);
    void removeSatellite(const QString &name);
    void clearSatellites();
    // Elevation mask in radians; the band below it is shaded.
    void setElevMask(float mask);
    float elevMask() const;
    // The mask's label on the plot: "mask 12.5°", "mask 10°" (radians in).
    static QString elevMaskText(float radians);
    // Name of the correction service shown in the legend (constellation 5).
    void setCorrectionsServiceName(const QString &name);
    QString correctionsServiceName() const;
    // The receiver's capability word. The legend lists GPS and every other
    // constellation drawn; a Hemisphere receiver (0x40000) has no entry for
    // the correction service.
    void customizeLegend(int capabilities);

    QStringList satelliteNames() const;
    bool hasSatellite(const QString &name) const;
    // Where the mark of an azimuth and elevation stands in the widget.
    QPointF project(double azimuth, double elevation) const;
    QPointF plotCentre() const;
    double plotRadius() const;

    // How often the face (rings, labels, mask band, legend) was drawn anew:
    // on a change of size, mask, colours or legend, never for a mark alone.
    int faceBuilds() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct mark_t
    {
        double azimuth;
        double elevation;
        bool active;
        int constellation;
        // Where it is drawn: its centre on a whole pixel, and the pixels
        // its picture covers.
        QPoint at;
        QRect box;
    };
    QString constellationName(int constellation) const;
    double legendWidth() const;
    QString faceKey() const;
    // One bit per constellation with a mark: the legend's entries.
    int shownConstellations() const;
    double markRadius() const;
    QFont markFont() const;
    // Places the mark for the plot's size and the marks' pictures.
    void place(const QString &name, mark_t &m);
    // Brings the marks' pictures to the plot's size, font and colours, and
    // places every mark again when they change.
    void restyleMarks();
    QRect countBox() const;
    void drawFace(QPainter &p);
    void drawLegend(QPainter &p);
    void drawMarks(QPainter &p, const QRegion &region);

    QMap<QString, mark_t> m_marks;
    float m_elevMask = 0.0f;
    QString m_serviceName;
    int m_capabilities = 0;
    QPixmap m_face;
    QString m_faceKey;
    int m_faceBuilds = 0;
    std::unique_ptr<markSprites_t> m_sprites;
};

} // namespace vorn_common_qt_gui
