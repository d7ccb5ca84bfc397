/*
 * Shows a column of graphs for one device below a shared time ruler. A fixed pool of graph widgets
 * is made once, and setConfigSettings() decides which of them get a source and become visible. The
 * graph set that supplies the sources is looked up on demand by checkGraphSet() and forgotten when
 * it is destroyed, so code that uses it has to allow for null. A clock tick first records and then
 * redraws. The choice of graphs comes from the dialog, the stored configuration or the defaults,
 * and each of these goes through setConfigSettings().
 */
#include "tarsel/qc/dlgGraphs.h"

#include "plotHelpers.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/graph.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"
#include "zqcommon_qt_gui/ruler.h"
#include "zqconfig/config.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt_gui;

namespace {
// Gives graph_type_0, graph_type_1 and so on. loadSettings() counts up from 0 and stops at the
// first missing key, so the numbers must have no gap.
std::string graphKey(int i) { return "graph_type_" + std::to_string(i); }
} // namespace

struct dlgGraphs_t::private_t
{
    deviceGraphSettingsDialog_t *configDialog = nullptr;
    deviceGraphSettings_t settings;
    // Filled in the constructor and not resized afterwards: a widget without a source is hidden,
    // not removed.
    QList<graph_t *> graphs;
    // Not owned. Null until checkGraphSet() finds a set, and null again once that set is
    // destroyed.
    deviceGraphSet_t *graphSet = nullptr;
    QTimer resizeTimer;
};

dlgGraphs_t::dlgGraphs_t(tarsel::context_t *context, QWidget *parent)
    : qcDeviceDialog_t(context, parent), d(new private_t)
{
    setIsWindow(true);
    setObjectName(QStringLiteral("dlgGraphs"));
    setWindowTitle(tr("Graphs"));
    resize(610, 546);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(400, 0);
    setBaseSize(610, 546);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *graphGroup = new QGroupBox(this);
    graphGroup->setObjectName(QStringLiteral("graphGroup"));
    auto *graphLayout = new QVBoxLayout(graphGroup);
    graphLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    graphLayout->setSpacing(0);
    graphLayout->setContentsMargins(0, 9, 0, 0);
    auto *rulerGroup = new QGroupBox(graphGroup);
    rulerGroup->setObjectName(QStringLiteral("rulerGroup"));
    rulerGroup->setProperty("groupBoxType", QStringLiteral("graph"));
    auto *rulerLayout = new QVBoxLayout(rulerGroup);
    rulerLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    rulerLayout->setContentsMargins(9, 0, 9, 0);
    auto *ruler = new zqcommon_qt_gui::ruler_t(rulerGroup);
    ruler->setObjectName(QStringLiteral("timeRuler"));
    rulerLayout->addWidget(ruler);
    graphLayout->addWidget(rulerGroup);
    layout->addWidget(graphGroup, 1);
    QDialogButtonBox *buttonBox = addButtonsGroup(layout, this, "horizontalLayout_2");

    d->configDialog = new deviceGraphSettingsDialog_t(this);
    auto *settings = buttonBox->addButton(tr("Settings"), QDialogButtonBox::ActionRole);
    for (int i = 0; i < deviceGraphSet_t::DEFAULT_MAX_USED_GRAPHS; ++i) {
        auto *graph = new graph_t(this);
        graph->setObjectName(QStringLiteral("graph%1").arg(i));
        graph->hide();
        graphLayout->addWidget(graph, 1);
        d->graphs.append(graph);
    }
    ruler->setLocation(0);
    ruler->setInteractive(false);
    ruler->setRange(0, 30);
    ruler->setShowMinorTicks(true);
    ruler->setInverted(true);
    ruler->setTicks({{5.0, 5}}, 1.0);
    // the graphs span half an hour: the ruler reads minutes before now
    ruler->setUnit(tr("min"));

    d->resizeTimer.setSingleShot(true);
    connect(settings, &QPushButton::clicked, this, &dlgGraphs_t::showConfigSettings);
    connect(d->configDialog, &QDialog::accepted, this, &dlgGraphs_t::getNewConfigSettings);
    connect(&d->resizeTimer, &QTimer::timeout, this, &dlgGraphs_t::updateResize);
}

dlgGraphs_t::~dlgGraphs_t()
{
    // handleGraphSetDestroyed() uses d, and Qt would cut the connection only in the QObject
    // destructor, after d has been deleted.
    if (d->graphSet)
        disconnect(d->graphSet, nullptr, this, nullptr);
    delete d;
}

const deviceGraphSettings_t &dlgGraphs_t::configSettings() const { return d->settings; }
QList<graph_t *> dlgGraphs_t::graphWidgets() const { return d->graphs; }
deviceGraphSet_t *dlgGraphs_t::graphSet() const { return d->graphSet; }

void dlgGraphs_t::showConfigSettings()
{
    d->configDialog->setSettings(d->settings);
    d->configDialog->show();
}

