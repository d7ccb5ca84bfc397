#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace vorn_common_qt_gui {

// The pictures of a sky plot's satellite marks (ring, fill and name), each
// drawn once for its look and kept, with the box it covers around the
// mark's centre. A mark is drawn with its centre on a whole pixel, so one
// picture serves every place. The pictures go when the marks' size, font,
// halo colour or pixel ratio change, and all at once when there are more
// than a sky ever shows or they would hold more than the plot's
// MarkPicturesMaxBytes.
class markSprites_t
{
public:
    // Keeps the pictures when these are the ones they were drawn for, else
    // drops them all; true when dropped.
    bool setStyle(double radius, const QFont &font, const QColor &halo, qreal ratio);

    // The pixels a mark covers (ring with its pen, the name beside it when
    // it does not fit inside), around a centre at (0, 0).
    QRect box(const QString &name, int constellation, bool active);
    // The mark's picture; its top left corner goes to the centre plus the
    // box's top left corner.
    const QPixmap &picture(const QString &name, int constellation, bool active);

private:
    struct key_t
    {
        QString name;
        int constellation;
        bool active;
        bool operator==(const key_t &o) const
        {
            return active == o.active && constellation == o.constellation && name == o.name;
        }
    };
    friend size_t qHash(const key_t &k, size_t seed) noexcept
    {
        return qHashMulti(seed, k.name, k.constellation, k.active);
    }
    struct sprite_t
    {
        QRect box;
        QPixmap picture;
    };
    sprite_t &find(const QString &name, int constellation, bool active);
    void draw(const key_t &key, sprite_t &sprite) const;
    void clear();

    QHash<key_t, sprite_t> m_sprites;
    qint64 m_bytes = 0;
    double m_radius = 0.0;
    QFont m_font;
    QFontMetricsF m_metrics{QFont()};
    QColor m_halo;
    qreal m_ratio = 0.0;
};

} // namespace vorn_common_qt_gui
