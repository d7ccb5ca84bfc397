/*
 * Shows the store's devices as table rows, on top of a base tree that adds copying as text, a
 * context menu and saved column settings. The store's signals drive the updates: additions and
 * removals go to deviceListChanged(), which refreshes, adds and purges rows, while changed details
 * just refresh the existing ones. Each row keeps a plain pointer to a device owned by the store,
 * so rows of removed devices have to be purged. The colour cell's background also serves as data
 * for copying and for the selection style.
 */
#include "tarsel/deviceStore.h"

#include "tarsel/device.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "zqconfig/config.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidgetItemIterator>

namespace tarsel {

// ---- abstractTreeWidget_t ----

abstractTreeWidget_t::abstractTreeWidget_t(QWidget *parent) : scrollBarTreeWidget_t(parent) {}

// The menu is borrowed, and its destroyed signal resets the pointer. The old menu must be
// disconnected first, otherwise its later destruction would clear the pointer to the new one. Null
// removes the menu.
void abstractTreeWidget_t::setMenu(QMenu *menu)
{
    if (menu == m_menu)
        return;
    if (m_menu)
        disconnect(m_menu, nullptr, this, nullptr);
    m_menu = menu;
    if (m_menu)
        connect(m_menu, &QObject::destroyed, this, [this]() { m_menu = nullptr; });
}

void abstractTreeWidget_t::copy()
{
    QString text;
    const int n = columnCount();
    for (int c = 0; c < n; ++c) {
        if (isColumnHidden(c))
            continue;
        text += headerItem()->text(c);
        if (c != n - 1)
            text += QStringLiteral(", ");
    }
    text += QLatin1Char('\n');
    for (int r = 0; r < topLevelItemCount(); ++r) {
        const QTreeWidgetItem *item = topLevelItem(r);
        for (int c = 0; c < n; ++c) {
            if (isColumnHidden(c))
                continue;
            QString cell = item->text(c);
            const QColor bg = item->background(c).color();
            // A cell with colour but no text is copied as its colour name, so a blue one becomes
            // "#0000ff".
            if (cell.isEmpty() && item->background(c).style() != Qt::NoBrush && bg.isValid())
                cell = bg.name();
            text += cell;
            if (c != n - 1)
                text += QStringLiteral(", ");
        }
        text += QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// An empty tree leaves the event unhandled. Exactly one selected row brings up the menu from
// setMenu(), if there is one; otherwise a temporary menu offers to copy the table.
void abstractTreeWidget_t::contextMenuEvent(QContextMenuEvent *event)
{
    if (topLevelItemCount() == 0) {
        event->ignore();
        return;
    }
    if (selectedItems().size() == 1 && m_menu) {
        m_menu->exec(event->globalPos());
        setCurrentItem(nullptr);
        event->accept();
        return;
    }
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy Table Data"), this, &abstractTreeWidget_t::copy);
    menu.exec(event->globalPos());
}

void abstractTreeWidget_t::mousePressEvent(QMouseEvent *event)
{
    // Clearing before the base class handles the press lets a click on empty space leave nothing
    // selected. Extended selection is exempt because Ctrl and Shift clicks build on the existing
    // rows.
    if (selectionMode() != QAbstractItemView::ExtendedSelection)
        clearSelection();
    scrollBarTreeWidget_t::mousePressEvent(event);
}

// Widths go into one string in column order, each followed by a space, for example "120 80 60 ".
// The sort column and direction are written just when sorting is on.
void abstractTreeWidget_t::saveSettings(zqconfig::config_t &config, const std::string &prefix)
{
    std::string widths;
    for (int c = 0; c < columnCount(); ++c)
        widths += std::to_string(columnWidth(c)) + " ";
    config.setValue(prefix + "column_widths", widths);
    config.set(prefix + "sorted", isSortingEnabled());
    if (isSortingEnabled()) {
        config.set(prefix + "sort_by_column", header()->sortIndicatorSection());
        config.set(prefix + "sort_descending", int(header()->sortIndicatorOrder() == Qt::DescendingOrder));
    }
}

void abstractTreeWidget_t::loadSettings(zqconfig::config_t &config, const std::string &prefix)
{
    std::string widths;
    bool sorted = false;
    bool descending = false;
    int column = -1;
    config.getValue(prefix + "column_widths", widths);
    config.get(prefix + "sorted", sorted);
    config.get(prefix + "sort_by_column", column);
    config.get(prefix + "sort_descending", descending);
    const QStringList parts = QString::fromStdString(widths).split(QLatin1Char(' '));
    for (int i = 0; i < parts.size() && i < columnCount(); ++i) {
        const int w = parts[i].toInt();
        // Zero is skipped: it comes from the empty part after the trailing space, from text that
        // is no number, and from columns that were hidden when saved.
        if (w > 0)
            setColumnWidth(i, w);
    }
    if (sorted && column >= 0)
        sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// ---- deviceTreeWidget_t ----

class deviceTreeWidget_t::item_t : public QTreeWidgetItem
{
public:
    // The item type 1001 lies above QTreeWidgetItem::UserType (1000), in the range Qt leaves to
    // custom items.
    explicit item_t(device_t *device) : QTreeWidgetItem(1001), m_device(device) { refresh(); }
    device_t *device() const { return m_device; }

    void refresh()
    {
        setText(nameColumn, m_device->deviceName());
        setText(typeColumn, m_device->deviceType());
        setText(statusColumn, deviceStatusTypeString(m_device->deviceStatus()));
        setText(loggingColumn, m_device->loggingActive() ? QStringLiteral("Active") : QStringLiteral("Inactive"));
        auto *port = m_device->port();
        // the text the device's window shows: a missing port says so here too
        setText(portColumn, m_device->portText());
        // qobject_cast gives null for a null port too, so a device without a port falls through to
        // NoDataString. A serial port whose configuration is null keeps the cell's previous text.
        if (auto *s = qobject_cast<vorn_common_qt::remoteSerialPort_t *>(port)) {
            if (const auto *cfg = s->serialPortConfig())
                setText(settingsColumn, vorn_common_qt::serialPortConfigString(*cfg));
        } else if (auto *n = qobject_cast<vorn_common_qt::remoteNetPort_t *>(port)) {
            setText(settingsColumn, vorn_common_qt::netPortConfigString(n->config()));
        } else {
            setText(settingsColumn, vorn_common_qt::NoDataString);
        }
        setBackground(colorColumn, QBrush(m_device->deviceColor()));
    }

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const auto *o = dynamic_cast<const item_t *>(&other);
        // Compares state values instead of texts. By value the order is Disconnected, Connecting,
        // Connected; alphabetically it would be the reverse.
        if (o && column == statusColumn)
            return m_device->deviceStatus() < o->m_device->deviceStatus();
        // Ports use portNameComparison() in place of the base class's plain text order.
        if (column == portColumn)
            return portNameComparison(text(portColumn), other.text(portColumn));
        return QTreeWidgetItem::operator<(other);
    }

private:
    device_t *m_device;
};

deviceTreeWidget_t::deviceTreeWidget_t(QWidget *parent) : abstractTreeWidget_t(parent)
{
    auto *store = deviceStore_t::instance();
    connect(store, &deviceStore_t::deviceAdded, this, &deviceTreeWidget_t::deviceListChanged);
    connect(store, &deviceStore_t::deviceRemoved, this, &deviceTreeWidget_t::deviceListChanged);
    connect(store, &deviceStore_t::deviceDetailsChanged, this, &deviceTreeWidget_t::updateDevices);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &deviceTreeWidget_t::checkSelection);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this]() { emit showDevice(); });
}

