#include "vorn_common_qt_gui/backdropLabel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vorn_common_qt_gui {

backdropLabel_t::backdropLabel_t(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // the label covers its rectangle: nothing under it repaints with it
    setAttribute(Qt::WA_OpaquePaintEvent);
}

backdropLabel_t::~backdropLabel_t() = default;

QVector<int> backdropLabel_t::backdropKey() const
{
    QVector<int> key{width(), height(), int(devicePixelRatio() * 100)};
    for (const QWidget *under = parentWidget(); under; under = under->parentWidget()) {
        const QPoint at = mapTo(under, QPoint());
        key << at.x() << at.y() << under->width() << under->height() << int(under->isEnabled());
        if (under->isWindow())
            break;
    }
    return key;
}

void backdropLabel_t::buildBackdrop()
{
    // The widgets under the label from the window up, each drawing its own
    // part only, as a paint of that place draws them: the window with its
    // background, the others with theirs when they fill it.
    QVector<QWidget *> chain;
    for (QWidget *under = parentWidget(); under; under = under->parentWidget()) {
        chain.prepend(under);
        if (under->isWindow())
            break;
    }
    const qreal ratio = devicePixelRatio();
    m_backdrop = QPixmap(size() * ratio);
    m_backdrop.setDevicePixelRatio(ratio);
    m_backdrop.fill(Qt::transparent);
    QPainter p(&m_backdrop);
    for (QWidget *under : chain) {
        const QRect place(mapTo(under, QPoint()), size());
        const QWidget::RenderFlags flags =
            under->isWindow() ? QWidget::RenderFlags(QWidget::DrawWindowBackground) : QWidget::RenderFlags();
        under->render(&p, QPoint(), QRegion(place), flags);
    }
    p.end();
    m_key = backdropKey();
}

void backdropLabel_t::paintEvent(QPaintEvent *event)
{
    if (m_backdrop.isNull() || m_key != backdropKey())
        buildBackdrop();
    {
        QPainter p(this);
        p.setClipRegion(event->region());
        p.drawPixmap(0, 0, m_backdrop);
    }
    QLabel::paintEvent(event);
}

void backdropLabel_t::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::FontChange:
        m_backdrop = QPixmap();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

} // namespace vorn_common_qt_gui
