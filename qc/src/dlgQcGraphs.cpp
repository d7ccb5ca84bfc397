/*
 * Shows one graph at a time of the device's quality data in a view that the device GUI supplies
 * and checkGraphsView fetches on first need. Sampling and drawing are kept apart: the timer
 * records a sample in the current graph and marks it as unshown, and refreshView later redraws
 * once for however many samples came in. The combo box, the stored settings and the view all refer
 * to the same current graph, and changes to the combo pass through selectGraph.
 */
#include "tarsel/qc/dlgQcGraphs.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/qcGraphsView.h"
#include "vorn_common_qt_gui/refreshGate.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"
#include "zqconfig/config.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt_gui;

struct dlgQcGraphs_t::private_t
{
    // Null until checkGraphsView finds a view, and null again once that view is destroyed, so it
    // is tested before each use.
    qcGraphsView_t *view = nullptr;
    QTimer timer;
    bool unshown = false;  // a sample taken and not yet drawn
    QStackedWidget *stack = nullptr;
    QWidget *blankPage = nullptr;
    QComboBox *combo = nullptr;
    QPushButton *toggleButton = nullptr;
    QPushButton *infoButton = nullptr;
};

dlgQcGraphs_t::dlgQcGraphs_t(tarsel::context_t *context, QWidget *parent)
    : qcDeviceDialog_t(context, parent), d(new private_t)
{
    setIsWindow(true);
    setObjectName(QStringLiteral("dlgQcGraphs"));
    setWindowTitle(tr("Graphs"));
    resize(610, 546);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 0);
    setBaseSize(610, 546);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *graphsGroup = new QGroupBox(this);
    graphsGroup->setObjectName(QStringLiteral("graphsGroup"));
    auto *graphsLayout = new QVBoxLayout(graphsGroup);
    graphsLayout->setObjectName(QStringLiteral("verticalLayout"));
    d->stack = new QStackedWidget(graphsGroup);
    d->stack->setObjectName(QStringLiteral("deviceStack"));
    d->blankPage = new QWidget(d->stack);
    d->blankPage->setObjectName(QStringLiteral("blankPage"));
    d->stack->addWidget(d->blankPage);
    graphsLayout->addWidget(d->stack);
    layout->addWidget(graphsGroup, 1);
    auto *buttonsGroup = new QGroupBox(this);
    buttonsGroup->setObjectName(QStringLiteral("buttonsGroup"));
    auto *buttons = new QHBoxLayout(buttonsGroup);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    auto *label = new QLabel(tr("Graph:"), buttonsGroup);
    label->setObjectName(QStringLiteral("label"));
    d->combo = new QComboBox(buttonsGroup);
    d->combo->setObjectName(QStringLiteral("graphCombo"));
    d->toggleButton = new QPushButton(tr("Stop Update"), buttonsGroup);
    d->toggleButton->setObjectName(QStringLiteral("toggleUpdateButton"));
    d->infoButton = new QPushButton(tr("Graph Info"), buttonsGroup);
    d->infoButton->setObjectName(QStringLiteral("infoButton"));
    buttons->addWidget(label);
    buttons->addWidget(d->combo);
    buttons->addWidget(d->toggleButton);
    buttons->addWidget(d->infoButton);
    layout->addWidget(buttonsGroup);

    connect(d->toggleButton, &QPushButton::clicked, this, &dlgQcGraphs_t::toggleUpdate);
    connect(d->infoButton, &QPushButton::clicked, this, &dlgQcGraphs_t::showInfo);
    connect(d->combo, &QComboBox::currentIndexChanged, this, &dlgQcGraphs_t::selectGraph);
    connect(&d->timer, &QTimer::timeout, this, &dlgQcGraphs_t::sampleActiveGraph);
    d->stack->setCurrentWidget(d->blankPage);
    d->infoButton->setEnabled(false);
    updateActiveGraph();
    startUpdate();
}

dlgQcGraphs_t::~dlgQcGraphs_t()
{
    // the view dies with the stack below: its notice must not reach a
    // dialog half destroyed
    if (d->view)
        disconnect(d->view, nullptr, this, nullptr);
    // The timer is a member of d and stops with it. The widgets are children of the dialog, which
    // the base class deletes later, when d is already gone.
    delete d;
}

bool dlgQcGraphs_t::updating() const { return d->timer.isActive(); }
qcGraphsView_t *dlgQcGraphs_t::graphsView() const { return d->view; }

// Fetches the view lazily. A failed attempt leaves nothing behind, so the next timer tick or user
// action simply tries again; callers return early on false.
bool dlgQcGraphs_t::checkGraphsView()
{
    if (d->view)
        return true;
    tarselDeviceGui_t *gui = deviceGui();
    qcGraphsView_t *view = gui ? gui->qcGraphsView() : nullptr;
    if (!view)
        return false;
    // Set before the combo is touched: clearing or filling it can emit currentIndexChanged, which
    // runs selectGraph and comes back here. With the pointer still null, that nested call would
    // attach the view a second time.
    d->view = view;
    connect(view, &QObject::destroyed, this, &dlgQcGraphs_t::handleGraphsViewDestroyed);
    d->combo->clear();
    if (d->stack->indexOf(view) < 0)
        d->stack->addWidget(view);
    d->stack->setCurrentWidget(view);
    for (int i = 0; i < view->graphCount(); ++i)
        d->combo->addItem(view->graphAt(i)->title());
    d->combo->setCurrentIndex(view->currentIndex());
    return true;
}

