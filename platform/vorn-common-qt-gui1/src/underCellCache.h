#pragma once

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QRect>

namespace vorn_common_qt_gui {

// Everything a list's picture under one of its cell widgets depends on,
// besides the cell's data: where the cell is, its row and column, the row's
// state, the focus frame and the palettes.
struct underCellKey_t {
    int row = -1;
    int column = -1;
    QRect cell;
    int state = 0;
    int features = 0;
    bool focused = false;
    QPoint header;
    qint64 palette = 0;
    qint64 areaPalette = 0;
    qreal ratio = 1.0;

    bool operator==(const underCellKey_t &other) const;
};

size_t qHash(const underCellKey_t &key, size_t seed = 0);

// The pictures under a list's cell widgets, kept while nothing under them
// changes. They go with a change of their column's data, and all at once
// when the rows, the look or the style change, or when there are more
// than a list's cells in a few states or they would hold more bytes than
// the list allows.
class underCellCache_t
{
public:
    // The picture kept for that key, or null when it is to be drawn.
    const QPixmap *find(const underCellKey_t &key) const;
    // Keeps a picture drawn for that key, the others going first when with
    // it they would be too many or hold more than maxBytes.
    const QPixmap &keep(const underCellKey_t &key, const QPixmap &picture, qint64 maxBytes);
    void dropColumns(int first, int last);
    void clear();

private:
    static constexpr int MaxPictures = 256;
    QHash<underCellKey_t, QPixmap> m_pictures;
    qint64 m_bytes = 0;
};

} // namespace vorn_common_qt_gui
