// Displays whose marks move every second (compass rose, heading tape,
// position comparison): a change repaints only what it changes, and the
// picture on the screen after that partial repaint is the one a full paint
// of the same state draws.
#include "qtest_group.h"
#include "paintCounter.h"

#include <vorn_common_qt_gui/headingWidgets.h>
#include <vorn_common_qt_gui/positionPlots.h>

#include <QImage>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

namespace moving_marks_cases {

using namespace vorn_common_qt_gui;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Deg = Pi / 180.0;

QImage rendered(QWidget &w)
{
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

// What the window shows now: the toolkit's own picture of it, made of the
// paints it got, not a new full paint.
QImage onScreen(QWidget &w)
{
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

long area(const QRegion &region)
{
    long sum = 0;
    for (const QRect &r : region)
        sum += long(r.width()) * r.height();
    return sum;
}

// Shows the widget and waits until its first paints are done.
bool shown(QWidget &w, paintCounter_t &counter)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !QTest::qWaitFor([&counter] { return counter.paints > 0; }))
        return false;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    counter.paints = 0;
    counter.painted = QRegion();
    return true;
}

QPointF onCircle(const QPointF &centre, double radius, double degrees)
{
    return centre + QPointF(radius * std::sin(degrees * Deg), -radius * std::cos(degrees * Deg));
}

} // namespace

class movingMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void headingRepaintsWhatMoved_data();
    void headingRepaintsWhatMoved();
    void headingRepaintsOnChangeOnly_data();
    void headingRepaintsOnChangeOnly();
    void tapeShowsAnyCourse();
    void comparisonRepaintsWhatMoved_data();
    void comparisonRepaintsWhatMoved();
};

void movingMarksTest::headingRepaintsWhatMoved_data()
{
    // From a heading of 123.4 degrees on a 400 x 400 rose and a 480 x 140
    // tape (4 pixels a degree): the new heading, whether anything is
    // repainted, and whether the tape's scale is (it moves by whole pixels:
    // 0.1 degree is 0.4 pixel).
    QTest::addColumn<bool>("rose");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("repaints");
    QTest::addColumn<bool>("scale");
    QTest::newRow("rose, same tenth") << true << 123.42 << false << false;
    QTest::newRow("rose, next tenth") << true << 123.5 << true << false;
    QTest::newRow("rose, turned a quarter") << true << 213.4 << true << false;
    QTest::newRow("rose, across north") << true << 350.0 << true << false;
    QTest::newRow("tape, same tenth") << false << 123.42 << false << false;
    QTest::newRow("tape, same pixel") << false << 123.6 << true << false;
    QTest::newRow("tape, next pixel") << false << 123.7 << true << true;
    QTest::newRow("tape, turned") << false << 300.0 << true << true;
    QTest::newRow("tape, just west of north") << false << 359.9 << true << true;
    QTest::newRow("tape, north") << false << 0.02 << true << true;
}

void movingMarksTest::headingRepaintsWhatMoved()
{
    QFETCH(bool, rose);
    QFETCH(double, degrees);
    QFETCH(bool, repaints);
    QFETCH(bool, scale);
    const auto make = [rose]() -> std::unique_ptr<headingDisplay_t> {
        if (rose)
            return std::make_unique<compassRoseStatusWidget_t>();
        return std::make_unique<headingStatusWidget_t>();
    };
    const std::unique_ptr<headingDisplay_t> display = make();
    display->resize(rose ? QSize(400, 400) : QSize(480, 140));
    display->handleNewDeviceColor(QColor(200, 40, 40));
    display->setHeading(123.4 * Deg);
    paintCounter_t counter(display.get());
    QVERIFY(shown(*display, counter));
    // (a render is a paint too: counted from here)
    const QImage before = rendered(*display);
    counter.paints = 0;
    counter.painted = QRegion();
    display->setHeading(degrees * Deg);
    QVERIFY(counter.settle(repaints));
    QCOMPARE(counter.paints > 0, repaints);
    const QRegion painted = counter.painted;
    const long whole = long(display->width()) * display->height();
    if (rose && repaints) {
        // the needle where it was and is, and the figure; not the dial
        const QPointF c(200, 200);
        const double R = 190;
        QVERIFY(painted.contains(onCircle(c, R * 0.8, 123.4).toPoint()));
        QVERIFY(painted.contains(onCircle(c, R * 0.8, degrees).toPoint()));
        QVERIFY(painted.contains(QPoint(200, int(200 + R * 0.45))));
        QVERIFY(!painted.contains(onCircle(c, R * 0.75, 30).toPoint())); // the dial's "30"
        QVERIFY2(area(painted) < whole / 4, qPrintable(QString::number(area(painted))));
    }
    if (!rose && repaints) {
        // the figure under the tape, and the scale only when it moved
        QVERIFY(painted.contains(QPoint(240, 125)));
        const QRect tapeRows(0, 21, 480, 77);
        QCOMPARE(painted.intersects(QRect(0, 25, 200, 60)), scale);
        if (scale)
            QVERIFY(painted.contains(tapeRows));
        QVERIFY2(area(painted) < (scale ? whole : whole / 4), qPrintable(QString::number(area(painted))));
    }
    // Every pixel the change made lies in what was repainted, and what the
    // window shows is what a new display of that heading draws.
    const QImage after = counter.uncounted([&] { return rendered(*display); });
    QCOMPARE(counter.changedUnpainted(before, after), QPoint(-1, -1));
    std::unique_ptr<headingDisplay_t> fresh = make();
    fresh->resize(display->size());
    fresh->handleNewDeviceColor(display->deviceColor());
    fresh->setHeading(degrees * Deg);
    QCOMPARE(onScreen(*display), rendered(*fresh));
    QCOMPARE(after, rendered(*fresh));
}

