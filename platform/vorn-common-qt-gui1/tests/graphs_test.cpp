// Graph sources, graph set and settings, the strip chart and its settings
// dialog.
#include <vorn_common_qt_gui/deviceGraphSet.h>
#include <vorn_common_qt_gui/graph.h>
#include <vorn_common_qt_gui/graphSources.h>

#include <vorn-common-qt/remoteController.h>
#include <vorn-common-qt/testSeam.h>

#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <cmath>

using namespace vorn_common_qt_gui;

namespace {

// A source whose value the test sets; NaN means "no value".
class scriptedGraph_t : public qualityGraph_t
{
public:
    scriptedGraph_t(const QString &id, double lo = 0, double hi = 0)
        : qualityGraph_t(id, id.toUpper(), "m"), m_lo(lo), m_hi(hi) {}
    bool value(vorn_common_qt::remoteDevice_t *, double, double &out) const override
    {
        if (std::isnan(next))
            return false;
        out = next;
        return true;
    }
    double minimum() const override { return m_lo; }
    double maximum() const override { return m_hi; }
    double next = 0.0;

private:
    double m_lo, m_hi;
};

} // namespace

class graphsTest : public QObject
{
    Q_OBJECT

private slots:
    void setAndSettings();
    void stripChartSamples();
    void settingsDialogChoice();
    void sourcesOfTheLibrary();
};

void graphsTest::setAndSettings()
{
    deviceGraphSet_t set;
    for (const char *id : {"a", "b", "c", "d", "e"})
        set.addSource(new scriptedGraph_t(id));
    QPointer<scriptedGraph_t> twin(new scriptedGraph_t("c"));
    set.addSource(twin); // same id: refused and dropped
    QVERIFY(!twin);
    set.addSource(nullptr);
    QCOMPARE(set.sources().size(), 5);
    QCOMPARE(set.sourceForId("d")->id(), QString("d"));
    QVERIFY(!set.sourceForId("z"));
    QCOMPARE(deviceGraphSet_t::DEFAULT_MAX_USED_GRAPHS, 4);
    QCOMPARE(set.defaultIds(), (QStringList{"a", "b", "c", "d"}));

    deviceGraphSettings_t defaults(&set);
    QCOMPARE(defaults.count(), 4);
    QCOMPARE(defaults.graphId(2).graphId(), QString("c"));
    QCOMPARE(defaults.graphId(9).graphId(), QString());
    deviceGraphSettings_t copy;
    copy = defaults;
    copy.addGraphId(graphId_t("e"));
    QCOMPARE(copy.count(), 5);
    copy.clear();
    QCOMPARE(copy.count(), 0);
    QCOMPARE(deviceGraphSettings_t(nullptr).count(), 0);
}

void graphsTest::stripChartSamples()
{
    auto *source = new scriptedGraph_t("hdop");
    graph_t graph;
    graph.resize(400, 120);
    graph.setSpan(10.0);
    graph.update(100.0, nullptr); // no source yet: nothing
    graph.setSource(source);
    for (int i = 0; i < 15; ++i) {
        source->next = i;
        graph.update(100.0 + i, nullptr);
    }
    // Only the last 10 seconds stay.
    QCOMPARE(graph.samples().size(), 11);
    QCOMPARE(graph.samples().first().value, 4.0);
    source->next = std::nan("");
    graph.update(115.0, nullptr); // no value: no sample, old ones age
    QCOMPARE(graph.samples().size(), 10);
    // Data range 5..14 rounded outwards to the axis steps.
    const auto range = graph.valueRange();
    QVERIFY(range.first <= 5.0 && range.first > 0.0);
    QVERIFY(range.second >= 14.0 && range.second < 20.0);
    QImage image(graph.size(), QImage::Format_ARGB32);
    graph.render(&image);
    // The clock going back starts afresh.
    source->next = 1.0;
    graph.update(50.0, nullptr);
    QCOMPARE(graph.samples().size(), 1);
    // A source with its own range keeps that axis.
    scriptedGraph_t fixed("snr", 0, 60);
    graph.setSource(&fixed);
    QVERIFY(graph.samples().isEmpty());
    QCOMPARE(graph.valueRange(), qMakePair(0.0, 60.0));
    delete source;
    graph.setSource(nullptr);
    QVERIFY(!graph.source());
}

void graphsTest::settingsDialogChoice()
{
    deviceGraphSet_t set;
    for (const char *id : {"a", "b", "c", "d", "e", "f"})
        set.addSource(new scriptedGraph_t(id));
    deviceGraphSettingsDialog_t dialog;
    dialog.setDeviceGraphSet(&set);
    QCOMPARE(dialog.settings().ids(), (QStringList{"a", "b", "c", "d"}));
    deviceGraphSettings_t chosen;
    chosen.addGraphId(graphId_t("f"));
    chosen.addGraphId(graphId_t("b"));
    chosen.addGraphId(graphId_t("gone"));
    dialog.setSettings(chosen);
    QCOMPARE(dialog.settings().ids(), (QStringList{"f", "b"}));
    auto *list = dialog.findChild<QListWidget *>();
    QCOMPARE(list->count(), 6);
    list->item(5)->setCheckState(Qt::Checked); // the last one: "e"
    QCOMPARE(dialog.settings().ids(), (QStringList{"f", "b", "e"}));
}

void graphsTest::sourcesOfTheLibrary()
{
    deviceGraphSet_t set;
    set.addSource(new diffTypeGraph_t);
    set.addSource(new numSatsGraph_t);
    set.addSource(new diffAgeGraph_t);
    set.addSource(new hdopGraph_t);
    set.addSource(new vdopGraph_t);
    set.addSource(new pdopGraph_t);
    set.addSource(new fixTypeGraph_t);
    set.addSource(new corrSatSnrGraph_t);
    set.addSource(new rollGraph_t);
    set.addSource(new pitchGraph_t);
    set.addSource(new heaveGraph_t);
    QCOMPARE(set.sources().size(), 11); // ids all differ
    QCOMPARE(set.sources().last()->id(), QString("heave"));

    vorn_common_qt::remoteController_t controller;
    vorn_common_qt::testSeam_t seam(&controller);
    seam.connectAndInitialize();
    seam.addPort(1, "ttyS1", vorn_common_qt::portKindSerial, "sim");
    double v = 7.0;
    // A device that has reported nothing gives no value; no device neither.
    for (qualityGraph_t *s : set.sources()) {
        QVERIFY(!s->value(controller.device(1), 1000.0, v));
        QVERIFY(!s->value(nullptr, 1000.0, v));
    }
    QCOMPARE(v, 7.0);
}

QTEST_MAIN(graphsTest)
#include "graphs_test.moc"
