/*
 * Shows the satellites a receiver reports in a sortable list and a sky plot, which are kept in
 * step. On each clock tick updateUi reads the remote device: first the correction source and
 * reference id, then the navigation satellites, then the correction satellites, and last it
 * removes rows whose data has gone stale. Both satellite passes fill a satInfo_t and hand it to
 * showSatellite, which updates or adds the row and draws the plot. Name is the common key of rows,
 * index and plot. Column visibility comes from the settings dialog and is saved as a string of
 * flags.
 */
#include "tarsel/dlgSatelliteSkyPlot.h"
#include "tarsel/dlgSatelliteSkyPlotConfig.h"

#include "tarsel/frameworkHelpers.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/splitter.h"

#include "vorn-common-qt/almanac.h"
#include "vorn-common-qt/units.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/satelliteUse.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/satellitePlotWidget.h"
#include "vorn_common_qt_gui/signalCell.h"
#include "zqconfig/config.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tarsel {

using namespace vorn_common_qt;

namespace {

// Room a list cell leaves around its text (margins, focus frame).
constexpr int typeCellPadding = 12;
// Indexed by satelliteColumnType_t, and also used as the header labels, so the order must match
// the enum.
const QStringList columnTexts = {QStringLiteral("ID"), QStringLiteral("Azim"), QStringLiteral("Elev"),
                                 QStringLiteral("L1/L2 Signal"), QStringLiteral("Type"), QStringLiteral("Health")};
// Added to an SBAS satellite's id to get its PRN, as in 33 + 87 = 120. purgeOldSats subtracts it
// again to find the satellite in the device's table.
constexpr int sbasIdOffset = 87;
// Age limit for the correction type, its satellite id and the differential reference id. Satellite
// positions and signals are judged by isSatDataRecent instead.
constexpr double maxAge = 3.0;
// the second signal level of a satellite heard on one signal only
constexpr float singleSignal = -2.0f;
} // namespace

namespace skyPlotIds {
// A satellite's number in its constellation (what its almanac store is
// keyed by) from the server's satellite id: GLONASS ids start at 65,
// Galileo ids follow 173, BeiDou ids follow 215 (channel-status frames) or
// 138 (sentences); SBAS satellites are kept by PRN, numbered from 33 (PRN
// less 87) by the drivers. Ids already below those ranges are numbers.
unsigned almanacNumber(int constellation, unsigned id)
{
    // For example, GLONASS 70 gives 6, Galileo 180 gives 7 and SBAS 40 gives 127, while GLONASS 6
    // stays 6. For BeiDou the higher limit has to be tested first: 220 gives 5, but the test
    // against 138 would also match and give 82.
    switch (constellation) {
    case 1: return id > 64 ? id - 64 : id;
    case 2: return id > 173 ? id - 173 : id;
    case 3: return id > 215 ? id - 215 : id > 138 ? id - 138 : id;
    case 4: return id < 120 ? id + sbasIdOffset : id;
    default: return id;
    }
}
} // namespace skyPlotIds

namespace {

// Satellite names in natural order: numbers before prefixed names, "G2"
// before "G10".
bool satNameCompare(const QString &a, const QString &b)
{
    // Splits a name into a prefix without digits, which may be empty, and a number that reaches to
    // the end. Being static, the expression is built once and not for each comparison of a sort.
    static const QRegularExpression form(QStringLiteral("^(\\D*)(\\d+)$"));
    const auto ma = form.match(a);
    const auto mb = form.match(b);
    if (ma.hasMatch() && mb.hasMatch()) {
        // An empty prefix sorts before any other, which puts "12" before "G2". With equal prefixes
        // the numbers decide, so 2 comes before 10 where a text comparison would reverse them.
        if (ma.captured(1) != mb.captured(1))
            return ma.captured(1) < mb.captured(1);
        return ma.captured(2).toULongLong() < mb.captured(2).toULongLong();
    }
    // A name of the expected form comes before one without it. This keeps the order consistent
    // when both kinds are in the list.
    if (ma.hasMatch() != mb.hasMatch())
        return ma.hasMatch();
    return a < b;
}

// A value counts when it has been set and is recent enough. A valid flag alone would let a
// satellite that is no longer heard stay on the screen.
template <typename T>
bool fresh(const dataItem_t<T> &item, double now)
{
    return item.valid && isSatDataRecent(item.time, now);
}

} // namespace

// The range is checked because a column number can come from a cast, as in setUsedColumns. Numbers
// outside the table give the unknown text.
QString satelliteColumnTypeString(satelliteColumnType_t column)
{
    const int c = int(column);
    return c >= 0 && c < columnTexts.size() ? columnTexts[c] : UnknownString;
}

// The health column is not compared: it is the result for its own text and for any text that
// matches no other column.
satelliteColumnType_t satelliteColumnTypeFromString(const QString &text)
{
    for (int c = 0; c < healthColumn; ++c)
        if (columnTexts[c] == text)
            return satelliteColumnType_t(c);
    return healthColumn;
}

