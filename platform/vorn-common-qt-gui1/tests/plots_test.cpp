// Sky plot, scatter plot and signal cell; the screenshot case writes PNGs of
// both plots with sample data into the build directory.
#include "qtest_group.h"
#include "heapInUse.h"
#include "paintCounter.h"

#include <vorn_common_qt_gui/headingWidgets.h>
#include <vorn_common_qt_gui/positionPlots.h>
#include <vorn_common_qt_gui/satellitePlotWidget.h>
#include <vorn_common_qt_gui/scatterPlotWidget.h>
#include <vorn_common_qt_gui/scrollBarTreeWidget.h>
#include <vorn_common_qt_gui/signalCell.h>

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QHeaderView>
#include <QVBoxLayout>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>

namespace plots_cases {

using namespace vorn_common_qt_gui;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Deg = Pi / 180.0;

QImage render(QWidget &w)
{
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.5;
}

QString artefactDir()
{
    const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) +
                        QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

class plotsTest : public QObject
{
    Q_OBJECT

private slots:
    void skyPlotProjection_data();
    void skyPlotProjection();
    void skyPlotMarkPerName();
    void skyPlotDrawsSatelliteWhereItStands();
    void skyPlotRepaintsOnlyOnChange_data();
    void skyPlotRepaintsOnlyOnChange();
    void skyPlotFaceFollowsMaskAndSize();
    void skyPlotFaceBuiltOnlyForItsInputs_data();
    void skyPlotFaceBuiltOnlyForItsInputs();
    void skyPlotMovedMarkRepaintsItsPlacesOnly();
    void skyPlotRepaintsOnlyWhatChanged_data();
    void skyPlotRepaintsOnlyWhatChanged();
    void signalCellRepaintsOnlyWhatShows_data();
    void signalCellRepaintsOnlyWhatShows();
    void signalCellInListRepaintsItselfOnly_data();
    void signalCellInListRepaintsItselfOnly();
    void signalCellInListDrawsTheRowOnlyWhenItChanges_data();
    void signalCellInListDrawsTheRowOnlyWhenItChanges();
    void keptPicturesStayWithinTheirBytes_data();
    void keptPicturesStayWithinTheirBytes();
    void signalCellTipShowsTheNewestLevels_data();
    void signalCellTipShowsTheNewestLevels();
    void headingRepaintsOnlyWhatShows_data();
    void headingRepaintsOnlyWhatShows();
    void skyPlotMaskLabelKeepsItsTenth_data();
    void skyPlotMaskLabelKeepsItsTenth();
    void ringsFollowTheRange_data();
    void ringsFollowTheRange();
    void labelTypeTexts();
    void scatterKeepsOrderAndPurgesOldest();
    void scatterDrawsPointAtBearing();
    void scatterRepaintsOnlyWhatChanged_data();
    void scatterRepaintsOnlyWhatChanged();
    void signalCellMarkers();
    void errorEllipses();
    void errorEllipsesAllInView();
    void errorEllipseFooterTextsApart_data();
    void errorEllipseFooterTextsApart();
    void errorEllipsesRepaintOnlyWhatChanged_data();
    void errorEllipsesRepaintOnlyWhatChanged();
    void positionComparisonMarks();
    void headingDisplays_data();
    void headingDisplays();
    void screenshots();
};

void plotsTest::skyPlotProjection_data()
{
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("dx"); // in plot radii, east positive
    QTest::addColumn<double>("dy"); // in plot radii, south positive
    QTest::newRow("zenith") << 0.0 << 90.0 << 0.0 << 0.0;
    QTest::newRow("north horizon") << 0.0 << 0.0 << 0.0 << -1.0;
    QTest::newRow("east horizon") << 90.0 << 0.0 << 1.0 << 0.0;
    QTest::newRow("south 45") << 180.0 << 45.0 << 0.0 << 0.5;
    QTest::newRow("west 60") << 270.0 << 60.0 << -1.0 / 3.0 << 0.0;
    QTest::newRow("north-east 30") << 45.0 << 30.0 << (2.0 / 3.0) * std::sqrt(0.5)
                                   << -(2.0 / 3.0) * std::sqrt(0.5);
    QTest::newRow("below horizon clamps") << 90.0 << -5.0 << 1.0 << 0.0;
}

void plotsTest::skyPlotProjection()
{
    QFETCH(double, azimuth);
    QFETCH(double, elevation);
    QFETCH(double, dx);
    QFETCH(double, dy);
    satellitePlotWidget_t plot;
    plot.resize(500, 400);
    const QPointF c = plot.plotCentre();
    const double r = plot.plotRadius();
    QVERIFY(r > 100);
    const QPointF at = plot.project(azimuth * Deg, elevation * Deg);
    QVERIFY2(near(at, QPointF(c.x() + dx * r, c.y() + dy * r)),
             qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
}

void plotsTest::skyPlotMarkPerName()
{
    satellitePlotWidget_t plot;
    plot.drawSatellite(10 * Deg, 20 * Deg, "12", true, 0);
    plot.drawSatellite(40 * Deg, 50 * Deg, "G5", false, 1);
    plot.drawSatellite(80 * Deg, 70 * Deg, "12", false, 0); // moves the mark
    QCOMPARE(plot.satelliteNames(), (QStringList{"12", "G5"}));
    plot.removeSatellite("12");
    QCOMPARE(plot.satelliteNames(), QStringList{"G5"});
    plot.removeSatellite("unknown");
    QCOMPARE(plot.satelliteNames().size(), 1);
    plot.drawSatellite(std::nan(""), 0.0, "bad", true, 0);
    QVERIFY(!plot.hasSatellite("bad"));
    plot.setElevMask(float(10 * Deg));
    QCOMPARE(plot.elevMask(), float(10 * Deg));
    plot.setCorrectionsServiceName("WQL");
    QCOMPARE(plot.correctionsServiceName(), QString("WQL"));
}

void plotsTest::skyPlotDrawsSatelliteWhereItStands()
{
    satellitePlotWidget_t plot;
    plot.resize(500, 400);
    // A satellite in use is a filled mark of its constellation's colour; the
    // pixel just left of its centre (clear of the name) carries that colour.
    plot.drawSatellite(120 * Deg, 35 * Deg, "E7", true, 2);
    QImage image = render(plot);
    const QPointF at = plot.project(120 * Deg, 35 * Deg);
    const QColor expected = satellitePlotWidget_t::constellationColor(2);
    const QColor seen = image.pixelColor(int(at.x()) - 8, int(at.y()));
    QCOMPARE(seen.rgb(), expected.rgb());
    // Moved away: that place shows no mark any more.
    plot.drawSatellite(300 * Deg, 70 * Deg, "E7", true, 2);
    image = render(plot);
    QVERIFY(image.pixelColor(int(at.x()) - 8, int(at.y())).rgb() != expected.rgb());
    const QPointF moved = plot.project(300 * Deg, 70 * Deg);
    QCOMPARE(image.pixelColor(int(moved.x()) - 8, int(moved.y())).rgb(), expected.rgb());
}

void plotsTest::skyPlotRepaintsOnlyOnChange_data()
{
    // What the dialog does on a clock tick, against a plot that shows G5 in
    // use at 40/50 degrees with a 10 degree mask.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("same mark") << 0 << false;
    QTest::newRow("moved by a hair") << 1 << false;
    QTest::newRow("moved") << 2 << true;
    QTest::newRow("no longer in use") << 3 << true;
    QTest::newRow("new satellite") << 4 << true;
    QTest::newRow("same mask") << 5 << false;
    QTest::newRow("new mask") << 6 << true;
    QTest::newRow("unknown one removed") << 7 << false;
    QTest::newRow("removed") << 8 << true;
    QTest::newRow("same service name") << 9 << false;
    QTest::newRow("same capabilities") << 10 << false;
}

void plotsTest::skyPlotRepaintsOnlyOnChange()
{
    QFETCH(int, action);
    QFETCH(bool, repaints);
    satellitePlotWidget_t plot;
    plot.resize(500, 400);
    plot.setElevMask(float(10 * Deg));
    plot.setCorrectionsServiceName("WQL");
    plot.customizeLegend(0);
    plot.drawSatellite(40 * Deg, 50 * Deg, "G5", true, 1);
    paintCounter_t counter(&plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QTRY_VERIFY(counter.paints > 0);
    QCoreApplication::processEvents();
    counter.paints = 0;
    switch (action) {
    case 0: plot.drawSatellite(40 * Deg, 50 * Deg, "G5", true, 1); break;
    case 1: plot.drawSatellite(40 * Deg + 1e-6, 50 * Deg, "G5", true, 1); break;
    case 2: plot.drawSatellite(41 * Deg, 50 * Deg, "G5", true, 1); break;
    case 3: plot.drawSatellite(40 * Deg, 50 * Deg, "G5", false, 1); break;
    case 4: plot.drawSatellite(40 * Deg, 50 * Deg, "G6", true, 1); break;
    case 5: plot.setElevMask(float(10 * Deg)); break;
    case 6: plot.setElevMask(float(15 * Deg)); break;
    case 7: plot.removeSatellite("G9"); break;
    case 8: plot.removeSatellite("G5"); break;
    case 9: plot.setCorrectionsServiceName("WQL"); break;
    case 10: plot.customizeLegend(0); break;
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints > 0, repaints);
}

void plotsTest::skyPlotFaceFollowsMaskAndSize()
{
    // The face is drawn once and kept; it must still follow the mask and the
    // size, and come back the same.
    satellitePlotWidget_t plot;
    plot.resize(500, 400);
    plot.drawSatellite(120 * Deg, 35 * Deg, "E7", true, 2);
    plot.setElevMask(float(10 * Deg));
    const QImage tenDegrees = render(plot);
    plot.setElevMask(float(30 * Deg));
    const QImage thirtyDegrees = render(plot);
    QVERIFY(thirtyDegrees != tenDegrees);
    // Inside the wider band only: 20 degrees up, due south.
    const QPointF band = plot.project(180 * Deg, 20 * Deg);
    QVERIFY(thirtyDegrees.pixel(band.toPoint()) != tenDegrees.pixel(band.toPoint()));
    plot.setElevMask(float(10 * Deg));
    QCOMPARE(render(plot), tenDegrees);
    plot.resize(300, 300);
    const QImage small = render(plot);
    QCOMPARE(small.size(), QSize(300, 300));
    satellitePlotWidget_t fresh;
    fresh.resize(300, 300);
    fresh.drawSatellite(120 * Deg, 35 * Deg, "E7", true, 2);
    fresh.setElevMask(float(10 * Deg));
    QCOMPARE(small, render(fresh));
}

void plotsTest::skyPlotFaceBuiltOnlyForItsInputs_data()
{
    // After a first paint of G5 (GLONASS) in use with a 10 degree mask: a
    // change of the clock tick, and whether it draws the face anew.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("rebuilds");
    QTest::newRow("mark moved") << 0 << false;
    QTest::newRow("mark of a constellation shown") << 1 << false;
    QTest::newRow("mark no longer in use") << 2 << false;
    QTest::newRow("new mask") << 3 << true;
    QTest::newRow("new constellation in the legend") << 4 << true;
    QTest::newRow("new size") << 5 << true;
    QTest::newRow("correction service renamed") << 6 << true;
    QTest::newRow("receiver without the service") << 7 << true;
    QTest::newRow("last of a constellation gone") << 8 << true;
}

void plotsTest::skyPlotFaceBuiltOnlyForItsInputs()
{
    QFETCH(int, action);
    QFETCH(bool, rebuilds);
    const auto start = [](satellitePlotWidget_t &plot) {
        plot.resize(500, 400);
        plot.setElevMask(float(10 * Deg));
        plot.drawSatellite(40 * Deg, 50 * Deg, "G5", true, 1);
        plot.drawSatellite(100 * Deg, 30 * Deg, "W1", true, 5);
    };
    const auto change = [action](satellitePlotWidget_t &plot) {
        switch (action) {
        case 0: plot.drawSatellite(60 * Deg, 30 * Deg, "G5", true, 1); break;
        case 1: plot.drawSatellite(200 * Deg, 30 * Deg, "G7", true, 1); break;
        case 2: plot.drawSatellite(40 * Deg, 50 * Deg, "G5", false, 1); break;
        case 3: plot.setElevMask(float(20 * Deg)); break;
        case 4: plot.drawSatellite(200 * Deg, 30 * Deg, "E7", true, 2); break;
        case 5: plot.resize(480, 400); break;
        case 6: plot.setCorrectionsServiceName("Atlas"); break;
        case 7: plot.customizeLegend(0x40000); break;
        case 8: plot.removeSatellite("G5"); break;
        }
    };
    satellitePlotWidget_t plot;
    start(plot);
    const QImage before = render(plot);
    QCOMPARE(plot.faceBuilds(), 1);
    render(plot);
    QCOMPARE(plot.faceBuilds(), 1);
    change(plot);
    const QImage after = render(plot);
    QCOMPARE(plot.faceBuilds(), rebuilds ? 2 : 1);
    QVERIFY(after != before);
    // Whatever was kept, the picture is the one a new plot draws.
    satellitePlotWidget_t fresh;
    start(fresh);
    change(fresh);
    QCOMPARE(after, render(fresh));
}

void plotsTest::skyPlotMovedMarkRepaintsItsPlacesOnly()
{
    // A mark that moves repaints where it was and where it is, not the
    // plot; the other marks, the legend and the counts stay as painted.
    satellitePlotWidget_t plot;
    plot.resize(600, 400);
    plot.drawSatellite(0 * Deg, 60 * Deg, "G5", true, 1);
    plot.drawSatellite(180 * Deg, 20 * Deg, "G9", false, 1);
    paintCounter_t counter(&plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QTRY_VERIFY(counter.paints > 0);
    QCoreApplication::processEvents();
    counter.paints = 0;
    counter.painted = QRegion();
    const QPointF from = plot.project(0 * Deg, 60 * Deg);
    const QPointF to = plot.project(3 * Deg, 60 * Deg);
    plot.drawSatellite(3 * Deg, 60 * Deg, "G5", true, 1);
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(counter.painted.contains(from.toPoint()));
    QVERIFY(counter.painted.contains(to.toPoint()));
    QVERIFY(!counter.painted.contains(plot.project(180 * Deg, 20 * Deg).toPoint()));
    QVERIFY(!counter.painted.contains(QPoint(plot.width() - 20, 20))); // the legend
    QVERIFY(!counter.painted.contains(QPoint(10, plot.height() - 10))); // the counts
    // The mark's ring is wholly inside, with its pen.
    const double mr = std::clamp(plot.plotRadius() / 17.0, 8.0, 14.0);
    for (const QPointF &at : {from, to})
        for (const QPointF &edge : {QPointF(mr + 1, 0), QPointF(-mr - 1, 0), QPointF(0, mr + 1), QPointF(0, -mr - 1)})
            QVERIFY(counter.painted.contains((at + edge).toPoint()));
}

namespace {

// A sky with two marks over each other, a name beside its mark and three
// constellations in the legend.
struct skyMark_t
{
    const char *name;
    double azimuth, elevation;
    bool active;
    int constellation;
};
const skyMark_t skyMarks[] = {
    {"5", 30, 40, true, 0}, {"12", 33, 41, false, 0}, {"G7", 200, 20, true, 1}, {"WQL113", 100, 30, true, 5},
};

void showSky(satellitePlotWidget_t &plot)
{
    plot.resize(600, 400);
    plot.setElevMask(float(10 * Deg));
    for (const skyMark_t &m : skyMarks)
        plot.drawSatellite(m.azimuth * Deg, m.elevation * Deg, m.name, m.active, m.constellation);
}

// An azimuth for mark "5" that moves its centre by about `pixels`, and
// whether that leaves its centre on the same whole pixel.
double azimuthMovedBy(const satellitePlotWidget_t &plot, double pixels, bool samePixel)
{
    const double r = plot.plotRadius() * 50.0 / 90.0;
    const QPoint from = plot.project(30 * Deg, 40 * Deg).toPoint();
    for (double sign : {1.0, -1.0}) {
        const double azimuth = 30 * Deg + sign * pixels / r;
        if ((plot.project(azimuth, 40 * Deg).toPoint() == from) == samePixel)
            return azimuth;
    }
    return std::nan("");
}

} // namespace

void plotsTest::skyPlotRepaintsOnlyWhatChanged_data()
{
    // From the sky above, one change: whether it repaints, and whether the
    // whole plot.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("repaints");
    QTest::addColumn<bool>("whole");
    QTest::newRow("same marks") << 0 << false << false;
    QTest::newRow("moved within its pixel") << 1 << false << false;
    QTest::newRow("moved a pixel on") << 2 << true << false;
    QTest::newRow("moved over its neighbour") << 3 << true << false;
    QTest::newRow("no longer in use") << 4 << true << false;
    QTest::newRow("new satellite") << 5 << true << false;
    QTest::newRow("removed, its constellation stays") << 6 << true << false;
    QTest::newRow("new constellation") << 7 << true << true;
    QTest::newRow("last of its constellation removed") << 8 << true << true;
}

void plotsTest::skyPlotRepaintsOnlyWhatChanged()
{
    QFETCH(int, action);
    QFETCH(bool, repaints);
    QFETCH(bool, whole);
    satellitePlotWidget_t plot;
    showSky(plot);
    paintCounter_t counter(&plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(counter.settle(false));
    const QImage before = render(plot);
    counter.paints = 0;
    counter.painted = QRegion();
    const double within = azimuthMovedBy(plot, 0.3, true);
    const double next = azimuthMovedBy(plot, 1.2, false);
    QVERIFY(std::isfinite(within) && std::isfinite(next));
    const auto change = [&](satellitePlotWidget_t &p) {
        switch (action) {
        case 0: showSky(p); break;
        case 1: p.drawSatellite(within, 40 * Deg, "5", true, 0); break;
        case 2: p.drawSatellite(next, 40 * Deg, "5", true, 0); break;
        case 3: p.drawSatellite(33 * Deg, 41.5 * Deg, "5", true, 0); break;
        case 4: p.drawSatellite(30 * Deg, 40 * Deg, "5", false, 0); break;
        case 5: p.drawSatellite(300 * Deg, 60 * Deg, "20", true, 0); break;
        case 6: p.removeSatellite("12"); break;
        case 7: p.drawSatellite(300 * Deg, 60 * Deg, "E3", true, 2); break;
        case 8: p.removeSatellite("G7"); break;
        }
    };
    change(plot);
    QVERIFY(counter.settle(repaints));
    QCOMPARE(counter.paints > 0, repaints);
    long area = 0;
    for (const QRect &r : counter.painted)
        area += long(r.width()) * r.height();
    QCOMPARE(area == long(plot.width()) * plot.height(), whole);
    if (repaints && !whole)
        QVERIFY2(area < plot.width() * plot.height() / 20, qPrintable(QString::number(area)));
    // Every pixel the change made lies in what was repainted, and the
    // picture is the one a new plot of the same marks draws.
    const QImage after = counter.uncounted([&] { return render(plot); });
    QCOMPARE(counter.changedUnpainted(before, after), QPoint(-1, -1));
    satellitePlotWidget_t fresh;
    showSky(fresh);
    change(fresh);
    QCOMPARE(render(fresh), after);
}

void plotsTest::signalCellRepaintsOnlyWhatShows_data()
{
    // From 42.3 / 35.2 dB-Hz in a 110 pixel cell (bars of 106 pixels: 82 and
    // 68 long): a new pair, and whether the cell looks different (the
    // figure, the colour, or a bar's length in whole pixels).
    QTest::addColumn<double>("signal1");
    QTest::addColumn<double>("signal2");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("same") << 42.3 << 35.2 << false;
    QTest::newRow("a hair higher") << 42.31 << 35.21 << false;
    QTest::newRow("same pixels and figures") << 42.45 << 35.4 << false;
    QTest::newRow("first bar a pixel shorter") << 42.0 << 35.2 << true;
    QTest::newRow("second bar a pixel shorter") << 42.3 << 34.6 << true;
    QTest::newRow("figure rounds up") << 42.5 << 35.2 << true;
    QTest::newRow("colour") << 42.3 << 29.99 << true;
    QTest::newRow("one signal only") << 42.3 << -2.0 << true;
    QTest::newRow("SBAS") << -1.0 << -1.0 << true;
}

void plotsTest::signalCellRepaintsOnlyWhatShows()
{
    QFETCH(double, signal1);
    QFETCH(double, signal2);
    QFETCH(bool, repaints);
    signalCell_t cell;
    cell.resize(110, 18);
    cell.updateSignals(42.3, 35.2);
    paintCounter_t counter(&cell);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    QTRY_VERIFY(counter.paints > 0);
    QCoreApplication::processEvents();
    // (a render is a paint too: counted from here)
    const QImage before = render(cell);
    counter.paints = 0;
    counter.painted = QRegion();
    cell.updateSignals(signal1, signal2);
    QCOMPARE(cell.signal1(), signal1); // kept even when not shown yet
    QCOMPARE(cell.signal2(), signal2);
    QVERIFY(counter.settle(repaints));
    QCOMPARE(counter.paints > 0, repaints);
    // Every pixel the new levels change lies in what was repainted, and the
    // picture is the one a new cell of those levels draws.
    const QImage after = counter.uncounted([&] { return render(cell); });
    QCOMPARE(counter.changedUnpainted(before, after), QPoint(-1, -1));
    signalCell_t fresh;
    fresh.resize(cell.size());
    fresh.updateSignals(signal1, signal2);
    QCOMPARE(render(fresh), after);
}

namespace {

// A window with a list of three satellites, their levels in the middle
// column; cells.value(row) is that row's signal cell when there are cells.
struct signalList_t
{
    QWidget window;
    scrollBarTreeWidget_t *tree;
    QList<signalCell_t *> cells;

    signalList_t(const QString &sheet, bool withCells)
    {
        window.setStyleSheet(sheet);
        tree = new scrollBarTreeWidget_t(&window);
        (new QVBoxLayout(&window))->addWidget(tree);
        tree->setColumnCount(3);
        tree->setAlternatingRowColors(true);
        tree->setAllColumnsShowFocus(true);
        tree->setRootIsDecorated(false);
        for (const char *name : {"G5", "G7", "G9"}) {
            auto *row = new QTreeWidgetItem(tree, {QString::fromLatin1(name), QString(), QStringLiteral("GLONASS")});
            row->setSizeHint(1, signalCell_t().sizeHint()); // the same rows without cells
            if (withCells) {
                auto *cell = new signalCell_t;
                cell->updateSignals(42.3, 35.2);
                tree->setItemWidget(row, 1, cell);
                cells << cell;
            }
        }
        tree->header()->resizeSection(1, 110);
        window.resize(400, 200);
    }
    // The row selected and the current one, and whether the list has the
    // focus.
    void setState(int selected, int current, bool focus)
    {
        if (current >= 0)
            tree->setCurrentItem(tree->topLevelItem(current), 0, QItemSelectionModel::NoUpdate);
        if (selected >= 0)
            tree->topLevelItem(selected)->setSelected(true);
        if (focus)
            tree->setFocus();
        else
            tree->setFocusPolicy(Qt::NoFocus);
    }
};

} // namespace

void plotsTest::signalCellInListRepaintsItselfOnly_data()
{
    // The window's style sheet, and the state of the list around the second
    // row's cell (an alternate row), whose levels change.
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("focus");
    const QString app = QStringLiteral("QTreeView { background-color: #ffffff; selection-background-color: #0097a9; "
                                       "selection-color: #000000; }");
    QTest::newRow("plain") << QString() << -1 << -1 << false;
    QTest::newRow("its row selected") << QString() << 1 << -1 << false;
    QTest::newRow("another row selected") << QString() << 0 << -1 << false;
    QTest::newRow("its row current, list focused") << QString() << 1 << 1 << true;
    QTest::newRow("sheet") << app << -1 << -1 << false;
    QTest::newRow("sheet, its row selected") << app << 1 << -1 << false;
    QTest::newRow("sheet, its row current, list focused") << app << 1 << 1 << true;
}

void plotsTest::signalCellInListRepaintsItselfOnly()
{
    // New levels repaint the cell, not the list's row under it; the cell
    // shows the row's colours (alternate, selection, focus frame) as the
    // list draws them.
    QFETCH(QString, sheet);
    QFETCH(int, selected);
    QFETCH(int, current);
    QFETCH(bool, focus);
    // Each list shown in an active window, as the only one.
    const auto show = [&](signalList_t &list) {
        list.setState(selected, current, focus);
        list.window.show();
        list.window.activateWindow();
        return QTest::qWaitForWindowActive(&list.window) && (!focus || QTest::qWaitFor([&] { return list.tree->hasFocus(); }));
    };
    signalList_t list(sheet, true);
    signalCell_t *cell = list.cells[1];
    paintCounter_t rows(list.tree->viewport());
    paintCounter_t painted(cell);
    QVERIFY(show(list));
    QTRY_VERIFY(painted.paints > 0);
    QVERIFY(rows.settle(false));
    rows.paints = painted.paints = 0;
    cell->updateSignals(28.0, 47.0);
    QVERIFY(painted.settle(true));
    QCOMPARE(rows.paints, 0);
    const QImage after = list.tree->viewport()->grab().toImage();
    list.window.hide();
    // The same list with those levels from the start, and the list without
    // cells: the cell's margin, where no bar goes, shows what the list draws.
    signalList_t fresh(sheet, true);
    fresh.cells[1]->updateSignals(28.0, 47.0);
    QVERIFY(show(fresh));
    QCOMPARE(fresh.tree->viewport()->grab().toImage(), after);
    fresh.window.hide();
    signalList_t bare(sheet, false);
    QVERIFY(show(bare));
    const QImage row = bare.tree->viewport()->grab().toImage();
    const QRect box = cell->geometry();
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (!box.adjusted(2, 2, -2, -2).contains(x, y))
                QVERIFY2(after.pixel(x, y) == row.pixel(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

namespace {

// Counts the cells it draws elsewhere than in the list's own rows: under a
// cell widget.
struct countingDelegate_t : QStyledItemDelegate
{
    mutable int paints = 0;
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *list = qobject_cast<const QAbstractItemView *>(option.widget);
        paints += list && p->device() != list->viewport();
        QStyledItemDelegate::paint(p, option, index);
    }
};

enum class rowChange_t { None, Selected, CellColoured, Palette, OtherRowRemoved };

void changeRow(signalList_t &list, rowChange_t change)
{
    switch (change) {
    case rowChange_t::None:
        break;
    case rowChange_t::Selected:
        list.tree->topLevelItem(1)->setSelected(true);
        break;
    case rowChange_t::CellColoured:
        list.tree->topLevelItem(1)->setBackground(1, QColor(0xf8, 0xd7, 0xd3));
        break;
    case rowChange_t::Palette: {
        QPalette palette = list.tree->palette();
        palette.setColor(QPalette::AlternateBase, QColor(0xdd, 0xee, 0xff));
        list.tree->setPalette(palette);
        break;
    }
    case rowChange_t::OtherRowRemoved:
        delete list.tree->topLevelItem(0);
        break;
    }
}

} // namespace

void plotsTest::signalCellInListDrawsTheRowOnlyWhenItChanges_data()
{
    // A change of what lies under the second row's cell, made between two
    // new levels of that cell.
    QTest::addColumn<rowChange_t>("change");
    QTest::newRow("none") << rowChange_t::None;
    QTest::newRow("row selected") << rowChange_t::Selected;
    QTest::newRow("its cell coloured") << rowChange_t::CellColoured;
    QTest::newRow("new palette") << rowChange_t::Palette;
    QTest::newRow("row above removed") << rowChange_t::OtherRowRemoved;
}

void plotsTest::signalCellInListDrawsTheRowOnlyWhenItChanges()
{
    // A new level draws the cell's bars on what the list drew under it
    // before, without asking the list again; after a change of the row,
    // the cell shows the row as it is now.
    QFETCH(rowChange_t, change);
    countingDelegate_t drawn;
    signalList_t list(QString(), true);
    list.setState(-1, -1, false);
    list.tree->setItemDelegateForColumn(1, &drawn);
    signalCell_t *cell = list.cells[1];
    paintCounter_t painted(cell);
    list.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list.window));
    QTRY_VERIFY(painted.paints > 0);
    QVERIFY(painted.settle(false));
    cell->updateSignals(28.0, 47.0);
    QVERIFY(painted.settle(true));
    painted.paints = 0;
    changeRow(list, change);
    QVERIFY(painted.settle(change != rowChange_t::None));
    painted.paints = drawn.paints = 0;
    cell->updateSignals(31.0, 44.0);
    QVERIFY(painted.settle(true));
    QCOMPARE(drawn.paints, 0);
    const QImage after = cell->grab().toImage();
    list.window.hide();
    // The same list changed before it showed, with those levels.
    countingDelegate_t freshDrawn;
    signalList_t fresh(QString(), true);
    fresh.setState(-1, -1, false);
    fresh.tree->setItemDelegateForColumn(1, &freshDrawn);
    changeRow(fresh, change);
    fresh.cells[1]->updateSignals(31.0, 44.0);
    fresh.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh.window));
    QTRY_COMPARE(fresh.cells[1]->grab().toImage(), after);
}

namespace {

// A cell widget of a list that shows only what the list draws under it.
struct underCell_t : QWidget
{
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (const auto *list = scrollBarTreeWidget_t::listUnder(this))
            list->paintUnderCell(p, this);
    }
};

// A widget that keeps pictures, filled with many more than it may keep.
struct pictureKeeper_t
{
    virtual ~pictureKeeper_t() = default;
    virtual QWidget &widget() = 0;
    // The most its pictures may hold, by its rule.
    virtual qint64 maxBytes() = 0;
    // Shows the n-th set of new pictures; false once every set was shown.
    virtual bool showSet(int n) = 0;
};

// Sky marks with names too long for their rings, each set twenty new
// satellites, each in use or not.
struct skyKeeper_t : pictureKeeper_t
{
    satellitePlotWidget_t sky;
    QImage image{800, 800, QImage::Format_ARGB32};
    skyKeeper_t() { sky.resize(image.size()); }
    QWidget &widget() override { return sky; }
    qint64 maxBytes() override { return satellitePlotWidget_t::MarkPicturesMaxBytes; }
    bool showSet(int n) override
    {
        if (n >= 60)
            return false;
        sky.clearSatellites();
        for (int i = 0; i < 20; ++i) {
            const int id = n * 20 + i;
            sky.drawSatellite((id % 36) * 10 * Deg, (10 + id % 70) * Deg,
                              QStringLiteral("SATELLITE-NAME-%1").arg(id, 4, 10, QLatin1Char('0')), id % 2, id % 6);
        }
        sky.render(&image);
        return true;
    }
};

// A list of rows as wide as the list, each with a cell widget, scrolled
// through a page at a time.
struct listKeeper_t : pictureKeeper_t
{
    QWidget window;
    scrollBarTreeWidget_t *tree;
    listKeeper_t()
    {
        tree = new scrollBarTreeWidget_t(&window);
        (new QVBoxLayout(&window))->addWidget(tree);
        tree->setColumnCount(1);
        tree->setRootIsDecorated(false);
        tree->setAlternatingRowColors(true);
        for (int i = 0; i < 200; ++i) {
            auto *row = new QTreeWidgetItem(tree, {QString()});
            row->setSizeHint(0, QSize(600, 30));
            tree->setItemWidget(row, 0, new underCell_t);
        }
        window.resize(700, 340);
        window.show();
    }
    QWidget &widget() override { return window; }
    qint64 maxBytes() override
    {
        const QSize shown = tree->viewport()->size() * tree->devicePixelRatioF();
        return scrollBarTreeWidget_t::UnderCellAreas * qint64(shown.width()) * shown.height() * 4;
    }
    bool showSet(int n) override
    {
        QScrollBar *bar = tree->verticalScrollBar();
        const int value = n * bar->pageStep();
        if (value > bar->maximum() + bar->pageStep())
            return false;
        bar->setValue(value);
        QCoreApplication::processEvents();
        tree->viewport()->grab();
        return true;
    }
};

} // namespace

void plotsTest::keptPicturesStayWithinTheirBytes_data()
{
    QTest::addColumn<int>("keeper");
    QTest::newRow("sky plot's marks") << 0;
    QTest::newRow("pictures under a list's cells") << 1;
}

void plotsTest::keptPicturesStayWithinTheirBytes()
{
    // Shown many more new pictures than their bytes allow, what a widget
    // keeps stays within its rule's bytes (and the one picture that passed
    // them), and it shows again what it showed first, its pictures drawn
    // anew.
    QFETCH(int, keeper);
    std::unique_ptr<pictureKeeper_t> k;
    if (keeper == 0)
        k = std::make_unique<skyKeeper_t>();
    else
        k = std::make_unique<listKeeper_t>();
    if (k->widget().isVisible())
        QVERIFY(QTest::qWaitForWindowExposed(&k->widget()));
    QVERIFY(k->showSet(0));
    const QImage first = render(k->widget());
    const qint64 before = heapInUse();
    if (before < 0)
        QSKIP("the allocator does not report what it hands out");
    qint64 most = 0;
    for (int n = 1; k->showSet(n); ++n)
        most = std::max(most, heapInUse() - before);
    QVERIFY2(most <= k->maxBytes() + 512 * 1024,
             qPrintable(QStringLiteral("held %1 bytes, %2 allowed").arg(most).arg(k->maxBytes())));
    QVERIFY(k->showSet(0));
    QCOMPARE(render(k->widget()), first);
}

void plotsTest::signalCellTipShowsTheNewestLevels_data()
{
    QTest::addColumn<double>("signal1");
    QTest::addColumn<double>("signal2");
    QTest::addColumn<QString>("tip");
    QTest::newRow("two signals") << 41.26 << 33.04 << QStringLiteral("L1 41.3 dB-Hz, L2 33.0 dB-Hz");
    QTest::newRow("one signal") << 42.37 << -2.0 << QStringLiteral("42.4 dB-Hz");
    QTest::newRow("SBAS") << -1.0 << 0.0 << QStringLiteral("SBAS");
    QTest::newRow("L-band") << 0.0 << 0.0 << QStringLiteral("L-band");
}

void plotsTest::signalCellTipShowsTheNewestLevels()
{
    // The tip asked for shows the last levels; new levels, which come every
    // second, write no tip.
    QFETCH(double, signal1);
    QFETCH(double, signal2);
    QFETCH(QString, tip);
    signalCell_t cell;
    cell.updateSignals(20.0, 30.0);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    struct tipChanges_t : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            count += e->type() == QEvent::ToolTipChange;
            return false;
        }
    } changes;
    cell.installEventFilter(&changes);
    cell.updateSignals(signal1, signal2);
    cell.updateSignals(signal1, signal2);
    QCOMPARE(changes.count, 0);
    const QPoint at(5, 5);
    QHelpEvent ask(QEvent::ToolTip, at, cell.mapToGlobal(at));
    QApplication::sendEvent(&cell, &ask);
    QTRY_COMPARE(QToolTip::text(), tip);
    QToolTip::hideText();
}

