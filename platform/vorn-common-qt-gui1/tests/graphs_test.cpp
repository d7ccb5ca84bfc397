// Graph sources, graph set and settings, the strip chart and its settings
// dialog.
#include "heapInUse.h"
#include "paintCounter.h"
#include "qtest_group.h"

#include <vorn_common_qt_gui/deviceGraphSet.h>
#include <vorn_common_qt_gui/forecastGraph.h>
#include <vorn_common_qt_gui/qcGraphsView.h>
#include <vorn_common_qt_gui/qualityWidgets.h>
#include <vorn-common-qt/qualitySettings.h>
#include <vorn-common-qt/satForecaster.h>

#include <QDir>
#include <QGroupBox>
#include <vorn_common_qt_gui/graph.h>
#include <vorn_common_qt_gui/graphSources.h>

#include <vorn-common-qt/remoteController.h>
#include <vorn-common-qt/remoteDevice.h>
#include <vorn-common-qt/testSeam.h>

#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace graphs_cases {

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
    void historiesHoldWhatTheyKeep_data();
    void historiesHoldWhatTheyKeep();
    void stripChartAxesDrawnOnlyForTheirInputs();
    void stripChartRepaintsOnlyWhatChanged_data();
    void stripChartRepaintsOnlyWhatChanged();
    void settingsDialogChoice();
    void sourcesOfTheLibrary();
    void forecastCharts();
    void qualityControlGraphs();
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
    // A lone sample is drawn, though it makes no line yet.
    {
        graph.setLineColor(QColor(0xcc, 0x00, 0x66));
        QImage one(graph.size(), QImage::Format_ARGB32);
        one.fill(Qt::white);
        graph.render(&one);
        int marked = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                marked += one.pixelColor(x, y) == QColor(0xcc, 0x00, 0x66);
        QVERIFY2(marked > 0, "one sample: nothing of the line's colour drawn");
        const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + "/screenshots";
        QDir().mkpath(dir);
        QVERIFY(one.save(dir + "/graph_one_sample.png"));
    }
    // A source with its own range keeps that axis.
    scriptedGraph_t fixed("snr", 0, 60);
    graph.setSource(&fixed);
    QVERIFY(graph.samples().isEmpty());
    QCOMPARE(graph.valueRange(), qMakePair(0.0, 60.0));
    delete source;
    graph.setSource(nullptr);
    QVERIFY(!graph.source());
}

void graphsTest::historiesHoldWhatTheyKeep_data()
{
    // Each row fills a history for three times what it keeps, one entry a
    // second as the clock ticks: a strip chart of the given span, or the QC
    // summaries (span 0).
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("entryBytes");
    QTest::newRow("strip chart, half an hour")
        << graph_t::DefaultSpan << int(graph_t::DefaultSpan) + 1 << int(sizeof(graph_t::sample_t));
    QTest::newRow("QC graph, an hour") << 3600.0 << 3601 << int(sizeof(graph_t::sample_t));
    QTest::newRow("QC summaries") << 0.0 << vorn_common_qt::qcDataStore_t::maxSummaries
                                  << int(sizeof(vorn_common_qt::qcSummary_t));
}

void graphsTest::historiesHoldWhatTheyKeep()
{
    QFETCH(double, span);
    QFETCH(int, kept);
    QFETCH(int, entryBytes);
    scriptedGraph_t source("hdop");
    graph_t graph;
    graph.setSource(&source);
    graph.setSpan(span > 0 ? span : graph_t::DefaultSpan);
    vorn_common_qt::qcDataStore_t store;
    const auto add = [&](int i) {
        if (span > 0) {
            graph.record(double(i), nullptr);
            return;
        }
        vorn_common_qt::qcSummary_t s;
        s.time = i;
        store.addSummary(s);
    };
    const qint64 before = heapInUse();
    if (before < 0)
        QSKIP("the allocator does not report what it hands out");
    qint64 most = 0;
    for (int i = 0; i < 3 * kept; ++i) {
        add(i);
        most = std::max(most, heapInUse() - before);
    }
    QCOMPARE(qsizetype(span > 0 ? graph.samples().size() : qsizetype(store.summary().size())), qsizetype(kept));
    // What is kept, a tenth more for the blocks' own bookkeeping and a few
    // kilobytes for whatever else the process allocates meanwhile: never a
    // block grown to twice the history.
    const qint64 live = qint64(kept) * entryBytes;
    QVERIFY2(most <= live + live / 10 + 4096,
             qPrintable(QStringLiteral("held %1 bytes for %2 kept").arg(most).arg(live)));
}

