// Colour picker and ruler.
#include <zqcommon_qt_gui/colorPicker.h>
#include <zqcommon_qt_gui/ruler.h>

#include <QApplication>
#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace zqcommon_qt_gui;

// Qt Test runs each private slot as a separate test, and each one builds its own widgets, so they
// do not depend on one another.
class widgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void pickerHoldsAndReportsColour();
    void pickerDialogChoice();
    void timeRulerAsTheGraphsUseIt();
    void rulerPicksReadableTicks();
    void rulerRefusesBadSettings();
};

void widgetsTest::pickerHoldsAndReportsColour()
{
    colorPicker_t picker(QString(), nullptr);
    QSignalSpy changed(&picker, &colorPicker_t::colorChanged);
    // Uses the overload that takes a colour, which must behave like setSelectedColor, its signal
    // included.
    picker.selectedColor(QColor(Qt::red));
    QCOMPARE(picker.selectedColor(), QColor(Qt::red));
    QCOMPARE(changed.count(), 1);
    picker.setSelectedColor(QColor(Qt::red)); // same colour: no signal
    picker.setSelectedColor(QColor());        // invalid: refused
    QCOMPARE(changed.count(), 1);
    QCOMPARE(picker.selectedColor(), QColor(Qt::red));
}

void widgetsTest::pickerDialogChoice()
{
    colorPicker_t picker;
    // The dialog blocks inside click() in its own event loop, so the answer has to be queued
    // beforehand. The zero timer fires in that loop, once the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setCurrentColor(QColor(10, 200, 30));
        dialog->accept();
    });
    picker.click();
    QCOMPARE(picker.selectedColor(), QColor(10, 200, 30));
}

void widgetsTest::timeRulerAsTheGraphsUseIt()
{
    // The graphs dialog's set-up: location 0, not interactive, 0 to 30,
    // minor ticks, inverted, one tick entry (5.0, 5), factor 1.0.
    ruler_t ruler;
    // Tick choice and positions depend on the width, so it is fixed here: 400 less two margins of
    // 14 leaves 372 pixels.
    ruler.resize(400, ruler.sizeHint().height());
    ruler.setLocation(0);
    ruler.setInteractive(false);
    ruler.setRange(0, 30);
    ruler.setShowMinorTicks(true);
    ruler.setInverted(true);
    ruler.setTicks({{5.0, 5}}, 1.0);
    // At 12.4 pixels per unit, the step of 5 takes 62 pixels, well above the minimum spacing of
    // 36.
    QCOMPARE(ruler.majorTicks(), (QList<double>{0, 5, 10, 15, 20, 25, 30}));
    // Inverted: 30 on the left, 0 on the right.
    QVERIFY(ruler.position(30) < ruler.position(0));
    // Converts there and back, compared in tenths so that floating-point noise does not matter.
    QCOMPARE(qRound(ruler.valueAt(ruler.position(12.5)) * 10), 125);
    QSignalSpy clicked(&ruler, &ruler_t::valueClicked);
    QTest::mouseClick(&ruler, Qt::LeftButton, {}, QPoint(200, 5));
    QCOMPARE(clicked.count(), 0); // not interactive
    ruler.setInteractive(true);
    QTest::mouseClick(&ruler, Qt::LeftButton, {}, QPoint(int(ruler.position(10)), 5));
    QCOMPARE(clicked.count(), 1);
    // Cutting the position to a whole pixel shifts the value by at most about 0.08, within the 0.2
    // allowed.
    QVERIFY(qAbs(clicked.first().first().toDouble() - 10.0) < 0.2);
    QImage image(ruler.size(), QImage::Format_ARGB32);
    ruler.render(&image); // draws without trouble
}

void widgetsTest::rulerPicksReadableTicks()
{
    ruler_t ruler;
    ruler.setRange(0, 600);
    ruler.setTicks({{10.0, 5}, {60.0, 6}, {300.0, 5}});
    ruler.resize(1200, 30); // 2 px per unit: 10-unit labels would crowd
    // The step of 10 would take about 19.5 pixels, so 60 is chosen at about 117, giving 0, 60 and
    // so on up to 600.
    QCOMPARE(ruler.majorTicks().size(), 11);
    // Now 172 pixels cover 600 units: a step of 60 takes about 17 pixels and is too close, while
    // 300 takes 86.
    ruler.resize(200, 30);
    QCOMPARE(ruler.majorTicks(), (QList<double>{0, 300, 600}));
}

void widgetsTest::rulerRefusesBadSettings()
{
    ruler_t ruler;
    // An empty and a reversed range are both refused, so the default of 0 to 100 remains.
    ruler.setRange(5, 5);
    ruler.setRange(10, 1);
    QCOMPARE(ruler.minimum(), 0.0);
    QCOMPARE(ruler.maximum(), 100.0);
    // Neither step is positive, so the default entry of 10 stays, and the zero factor is refused
    // separately.
    ruler.setTicks({{0.0, 5}, {-1.0, 2}}, 0.0);
    QCOMPARE(ruler.ticks().size(), 1);
    QCOMPARE(ruler.ticks().first().step, 10.0);
    QCOMPARE(ruler.factor(), 1.0);
}

// Supplies main with an application object. The moc output is included below because the Q_OBJECT
// class is defined in this source file rather than in a header.
QTEST_MAIN(widgetsTest)
#include "widgets_test.moc"