void movingMarksTest::headingRepaintsOnChangeOnly_data()
{
    // A rose and a tape showing 123.4 degrees in red: what is done, and
    // whether it repaints (the dialog clears a display on every clock tick
    // without a heading, and gives the device's colour again).
    QTest::addColumn<bool>("rose");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("repaints");
    for (bool rose : {true, false}) {
        const char *kind = rose ? "rose" : "tape";
        QTest::addRow("%s, heading lost", kind) << rose << 0 << true;
        QTest::addRow("%s, lost again", kind) << rose << 1 << false;
        QTest::addRow("%s, the same colour", kind) << rose << 2 << false;
        QTest::addRow("%s, another colour", kind) << rose << 3 << true;
        QTest::addRow("%s, heading back", kind) << rose << 4 << true;
    }
}

void movingMarksTest::headingRepaintsOnChangeOnly()
{
    QFETCH(bool, rose);
    QFETCH(int, action);
    QFETCH(bool, repaints);
    std::unique_ptr<headingDisplay_t> display;
    if (rose)
        display = std::make_unique<compassRoseStatusWidget_t>();
    else
        display = std::make_unique<headingStatusWidget_t>();
    display->resize(300, 200);
    display->handleNewDeviceColor(Qt::red);
    display->setHeading(123.4 * Deg);
    if (action == 1 || action == 4)
        display->clear();
    paintCounter_t counter(display.get());
    QVERIFY(shown(*display, counter));
    // (a render is a paint too: counted from here)
    const QImage before = rendered(*display);
    counter.paints = 0;
    counter.painted = QRegion();
    switch (action) {
    case 0:
    case 1: display->clear(); break;
    case 2: display->handleNewDeviceColor(Qt::red); break;
    case 3: display->handleNewDeviceColor(Qt::blue); break;
    case 4: display->setHeading(123.4 * Deg); break;
    }
    QVERIFY(counter.settle(repaints));
    QCOMPARE(counter.paints > 0, repaints);
    QCOMPARE(display->hasHeading(), action >= 2);
    // Every pixel the change made lies in what was repainted.
    QCOMPARE(counter.changedUnpainted(before, counter.uncounted([&] { return rendered(*display); })), QPoint(-1, -1));
}

// A tape keeps only a part of its scale's strip, drawn again where the
// heading leaves it: on a random course of small steps, turns and
// crossings of north, what the window shows after each step is what a new
// tape of that heading draws.
void movingMarksTest::tapeShowsAnyCourse()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    headingStatusWidget_t tape;
    tape.resize(480, 140);
    tape.setHeading(random.bounded(360.0) * Deg);
    paintCounter_t counter(&tape);
    QVERIFY(shown(tape, counter));
    double degrees = tape.headingDegrees();
    for (int step = 0; step < 40; ++step) {
        const double turn = random.bounded(4) == 0 ? random.bounded(360.0) - 180.0 : random.bounded(20.0) - 10.0;
        degrees = std::fmod(degrees + turn + 360.0, 360.0);
        tape.setHeading(degrees * Deg);
        QVERIFY(counter.settle(false));
        headingStatusWidget_t fresh;
        fresh.resize(tape.size());
        fresh.setHeading(degrees * Deg);
        QVERIFY2(onScreen(tape) == rendered(fresh),
                 qPrintable(QStringLiteral("seed %1, step %2, heading %3").arg(seed).arg(step).arg(degrees)));
    }
}