void graphsTest::stripChartAxesDrawnOnlyForTheirInputs()
{
    // The axes (grid, bounds, title) are drawn once and kept while samples
    // come within the range; a range, title or size change draws them anew,
    // and the picture is always the one a new chart draws.
    scriptedGraph_t fixedSource("hdop", 0.0, 10.0);
    scriptedGraph_t freeSource("pdop");
    scriptedGraph_t *fixed = &fixedSource;
    scriptedGraph_t *free = &freeSource;
    graph_t graph;
    graph.resize(400, 120);
    graph.setSpan(10.0);
    graph.setSource(fixed);
    const auto picture = [](graph_t &g) {
        QImage image(g.size(), QImage::Format_ARGB32);
        g.render(&image);
        return image;
    };
    const auto sameAsNew = [&](graph_t &g, scriptedGraph_t *source, const QVector<double> &values) {
        graph_t fresh;
        fresh.resize(g.size());
        fresh.setSpan(10.0);
        fresh.setSource(source);
        for (int i = 0; i < values.size(); ++i) {
            source->next = values[i];
            fresh.update(100.0 + i, nullptr);
        }
        return picture(g) == picture(fresh);
    };
    QVector<double> values;
    for (int i = 0; i < 5; ++i) {
        fixed->next = 1.0 + i;
        values << fixed->next;
        graph.update(100.0 + i, nullptr);
        picture(graph);
    }
    QCOMPARE(graph.axesBuilds(), 1);
    QVERIFY(sameAsNew(graph, fixed, values));
    graph.resize(300, 120);
    picture(graph);
    QCOMPARE(graph.axesBuilds(), 2);

    // A source without a range of its own: the data's range, so a value
    // outside it draws the axes anew.
    graph.setSource(free);
    values.clear();
    for (double v : {5.0, 5.2, 5.1}) {
        free->next = v;
        values << v;
        graph.update(100.0 + values.size() - 1, nullptr);
        picture(graph);
    }
    const int builds = graph.axesBuilds();
    const auto range = graph.valueRange();
    QVERIFY(builds > 2);
    free->next = range.second * 3.0;
    values << free->next;
    graph.update(100.0 + values.size() - 1, nullptr);
    picture(graph);
    QVERIFY(graph.valueRange() != range);
    QCOMPARE(graph.axesBuilds(), builds + 1);
    QVERIFY(sameAsNew(graph, free, values));
}

void graphsTest::stripChartRepaintsOnlyWhatChanged_data()
{
    // A chart of 400 pixels (a plot of 344) over 3,440 s: ten seconds a
    // pixel. Samples of 5.0 every ten seconds from 700 to 1050 make a line
    // of 36 pixels ending at the plot's right edge (x 392); the clock stands
    // at 1052. Then one more tick: at `t`, with `value` (NaN: none).
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("figure"); // the newest value's figure repainted
    QTest::addColumn<bool>("end");    // the line's right end repainted
    QTest::addColumn<bool>("start");  // the line's left end repainted
    const double none = std::nan("");
    QTest::newRow("same value, same pixels") << 1053.0 << 5.0 << false << false << false;
    QTest::newRow("no value, same pixels") << 1053.0 << none << false << false << false;
    QTest::newRow("another figure, same pixels") << 1053.0 << 5.001 << true << false << false;
    QTest::newRow("a new value") << 1053.0 << 8.0 << true << true << false;
    QTest::newRow("the time axis a pixel on") << 1058.0 << none << false << true << true;
}