void plotsTest::headingRepaintsOnlyWhatShows_data()
{
    // From a heading of 123.4 degrees: a new heading, and whether its
    // figure (a tenth of a degree) changes.
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("same") << 123.4 << false;
    QTest::newRow("same tenth") << 123.42 << false;
    QTest::newRow("next tenth") << 123.46 << true;
    QTest::newRow("turned") << 200.0 << true;
}

void plotsTest::headingRepaintsOnlyWhatShows()
{
    QFETCH(double, degrees);
    QFETCH(bool, repaints);
    compassRoseStatusWidget_t rose;
    headingStatusWidget_t tape;
    for (headingDisplay_t *display : {static_cast<headingDisplay_t *>(&rose), static_cast<headingDisplay_t *>(&tape)}) {
        display->resize(300, 300);
        display->setHeading(123.4 * Deg);
        paintCounter_t counter(display);
        display->show();
        QVERIFY(QTest::qWaitForWindowExposed(display));
        QTRY_VERIFY(counter.paints > 0);
        QCoreApplication::processEvents();
        counter.paints = 0;
        display->setHeading(degrees * Deg);
        QCOMPARE(display->headingDegrees(), std::fmod(degrees * Deg * 180.0 / Pi, 360.0));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints > 0, repaints);
        // a heading lost repaints, whatever the figure was
        counter.paints = 0;
        display->clear();
        QTRY_VERIFY(counter.paints > 0);
    }
}