// One row of the list. It enters itself in the dialog's index by name and leaves it when deleted,
// so deleting a row is enough to keep the index right. Rows sort by the stored values rather than
// by the texts shown.
class dlgSatelliteSkyPlot_t::satItem_t : public QTreeWidgetItem
{
public:
    // index: the dialog's rows by name, which the row leaves when deleted
    // (with the list or on its own)
    satItem_t(const satInfo_t &info, bool receiverFlag, QHash<QString, satItem_t *> *index)
        : QTreeWidgetItem(1000), m_receiver(receiverFlag), m_index(index)
    {
        // The name is the row's key for its whole life. setInfo must be given the same name each
        // time, or the destructor would remove another key; showSatellite ensures this by finding
        // the row by name. An existing row of that name has to be ruled out before creating one.
        m_index->insert(info.name, this);
        QFont f = font(0);
        f.setPixelSize(12);
        for (int c = 0; c <= healthColumn; ++c)
            setFont(c, f);
        setText(idColumn, info.name);
        // Created before setInfo, which passes the signal levels to it. The tree takes the cell
        // over when showSatellite calls setItemWidget.
        m_cell = new vorn_common_qt_gui::signalCell_t;
        setInfo(info);
    }
    ~satItem_t() override
    {
        // The pointer is null once the dialog has begun to go, and the index must not be touched
        // then.
        if (m_index)
            m_index->remove(m_info.name);
    }
    // The dialog goes before its list.
    void leaveIndex() { m_index = nullptr; }
    vorn_common_qt_gui::signalCell_t *cell() const { return m_cell; }
    const satInfo_t &info() const { return m_info; }

    // Sets only the columns whose values changed: most satellites move by
    // a hair each tick and keep their figures.
    void setInfo(const satInfo_t &info)
    {
        // The new values are stored before any text is set, because a text change can make the
        // sorted list move the row at once, and operator< reads m_info. The old values are
        // therefore kept in a copy for the comparisons.
        const satInfo_t was = m_info;
        const bool first = !m_shown;
        m_shown = true;
        m_info = info;
        if (first || info.azimuth != was.azimuth)
            m_azimuthShown.show(this, azimuthColumn, info.azimuth);
        if (first || info.elevation != was.elevation)
            m_elevationShown.show(this, elevationColumn, info.elevation);
        m_cell->updateSignals(info.signal1, info.signal2);
        if (first || info.constellation != was.constellation)
            setText(typeColumn, toString(info.constellation, m_receiver));
        // The first call goes on even if the health equals the initial value, so that the column
        // gets its text.
        if (!first && info.health == was.health)
            return;
        if (info.health == unhealthy) {
            setText(healthColumn, QStringLiteral("Unhealthy"));
            setBackground(healthColumn, QColor(0xe5, 0x3e, 0x3e));
        } else if (info.health == healthy) {
            setText(healthColumn, QStringLiteral("Healthy"));
            setBackground(healthColumn, QColor(0x4c, 0xc2, 0x5a));
        } else {
            setText(healthColumn, QStringLiteral("--"));
        }
    }

    bool operator<(const QTreeWidgetItem &other) const override
    {
        // Rows of another class have no satellite data, so they are compared by text as the base
        // class does.
        const auto *o = dynamic_cast<const satItem_t *>(&other);
        if (!o)
            return QTreeWidgetItem::operator<(other);
        // The list sorts by one column at a time, and that column chooses the value compared.
        // Numbers matter here: as text "10" would come before "9". A row outside a tree is
        // compared by name.
        switch (treeWidget() ? treeWidget()->sortColumn() : 0) {
        case idColumn: return satNameCompare(m_info.name, o->m_info.name);
        case azimuthColumn: return m_info.azimuth < o->m_info.azimuth;
        case elevationColumn: return m_info.elevation < o->m_info.elevation;
        case signalColumn:
            // The first level decides and the second breaks ties: 45 with -2 comes before 45 with
            // 38.
            if (m_info.signal1 != o->m_info.signal1)
                return m_info.signal1 < o->m_info.signal1;
            return m_info.signal2 < o->m_info.signal2;
        case typeColumn: return m_info.constellation < o->m_info.constellation;
        default: return QTreeWidgetItem::operator<(other);
        }
    }

private:
    // A column of whole degrees: its text is set only when the figure
    // changes, which it does seldom as satellites move.
    struct shownDegrees_t
    {
        // Last text written to the column. Azimuth and elevation each have their own, so neither
        // hides a change in the other.
        QString text;
        void show(QTreeWidgetItem *item, int column, double radians)
        {
            // Rounded to whole degrees: 0.7854 rad is 45.0 degrees and 0.790 rad is 45.3, so both
            // show 45 and the item is left alone.
            QString now = angleString(radians, 0);
            if (now == text)
                return;
            text = std::move(now);
            item->setText(column, text);
        }
    };
    satInfo_t m_info;
    bool m_shown = false;
    shownDegrees_t m_azimuthShown;
    shownDegrees_t m_elevationShown;
    // Taken from the dialog when the row is created and passed to toString for the type name. A
    // later change of the dialog's flag does not reach existing rows.
    bool m_receiver;
    QHash<QString, satItem_t *> *m_index;
    vorn_common_qt_gui::signalCell_t *m_cell;
};

