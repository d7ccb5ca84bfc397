#include "vorn_common_qt_gui/alarmsWidget.h"

#include <vorn-common-qt/deviceInfo.h>
#include <vorn-common-qt/remoteController.h>
#include <vorn-common-qt/remoteDevice.h>
#include <vorn-common-qt/remotePort.h>

#include <QHeaderView>
#include <QTreeWidget>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vorn_common_qt_gui {

alarmsWidget_t::alarmsWidget_t(vorn_common_qt::remoteController_t *controller, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_tree(new QTreeWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    m_tree->setHeaderLabels({tr("Device"), tr("Alarm"), tr("Since")});
    m_tree->setRootIsDecorated(false);
    m_tree->setAlternatingRowColors(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(true);
    if (!controller)
        return;
    connect(controller, &vorn_common_qt::remoteController_t::newPort, this, [this](unsigned id) {
        watchPort(id);
        rebuild();
    });
    connect(controller, &vorn_common_qt::remoteController_t::portDeleted, this,
            &alarmsWidget_t::rebuild);
    for (vorn_common_qt::remotePort_t *port : controller->allPorts())
        watchPort(port->id());
    rebuild();
}

alarmsWidget_t::~alarmsWidget_t() = default;

QString alarmsWidget_t::generalAlarmText(int index)
{
    switch (index) {
    case 0: return tr("No communication");
    case 1: return tr("No navigation solution");
    default: return tr("General alarm %1").arg(index);
    }
}

void alarmsWidget_t::watchPort(unsigned id)
{
    vorn_common_qt::remotePort_t *port = m_controller ? m_controller->port(id) : nullptr;
    if (!port)
        return;
    // once per port (a unique connection cannot be made to a lambda)
    if (!m_watchedPorts.contains(port)) {
        m_watchedPorts.insert(port);
        connect(port, &QObject::destroyed, this, [this, port] { m_watchedPorts.remove(port); });
        connect(port, &vorn_common_qt::remotePort_t::deviceUpdated, this,
                [this](vorn_common_qt::remoteDevice_t *device) {
                    watchDevice(device);
                    rebuild();
                });
    }
    watchDevice(port->device());
}

void alarmsWidget_t::watchDevice(vorn_common_qt::remoteDevice_t *device)
{
    if (device)
        connect(device, &vorn_common_qt::remoteDevice_t::alarmsUpdated, this,
                &alarmsWidget_t::rebuild, Qt::UniqueConnection);
}

void alarmsWidget_t::rebuild()
{
    m_tree->clear();
    m_sounding = 0;
    QHash<QString, QDateTime> since;
    QSet<QString> sounding;
    if (m_controller) {
        QList<vorn_common_qt::remotePort_t *> ports = m_controller->allPorts();
        std::sort(ports.begin(), ports.end(), [](auto *a, auto *b) { return a->id() < b->id(); });
        for (vorn_common_qt::remotePort_t *port : ports) {
            vorn_common_qt::remoteDevice_t *device = port->device();
            if (!device)
                continue;
            auto add = [&](const QString &key, const QString &text) {
                const QDateTime on = m_since.value(key, QDateTime::currentDateTime());
                since.insert(key, on);
                auto *row = new QTreeWidgetItem(m_tree, {device->description(), text,
                                                         on.toString(QStringLiteral("HH:mm:ss"))});
                row->setData(0, Qt::UserRole, key);
            };
            const QVector<bool> &general = device->generalAlarms();
            for (int i = 0; i < general.size(); ++i) {
                if (general[i]) {
                    const QString key = QStringLiteral("%1/g/%2").arg(port->id()).arg(i);
                    add(key, generalAlarmText(i));
                    sounding.insert(key);
                }
            }
            // a device alarm flagged in the device information only informs
            // (the simulator's "Simulator mode"): listed, but no alarm state
            const QVector<bool> &alarms = device->alarms();
            const auto &infos = device->deviceInfo().alarms();
            for (int i = 0; i < alarms.size(); ++i) {
                if (!alarms[i])
                    continue;
                const QString key = QStringLiteral("%1/d/%2").arg(port->id()).arg(i);
                add(key, device->deviceInfo().alarmText(i));
                if (!(i < infos.size() && infos[i].flag))
                    sounding.insert(key);
            }
        }
    }
    m_since = since;
    m_sounding = int(sounding.size());
    fitColumns();
    const bool fresh = noteSounding(sounding);
    emit alarmStateChanged(alarmState());
    if (fresh)
        emit newAlarm();
}

// The list asks for the width its columns' texts need, so the window that
// holds it shows every column whole. The need is measured from the texts,
// not from the columns as laid out: the last column stretches over what is
// left of the list, and counting it would make the window grow each time
// the list is filled again.
void alarmsWidget_t::fitColumns()
{
    int width = 2 * m_tree->frameWidth() + m_tree->verticalScrollBar()->sizeHint().width();
    const QAbstractItemView *view = m_tree;   // the tree's own measure, reached through its base
    const QHeaderView *header = m_tree->header();
    for (int c = 0; c < m_tree->columnCount(); ++c) {
        m_tree->resizeColumnToContents(c);   // the last one too, under its stretch
        width += std::max(view->sizeHintForColumn(c), header->isHidden() ? 0 : header->sectionSizeHint(c));
    }
    // a very long name or text does not ask for more than most of the
    // screen: the list scrolls sideways instead
    if (const QScreen *screen = this->screen())
        width = std::min(width, screen->availableGeometry().width() * 2 / 3);
    m_tree->setMinimumWidth(width);
}

bool alarmsWidget_t::noteSounding(const QSet<QString> &sounding)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString &key : std::as_const(m_soundingKeys))
        if (!sounding.contains(key))
            m_wentOff.insert(key, now);
    bool fresh = false;
    for (const QString &key : sounding) {
        if (m_soundingKeys.contains(key))
            continue;
        const auto off = m_wentOff.constFind(key);
        fresh = fresh || off == m_wentOff.cend() || off->msecsTo(now) >= m_newAlarmHoldMs;
        m_wentOff.remove(key);
    }
    // alarms off for longer than the hold are new again anyway
    for (auto it = m_wentOff.begin(); it != m_wentOff.end();)
        it = it->msecsTo(now) >= m_newAlarmHoldMs ? m_wentOff.erase(it) : std::next(it);
    m_soundingKeys = sounding;
    return fresh;
}

bool alarmsWidget_t::alarmState() const
{
    return m_sounding > 0;
}

int alarmsWidget_t::alarmCount() const
{
    return m_tree->topLevelItemCount();
}

QStringList alarmsWidget_t::alarmTexts() const
{
    QStringList out;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_tree->topLevelItem(i);
        out.append(row->text(0) + QStringLiteral(": ") + row->text(1));
    }
    return out;
}

} // namespace vorn_common_qt_gui
