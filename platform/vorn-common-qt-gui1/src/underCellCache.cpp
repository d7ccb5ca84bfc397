/*
 * Stores drawn pictures by cell key and keeps a running total of their bytes, so that keep can
 * check its limits without going through them all. Whatever removes a picture must also take its
 * bytes off m_bytes.
 */
#include "underCellCache.h"
#include "pictureBytes.h"

namespace vorn_common_qt_gui {

bool underCellKey_t::operator==(const underCellKey_t &other) const
{
    return row == other.row && column == other.column && cell == other.cell && state == other.state
           && features == other.features && focused == other.focused && header == other.header
           && palette == other.palette && areaPalette == other.areaPalette && ratio == other.ratio;
}

size_t qHash(const underCellKey_t &key, size_t seed)
{
    // Header, palettes, ratio and cell height are left out: keys differing only there share a hash
    // and are told apart by operator==.
    return qHashMulti(seed, key.row, key.column, key.cell.x(), key.cell.y(), key.cell.width(), key.state,
                      key.features, key.focused);
}

const QPixmap *underCellCache_t::find(const underCellKey_t &key) const
{
    const auto it = m_pictures.constFind(key);
    return it == m_pictures.cend() ? nullptr : &*it;
}

const QPixmap &underCellCache_t::keep(const underCellKey_t &key, const QPixmap &picture, qint64 maxBytes)
{
    const qint64 bytes = pictureBytes(picture);
    // An older picture for the key goes first, or its bytes would be counted twice.
    if (const auto it = m_pictures.find(key); it != m_pictures.end()) {
        m_bytes -= pictureBytes(*it);
        m_pictures.erase(it);
    }
    // The 257th picture empties the cache and is then stored alone. So is one larger than
    // maxBytes.
    if (m_pictures.size() >= MaxPictures || m_bytes + bytes > maxBytes)
        clear();
    m_bytes += bytes;
    return *m_pictures.insert(key, picture);
}

void underCellCache_t::dropColumns(int first, int last)
{
    m_pictures.removeIf([&](const auto &entry) {
        const bool drop = entry.key().column >= first && entry.key().column <= last;
        if (drop)
            m_bytes -= pictureBytes(entry.value());
        return drop;
    });
}

void underCellCache_t::clear()
{
    m_pictures.clear();
    m_bytes = 0;
}

} // namespace vorn_common_qt_gui