// The dialog's state between ticks. The texts for the active satellite and the reference id are
// more than display: updateCorrSat compares names with them to decide which satellite is in use.
struct dlgSatelliteSkyPlot_t::private_t
{
    dlgSatelliteSkyPlotConfig_t *config = nullptr;
    QString activeWqlSatName;
    QString diffRefIdText;
    bool receiverFlag = false;
    splitter_t *splitter = nullptr;
    int capabilities = 0;
    QLabel *visibleLabel = nullptr;
    QLabel *usedLabel = nullptr;
    QLabel *refIdLabel = nullptr;
    QLabel *activeWqlSatNameLabel = nullptr;
    QLabel *activeWqlSatLabel = nullptr;
    abstractTreeWidget_t *satTree = nullptr;
    vorn_common_qt_gui::satellitePlotWidget_t *plot = nullptr;
    // The list's rows by satellite name.
    QHash<QString, satItem_t *> items;
    // Satellite names by constellation and number, built once.
    QHash<quint64, QString> names;
};

// Builds the list on the left and the plot on the right of a splitter. The widgets, the
// capabilities and the settings dialog must all exist before useDefaults runs at the end, as that
// sets up the columns.
dlgSatelliteSkyPlot_t::dlgSatelliteSkyPlot_t(context_t *context, QWidget *parent)
    : deviceDialog_t(context, parent), d(new private_t)
{
    setObjectName(QStringLiteral("dlgSatelliteSkyPlot"));
    setWindowTitle(QStringLiteral("Satellite Sky Plot"));
    setIsWindow(true);
    resize(1000, 570);
    auto *layout = new QVBoxLayout(this);
    auto *graphGroup = new QGroupBox(this);
    auto *graphLayout = new QVBoxLayout(graphGroup);
    auto *dataGroup = new QGroupBox(graphGroup);
    auto *widgetGroup = new QGroupBox(graphGroup);
    auto *dataLayout = new QVBoxLayout(dataGroup);
    auto *grid = new QGridLayout;
    auto caption = [&](const QString &text) {
        auto *l = new QLabel(text, dataGroup);
        QFont f = l->font();
        f.setPointSize(8);
        l->setFont(f);
        return l;
    };
    auto value = [&]() {
        auto *l = new QLabel(QStringLiteral("--"), dataGroup);
        QFont f = l->font();
        f.setPointSize(8);
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    d->visibleLabel = value();
    d->visibleLabel->setObjectName(QStringLiteral("visibleLabel"));
    d->usedLabel = value();
    d->usedLabel->setObjectName(QStringLiteral("usedLabel"));
    d->refIdLabel = value();
    d->activeWqlSatLabel = value();
    d->activeWqlSatNameLabel = caption(QStringLiteral("Active WQL Sat:"));
    // "Used" is the count of the quality panel, of the same satellites:
    // every satellite in use is listed.
    const QString visibleTip = QStringLiteral("Satellites listed here: those with a current position in the sky "
                                              "and signal levels, and every satellite in use");
    const QString usedTip = QStringLiteral("Satellites the position solution uses, at or above the elevation "
                                           "mask; the quality panel's \"Sats in solution\" counts the same");
    d->visibleLabel->setToolTip(visibleTip);
    d->usedLabel->setToolTip(usedTip);
    QLabel *visibleCaption = caption(QStringLiteral("Visible:"));
    QLabel *usedCaption = caption(QStringLiteral("Used:"));
    visibleCaption->setToolTip(visibleTip);
    usedCaption->setToolTip(usedTip);
    grid->addWidget(visibleCaption, 0, 0);
    grid->addWidget(d->visibleLabel, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(caption(QStringLiteral("Diff. Ref. Id:")), 0, 3);
    grid->addWidget(d->refIdLabel, 0, 4);
    grid->addWidget(usedCaption, 1, 0);
    grid->addWidget(d->usedLabel, 1, 1);
    grid->addWidget(d->activeWqlSatNameLabel, 1, 3);
    grid->addWidget(d->activeWqlSatLabel, 1, 4);
    dataLayout->addLayout(grid);
    d->satTree = new abstractTreeWidget_t(dataGroup);
    d->satTree->setObjectName(QStringLiteral("satTree"));
    // A placeholder: useDefaults sets the real labels, and with them the number of columns.
    d->satTree->setHeaderLabel(QStringLiteral("1"));
    d->satTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->satTree->setAlternatingRowColors(true);
    d->satTree->setRootIsDecorated(false);
    d->satTree->setSortingEnabled(true);
    d->satTree->setAllColumnsShowFocus(true);
    // every row is a satellite in the same fonts with the same signal cell:
    // one height for all, so the figures changing each second do not
    // measure their rows again
    d->satTree->setUniformRowHeights(true);
    d->satTree->header()->setDefaultSectionSize(75);
    dataLayout->addWidget(d->satTree);
    auto *widgetLayout = new QVBoxLayout(widgetGroup);
    d->plot = new vorn_common_qt_gui::satellitePlotWidget_t(widgetGroup);
    d->plot->setObjectName(QStringLiteral("satellitePlotWidget"));
    widgetLayout->addWidget(d->plot);
    auto *buttonsGroup = new QGroupBox(this);
    auto *buttonsLayout = new QHBoxLayout(buttonsGroup);
    auto *buttonBox = new QDialogButtonBox(buttonsGroup);
    buttonsLayout->addWidget(buttonBox);

    // Read once, at construction. Without a device the value stays 0 and the capability tests
    // below all answer false.
    if (auto *dev = device())
        d->capabilities = dev->deviceCapabilities();
    d->plot->customizeLegend(d->capabilities);
    d->splitter = new splitter_t(Qt::Horizontal, this);
    d->splitter->addWidget(dataGroup);
    d->splitter->addWidget(widgetGroup);
    // The list can be folded away completely, while the plot always keeps some room.
    d->splitter->setCollapsible(0, true);
    d->splitter->setCollapsible(1, false);
    d->splitter->setSizes({490, 470});
    graphLayout->addWidget(d->splitter);
    layout->addWidget(graphGroup, 1);
    layout->addWidget(buttonsGroup);
    if (auto *dev = device())
        connect(dev, &device_t::newRemoteDevice, this, &dlgSatelliteSkyPlot_t::updateCorrectionsServiceStatus);
    d->config = new dlgSatelliteSkyPlotConfig_t(this);
    auto *settings = buttonBox->addButton(QStringLiteral("Settings"), QDialogButtonBox::ActionRole);
    connect(settings, &QPushButton::clicked, d->config, &QDialog::show);
    // Column choices take effect when the settings dialog is accepted; cancelling it does not run
    // updateConfig.
    connect(d->config, &QDialog::accepted, this, &dlgSatelliteSkyPlot_t::updateConfig);
    useDefaults();
}

dlgSatelliteSkyPlot_t::~dlgSatelliteSkyPlot_t()
{
    // The rows belong to the tree, which is destroyed after this body, when d is already gone.
    // Each row is told to forget the index first, or its destructor would reach into freed memory.
    for (satItem_t *item : std::as_const(d->items))
        item->leaveIndex();
    delete d;
}

int dlgSatelliteSkyPlot_t::deviceCapabilities() const { return d->capabilities; }
// Tests one capability bit. It switches the list to a single signal level headed SNR, lets
// satellites without a second signal in, and takes Galileo and BeiDou health from the satellite's
// own report.
bool dlgSatelliteSkyPlot_t::isHemisphere() const { return (d->capabilities & 0x40000) != 0; }
bool dlgSatelliteSkyPlot_t::isPannix() const { return (d->capabilities & 0x80000) != 0; }
abstractTreeWidget_t *dlgSatelliteSkyPlot_t::satTree() const { return d->satTree; }
vorn_common_qt_gui::satellitePlotWidget_t *dlgSatelliteSkyPlot_t::plot() const { return d->plot; }
QString dlgSatelliteSkyPlot_t::visibleText() const { return d->visibleLabel->text(); }
QString dlgSatelliteSkyPlot_t::usedText() const { return d->usedLabel->text(); }
QList<int> dlgSatelliteSkyPlot_t::usedColumns() const
{
    QList<int> out;
    for (auto c : d->config->usedColumns())
        out << int(c);
    return out;
}

// Passes the choice to the settings dialog and changes nothing in the list. updateConfig has to
// follow to show or hide the columns.
void dlgSatelliteSkyPlot_t::setUsedColumns(const QList<int> &columns)
{
    QList<satelliteColumnType_t> used;
    for (int c : columns)
        used << satelliteColumnType_t(c);
    d->config->setUsedColumns(used);
}

dlgSatelliteSkyPlotConfig_t *dlgSatelliteSkyPlot_t::configDialog() const { return d->config; }

void dlgSatelliteSkyPlot_t::handleClockTimeout() { updateUi(); }

// One tick. The reference texts must be refreshed before updateCorrSat, which compares names with
// them, and the purge comes last so that it judges the list as just updated. Without a remote
// device the window keeps what it last showed.
void dlgSatelliteSkyPlot_t::updateUi()
{
    if (!remoteDevice())
        return;
    // Sorting stays on: a changed or added row finds its place by itself,
    // where switching it off and on would sort and repaint the whole list
    // on every tick.
    updateActiveWqlSatName();
    updateDiffRefId();
    updateActiveWqlSat();
    updateElevMask();
    if (isHemisphere())
        d->satTree->headerItem()->setText(signalColumn, QStringLiteral("SNR"));
    updateNavSat();
    updateCorrSat();
    purgeOldSats();
}

// Runs when the device gets a new remote device. The flag taken here chooses the wording of type
// names for rows created later. Without PPP the active satellite has no meaning, and its labels
// are hidden.
void dlgSatelliteSkyPlot_t::updateCorrectionsServiceStatus()
{
    auto *dev = remoteDevice();
    if (!dev)
        return;
    d->receiverFlag = dev->vornReceiver();
    if (!dev->hasPPP()) {
        d->activeWqlSatNameLabel->hide();
        d->activeWqlSatLabel->hide();
        return;
    }
    const QString name = toString(5, d->receiverFlag);
    d->activeWqlSatNameLabel->setText(QStringLiteral("Active %1 Sat:").arg(name));
    d->plot->setCorrectionsServiceName(name);
}

void dlgSatelliteSkyPlot_t::updateActiveWqlSatName()
{
    // Cleared first, so each early return leaves no name, and a satellite that was active earlier
    // is not still marked as in use.
    d->activeWqlSatName.clear();
    auto *dev = remoteDevice();
    if (!dev)
        return;
    const double now = dataTimestamp();
    const auto &type = dev->correctionType();
    const auto &satId = dev->corrSatId();
    // The type must be 2, and both it and the satellite id must be valid and no older than maxAge.
    // An old id together with a new type could name the wrong satellite.
    if (!(type.valid && isDataRecent(type.time, now, maxAge) && type.value == 2 && satId.valid
          && isDataRecent(satId.time, now, maxAge)))
        return;
    for (auto it = dev->allCorrSats().cbegin(); it != dev->allCorrSats().cend(); ++it) {
        const remoteCorrSat_t *sat = it.value();
        // The device reports just the id of the active satellite. The name is taken from the
        // satellite whose own recent id matches, and stays empty if there is none.
        if (sat->id.valid && isCorrSatIdDataRecent(sat->id.time, now) && int(sat->id.value) == satId.value) {
            d->activeWqlSatName = QString::fromStdString(sat->name());
            return;
        }
    }
}

void dlgSatelliteSkyPlot_t::updateActiveWqlSat()
{
    d->activeWqlSatLabel->setText(d->activeWqlSatName.isEmpty() ? NoDataString : d->activeWqlSatName);
}

void dlgSatelliteSkyPlot_t::updateDiffRefId()
{
    // Set to the no-data text first, so an outdated reference is not shown and marks no satellite
    // as in use. A recent reference of 131 becomes "131", the same form as the SBAS names in
    // updateCorrSat.
    d->diffRefIdText = NoDataString;
    if (auto *dev = remoteDevice()) {
        const auto &ref = dev->diffRefID();
        if (ref.valid && isDataRecent(ref.time, dataTimestamp(), maxAge))
            d->diffRefIdText = QString::number(ref.value);
    }
    d->refIdLabel->setText(d->diffRefIdText);
}

// The receiver reports its mask in degrees; the plot takes radians.
void dlgSatelliteSkyPlot_t::updateElevMask()
{
    // For example, a mask of 10 degrees reaches the plot as about 0.1745.
    if (auto *dev = remoteDevice())
        d->plot->setElevMask(float(qDegreesToRadians(double(dev->elevationMask()))));
}

// Looks in the index instead of walking the list, as this happens for each satellite on each tick.
// Null means there is no such row yet.
dlgSatelliteSkyPlot_t::satItem_t *dlgSatelliteSkyPlot_t::findItemBySatName(const QString &name) const
{
    return d->items.value(name, nullptr);
}

// The common end of both satellite passes. As rows are found by name, a satellite that both passes
// give the same name has one row, and the later pass overwrites the earlier one.
void dlgSatelliteSkyPlot_t::showSatellite(const satInfo_t &info)
{
    if (satItem_t *item = findItemBySatName(info.name)) {
        item->setInfo(info);
    } else {
        // The constructor also enters the row in the index, so the next tick finds it.
        item = new satItem_t(info, d->receiverFlag, &d->items);
        d->satTree->addTopLevelItem(item);
        // Must follow addTopLevelItem: a cell can be set just for a row that is already in the
        // tree. From here the tree owns the cell.
        d->satTree->setItemWidget(item, signalColumn, item->cell());
    }
    d->plot->drawSatellite(info.azimuth, info.elevation, info.name, info.inUse, info.constellation);
}

// Gives the name under which a navigation satellite is listed and plotted. The result is a
// reference into the cache and a later call can invalidate it, so a caller has to copy it, as
// updateNavSat does.
const QString &dlgSatelliteSkyPlot_t::navSatName(int constellation, unsigned id, unsigned nativeId)
{
    const unsigned number = constellation >= 1 && constellation <= 4 ? nativeId : id;
    // The constellation fills the upper 32 bits and the number the lower ones, so number 7 of
    // constellation 2 and number 7 of constellation 3 get separate entries. The cast to quint32
    // keeps a negative constellation from spreading beyond its half.
    const quint64 key = quint64(quint32(constellation)) << 32 | number;
    auto it = d->names.find(key);
    if (it != d->names.end())
        return *it;
    // more than a receiver reports: numbers came and went
    if (d->names.size() >= 1024)
        d->names.clear();
    QString name;
    switch (constellation) {
    // The prefix keeps equal numbers of different constellations apart, as the name is the key
    // everywhere. For example, a native id of 180 in constellation 2 becomes "E7", and 220 in
    // constellation 3 becomes "B5".
    case 1: name = QStringLiteral("G%1").arg(nativeId); break;
    case 2: name = QStringLiteral("E%1").arg(skyPlotIds::almanacNumber(2, nativeId)); break;
    case 3: name = QStringLiteral("B%1").arg(skyPlotIds::almanacNumber(3, nativeId)); break;
    case 4: name = QString::number(nativeId); break;
    default: name = QString::number(id); break;
    }
    return *d->names.insert(key, name);
}

// Lists and counts the satellites that pass all the tests. One that fails is skipped, which leaves
// an existing row with its old values; purgeOldSats then removes it if its data is stale. The
// counts cover this pass and not the correction satellites.
void dlgSatelliteSkyPlot_t::updateNavSat()
{
    auto *dev = remoteDevice();
    if (!dev) {
        d->visibleLabel->setText(NoDataString);
        d->usedLabel->setText(NoDataString);
        return;
    }
    const auto &sats = dev->allNavSats();
    // A connected receiver without satellites shows 0, unlike the no-data text for a missing
    // device. Rows still in the list go in purgeOldSats, which no longer finds their satellites.
    if (sats.isEmpty()) {
        d->visibleLabel->setText(QStringLiteral("0"));
        d->usedLabel->setText(QStringLiteral("0"));
        return;
    }
    const double now = dataTimestamp();
    unsigned visible = 0;
    unsigned used = 0;
    for (auto it = sats.cbegin(); it != sats.cend(); ++it) {
        const remoteNavSat_t *sat = it.value();
        satInfo_t info;
        info.id = sat->id();
        info.constellation = sat->constellation();
        info.name = navSatName(info.constellation, sat->id(), sat->nativeId());
        // Stored as PRN, while the device's table is keyed by the plain id. purgeOldSats reverses
        // this step.
        if (info.constellation == 4)
            info.id = sat->id() + sbasIdOffset;
        if (!fresh(sat->azimuth, now)) {
            qCDebug(tarselDebug, "sat.name = %s, isValid = %s, satDataRecent = %s", qPrintable(info.name),
                   sat->azimuth.valid ? "true" : "false", isSatDataRecent(sat->azimuth.time, now) ? "true" : "false");
            continue;
        }
        if (!fresh(sat->elevation, now))
            continue;
        // Both values at exactly zero are treated as no position. A satellite due north above the
        // horizon has an azimuth of 0 but still passes, because its elevation is not 0.
        if (sat->azimuth.value == 0 && sat->elevation.value == 0)
            continue;
        info.azimuth = sat->azimuth.value;
        info.elevation = sat->elevation.value;
        // one rule with the quality panel: a satellite in use is listed
        // and counted even without a second signal
        info.inUse = countsInUse(*dev, *sat, now);
        const auto *f0 = sat->freq(0);
        if (!f0 || !fresh(*f0, now))
            continue;
        info.signal1 = f0->value.snr;
        const auto *f1 = sat->freq(1);
        // Three outcomes: a Hemisphere device, or a satellite in use without a fresh second
        // signal, gets the single-signal mark; one not in use without a second signal is skipped;
        // the rest show both levels. With levels 45 and 38 on another device the row gets 45 and
        // 38, and without the second it gets 45 and -2 if in use.
        if (isHemisphere() || ((!f1 || !fresh(*f1, now)) && info.inUse))
            info.signal2 = singleSignal;
        else if (!f1 || !fresh(*f1, now))
            continue;
        else
            info.signal2 = f1->value.snr;
        // Each constellation's store by the satellite's number in it.
        const bool numbered = info.constellation == 2 || info.constellation == 3;
        // The almanac stores count from the constellation's own start, so the id is converted
        // first; an unconverted id would find no almanac or a wrong one.
        info.health = getHealthForSat(skyPlotIds::almanacNumber(info.constellation, sat->nativeId()),
                                      info.constellation);
        // For these two constellations the satellite's own health flag replaces the almanac's
        // answer, even where that was unknown.
        if (isHemisphere() && numbered)
            info.health = sat->isHealthy.value ? healthy : unhealthy;
        ++visible;
        if (info.inUse)
            ++used;
        showSatellite(info);
    }
    d->visibleLabel->setText(QString::number(visible));
    d->usedLabel->setText(QString::number(used));
}

// Adds the satellites that deliver corrections. They carry no signal levels here, so fixed values
// stand in, and their use is decided by comparing names with the texts prepared earlier in the
// tick.
void dlgSatelliteSkyPlot_t::updateCorrSat()
{
    auto *dev = remoteDevice();
    if (!dev || dev->allCorrSats().isEmpty())
        return;
    const double now = dataTimestamp();
    for (auto it = dev->allCorrSats().cbegin(); it != dev->allCorrSats().cend(); ++it) {
        const remoteCorrSat_t *sat = it.value();
        satInfo_t info;
        const std::string &name = sat->name();
        if (fresh(sat->id, now)) {
            // A name that starts with the satellite's own id marks an SBAS satellite: id 131 with
            // name "131" goes to constellation 4, while id 131 with a name in letters goes to 5,
            // because atoi gives 0 for that name.
            if (int(sat->id.value) == std::atoi(name.c_str())) {
                // A numeric name outside 120 to 138 is dropped altogether, not moved to the other
                // constellation.
                if (sat->id.value < 120 || sat->id.value > 138)
                    continue;
                info.name = QString::number(sat->id.value);
                info.constellation = 4;
            } else {
                info.name = QString::fromStdString(name);
                info.constellation = 5;
            }
        } else {
            // Without a recent id the name is all there is, and a satellite with neither could not
            // be keyed in the list.
            if (name.empty())
                continue;
            info.name = QString::fromStdString(name);
            info.constellation = 5;
        }
        if (!fresh(sat->azimuth, now) || !fresh(sat->elevation, now))
            continue;
        info.azimuth = sat->azimuth.value;
        info.elevation = sat->elevation.value;
        info.id = sat->id.value;
        // SBAS names are compared with the differential reference id, the others with the active
        // satellite's name. Both texts must come from this same tick.
        info.inUse = info.name == (info.constellation == 4 ? d->diffRefIdText : d->activeWqlSatName);
        info.signal1 = info.signal2 = info.constellation == 5 ? 0.0f : -1.0f;
        if (isHemisphere())
            info.signal2 = -2.0f;
        info.health = getHealthForSat(info.id, info.constellation);
        showSatellite(info);
    }
}

// Null stands for a satellite the device no longer has, and its row goes as well.
bool dlgSatelliteSkyPlot_t::testCorrSatPurge(const remoteCorrSat_t *sat) const
{
    const double now = dataTimestamp();
    return !sat || !fresh(sat->azimuth, now) || !fresh(sat->elevation, now);
}

// Applies the same freshness rules as updateNavSat, so a row that pass has just refreshed is not
// removed at once. If one of the two methods changes, the other must follow, or rows would flicker
// or linger.
bool dlgSatelliteSkyPlot_t::testNavSatPurge(const remoteNavSat_t *sat) const
{
    const double now = dataTimestamp();
    if (!sat || !fresh(sat->azimuth, now) || !fresh(sat->elevation, now))
        return true;
    const auto *f0 = sat->freq(0);
    if (!f0 || !fresh(*f0, now))
        return true;
    // A second signal is not required in these cases, just as updateNavSat lists such satellites
    // with one level.
    if (isHemisphere() || (remoteDevice() && countsInUse(*remoteDevice(), *sat, now)))
        return false;
    const auto *f1 = sat->freq(1);
    return !f1 || !fresh(*f1, now);
}

void dlgSatelliteSkyPlot_t::purgeOldSats()
{
    auto *dev = remoteDevice();
    if (!dev)
        return;
    // Rows are collected first and deleted afterwards, because deleting the current row would
    // upset the iterator.
    QList<satItem_t *> gone;
    for (QTreeWidgetItemIterator it(d->satTree); *it; ++it) {
        auto *item = dynamic_cast<satItem_t *>(*it);
        if (!item)
            continue;
        const satInfo_t &info = item->info();
        bool purge;
        if (info.constellation == 5) {
            // Constellation 5 is looked up by name, the key of that table; the others are looked
            // up by id.
            purge = testCorrSatPurge(dev->allCorrSats().value(info.name.toStdString(), nullptr));
        } else {
            // Turns the PRN back into the device's id: 131 - 87 = 44.
            const unsigned id = info.constellation == 4 ? info.id - sbasIdOffset : info.id;
            purge = testNavSatPurge(dev->allNavSats().value(id, nullptr));
        }
        if (purge)
            gone << item;
    }
    for (satItem_t *item : gone) {
        // Done before the delete, since the name is read from the row. The delete itself takes the
        // row out of the tree and the index.
        d->plot->removeSatellite(item->info().name);
        delete item;
    }
}

// Expects the number under which the constellation's almanac store keeps the satellite, so callers
// convert first. It needs a context with a controller context. A satellite without an almanac is
// unknown, not unhealthy.
dlgSatelliteSkyPlot_t::healthStatus_t dlgSatelliteSkyPlot_t::getHealthForSat(unsigned id, int constellation) const
{
    auto *controller = context()->controllerContext()->controller();
    const almMgrSimple_t *simple = nullptr;
    switch (constellation) {
    case 0: {
        const auto *alm = controller->almMgrGps()->almanac(id);
        // The GPS almanac carries a health number in which 0 means healthy; the other stores hold
        // a plain yes or no.
        return !alm ? healthUnknown : alm->health == 0 ? healthy : unhealthy;
    }
    case 1: {
        const auto *alm = controller->almMgrGlonass()->almanac(id);
        return !alm ? healthUnknown : alm->healthy ? healthy : unhealthy;
    }
    case 2: simple = controller->almMgrGalileo(); break;
    case 3: simple = controller->almMgrBeidou(); break;
    case 4: simple = controller->almMgrSbas(); break;
    default: return healthUnknown;
    }
    // The three simple stores share one almanac type, so one lookup serves them all.
    const auto *alm = simple->almanac(id);
    return !alm ? healthUnknown : alm->healthy ? healthy : unhealthy;
}

// Shows the columns chosen in the settings dialog and hides the rest, then signals the change. It
// also runs from useDefaults and loadSettings, so the signal is sent then too.
void dlgSatelliteSkyPlot_t::updateConfig()
{
    const QList<int> used = usedColumns();
    for (int c = 0; c < d->satTree->columnCount(); ++c)
        d->satTree->setColumnHidden(c, !used.contains(c));
    emit configurationModified();
}

void dlgSatelliteSkyPlot_t::useDefaults()
{
    // Sets the column count as well as the texts. The loops over columnCount in updateConfig and
    // saveSettings depend on it.
    d->satTree->setHeaderLabels(columnTexts);
    d->satTree->header()->resizeSections(QHeaderView::ResizeToContents);
    d->satTree->header()->resizeSection(signalColumn, 100);
    // The list is empty here: the type column takes the longest name it
    // can show ("GLONASS", "StarFire"), not just its heading.
    const QFontMetrics fm(d->satTree->font());
    int typeWidth = d->satTree->header()->sectionSize(typeColumn);
    // Measures each type name in both wordings and keeps the widest, with 12 pixels added on each
    // side: a name 60 pixels wide needs 84. The heading's width is the lower limit.
    for (int c = 0; c <= 6; ++c)
        for (bool own : {false, true})
            typeWidth = std::max(typeWidth, fm.horizontalAdvance(toString(c, own)) + 2 * typeCellPadding);
    d->satTree->header()->resizeSection(typeColumn, typeWidth);
    d->satTree->sortByColumn(idColumn, Qt::AscendingOrder);
    updateConfig();
}

void dlgSatelliteSkyPlot_t::saveSettings(zqconfig::config_t &config, int index)
{
    deviceDialog_t::saveSettings(config, index);
    d->satTree->saveSettings(config, outputKey(""));
    // One character per column in column order, '1' for shown. With ID, Elev and Type visible the
    // result is "101010".
    std::string columns;
    for (int c = 0; c < d->satTree->columnCount(); ++c)
        columns += d->satTree->isColumnHidden(c) ? '0' : '1';
    config.setValue(outputKey("columns"), columns);
    d->splitter->saveSettings(config, outputKey(""));
}

void dlgSatelliteSkyPlot_t::loadSettings(zqconfig::config_t &config, int index)
{
    d->splitter->loadSettings(config, outputKey(""));
    std::string columns;
    // A missing or empty entry leaves the current columns alone, so a configuration without it
    // does not hide the whole list.
    if (config.getValue(outputKey("columns"), columns) && !columns.empty()) {
        QList<int> used;
        // The position in the string is the column number, so "101010" gives 0, 2 and 4. Columns
        // beyond the end of a shorter string are not in the list and are hidden.
        for (int c = 0; c < int(columns.size()); ++c)
            if (columns[std::size_t(c)] == '1')
                used << c;
        setUsedColumns(used);
        // Needed because setUsedColumns changes just the settings dialog; this call applies the
        // choice to the tree before the tree loads its own settings.
        updateConfig();
    }
    d->satTree->loadSettings(config, outputKey(""));
    deviceDialog_t::loadSettings(config, index);
}

} // namespace tarsel