// Takes the first selected row; the result is null when nothing is selected.
device_t *deviceTreeWidget_t::selectedDevice() const
{
    const auto items = selectedItems();
    if (items.isEmpty())
        return nullptr;
    auto *item = dynamic_cast<item_t *>(items.first());
    return item ? item->device() : nullptr;
}

QTreeWidgetItem *deviceTreeWidget_t::itemForDevice(device_t *device) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        auto *item = dynamic_cast<item_t *>(topLevelItem(i));
        if (item && item->device() == device)
            return item;
    }
    return nullptr;
}

// Serves both additions and removals, since neither signal names the device. It walks the whole
// store and matches rows by device pointer, so a repeated call adds no duplicates.
void deviceTreeWidget_t::deviceListChanged()
{
    clearSelection();
    auto *store = deviceStore_t::instance();
    if (store->devices().empty()) {
        clear();
        return;
    }
    for (auto *d : store->devices()) {
        // The static_cast holds because itemForDevice() returns either an item_t or null.
        if (auto *item = static_cast<item_t *>(itemForDevice(d)))
            item->refresh();
        else
            addTopLevelItem(new item_t(d));
    }
    purgeDevices();
    fitColumnsToTexts();
}

// Columns are widened but not narrowed: with a wanted width of 95, a column at 80 grows to 95 and
// one at 120 stays. The loop stops before the colour column, which has no text to fit.
void deviceTreeWidget_t::fitColumnsToTexts()
{
    for (int c = nameColumn; c < colorColumn; ++c) {
        const int wanted = sizeHintForColumn(c);
        if (columnWidth(c) < wanted)
            setColumnWidth(c, wanted);
    }
}

void deviceTreeWidget_t::purgeDevices()
{
    auto *store = deviceStore_t::instance();
    if (store->devices().empty()) {
        clear();
        return;
    }
    const bool sorting = isSortingEnabled();
    // With sorting off, rows keep their places during the walk. Restoring it below sorts the
    // remaining rows again.
    setSortingEnabled(false);
    QList<QTreeWidgetItem *> gone;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        auto *item = dynamic_cast<item_t *>(*it);
        // deviceExists() searches by address, so the deleted device behind a stale row is not
        // accessed here. Rows are collected first because deleting one during the walk would upset
        // the iterator.
        if (item && !store->deviceExists(item->device()))
            gone << item;
    }
    qDeleteAll(gone);
    setSortingEnabled(sorting);
}

void deviceTreeWidget_t::updateDevices()
{
    for (auto *d : deviceStore_t::instance()->devices()) {
        auto *item = static_cast<item_t *>(itemForDevice(d));
        if (!item)
            break;
        item->refresh();
    }
    fitColumnsToTexts();
}

// Paints the selection in the device's own colour, with a text colour chosen to suit it. The style
// rule covers the whole widget, so the first selected row decides the colour.
void deviceTreeWidget_t::checkSelection()
{
    QColor colour(Qt::transparent);
    const auto items = selectedItems();
    if (!items.isEmpty())
        colour = items.first()->background(colorColumn).color();
    const QColor text = textColorForBackground(colour);
    setStyleSheet(QStringLiteral("QTreeView::item:selected { background-color: %1; color: %2; }")
                      .arg(colour.name(), text.name()));
}

// With a device selected, the menu is left to whoever handles showContextMenu; otherwise the base
// class handles the click. The event lives just for this call, so receivers must use it at once
// and not through a queued connection.
void deviceTreeWidget_t::contextMenuEvent(QContextMenuEvent *event)
{
    if (!selectedDevice()) {
        abstractTreeWidget_t::contextMenuEvent(event);
        return;
    }
    emit showContextMenu(selectedDevice(), event);
    event->ignore();
}

} // namespace tarsel
