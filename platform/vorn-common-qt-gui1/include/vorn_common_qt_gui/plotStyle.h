#pragma once

// Shared look of the library's plots: colours, pens and text helpers, so the
// sky plot, the scatter plot and the other polar plots read alike.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <functional>

class QFontMetricsF;
class QPainter;
class QPointF;
class QPolygonF;
class QRectF;
class QRegion;
class QSizeF;
class QWidget;

namespace vorn_common_qt_gui {
namespace plotStyle {

// Face, grid and text follow the graph colours of the display preferences.
QColor background();      // plot face
QColor frame();           // outer circle, axes
QColor grid();            // rings and spokes
QColor text();            // labels
QColor maskFill();        // excluded area (elevation mask)
QColor maskLine();

// Repaints the widget whenever the display preferences' graph colours change.
void followDisplaySettings(QWidget *widget);

// A layer of a plot that changes seldom (dial, rings, labels), kept in
// cache and drawn again by draw only when key differs from the key it was
// last drawn for (size and colours belong in the key). True when it was
// drawn anew.
bool cachedLayer(QWidget *widget, QPixmap &cache, QString &cacheKey, const QString &key,
                 const std::function<void(QPainter &)> &draw);
// The same for a layer of another size than the widget's (logical pixels).
bool cachedLayer(QWidget *widget, const QSizeF &size, QPixmap &cache, QString &cacheKey, const QString &key,
                 const std::function<void(QPainter &)> &draw);
// The colours a widget's cached face is drawn in (window, frame, face,
// grid, text), as part of the layer's key.
QString faceColoursKey(const QWidget *widget);
// The pixels a closed outline, filled and stroked with a pen of up to
// `margin` pixels, may touch: bands of a few whole rows, each as wide as
// the outline within it. What to repaint where a moving shape was and is.
QRegion outlineRegion(const QPolygonF &outline, double margin);
// Font of labels, sized to the plot (pixel size between 9 and 13).
QFont labelFont(double plotRadius, bool bold = false);

// Draws text centred on a point, on a translucent halo so it stays readable
// over grid lines and points.
void drawCentredText(QPainter &p, const QPointF &at, const QString &text, bool halo = true);
// The box drawCentredText draws the text and its halo in, for text in a
// font of those metrics.
QRectF centredTextBox(const QFontMetricsF &metrics, const QPointF &at, const QString &text);

// A rounded legend box at the given top-left corner; entries are a colour
// and a text. Returns the box drawn.
struct legendEntry_t
{
    QColor colour;
    QString text;
    bool filled = true;
};
QRectF drawLegend(QPainter &p, const QPointF &topLeft, const QString &title,
                  const QList<legendEntry_t> &entries, const QFont &font);

} // namespace plotStyle
} // namespace vorn_common_qt_gui
