// Displays whose marks move every second (compass rose, heading tape,
// position comparison): a change repaints only what it changes, and the
// picture on the screen after that partial repaint is the one a full paint
// of the same state draws.
#include "qtest_group.h"
#include "paintCounter.h"

#include <vorn_common_qt_gui/headingWidgets.h>
#include <vorn_common_qt_gui/positionPlots.h>

#include <QImage>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <functional>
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
}

void movingMarksTest::headingRepaintsWhatMoved()
{
    QFETCH(bool, rose);
    QFETCH(double, degrees);
    QFETCH(bool, repaints);
    QFETCH(bool, scale);
    std::unique_ptr<headingDisplay_t> display;
    std::function<std::unique_ptr<headingDisplay_t>()> make = [rose]() -> std::unique_ptr<headingDisplay_t> {
        if (rose)
            return std::make_unique<compassRoseStatusWidget_t>();
        return std::make_unique<headingStatusWidget_t>();
    };
    display = make();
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
    const QImage after = rendered(*display);
    QCOMPARE(counter.changedUnpainted(before, after), QPoint(-1, -1));
    std::unique_ptr<headingDisplay_t> fresh = make();
    fresh->resize(display->size());
    fresh->handleNewDeviceColor(display->deviceColor());
    fresh->setHeading(degrees * Deg);
    QCOMPARE(onScreen(*display), rendered(*fresh));
    QCOMPARE(after, rendered(*fresh));
}

} // namespace moving_marks_cases

using moving_marks_cases::movingMarksTest;

SUITE_QTEST_CLASS(movingMarksTest)
#include "moving_marks_test.moc"
