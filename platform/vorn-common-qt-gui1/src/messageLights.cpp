/*
 * Shows on labels which kinds of message are arriving. A message lights its kind's label and
 * restarts that light's clock; a shared timer puts out lights whose hold time has passed and stops
 * once all are dark.
 */
#include "vorn_common_qt_gui/messageLights.h"

#include <vorn-common-qt/remoteDevice.h>

#include <QLabel>
#include <QMetaMethod>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace vorn_common_qt_gui {

messageLights_t::messageLights_t(vorn_common_qt::remoteDevice_t *device, QObject *parent)
    : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(250);
    connect(m_timer, &QTimer::timeout, this, &messageLights_t::refresh);
    if (!device)
        return;
    // The signal is looked up by its signature at run time, so a device without it is accepted and
    // its lights stay grey.
    const QMetaObject *meta = device->metaObject();
    const int signal = meta->indexOfSignal("messageKindReceived(int)");
    if (signal >= 0) {
        const int slot = metaObject()->indexOfSlot("messageKindReceived(int)");
        QMetaObject::connect(device, signal, this, slot);
    }
}

messageLights_t::~messageLights_t() = default;

void messageLights_t::addLight(int kind, QLabel *label)
{
    if (!label)
        return;
    // A kind has one light: adding it again moves the light to the new label, unlit.
    light_t &light = m_lights[kind];
    light.label = label;
    light.lit = false;
    show(label, false);
}

bool messageLights_t::isLit(int kind) const
{
    auto it = m_lights.find(kind);
    return it != m_lights.end() && it->lit;
}

void messageLights_t::setHoldTime(int ms)
{
    m_holdMs = ms > 0 ? ms : DefaultHoldMs;
    // Four checks per hold time, within 10 to 250 ms: a hold of 400 checks every 100, one of 20
    // every 10. A light can therefore outlast its hold by about one interval.
    m_timer->setInterval(qBound(10, m_holdMs / 4, 250));
}

void messageLights_t::messageKindReceived(int kind)
{
    auto it = m_lights.find(kind);
    if (it == m_lights.end())
        return;
    it->last.start();
    if (!it->lit) {
        it->lit = true;
        if (it->label)
            show(it->label, true);
    }
    // Starting a running timer would begin its interval anew, and a steady stream of messages
    // could keep refresh from ever running.
    if (!m_timer->isActive())
        m_timer->start();
}

void messageLights_t::refresh()
{
    bool anyLit = false;
    for (light_t &light : m_lights) {
        if (light.lit && light.last.elapsed() >= m_holdMs) {
            light.lit = false;
            if (light.label)
                show(light.label, false);
        }
        anyLit = anyLit || light.lit;
    }
    if (!anyLit)
        m_timer->stop();
}

void messageLights_t::show(QLabel *label, bool lit) const
{
    const int size = qBound(10, label->fontMetrics().height() - 2, 16);
    const qreal dpr = label->devicePixelRatioF();
    // Sized in device pixels, then given the ratio, so the lamp stays sharp on scaled screens.
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = lit ? QColor(0x2e, 0xb8, 0x4f) : QColor(0xb4, 0xb9, 0xbf);
    p.setPen(QPen(fill.darker(140), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.end();
    label->setPixmap(pixmap);
    label->setToolTip(lit ? tr("Messages arriving") : tr("No messages"));
    label->setProperty("lit", lit);
}

} // namespace vorn_common_qt_gui