void movingMarksTest::comparisonRepaintsWhatMoved_data()
{
    // Three marks on a 400 x 400 plot: "rover" half the range north, "near"
    // beside it (its name pushed a line off its place by rover's), "base"
    // a third of the range south. One change, whether it repaints, whether
    // rover's old place is repainted, and whether near's name goes back
    // beside it (rover's no longer there).
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("repaints");
    QTest::addColumn<bool>("roverWas");
    QTest::addColumn<bool>("nearName");
    QTest::newRow("rover moves a hair") << 0 << false << false << false;
    QTest::newRow("rover moves") << 1 << true << true << true;
    QTest::newRow("rover goes west") << 2 << true << true << true;
    QTest::newRow("rover beyond the range") << 3 << true << true << true;
    QTest::newRow("base gone") << 4 << true << false << false;
    QTest::newRow("a new mark") << 5 << true << false << false;
    QTest::newRow("rover's colour") << 6 << true << true << false;
    QTest::newRow("same colour") << 7 << false << false << false;
}

void movingMarksTest::comparisonRepaintsWhatMoved()
{
    QFETCH(int, action);
    QFETCH(bool, repaints);
    QFETCH(bool, roverWas);
    QFETCH(bool, nearName);
    positionComparisonWidget_t plot;
    plot.resize(400, 400);
    plot.setRange(100.0);
    plot.addPosition("rover", 0.5, 0.0, Qt::blue);
    plot.addPosition("near", 0.5, 0.03, Qt::darkGreen);
    plot.addPosition("base", 0.3, Pi, Qt::red);
    paintCounter_t counter(&plot);
    QVERIFY(shown(plot, counter));
    const QImage before = rendered(plot);
    counter.paints = 0;
    counter.painted = QRegion();
    const QPoint rover = plot.polarPoint(0.5, 0.0).toPoint();
    const QPoint base = plot.polarPoint(0.3, Pi).toPoint();
    const QRectF nearLabel = plot.labelRects().at(1);
    switch (action) {
    case 0: plot.addPosition("rover", 0.5001, 0.0001, Qt::blue); break;
    case 1: plot.addPosition("rover", 0.6, 0.3, Qt::blue); break;
    case 2: plot.addPosition("rover", 0.5, -Pi / 2, Qt::blue); break;
    case 3: plot.addPosition("rover", 1.4, 0.0, Qt::blue); break;
    case 4: plot.removePosition("base"); break;
    case 5: plot.addPosition("rtk", 0.8, Pi / 2, Qt::magenta); break;
    case 6: plot.addPosition("rover", 0.5, 0.0, Qt::cyan); break;
    case 7: plot.addPosition("rover", 0.5, 0.0, Qt::blue); break;
    }
    QVERIFY(counter.settle(repaints));
    QCOMPARE(counter.paints > 0, repaints);
    const QRegion painted = counter.painted;
    QCOMPARE(plot.labelRects().at(1) != nearLabel, nearName);
    QCOMPARE(painted.contains(nearLabel.center().toPoint()), nearName);
    QCOMPARE(painted.contains(rover), roverWas);
    QCOMPARE(painted.contains(base), action == 4);
    QVERIFY(!painted.contains(plot.polarPoint(0.9, Pi * 0.75).toPoint())); // the face where no mark is
    QVERIFY2(area(painted) < long(plot.width()) * plot.height() / 8, qPrintable(QString::number(area(painted))));
    // Every pixel the change made lies in what was repainted, and what the
    // window shows is what a new plot of the same marks draws.
    const QImage after = counter.uncounted([&] { return rendered(plot); });
    QCOMPARE(counter.changedUnpainted(before, after), QPoint(-1, -1));
    positionComparisonWidget_t fresh;
    fresh.resize(plot.size());
    fresh.setRange(plot.range());
    for (const auto &m : plot.positions())
        fresh.addPosition(m.name, m.fraction, m.bearing, m.colour);
    QCOMPARE(onScreen(plot), rendered(fresh));
    QCOMPARE(after, rendered(fresh));
    // the names stay apart
    const QList<QRectF> labels = plot.labelRects();
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            QVERIFY(!labels[i].intersects(labels[j]));
}

} // namespace moving_marks_cases

using moving_marks_cases::movingMarksTest;

SUITE_QTEST_CLASS(movingMarksTest)
#include "moving_marks_test.moc"
