#include "markSprites.h"
#include "pictureBytes.h"

#include "vorn_common_qt_gui/plotStyle.h"
#include "vorn_common_qt_gui/satellitePlotWidget.h"

#include <QPainter>

#include <algorithm>

namespace vorn_common_qt_gui {

namespace {

// More looks than a sky shows (each satellite in use or not): past it the
// names came and went, and the pictures are drawn anew as needed.
constexpr int MaxSprites = 512;

} // namespace

bool markSprites_t::setStyle(double radius, const QFont &font, const QColor &halo, qreal ratio)
{
    if (radius == m_radius && ratio == m_ratio && halo == m_halo && font == m_font)
        return false;
    m_radius = radius;
    m_font = font;
    m_metrics = QFontMetricsF(font);
    m_halo = halo;
    m_ratio = ratio;
    clear();
    return true;
}

void markSprites_t::clear()
{
    m_sprites.clear();
    m_bytes = 0;
}

markSprites_t::sprite_t &markSprites_t::find(const QString &name, int constellation, bool active)
{
    const key_t key{name, constellation, active};
    auto it = m_sprites.find(key);
    if (it != m_sprites.end())
        return *it;
    if (m_sprites.size() >= MaxSprites)
        clear();
    const double mr = m_radius;
    const double advance = m_metrics.horizontalAdvance(name);
    const double beside = advance <= 2 * mr - 2 ? 0.0 : 3.0 + advance + 4.0;
    const double half = std::max(mr + 2.0, m_metrics.height() / 2.0 + 1.0);
    sprite_t sprite;
    sprite.box = QRectF(-mr - 2.0, -half, 2 * mr + 4.0 + beside, 2 * half).toAlignedRect().adjusted(-1, -1, 1, 1);
    return *m_sprites.insert(key, sprite);
}

QRect markSprites_t::box(const QString &name, int constellation, bool active)
{
    return find(name, constellation, active).box;
}

const QPixmap &markSprites_t::picture(const QString &name, int constellation, bool active)
{
    sprite_t &sprite = find(name, constellation, active);
    if (!sprite.picture.isNull())
        return sprite.picture;
    draw(key_t{name, constellation, active}, sprite);
    // Past the bytes the other pictures go, their boxes stay.
    const qint64 bytes = pictureBytes(sprite.picture);
    if (m_bytes + bytes > satellitePlotWidget_t::MarkPicturesMaxBytes) {
        for (sprite_t &kept : m_sprites)
            if (&kept != &sprite)
                kept.picture = QPixmap();
        m_bytes = 0;
    }
    m_bytes += bytes;
    return sprite.picture;
}

void markSprites_t::draw(const key_t &key, sprite_t &sprite) const
{
    // In use: filled with the constellation's colour; tracked only: hollow.
    // The name inside the ring when it fits, else beside it on a halo.
    sprite.picture = QPixmap(sprite.box.size() * m_ratio);
    sprite.picture.setDevicePixelRatio(m_ratio);
    sprite.picture.fill(Qt::transparent);
    QPainter p(&sprite.picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-sprite.box.topLeft());
    const double mr = m_radius;
    const QColor colour = satellitePlotWidget_t::constellationColor(key.constellation);
    p.setPen(QPen(key.active ? colour.darker(130) : colour, 2.0));
    p.setBrush(key.active ? QBrush(colour) : QBrush(Qt::white));
    p.drawEllipse(QPointF(0, 0), mr, mr);
    p.setFont(m_font);
    const double advance = m_metrics.horizontalAdvance(key.name);
    if (advance <= 2 * mr - 2) {
        p.setPen(key.active ? QColor(Qt::white) : colour.darker(140));
        p.drawText(QRectF(-mr, -mr, 2 * mr, 2 * mr), Qt::AlignCenter, key.name);
    } else {
        p.setPen(colour.darker(140));
        plotStyle::drawCentredText(p, QPointF(mr + 3 + advance / 2.0, 0), key.name);
    }
}

} // namespace vorn_common_qt_gui
