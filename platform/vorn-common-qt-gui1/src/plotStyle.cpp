/*
 * Gives the plots their shared colours, label fonts, cached layers, repaint regions and text
 * drawing. The colours are read from guiSettings_t at each call, so a widget connected by
 * followDisplaySettings paints with the new ones at its next repaint. A cached layer is redrawn
 * only when its key changes, so whatever the draw callback depends on, colours included, has to be
 * part of that key.
 */
#include "vorn_common_qt_gui/plotStyle.h"

#include "vorn_common_qt_gui/guiSettings.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorn_common_qt_gui {
namespace plotStyle {

QColor background() { return guiSettings_t::get()->backgroundColor(); }
QColor grid() { return guiSettings_t::get()->gridColor(); }
QColor text() { return guiSettings_t::get()->textColor(); }

QColor frame()
{
    QColor c = text();
    // Replaces the alpha of the text colour instead of scaling it: a half-transparent text colour
    // also gives a frame of 0.8 opacity.
    c.setAlphaF(0.8);
    return c;
}

// The widget is the receiver, so Qt drops the connections when it is destroyed. Call this once per
// widget: each further call adds another set of connections. qOverload<> picks the update()
// without arguments from QWidget's overloads.
void followDisplaySettings(QWidget *widget)
{
    guiSettings_t *gs = guiSettings_t::get();
    for (auto signal : {&guiSettings_t::backgroundColorChanged, &guiSettings_t::gridColorChanged,
                        &guiSettings_t::textColorChanged})
        QObject::connect(gs, signal, widget, qOverload<>(&QWidget::update));
}
QColor maskFill() { return QColor(0xd6, 0x45, 0x45, 0x2c); }
QColor maskLine() { return QColor(0xc0, 0x39, 0x2b); }

bool cachedLayer(QWidget *widget, QPixmap &cache, QString &cacheKey, const QString &key,
                 const std::function<void(QPainter &)> &draw)
{
    return cachedLayer(widget, QSizeF(widget->size()), cache, cacheKey, key, draw);
}

// Returns true when the layer was drawn anew and false when the cache still holds. The size is in
// logical pixels and may differ from the widget's own, which is why both stand in the key, along
// with the pixel ratio.
bool cachedLayer(QWidget *widget, const QSizeF &size, QPixmap &cache, QString &cacheKey, const QString &key,
                 const std::function<void(QPainter &)> &draw)
{
    const qreal ratio = widget->devicePixelRatioF();
    // The arg calls bind to the literal before it is joined to the key, so a percent sign inside
    // the key is left alone.
    const QString full = key + QStringLiteral(" %1x%2 %3x%4@%5")
                                   .arg(widget->width())
                                   .arg(widget->height())
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(ratio);
    if (full == cacheKey && !cache.isNull())
        return false;
    cache = QPixmap((size * ratio).toSize());
    // Lets draw work in logical coordinates: a 200 by 100 layer at ratio 1.5 is a pixmap of 300 by
    // 150 that still measures 200 by 100 to the painter.
    cache.setDevicePixelRatio(ratio);
    cache.fill(Qt::transparent);
    QPainter p(&cache);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    cacheKey = full;
    return true;
}

QString faceColoursKey(const QWidget *widget)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(widget->palette().window().color().rgba())
        .arg(frame().rgba())
        .arg(background().rgba())
        .arg(grid().rgba())
        .arg(text().rgba());
}