void plotsTest::ringsFollowTheRange_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<QList<double>>("rings");
    QTest::newRow("1 m") << 1.0 << QList<double>{0.25, 0.5, 0.75};
    QTest::newRow("3.7 m") << 3.7 << QList<double>{1.0, 2.0, 3.0};
    QTest::newRow("10 m") << 10.0 << QList<double>{2.5, 5.0, 7.5};
    QTest::newRow("20 m") << 20.0 << QList<double>{5.0, 10.0, 15.0};
    QTest::newRow("0.05 m") << 0.05 << QList<double>{0.01, 0.02, 0.03, 0.04};
    QTest::newRow("7 km") << 7000.0 << QList<double>{2000.0, 4000.0, 6000.0};
    QTest::newRow("no range") << 0.0 << QList<double>{};
}

void plotsTest::ringsFollowTheRange()
{
    QFETCH(double, range);
    QFETCH(QList<double>, rings);
    const QList<double> got = baseGraphWidget_t::ringValues(range);
    QCOMPARE(got.size(), rings.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY(std::fabs(got[i] - rings[i]) < 1e-9 * std::max(1.0, range));
}

void plotsTest::labelTypeTexts()
{
    for (int t = 0; t <= 2; ++t)
        QCOMPARE(int(graphLabelTypeFromString(graphLabelTypeString(graphLabelType_t(t)))), t);
    QCOMPARE(graphLabelTypeString(graphLabelVertical), QString("Vertical"));
    QCOMPARE(graphLabelTypeFromString("sideways"), graphLabelNone);
    scatterPlotWidget_t plot;
    plot.setGraphLabelType(2);
    QCOMPARE(plot.graphLabelType(), graphLabelVertical);
    plot.setGraphLabelType(9);
    QCOMPARE(plot.graphLabelType(), graphLabelNone);
    plot.setRange(5.0);
    plot.setRange(0.0);
    plot.setRange(-2.0);
    QCOMPARE(plot.range(), 5.0);
}

void plotsTest::scatterKeepsOrderAndPurgesOldest()
{
    scatterPlotWidget_t plot;
    QVERIFY(plot.first());
    for (int i = 0; i < 5; ++i)
        plot.addPosition(0.1 * i, i);
    QVERIFY(!plot.first());
    plot.purgePoints(2);
    QCOMPARE(plot.pointCount(), 3);
    QCOMPARE(plot.points().first().bearing, 2.0);
    QCOMPARE(plot.points().last().bearing, 4.0);
    plot.purgePoints(10);
    QCOMPARE(plot.pointCount(), 0);
    plot.addPosition(std::nan(""), 1.0);
    QCOMPARE(plot.pointCount(), 0);
    plot.addPosition(0.2, 1.0);
    plot.clearPoints();
    QCOMPARE(plot.pointCount(), 0);
    QVERIFY(!plot.first()); // clearing keeps the first-point latch
    plot.setFirst(true);
    QVERIFY(plot.first());
}

void plotsTest::scatterDrawsPointAtBearing()
{
    scatterPlotWidget_t plot;
    plot.resize(400, 400);
    plot.setDrawColor(QColor(200, 0, 0));
    plot.addPosition(0.5, Pi / 2.0); // half the range, due east
    plot.addPosition(0.5, Pi);       // newest: half the range, due south
    const QImage image = render(plot);
    const QPointF east = plot.polarPoint(0.5, Pi / 2.0);
    const QPointF c = plot.plotCentre();
    QVERIFY(near(east, QPointF(c.x() + plot.plotRadius() / 2.0, c.y())));
    const QColor oldest = image.pixelColor(east.toPoint());
    QVERIFY(oldest.red() > oldest.green() + 40); // faded red
    const QPointF south = plot.polarPoint(0.5, Pi);
    QCOMPARE(image.pixelColor(south.toPoint()).rgb(), QColor(200, 0, 0).rgb());
}

void plotsTest::scatterRepaintsOnlyWhatChanged_data()
{
    // From 60 points on a spiral, one change: whether it repaints, whether
    // it repaints the whole plot and whether the face is drawn anew.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("repaints");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("face");
    QTest::newRow("a new point") << 0 << true << false << false;
    QTest::newRow("the oldest purged") << 1 << true << false << false;
    QTest::newRow("a new point, the oldest purged") << 2 << true << false << false;
    QTest::newRow("none purged") << 3 << false << false << false;
    QTest::newRow("same range") << 4 << false << false << false;
    QTest::newRow("same colour") << 5 << false << false << false;
    QTest::newRow("same labels") << 6 << false << false << false;
    QTest::newRow("another range") << 7 << true << true << true;
    QTest::newRow("other labels") << 8 << true << true << true;
    QTest::newRow("another colour") << 9 << true << true << false;
}

void plotsTest::scatterRepaintsOnlyWhatChanged()
{
    QFETCH(int, action);
    QFETCH(bool, repaints);
    QFETCH(bool, whole);
    QFETCH(bool, face);
    scatterPlotWidget_t plot;
    plot.resize(400, 400);
    plot.setRange(10.0);
    plot.setGraphLabelType(graphLabelHorizontal);
    plot.setDrawColor(QColor(200, 0, 0));
    for (int i = 0; i < 60; ++i)
        plot.addPosition(0.15 + 0.012 * i, i * 0.7);
    paintCounter_t counter(&plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QTRY_VERIFY(counter.paints > 0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QImage before = render(plot);
    const int builds = plot.faceBuilds();
    counter.paints = 0;
    counter.painted = QRegion();
    switch (action) {
    case 0: plot.addPosition(0.5, 1.0); break;
    case 1: plot.purgePoints(1); break;
    case 2: plot.addPosition(0.5, 1.0); plot.purgePoints(1); break;
    case 3: plot.purgePoints(0); break;
    case 4: plot.setRange(10.0); break;
    case 5: plot.setDrawColor(QColor(200, 0, 0)); break;
    case 6: plot.setGraphLabelType(graphLabelHorizontal); break;
    case 7: plot.setRange(20.0); break;
    case 8: plot.setGraphLabelType(graphLabelVertical); break;
    case 9: plot.setDrawColor(QColor(0, 0, 200)); break;
    }
    QVERIFY(counter.settle(repaints));
    QCOMPARE(counter.paints > 0, repaints);
    const QRegion painted = counter.painted;
    long area = 0;
    for (const QRect &r : painted)
        area += long(r.width()) * r.height();
    QCOMPARE(area == long(plot.width()) * plot.height(), whole);
    // A point repaints a few small places: itself, the mark it takes over,
    // the points whose shade steps, the count.
    if (repaints && !whole)
        QVERIFY2(area < plot.width() * plot.height() / 4, qPrintable(QString::number(area)));
    // A new count repaints the count in the bottom-right corner, not the
    // range beside it in the bottom-left one.
    if (repaints && !whole)
        QVERIFY(!painted.intersects(QRect(0, plot.height() - 24, plot.width() / 3, 24)));
    QCOMPARE(plot.faceBuilds() > builds, face);
    // Every pixel the change made lies in what was repainted, and the
    // picture is the one a new plot of the same points draws.
    const QImage after = counter.uncounted([&] { return render(plot); });
    QCOMPARE(counter.changedUnpainted(before, after), QPoint(-1, -1));
    scatterPlotWidget_t fresh;
    fresh.resize(plot.size());
    fresh.setRange(plot.range());
    fresh.setGraphLabelType(plot.graphLabelType());
    fresh.setDrawColor(plot.drawColor());
    for (const auto &p : plot.points())
        fresh.addPosition(p.fraction, p.bearing);
    QCOMPARE(render(fresh), after);
}

void plotsTest::signalCellMarkers()
{
    signalCell_t cell;
    cell.updateSignals(45.0, 38.5);
    QVERIFY(cell.markerText().isEmpty());
    QCOMPARE(cell.signal2(), 38.5);
    cell.updateSignals(-1.0, -1.0);
    QCOMPARE(cell.markerText(), QString("SBAS"));
    cell.updateSignals(0.0, 0.0);
    QCOMPARE(cell.markerText(), QString("L-band"));
    cell.updateSignals(41.0, -2.0);
    QVERIFY(cell.markerText().isEmpty());
    QCOMPARE(signalCell_t::levelColor(45.0), QColor(0x2e, 0x9e, 0x4f));
}

void plotsTest::errorEllipses()
{
    errorEllipseWidget_t plot;
    plot.resize(300, 300);
    plot.addEllipse(30.0, 2.0, 1.0, 5.0, Qt::red);
    QCOMPARE(plot.range(), 5.0);
    QCOMPARE(plot.ellipses().size(), 1);
    // The major axis points 30 degrees east of north: a point on it, inside
    // the ellipse, carries the ellipse's tint.
    const QImage image = render(plot);
    const QPointF inside = plot.polarPoint(1.5 / 5.0, 30 * Deg);
    const QColor tint = image.pixelColor(inside.toPoint());
    QVERIFY(tint.red() > tint.green() + 20);
    // Across the major axis, beyond the minor one, no tint.
    const QColor outside = image.pixelColor(plot.polarPoint(1.6 / 5.0, 120 * Deg).toPoint());
    QVERIFY(qAbs(outside.red() - outside.green()) < 10);
    plot.clear();
    QVERIFY(plot.ellipses().isEmpty());
}

// Seven receivers, one range: each ellipse, however small beside the others
// and whatever the order of the devices, shows its own colour in the plot,
// not covered by the larger ones' fills and axes nor shrunk below its pen.
void plotsTest::errorEllipsesAllInView()
{
    const QList<QPair<double, QColor>> receivers = {
        {0.014, QColor(220, 0, 0)},   {0.05, QColor(0, 150, 0)},   {0.1, QColor(0, 0, 220)},
        {0.2, QColor(200, 0, 200)},   {0.3, QColor(0, 160, 160)},  {0.5, QColor(230, 130, 0)},
        {0.8, QColor(90, 60, 20)}};
    for (bool smallFirst : {true, false}) {
        errorEllipseWidget_t plot;
        plot.resize(365, 330);
        for (int i = 0; i < receivers.size(); ++i) {
            const auto &r = receivers[smallFirst ? i : receivers.size() - 1 - i];
            plot.addEllipse(20.0 * i, r.first, r.first * 0.6, 1.0, r.second);
        }
        const QImage image = render(plot);
        for (const auto &r : receivers) {
            int pixels = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (qAbs(c.red() - r.second.red()) + qAbs(c.green() - r.second.green()) +
                            qAbs(c.blue() - r.second.blue()) < 40)
                        ++pixels;
                }
            const double drawn = r.first * plot.plotRadius() / plot.range();
            QVERIFY2(pixels >= 12, qPrintable(QStringLiteral("%1 m (%2 px) %3: %4 pixels of its colour")
                                                  .arg(r.first).arg(drawn, 0, 'f', 1)
                                                  .arg(smallFirst ? "listed first" : "listed last")
                                                  .arg(pixels)));
        }
        if (smallFirst)
            image.save(artefactDir() + QStringLiteral("/error_ellipses_seven.png"));
    }
}

// The range (bottom left) and the ellipse's note (bottom right) never
// cover each other, whatever the width: the note goes a line higher when
// both do not fit side by side.
void plotsTest::errorEllipseFooterTextsApart_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("semiMajor");
    QTest::newRow("window default") << QSize(365, 330) << 0.5;
    QTest::newRow("narrow") << QSize(220, 260) << 0.5;
    QTest::newRow("wide") << QSize(700, 500) << 12.25;
    QTest::newRow("long figures, narrow") << QSize(180, 220) << 1234.5;
}

void plotsTest::errorEllipseFooterTextsApart()
{
    QFETCH(QSize, size);
    QFETCH(double, semiMajor);
    errorEllipseWidget_t plot;
    plot.resize(size);
    plot.addEllipse(33.3, semiMajor, semiMajor / 2.0, semiMajor * 2.0, Qt::red);
    const QImage image = render(plot);
    const QList<QRectF> rects = plot.footerTextRects();
    QCOMPARE(rects.size(), 2);
    QVERIFY2(!rects[0].intersects(rects[1]),
             qPrintable(QStringLiteral("%1,%2 %3x%4 / %5,%6 %7x%8")
                            .arg(rects[0].x()).arg(rects[0].y()).arg(rects[0].width()).arg(rects[0].height())
                            .arg(rects[1].x()).arg(rects[1].y()).arg(rects[1].width()).arg(rects[1].height())));
    for (const QRectF &r : rects)
        QVERIFY(QRectF(plot.rect()).contains(r));
    if (QByteArray(QTest::currentDataTag()) == "narrow")
        image.save(artefactDir() + QStringLiteral("/error_ellipse_footer_narrow.png"));
}

namespace {

// One refresh of an error ellipse plot: the set cleared and added again,
// as the windows do each second. Named, three devices with a legend;
// unnamed, one ellipse with its figures in the note. A change alters the
// set the way the row says.
enum ellipseChange_t {
    ellipsesSame,
    ellipsesBelowPrecision,
    ellipseSmallestGrows,
    ellipseLargestTurns,
    ellipseGone,
    ellipseRecoloured,
    ellipseNoteFigures,
};

void addEllipses(errorEllipseWidget_t &plot, bool named, int change)
{
    struct row_t
    {
        double orientation, major, minor;
        QColor colour;
        const char *name;
    };
    QList<row_t> rows = {{10.0, 4.0, 2.0, QColor(200, 0, 0), "A"},
                         {60.0, 2.0, 1.2, QColor(0, 150, 0), "B"},
                         {120.0, 0.8, 0.5, QColor(0, 0, 220), "C"}};
    if (!named)
        rows = {rows.first()};
    switch (change) {
    case ellipsesBelowPrecision: // a fraction of a pixel, the shape kept
        rows[0].orientation += 0.01;
        rows[0].major *= 1.0001;
        rows[0].minor *= 1.0001;
        break;
    case ellipseSmallestGrows: rows[2].major = 0.9; break;
    case ellipseLargestTurns: rows[0].orientation = 20.0; break;
    case ellipseGone: rows.removeAt(1); break;
    case ellipseRecoloured: rows[1].colour = QColor(150, 0, 150); break;
    case ellipseNoteFigures: rows[0].major += 0.0004; break;
    default: break;
    }
    plot.clear();
    for (const row_t &r : rows)
        plot.addEllipse(r.orientation, r.major, r.minor, 10.0, r.colour,
                        named ? QString::fromLatin1(r.name) : QString());
}

} // namespace

void plotsTest::errorEllipsesRepaintOnlyWhatChanged_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("repaints");
    QTest::addColumn<bool>("whole");
    QTest::newRow("the same set") << true << int(ellipsesSame) << false << false;
    QTest::newRow("moved below a pixel") << true << int(ellipsesBelowPrecision) << false << false;
    QTest::newRow("the smallest grows") << true << int(ellipseSmallestGrows) << true << false;
    QTest::newRow("the largest turns") << true << int(ellipseLargestTurns) << true << false;
    QTest::newRow("one gone from the legend") << true << int(ellipseGone) << true << true;
    QTest::newRow("another colour") << true << int(ellipseRecoloured) << true << true;
    QTest::newRow("unnamed, the same") << false << int(ellipsesSame) << false << false;
    QTest::newRow("unnamed, the note's figures") << false << int(ellipseNoteFigures) << true << false;
    QTest::newRow("unnamed, turned") << false << int(ellipseLargestTurns) << true << false;
}

