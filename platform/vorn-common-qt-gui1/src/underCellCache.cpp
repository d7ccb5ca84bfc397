#include "underCellCache.h"

namespace vorn_common_qt_gui {

bool underCellKey_t::operator==(const underCellKey_t &other) const
{
    return row == other.row && column == other.column && cell == other.cell && state == other.state
           && features == other.features && focused == other.focused && header == other.header
           && palette == other.palette && areaPalette == other.areaPalette && ratio == other.ratio;
}

size_t qHash(const underCellKey_t &key, size_t seed)
{
    return qHashMulti(seed, key.row, key.column, key.cell.x(), key.cell.y(), key.cell.width(), key.state,
                      key.features, key.focused);
}

QPixmap &underCellCache_t::pictureFor(const underCellKey_t &key)
{
    if (m_pictures.size() >= MaxPictures && !m_pictures.contains(key))
        m_pictures.clear();
    return m_pictures[key];
}

void underCellCache_t::dropColumns(int first, int last)
{
    m_pictures.removeIf([&](const auto &entry) { return entry.key().column >= first && entry.key().column <= last; });
}

void underCellCache_t::clear()
{
    m_pictures.clear();
}

} // namespace vorn_common_qt_gui