// Covers the outline with one rectangle per band of eight rows, from the leftmost to the rightmost
// reach in that band. Hollows in the side of a concave outline are therefore covered too. With
// rows 10 to 30 and a margin of 2 the bands start at 8, 16 and 24. Fewer than two points give an
// empty region.
QRegion outlineRegion(const QPolygonF &outline, double margin)
{
    // The widest the filled outline reaches within a band of rows lies on
    // its edges: each edge's part inside the band (grown by the margin)
    // gives its reach.
    constexpr int band = 8;
    QRegion region;
    if (outline.size() < 2)
        return region;
    const QRectF box = outline.boundingRect().adjusted(-margin, -margin, margin, margin);
    for (int top = int(std::floor(box.top())); top < box.bottom(); top += band) {
        const double from = top - margin, to = top + band + margin;
        // Starts with left above right, so a band that no edge touches fails the test below and
        // adds nothing.
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (qsizetype i = 0; i < outline.size(); ++i) {
            QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
            // Puts the upper end in a, which the band test and the clipping to from and to rely
            // on.
            if (a.y() > b.y())
                std::swap(a, b);
            if (b.y() < from || a.y() > to)
                continue;
            const auto xAt = [&a, &b](double y) {
                return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
            };
            // A level edge would make xAt divide by zero; its two ends are its full reach.
            const bool level = b.y() == a.y();
            const double ends[] = {level ? a.x() : xAt(std::max(a.y(), from)),
                                   level ? b.x() : xAt(std::min(b.y(), to))};
            for (double x : ends) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // The corners of this QRect are inclusive, hence the last row of top + band - 1: a band
        // starting at 8 ends at row 15 and the next starts at 16.
        if (left <= right)
            region += QRect(QPoint(int(std::floor(left - margin)), top),
                            QPoint(int(std::ceil(right + margin)), top + band - 1));
    }
    return region;
}

// The size is a sixteenth of the radius, cut to whole pixels and held between 9 and 13: a radius
// of 200 gives 12.5 and so 12, while 100 gives 9.
QFont labelFont(double plotRadius, bool bold)
{
    QFont font;
    font.setPixelSize(int(std::clamp(plotRadius / 16.0, 9.0, 13.0)));
    font.setBold(bold);
    return font;
}

QRectF centredTextBox(const QFontMetricsF &metrics, const QPointF &at, const QString &text)
{
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    box.moveCenter(at);
    return box;
}

// The halo is painted inside save and restore, so the text keeps the pen the caller set. The box
// is the one from centredTextBox, so the halo covers the same area a caller can compute in
// advance.
void drawCentredText(QPainter &p, const QPointF &at, const QString &label, bool halo)
{
    const QRectF box = centredTextBox(QFontMetricsF(p.font()), at, label);
    if (halo) {
        p.save();
        p.setPen(Qt::NoPen);
        QColor face = background();
        face.setAlpha(220);
        p.setBrush(face);
        p.drawRoundedRect(box, 3, 3);
        p.restore();
    }
    p.drawText(box, Qt::AlignCenter, label);
}

QRectF drawLegend(QPainter &p, const QPointF &topLeft, const QString &title,
                  const QList<legendEntry_t> &entries, const QFont &font)
{
    p.save();
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double line = fm.height() + 3;
    const double swatch = fm.height() * 0.7;
    double width = fm.horizontalAdvance(title);
    for (const legendEntry_t &e : entries)
        width = std::max(width, swatch + 6 + fm.horizontalAdvance(e.text));
    // Seven pixels of padding at each side and four above and below; an empty title takes no row.
    // A title and three entries at a font height of 12 give rows of 15 and a box 4 * 15 + 8 = 68
    // high.
    const QRectF box(topLeft, QSizeF(width + 14, line * (entries.size() + (title.isEmpty() ? 0 : 1)) + 8));
    p.setPen(QPen(grid(), 1));
    QColor face = background();
    face.setAlpha(235);
    p.setBrush(face);
    p.drawRoundedRect(box, 4, 4);
    double y = box.top() + 4;
    p.setPen(text());
    if (!title.isEmpty()) {
        QFont bold = font;
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(QRectF(box.left() + 7, y, width, line), Qt::AlignVCenter | Qt::AlignLeft, title);
        p.setFont(font);
        y += line;
    }
    for (const legendEntry_t &e : entries) {
        const QRectF sw(box.left() + 7, y + (line - swatch) / 2, swatch, swatch);
        p.setPen(QPen(e.colour, 1.5));
        p.setBrush(e.filled ? QBrush(e.colour) : QBrush(Qt::white));
        p.drawEllipse(sw);
        p.setPen(text());
        p.drawText(QRectF(sw.right() + 6, y, width, line), Qt::AlignVCenter | Qt::AlignLeft, e.text);
        y += line;
    }
    p.restore();
    return box;
}

} // namespace plotStyle
} // namespace vorn_common_qt_gui