void plotsTest::errorEllipsesRepaintOnlyWhatChanged()
{
    QFETCH(bool, named);
    QFETCH(int, change);
    QFETCH(bool, repaints);
    QFETCH(bool, whole);
    errorEllipseWidget_t plot;
    plot.resize(400, 400);
    addEllipses(plot, named, ellipsesSame);
    paintCounter_t counter(&plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(counter.settle(false));
    const QImage before = render(plot);
    counter.paints = 0;
    counter.painted = QRegion();
    addEllipses(plot, named, change);
    QVERIFY(counter.settle(repaints));
    QCOMPARE(counter.paints > 0, repaints);
    const QRect box = counter.painted.boundingRect();
    long area = 0;
    for (const QRect &r : counter.painted)
        area += long(r.width()) * r.height();
    QCOMPARE(area == long(plot.width()) * plot.height(), whole);
    // an ellipse or the note repaints its own place, not the plot
    if (repaints && !whole)
        QVERIFY2(area < plot.width() * plot.height() / 4,
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5").arg(area).arg(box.x()).arg(box.y())
                                .arg(box.width()).arg(box.height())));
    // Every pixel the change made lies in what was repainted, and the
    // picture is the one a new plot of the same set draws.
    const QImage after = counter.uncounted([&] { return render(plot); });
    QCOMPARE(counter.changedUnpainted(before, after), QPoint(-1, -1));
    errorEllipseWidget_t fresh;
    fresh.resize(plot.size());
    addEllipses(fresh, named, change);
    QCOMPARE(render(fresh), after);
}