void dlgQcGraphs_t::handleGraphsViewDestroyed()
{
    // Cleared first, because updateInfoButton reads the pointer and must not call into a view that
    // is being destroyed.
    d->view = nullptr;
    d->stack->setCurrentWidget(d->blankPage);
    updateInfoButton();
}

void dlgQcGraphs_t::updateActiveGraph()
{
    if (!checkGraphsView())
        return;
    // One timestamp serves both calls, so the view's current time and the graph's data agree.
    const double t = vorn_common_qt::dataTimestamp();
    d->view->setCurrentTimestamp(t);
    if (qcGraph_t *graph = d->view->currentGraph())
        if (remoteDevice())
            graph->update(remoteDevice(), t);
}

// The timer's path: it records without drawing, unlike updateActiveGraph, which calls the graph's
// update and leaves the unshown flag alone.
void dlgQcGraphs_t::sampleActiveGraph()
{
    if (!checkGraphsView())
        return;
    const double t = vorn_common_qt::dataTimestamp();
    d->view->setCurrentTimestamp(t);
    qcGraph_t *graph = d->view->currentGraph();
    if (!graph || !remoteDevice())
        return;
    graph->record(remoteDevice(), t);
    // Set before the request, so that a refresh arriving at any moment after it finds the sample
    // pending.
    d->unshown = true;
    clockGate()->request();
}

// Does nothing when no sample has come in since the last redraw. If the view is missing the flag
// stays set, and the redraw is made up for later.
void dlgQcGraphs_t::refreshView()
{
    if (!d->unshown || !checkGraphsView())
        return;
    d->unshown = false;
    if (qcGraph_t *graph = d->view->currentGraph())
        graph->redraw();
}

void dlgQcGraphs_t::selectGraph(int index)
{
    if (!checkGraphsView())
        return;
    // The view must switch first: both calls below work on its current graph.
    d->view->setCurrentIndex(index);
    updateInfoButton();
    updateActiveGraph();
    emit configurationModified();
}

void dlgQcGraphs_t::showInfo()
{
    if (!checkGraphsView() || !d->view->currentGraph())
        return;
    qcGraph_t *graph = d->view->currentGraph();
    if (dialogPage_t *page = graph->infoPage()) {
        // Brought up to date before it is shown, so the page does not open with old contents.
        graph->updateInfoPage();
        page->show();
    }
}

// Reads d->view directly instead of calling checkGraphsView, since it also runs while a view is
// being destroyed and must not attach one at that point.
void dlgQcGraphs_t::updateInfoButton()
{
    qcGraph_t *graph = d->view ? d->view->currentGraph() : nullptr;
    d->infoButton->setEnabled(graph && graph->infoPage());
}

void dlgQcGraphs_t::startUpdate()
{
    // The text names what the next click will do, not the present state.
    d->toggleButton->setText(tr("Stop Update"));
    // on the whole second: the graphs of every device sample in one wake-up
    d->timer.setTimerType(Qt::VeryCoarseTimer);
    d->timer.setInterval(updateInterval);
    d->timer.start();
    // Updates at once; otherwise the graph would wait a whole interval for its first new data.
    updateActiveGraph();
}

void dlgQcGraphs_t::stopUpdate()
{
    d->toggleButton->setText(tr("Start Update"));
    d->timer.stop();
}

void dlgQcGraphs_t::toggleUpdate()
{
    if (d->timer.isActive())
        stopUpdate();
    else
        startUpdate();
    // Emitted here and not in startUpdate or stopUpdate, so the constructor and loadSettings can
    // call those without reporting a change by the user.
    emit configurationModified();
}

void dlgQcGraphs_t::saveSettings(zqconfig::config_t &config, int index)
{
    qcDeviceDialog_t::saveSettings(config, index);
    // Stored by title rather than by index, so the choice survives a change in the order of the
    // graphs.
    config.setValue(outputKey("selected_graph"), d->combo->currentText().toStdString());
    config.set(outputKey("update_graph"), d->timer.isActive());
}

void dlgQcGraphs_t::loadSettings(zqconfig::config_t &config, int index)
{
    if (!checkGraphsView())
        return;
    std::string selected;
    if (config.getValue(outputKey("selected_graph"), selected) && !selected.empty())
        d->combo->setCurrentIndex(d->combo->findText(QString::fromStdString(selected), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Updating is the default: a missing key leaves the timer as it is, and only a stored false
    // stops it.
    bool update = true;
    if (config.get(outputKey("update_graph"), update) && !update)
        stopUpdate();
    qcDeviceDialog_t::loadSettings(config, index);
}

} // namespace qc
} // namespace tarsel
