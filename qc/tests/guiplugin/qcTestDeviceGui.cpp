/*
 * Supplies the graphs that the plots test drives. The factory creates the device GUI, whose two
 * create methods build a new graph set or view on each call. The view's graphs record activity in
 * dynamic Qt properties, so the test can read the counts without knowing these classes.
 */
#include "qcTestDeviceGui.h"

#include <vorn_common_qt_gui/deviceGraphSet.h>
#include <vorn_common_qt_gui/dialogPage.h>
#include <vorn_common_qt_gui/graphSources.h>
#include <vorn_common_qt_gui/qcGraphsView.h>

#include <QDialog>

namespace qcTest {

using namespace vorn_common_qt_gui;

namespace {

void countUpdate(QObject *graph)
{
    // An unset property reads as 0, so the first update stores 1 and the second 2.
    graph->setProperty("updates", graph->property("updates").toInt() + 1);
}

class countingGraph_t : public qcSourceGraph_t
{
public:
    countingGraph_t(qualityGraph_t *source, double duration) : qcSourceGraph_t(source, duration) {}
    void update(vorn_common_qt::remoteDevice_t *device, double now) override
    {
        countUpdate(this);
        qcSourceGraph_t::update(device, now);
    }
};

class infoGraph_t : public countingGraph_t
{
public:
    // The graph is the dialog's parent, so the dialog is destroyed with it.
    infoGraph_t(qualityGraph_t *source, double duration)
        : countingGraph_t(source, duration), m_page(new dialogPage_t(new QDialog(this), this))
    {
        m_page->dialog()->setObjectName(QStringLiteral("graphInfoDialog"));
    }
    dialogPage_t *infoPage() override { return m_page; }
    void updateInfoPage() override { setProperty("infoPrepared", property("infoPrepared").toInt() + 1); }

private:
    dialogPage_t *m_page;
};

} // namespace

deviceGraphSet_t *qcTestDeviceGui_t::createGraphSet()
{
    auto *set = new deviceGraphSet_t(this);
    for (qualityGraph_t *source : QList<qualityGraph_t *>{new numSatsGraph_t, new hdopGraph_t, new vdopGraph_t,
                                                          new pdopGraph_t, new corrSatSnrGraph_t})
        set->addSource(source);
    return set;
}

qcGraphsView_t *qcTestDeviceGui_t::createQcGraphsView()
{
    auto *view = new qcGraphsView_t;
    // Order matters: the test expects no information page at index 0 and one at index 1.
    view->addGraph(new countingGraph_t(new hdopGraph_t, view->duration()));
    view->addGraph(new infoGraph_t(new pdopGraph_t, view->duration()));
    return view;
}

tarselDeviceGui_t *qcTestDeviceGuiFactory_t::createDeviceGui(QObject *parent)
{
    return new qcTestDeviceGui_t(parent);
}

} // namespace qcTest