void plotsTest::positionComparisonMarks()
{
    positionComparisonWidget_t plot;
    plot.addPosition("rover", 0.5, 0.0, Qt::blue);
    plot.addPosition("base", 0.2, Pi, Qt::green);
    plot.addPosition("rover", 0.7, Pi / 2, Qt::blue); // moves
    QCOMPARE(plot.positions().size(), 2);
    QCOMPARE(plot.positions().first().fraction, 0.7);
    plot.removePosition("rover");
    QCOMPARE(plot.positions().size(), 1);
    QCOMPARE(plot.positions().first().name, QString("base"));
    plot.removePosition("nobody");
    QCOMPARE(plot.positions().size(), 1);
}

void plotsTest::headingDisplays_data()
{
    QTest::addColumn<double>("radians");
    QTest::addColumn<QString>("text");
    QTest::newRow("east") << Pi / 2 << "90.0°";
    QTest::newRow("negative wraps") << -10 * Deg << "350.0°";
    QTest::newRow("full turn is north") << 2 * Pi << "0.0°";
    QTest::newRow("just below a turn") << 359.99 * Deg << "0.0°";
}

void plotsTest::headingDisplays()
{
    QFETCH(double, radians);
    QFETCH(QString, text);
    compassRoseStatusWidget_t rose;
    headingStatusWidget_t tape;
    QCOMPARE(rose.headingText(), QString("--"));
    rose.setHeading(radians);
    tape.setHeading(radians);
    QCOMPARE(rose.headingText(), text);
    QCOMPARE(tape.headingText(), text);
    tape.resize(480, 140);
    // The heading stands in the middle of the tape, 30 degrees more a
    // quarter of the tape to the right.
    QCOMPARE(tape.tapePosition(tape.headingDegrees()), 240.0);
    QCOMPARE(tape.tapePosition(tape.headingDegrees() + 30.0), 360.0);
    rose.handleNewDeviceColor(Qt::magenta);
    QCOMPARE(rose.deviceColor(), QColor(Qt::magenta));
    rose.clear();
    QVERIFY(!rose.hasHeading());
}