void dlgGraphs_t::getNewConfigSettings()
{
    setConfigSettings(d->configDialog->settings());
    emit configurationModified();
}

void dlgGraphs_t::setConfigSettings(const deviceGraphSettings_t &settings)
{
    d->settings = settings;
    for (graph_t *g : d->graphs)
        g->setSource(nullptr);
    int k = 0;
    // k runs on across the widgets, so an id without a source is passed over and leaves no empty
    // widget in between. With ids A, X, B and no source for X, widget 0 takes A (k becomes 1),
    // widget 1 tries X, then takes B (k becomes 3), and widget 2 finds nothing and ends the loop.
    for (graph_t *g : d->graphs) {
        qualityGraph_t *source = nullptr;
        for (; k < d->settings.count() && !source; ++k)
            source = d->graphSet ? d->graphSet->sourceForId(d->settings.graphId(k).graphId()) : nullptr;
        if (!source)
            break;
        g->setSource(source);
    }
    for (graph_t *g : d->graphs)
        g->setVisible(g->source() != nullptr);
    clear();
}

void dlgGraphs_t::useDefaults() { setConfigSettings(deviceGraphSettings_t(d->graphSet)); }

void dlgGraphs_t::initializeGraphIds()
{
    if (!d->graphSet)
        return;
    d->configDialog->setDeviceGraphSet(d->graphSet);
    // Settings already present are kept. The list is empty at first and after a set was destroyed,
    // and then the new set's defaults are used.
    if (d->settings.count() == 0)
        useDefaults();
}

bool dlgGraphs_t::checkGraphSet()
{
    if (d->graphSet)
        return true;
    tarselDeviceGui_t *gui = deviceGui();
    deviceGraphSet_t *set = gui ? gui->graphSet() : nullptr;
    if (!set)
        return false;
    // Store the pointer before calling initializeGraphIds(), which returns at once while it is
    // null.
    d->graphSet = set;
    connect(set, &QObject::destroyed, this, &dlgGraphs_t::handleGraphSetDestroyed);
    initializeGraphIds();
    return true;
}

void dlgGraphs_t::handleGraphSetDestroyed()
{
    d->graphSet = nullptr;
    d->settings.clear();
    // the sources went with their set: no widget may keep one
    for (graph_t *g : d->graphs) {
        g->setSource(nullptr);
        g->hide();
    }
    clear();
}

void dlgGraphs_t::handleClockTimeout()
{
    // Record first, so that the redraw includes this tick. The redraw happens even when nothing
    // could be recorded.
    recordTick();
    refreshView();
}

void dlgGraphs_t::recordTick()
{
    if (!checkGraphSet() || !remoteDevice())
        return;
    // One timestamp is taken for all graphs, so their samples of the same tick line up against the
    // ruler.
    const double t = vorn_common_qt::dataTimestamp();
    for (graph_t *g : d->graphs)
        g->record(t, remoteDevice());
}

void dlgGraphs_t::refreshView()
{
    for (graph_t *g : d->graphs)
        g->redraw();
}

void dlgGraphs_t::clear()
{
    for (graph_t *g : d->graphs)
        g->clear();
}

void dlgGraphs_t::updateResize()
{
    d->resizeTimer.stop();
    clear();
}

// Each resize event restarts the single-shot timer, so a drag that sends many events leads to one
// updateResize(), resizeDelay after the last of them.
void dlgGraphs_t::resizeEvent(QResizeEvent *) { d->resizeTimer.start(resizeDelay); }

void dlgGraphs_t::saveSettings(zqconfig::config_t &config, int index)
{
    qcDeviceDialog_t::saveSettings(config, index);
    for (int i = 0; i < d->graphs.size(); ++i) {
        if (!d->graphs[i]->source() || i >= d->settings.count())
            break;
        config.setValue(outputKey(graphKey(i)), d->settings.graphId(i).graphId().toStdString());
    }
}

void dlgGraphs_t::loadSettings(zqconfig::config_t &config, int index)
{
    // Ids can be turned into sources only with a graph set. If this call is the one that finds it,
    // the defaults may be applied first and are then replaced below.
    if (!checkGraphSet())
        return;
    deviceGraphSettings_t s;
    // The first missing or empty id ends the list: with graph_type_0 and graph_type_2 stored but
    // not graph_type_1, one graph is read. If none is read, the defaults apply.
    for (int i = 0; i < d->graphs.size(); ++i) {
        std::string id;
        if (!config.getValue(outputKey(graphKey(i)), id) || id.empty())
            break;
        s.addGraphId(graphId_t(QString::fromStdString(id)));
    }
    if (s.count() > 0)
        setConfigSettings(s);
    else
        useDefaults();
    qcDeviceDialog_t::loadSettings(config, index);
}

} // namespace qc
} // namespace tarsel