void graphsTest::stripChartRepaintsOnlyWhatChanged()
{
    QFETCH(double, t);
    QFETCH(double, value);
    QFETCH(bool, figure);
    QFETCH(bool, end);
    QFETCH(bool, start);
    scriptedGraph_t source("hdop", 0.0, 10.0);
    graph_t graph;
    graph.resize(400, 120);
    graph.setSpan(3440.0);
    graph.setSource(&source);
    source.next = 5.0;
    for (double at = 700.0; at <= 1050.0; at += 10.0)
        graph.record(at, nullptr);
    source.next = std::nan("");
    graph.record(1052.0, nullptr);
    paintCounter_t counter(&graph);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    QTRY_VERIFY(counter.paints > 0);
    QCoreApplication::processEvents();
    const auto picture = [&graph] {
        QImage image(graph.size(), QImage::Format_ARGB32);
        graph.render(&image);
        return image;
    };
    const QImage before = picture();
    counter.paints = 0;
    counter.painted = QRegion();

    source.next = value;
    graph.update(t, nullptr);
    const bool repaints = figure || end || start;
    QVERIFY(counter.settle(repaints));
    QCOMPARE(counter.paints > 0, repaints);
    const QRegion painted = counter.painted;
    QCOMPARE(painted.contains(QPoint(graph.width() - 10, 4)), figure);
    QCOMPARE(painted.intersects(QRect(389, 20, 5, 90)), end);
    QCOMPARE(painted.intersects(QRect(358, 20, 5, 90)), start);
    // Every pixel the tick changed lies in what was repainted.
    QCOMPARE(counter.changedUnpainted(before, counter.uncounted(picture)), QPoint(-1, -1));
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

void graphsTest::forecastCharts()
{
    QWidget dialog;
    auto *box = new QGroupBox("Graph 1", &dialog);
    forecastGraph_t chart(box, &dialog);
    QCOMPARE(chart.parentWidget(), box); // placed into its group box
    QVERIFY(box->layout());
    chart.resize(600, 140);
    QVERIFY(chart.dataWidth() > 500);
    const double start = 1765584000.0; // 2025-12-13 00:00 UTC
    chart.timeBounds(start, start + 6 * 3600);
    chart.timeBounds(start, start); // empty span refused
    QCOMPARE(chart.endTime(), start + 6 * 3600);
    chart.setGraphDuration(6 * 3600);
    chart.setForecasterType(forecasterPdop);

    pdopForecasterGraph_t pdop;
    numSatsForecasterGraph_t sats;
    pdop.setGraph(&chart);
    vorn_common_qt::satForecastOutput_t out;
    out.numSats = 8;
    out.dopValid = true;
    out.pdop = 1.8;
    vorn_common_qt::qualitySettings_t q; // PDOP good below 3, bad above 6
    pdop.addPointNow(start, out, &q);
    out.pdop = 7.5;
    pdop.addPointNow(start + 600, out, nullptr);
    out.dopValid = false; // fewer than four satellites: no DOP point
    pdop.addPointNow(start + 1200, out, &q);
    QCOMPARE(chart.points().size(), 2);
    QCOMPARE(chart.points()[0].colour, qualityColor(qualityGood));
    QCOMPARE(chart.points()[1].colour, qualityColor(qualityBad));
    sats.addPointNow(start, out, &q); // no graph: nothing
    sats.setGraph(&chart);
    sats.addPointNow(start + 1800, out, &q);
    QCOMPARE(chart.points().last().value, 8.0);
    QCOMPARE(chart.points().last().colour, qualityColor(qualityGood));

    // A chart without host, filled for a look at it.
    forecastGraph_t shot(nullptr, nullptr);
    shot.resize(640, 150);
    shot.timeBounds(start, start + 6 * 3600);
    shot.setGraphDuration(6 * 3600);
    shot.setForecasterType(forecasterPdop);
    pdop.setGraph(&shot);
    out.dopValid = true;
    for (int i = 0; i < 120; ++i) {
        out.pdop = 2.0 + 2.5 * std::sin(i / 12.0) + (i > 80 && i < 90 ? 3.0 : 0.0);
        pdop.addPointNow(start + i * 180.0, out, &q);
    }
    pdop.setGraph(&chart);
    QImage image(shot.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    shot.render(&image);
    const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(dir);
    image.save(dir + "/forecast_graph.png");
    pdop.clear();
    QVERIFY(chart.points().isEmpty());
    QCOMPARE(forecasterTypeString(forecasterNumSats), QString("Number of Satellites"));
}

void graphsTest::qualityControlGraphs()
{
    stdQcGraphsView_t view(qcGraphsView_t::defaultDuration, nullptr);
    QCOMPARE(view.duration(), qcGraphsView_t::defaultDuration);
    QCOMPARE(view.graphCount(), 4);
    QCOMPARE(view.graphAt(1)->title(), hdopGraph_t().title());
    QVERIFY(!view.graphAt(4));
    view.setCurrentIndex(2);
    QCOMPARE(view.currentIndex(), 2);
    view.setCurrentIndex(9); // out of range: unchanged
    QCOMPARE(view.currentGraph(), view.graphAt(2));
    view.setCurrentTimestamp(1234.5);
    QCOMPARE(view.currentTimestamp(), 1234.5);
    QVERIFY(!view.currentGraph()->infoPage());

    // A source graph charts what its source gives.
    auto *source = new scriptedGraph_t("x");
    qcSourceGraph_t graph(source, 60.0);
    QCOMPARE(graph.title(), QString("X"));
    source->next = 3.0;
    graph.update(nullptr, 100.0);
    graph.update(nullptr, 101.0);
    QCOMPARE(graph.chart()->samples().size(), 2);
    QCOMPARE(graph.chart()->span(), 60.0);
}

} // namespace graphs_cases

using graphs_cases::graphsTest;

SUITE_QTEST_CLASS(graphsTest)
#include "graphs_test.moc"