void plotsTest::screenshots()
{
    satellitePlotWidget_t sky;
    sky.resize(640, 480);
    sky.setElevMask(float(10 * Deg));
    sky.setCorrectionsServiceName("WQL");
    struct { const char *name; double az, el; bool used; int cons; } sats[] = {
        {"2", 41, 62, true, 0},    {"5", 118, 33, true, 0},  {"12", 205, 71, true, 0},
        {"15", 290, 24, true, 0},  {"18", 332, 48, true, 0}, {"25", 78, 12, false, 0},
        {"29", 164, 8, false, 0},  {"G3", 20, 38, true, 1},  {"G9", 250, 55, true, 1},
        {"G19", 140, 18, false, 1}, {"E4", 95, 66, true, 2}, {"E11", 312, 15, true, 2},
        {"E30", 185, 40, true, 2}, {"B23", 58, 28, true, 3}, {"B37", 228, 80, false, 3},
        {"131", 216, 36, false, 4}, {"135", 244, 30, true, 4}, {"AORE", 102, 25, true, 5},
    };
    for (const auto &s : sats)
        sky.drawSatellite(s.az * Deg, s.el * Deg, s.name, s.used, s.cons);
    const QString skyPath = artefactDir() + "/sky_plot.png";
    QVERIFY(render(sky).save(skyPath));

    scatterPlotWidget_t scatter;
    scatter.resize(480, 480);
    scatter.setRange(2.0);
    scatter.setGraphLabelType(graphLabelHorizontal);
    scatter.setDrawColor(QColor(0x00, 0x55, 0xcc));
    QRandomGenerator rng(42);
    double e = 0.0, n = 0.0;
    for (int i = 0; i < 300; ++i) {
        // A wandering position around the centre.
        e = 0.9 * e + 0.25 * (rng.generateDouble() - 0.5) + 0.02;
        n = 0.9 * n + 0.25 * (rng.generateDouble() - 0.5) - 0.01;
        scatter.addPosition(std::hypot(e, n) / scatter.range(), std::atan2(e, n));
    }
    scatter.addPosition(1.3, 300 * Deg); // beyond the range: arrow on the rim
    scatter.addPosition(std::hypot(e, n) / scatter.range(), std::atan2(e, n));
    const QString scatterPath = artefactDir() + "/scatter_plot.png";
    QVERIFY(render(scatter).save(scatterPath));
    errorEllipseWidget_t ellipse;
    ellipse.resize(400, 400);
    ellipse.addEllipse(35.0, 0.8, 0.35, 1.0, QColor(0xcc, 0x33, 0x00));
    QVERIFY(render(ellipse).save(artefactDir() + "/error_ellipse.png"));
    compassRoseStatusWidget_t rose;
    rose.resize(400, 400);
    rose.setHeading(57.3 * Deg);
    QVERIFY(render(rose).save(artefactDir() + "/compass_rose.png"));
    QVERIFY(QImage(skyPath).size() == QSize(640, 480));
    QVERIFY(QImage(scatterPath).size() == QSize(480, 480));
}

void plotsTest::skyPlotMaskLabelKeepsItsTenth_data()
{
    QTest::addColumn<float>("degrees");
    QTest::addColumn<QString>("text");
    QTest::newRow("half a degree") << 12.5f << QString("mask 12.5°");
    QTest::newRow("whole") << 13.0f << QString("mask 13°");
    QTest::newRow("small") << 7.5f << QString("mask 7.5°");
    QTest::newRow("ten") << 10.0f << QString("mask 10°");
}

void plotsTest::skyPlotMaskLabelKeepsItsTenth()
{
    QFETCH(float, degrees);
    QFETCH(QString, text);
    QCOMPARE(satellitePlotWidget_t::elevMaskText(float(degrees * M_PI / 180.0)), text);
}

} // namespace plots_cases

using plots_cases::plotsTest;

SUITE_QTEST_CLASS(plotsTest)
#include "plots_test.moc"
