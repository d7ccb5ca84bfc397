// Address and port edits.
#include "qtest_group.h"

#include <vorn_common_qt_gui/coordinateEdits.h>
#include <vorn_common_qt_gui/guiSettings.h>
#include <vorn_common_qt_gui/ipEdits.h>
#include <vorn_common_qt_gui/maskedNumberEdit.h>

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QSignalSpy>
#include <cmath>

#include <QLineEdit>
#include <QTest>

namespace edits_cases {

using namespace vorn_common_qt_gui;

// Covers the helpers that put meaning on line edits: ports, addresses, angles, distances and
// masked numbers. Most tests set or type a text, read the value and also check that a refused text
// leaves the earlier value alone. The masked edit tests instead simulate how an operator enters a
// field, because there the focus, the selection and the order of events decide the result.
class editsTest : public QObject
{
    Q_OBJECT

private slots:
    void portEdit_data();
    void portEdit();
    void addressEdit_data();
    void addressEdit();
    void addressRoundTrip();
    void editGoneReadsNothing();
    void angleTexts_data();
    void angleTexts();
    void angleFormats();
    void latitudeAndLongitudeEdits();
    void distanceEdit();
    void maskedEditTypedFromItsFirstPlace_data();
    void maskedEditTypedFromItsFirstPlace();
    void maskedEditEnteredSelectsItsNumber_data();
    void maskedEditEnteredSelectsItsNumber();
};

void editsTest::portEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("port");
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("ntrip") << "2101" << true << 2101;
    // 65535 is the largest value of 16 bits. 65536 must be refused rather than wrapped to 0, which
    // would look like the valid port in the first row.
    QTest::newRow("largest") << "65535" << true << 65535;
    QTest::newRow("one past") << "65536" << false << 0;
    QTest::newRow("far past") << "99999" << false << 0;
    QTest::newRow("six digits") << "123456" << false << 0;
    QTest::newRow("negative") << "-1" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "80a" << false << 0;
    // Blanks around the number are ignored, although letters next to it make the whole text
    // invalid.
    QTest::newRow("spaces around") << " 8080 " << true << 8080;
}

void editsTest::portEdit()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, port);
    QLineEdit line;
    ipPortEdit_t edit(&line);
    line.setText(text); // what a program may write, past the validator
    // A start value that no row expects, so a write on failure shows up.
    std::uint16_t value = 4242;
    QCOMPARE(edit.getPort(value), ok);
    QCOMPARE(int(value), ok ? port : 4242); // unchanged on failure
}

void editsTest::addressEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<unsigned>("address");
    // The first part goes into the highest byte: 192, 168, 1 and 20 are c0, a8, 01 and 14 in hex.
    QTest::newRow("private") << "192.168.1.20" << true << 0xc0a80114u;
    QTest::newRow("zero") << "0.0.0.0" << true << 0u;
    QTest::newRow("broadcast") << "255.255.255.255" << true << 0xffffffffu;
    QTest::newRow("octet 256") << "10.0.0.256" << false << 0u;
    QTest::newRow("three parts") << "10.0.1" << false << 0u;
    QTest::newRow("five parts") << "1.2.3.4.5" << false << 0u;
    QTest::newRow("empty part") << "1..3.4" << false << 0u;
    QTest::newRow("host name") << "example.com" << false << 0u;
    // Leading zeros do not make a part octal: "010" reads as 10, hex 0a, and "009" is valid and
    // gives 9.
    QTest::newRow("leading zeros") << "010.001.000.009" << true << 0x0a010009u;
    // Four digits are refused here, in line with the row for 256: a part has to fit one byte.
    QTest::newRow("four digits") << "1000.1.1.1" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
}

void editsTest::addressEdit()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(unsigned, address);
    QLineEdit line;
    ipAddressEdit_t edit(&line);
    line.setText(text);
    // 7 is the marker for "not written"; a failed read has to leave it there.
    unsigned value = 7;
    QCOMPARE(edit.getAddress(value), ok);
    QCOMPARE(value, ok ? address : 7u);
}

void editsTest::addressRoundTrip()
{
    QLineEdit line;
    ipAddressEdit_t address(&line);
    address.setAddress(0x0a000102u);
    QCOMPARE(line.text(), QString("10.0.1.2"));
    unsigned back = 0;
    QVERIFY(address.getAddress(back));
    QCOMPARE(back, 0x0a000102u);

    QLineEdit portLine;
    ipPortEdit_t port(&portLine);
    port.setPort(65535);
    QCOMPARE(portLine.text(), QString("65535"));
    // The validator keeps typing to digits.
    QTest::keyClicks(&portLine, "x");
    QCOMPARE(portLine.text(), QString("65535"));
}

void editsTest::editGoneReadsNothing()
{
    auto *line = new QLineEdit;
    ipPortEdit_t port(line);
    line->setText("80");
    // The helper does not own its line edit and has to notice when it is deleted. Reading then
    // fails, and writing is ignored instead of reaching freed memory.
    delete line;
    std::uint16_t value = 1;
    QVERIFY(!port.getPort(value));
    port.setPort(8); // no edit: nothing happens
}

void editsTest::angleTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("degrees");
    QTest::newRow("decimal degrees") << "51.5" << 90.0 << true << 51.5;
    QTest::newRow("deg min") << "51 30" << 90.0 << true << 51.5;
    // Degrees, minutes and seconds add up as 51 + 30/60 + 36/3600 = 51.51. The marks are optional,
    // as the row before shows.
    QTest::newRow("deg min sec with marks") << "51° 30' 36\"" << 90.0 << true << 51.51;
    QTest::newRow("deg min with fraction") << "12 07.5" << 90.0 << true << 12.125;
    // Only the last field may carry a fraction; "12.5 30" would state the part below one degree
    // twice.
    QTest::newRow("fraction before last") << "12.5 30" << 90.0 << false << 0.0;
    // Minutes must stay below 60, so 12 60 is refused and not carried over to 13 degrees.
    QTest::newRow("60 minutes") << "12 60" << 90.0 << false << 0.0;
    // The limit applies to the sum of the fields: 90 degrees and one second is too much, while
    // exactly 90 passes.
    QTest::newRow("beyond latitude") << "90 0 1" << 90.0 << false << 0.0;
    QTest::newRow("pole") << "90" << 90.0 << true << 90.0;
    QTest::newRow("longitude 180") << "180" << 180.0 << true << 180.0;
    // The text holds the size of the angle only. The sign belongs to the direction box, so a minus
    // is refused.
    QTest::newRow("negative") << "-5" << 90.0 << false << 0.0;
    QTest::newRow("four fields") << "1 2 3 4" << 90.0 << false << 0.0;
    QTest::newRow("empty") << "" << 90.0 << false << 0.0;
    QTest::newRow("word") << "north" << 90.0 << false << 0.0;
}

void editsTest::angleTexts()
{
    QFETCH(QString, text);
    QFETCH(double, max);
    QFETCH(bool, ok);
    QFETCH(double, degrees);
    // Lies outside what the parser can return, since negative angles are refused, so it shows
    // whether a failed parse wrote anything.
    double value = -1.0;
    QCOMPARE(angleEdit_t::parseAngle(text, max, value), ok);
    if (ok)
        QVERIFY(std::fabs(value - degrees) < 1e-12);
    else
        QCOMPARE(value, -1.0);
}

void editsTest::angleFormats()
{
    using namespace vorn_common_qt;
    // 0.51 degrees are 30.6 minutes, and the 0.6 left over gives 36 seconds. Seconds are shown
    // with five decimals, minutes with seven and plain degrees with nine.
    QCOMPARE(angleEdit_t::formatAngle(51.51, latLonDegreesMinutesSeconds), QString("51° 30' 36.00000\""));
    QCOMPARE(angleEdit_t::formatAngle(12.125, latLonDegreesMinutes), QString("12° 7.5000000'"));
    // The sign is dropped from the text, because the direction box next to it shows it.
    QCOMPARE(angleEdit_t::formatAngle(-3.25, latLonDegrees), QString("3.250000000°"));
    // Just below a whole degree rounds up, never to 60 minutes.
    QCOMPARE(angleEdit_t::formatAngle(9.99999999999, latLonDegreesMinutes), QString("10° 0.0000000'"));
    // The rest is 59 minutes and 59.99999964 seconds, which rounds to 60.00000 at five decimals.
    // The carry has to run through the minutes into the degrees, giving 10° 0' 0.00000".
    QCOMPARE(angleEdit_t::formatAngle(9.9999999999, latLonDegreesMinutesSeconds),
             QString("10° 0' 0.00000\""));
}

void editsTest::latitudeAndLongitudeEdits()
{
    // The edits take and return radians while their texts show degrees, so the test converts with
    // this factor.
    const double rad = 3.14159265358979323846 / 180.0;
    latitudeEdit_t lat;
    auto *text = lat.findChild<QLineEdit *>();
    auto *dir = lat.findChild<QComboBox *>();
    QCOMPARE(dir->itemText(0), QString("N"));
    lat.setLatitude(-33.5 * rad);
    // Index 0 is north, so index 1 means south, and a negative latitude selects it.
    QCOMPARE(dir->currentIndex(), 1);
    QVERIFY(std::fabs(lat.radians() + 33.5 * rad) < 1e-12);
    // The text round-trips through the shown format.
    guiSettings_t::get()->setLatLonFormat(vorn_common_qt::latLonDegreesMinutesSeconds);
    QCOMPARE(text->text(), QString("33° 30' 0.00000\""));
    // Typing reads at once; the direction gives the sign.
    text->clear();
    QTest::keyClicks(text, "45 15");
    QVERIFY(lat.isValid());
    // The box still says south from the earlier -33.5, so typing "45 15" gives -45.25 degrees.
    // Moving the box to north afterwards flips the sign without touching the text.
    QVERIFY(std::fabs(lat.radians() + 45.25 * rad) < 1e-12);
    QSignalSpy dirChanged(&lat, &angleEdit_t::dirComboIndexChanged);
    dir->setCurrentIndex(0);
    QCOMPARE(dirChanged.count(), 1);
    QVERIFY(std::fabs(lat.radians() - 45.25 * rad) < 1e-12);
    // A latitude beyond 90 degrees is refused; the last good value stays.
    QTest::keyClicks(text, "0"); // "45 150"
    QVERIFY(!lat.isValid());
    QVERIFY(std::fabs(lat.radians() - 45.25 * rad) < 1e-12);
    lat.setLatitude(100 * rad); // refused as well
    QVERIFY(std::fabs(lat.radians() - 45.25 * rad) < 1e-12);

    longitudeEdit_t lon;
    lon.setLongitude(-170 * rad);
    QVERIFY(std::fabs(lon.radians() + 170 * rad) < 1e-12);
    QCOMPARE(lon.findChild<QComboBox *>()->currentText(), QString("W"));
    lon.setKeypadPrompt("Base Longitude");
    // The prompt is handed on as a property of the inner line edit, where code that sees only that
    // widget can read it.
    QCOMPARE(lon.findChild<QLineEdit *>()->property("keypadPrompt").toString(), QString("Base Longitude"));
    // The settings object outlives this test, so the format changed above has to be put back for
    // those that follow.
    guiSettings_t::get()->useDefaults();
}

void editsTest::distanceEdit()
{
    using namespace vorn_common_qt;
    distanceEdit_t height;
    QCOMPARE(height.unit(), distanceMeters);
    height.setPrecision(3);
    // The unit passed here describes the argument and does not switch the edit: it goes on showing
    // metres. 100 US survey feet are 100 * 1200 / 3937 = 30.48006 m, shown as "30.480" with three
    // places.
    height.setDistance(100.0, distanceUsSurveyFeet);
    QVERIFY(std::fabs(height.meters() - 100.0 * 1200.0 / 3937.0) < 1e-9);
    auto *text = height.findChild<QLineEdit *>();
    QCOMPARE(text->text(), QString("30.480"));
    QSignalSpy unitChanged(&height, &distanceEdit_t::unitChanged);
    height.setUnit(distanceUsSurveyFeet);
    QCOMPARE(unitChanged.count(), 1);
    QCOMPARE(text->text(), QString("100.000")); // same distance, other unit
    // The edit keeps the exact distance and does not read it back from its rounded text. Going
    // through "30.480" would lose about 0.00006 m, far more than the 1e-9 allowed here.
    QVERIFY(std::fabs(height.meters() - 100.0 * 1200.0 / 3937.0) < 1e-9);

    text->setText("-2.5");
    // setText() does not emit textEdited(), so the signal is sent by hand to make the edit treat
    // the text as typed.
    emit text->textEdited(text->text());
    QVERIFY(!height.isValid()); // no negative heights unless allowed
    // The text already there is judged again at once, so "-2.5" becomes valid without being
    // retyped.
    height.allowNegative(true);
    QVERIFY(height.isValid());
    QVERIFY(std::fabs(height.meters() + 2.5 * 1200.0 / 3937.0) < 1e-9);
    text->setText("abc");
    emit text->textEdited(text->text());
    QVERIFY(!height.isValid());
    // As with angles, an unreadable text leaves the last good distance in place, here -2.5 feet.
    QVERIFY(std::fabs(height.meters() + 2.5 * 1200.0 / 3937.0) < 1e-9);
}

// Clicked at its first place and typed: a masked edit of the program takes
// the typing in place of its number; an edit without a mask, or one that is
// read-only, keeps the cursor where the click put it.
void editsTest::maskedEditTypedFromItsFirstPlace_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    // The mask allows two digits and a blank fills the empty places. The typed 5 replaces "00",
    // and text() leaves the blank out, hence "5".
    QTest::newRow("whole number") << "99; " << "00" << false << "5" << "5";
    QTest::newRow("three places") << "999; " << "120" << false << "33" << "33";
    // Without a mask the click puts the cursor in front of the text and nothing is selected, so
    // the 5 is inserted and "00" becomes "500".
    QTest::newRow("no mask") << "" << "00" << false << "5" << "500";
    QTest::newRow("read-only") << "99; " << "00" << true << "5" << "00";
}

void editsTest::maskedEditTypedFromItsFirstPlace()
{
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QFETCH(bool, readOnly);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    // The slot runs once for each data row, but the application object lives on between rows, so
    // this slot installs the handling just once.
    static bool installed = false;
    if (!installed) {
        selectMaskedEditsOnEntry(QCoreApplication::instance());
        installed = true;
    }
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    edit->setInputMask(mask);
    edit->setText(shown);
    edit->setReadOnly(readOnly);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus has to start elsewhere, so that the click really enters the edit. With the focus
    // already there, no entry would take place.
    other->setFocus();
    // Two pixels from the left edge is the first place of the text, where an unselected number
    // would have the typing put in front of it.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    QTRY_VERIFY(edit->hasFocus());
    QCoreApplication::processEvents(); // what the focus queued
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), read);
}

namespace {

// A click at the edit's first place and the keys typed after it, queued
// together to its window as the window system hands over what came in one
// read: nothing runs between them, and the keys go where the focus is then.
void clickAndTypeInOneBatch(QLineEdit* edit, const QString& typed)
{
    // The events go to the native window, which exists only once the widget has been shown.
    QWindow* window = edit->window()->windowHandle();
    const QPointF at = edit->mapTo(edit->window(), QPoint(2, edit->height() / 2));
    const QPointF global = edit->mapToGlobal(QPoint(2, edit->height() / 2));
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The last button argument is the state after the event: the left button is down on the
        // press and no button is down on the release.
        auto* e = new QMouseEvent(t, at, at, global, Qt::LeftButton,
                                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Marks the event as coming from the window system, so that it is handled like real input
        // and not like one made by the program.
        QSpontaneKeyEvent::setSpontaneous(e);
        // The queue takes ownership of a posted event and deletes it after delivery, so it has to
        // be allocated with new.
        QCoreApplication::postEvent(window, e);
    }
    for (QChar c : typed) {
        const Qt::Key key = QTest::asciiToKey(c.toLatin1());
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            auto* e = new QKeyEvent(t, key, Qt::NoModifier, QString(c));
            QSpontaneKeyEvent::setSpontaneous(e);
            QCoreApplication::postEvent(window, e);
        }
    }
    // Delivers the whole queue in order in one call. A selection put off until the event loop runs
    // again would come after the keys, and that is the case this helper provokes.
    QCoreApplication::sendPostedEvents();
}

} // namespace

// However the operator enters a masked edit, what is typed replaces its
// number; read once the edit is left. An edit whose number is aligned
// (width and places given) writes what it holds in its form. Typing comes
// in pieces split at "|"; "back to its window" types the second piece
// after another window had the focus, where the first piece left off.
void editsTest::maskedEditEnteredSelectsItsNumber_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    const QString frequency = "9999.9999; ", angle = "99.9; ", whole = "99; ";
    // Width 9 counts the point: four digits, the point and four decimals. The typed "2.5" is
    // therefore written as "0002.5000" when the edit is left.
    QTest::newRow("frequency focused as its dialog opens")
        << frequency << "0000.0000" << 9 << 4 << "opened" << "2.5" << "0002.5000";
    // Width 0 means the edit is not aligned, so the "7" stays as typed and is not filled up to
    // "07".
    QTest::newRow("elevation mask focused as its dialog opens")
        << whole << "05" << 0 << 0 << "opened" << "7" << "7";
    QTest::newRow("second click in a focused field") << angle << "02.0" << 4 << 1 << "second click" << "2.5" << "02.5";
    QTest::newRow("click and keys in one batch") << angle << "12.0" << 4 << 1 << "one batch" << "2.5" << "02.5";
    QTest::newRow("frequency clicked and typed in one batch")
        << frequency << "1545.0000" << 9 << 4 << "one batch" << "2.5" << "0002.5000";
    QTest::newRow("tab") << frequency << "1545.0000" << 9 << 4 << "tab" << "2.5" << "0002.5000";
    // The 5 has to continue after the 2. Selecting the number again when the window comes back
    // would replace the 2 and leave just "5".
    QTest::newRow("back to its window") << whole << "00" << 0 << 0 << "back" << "2|5" << "25";
}

void editsTest::maskedEditEnteredSelectsItsNumber()
{
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QFETCH(int, width);
    QFETCH(int, places);
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    selectMaskedEditsOnEntry(QCoreApplication::instance());
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* number = new QLineEdit(&dialog);
    number->setObjectName("numberEdit");
    auto* other = new QLineEdit(&dialog);
    other->setObjectName("otherEdit");
    layout->addWidget(number);
    layout->addWidget(other);
    number->setInputMask(mask);
    number->setText(shown);
    if (width)
        alignNumberEdit(number, width, places);
    // Both edits are looked up by name after alignNumberEdit() has run, so the rest of the test
    // works with what the dialog holds at that point.
    QLineEdit* edit = dialog.findChild<QLineEdit*>("numberEdit");
    QLineEdit* away = dialog.findChild<QLineEdit*>("otherEdit");
    // For these two entries the number has the focus before the dialog opens, so entering it is
    // part of the window's activation. The others start on the second edit.
    const bool opened = entry == "opened" || entry == "back";
    (opened ? edit : away)->setFocus();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_VERIFY(opened ? edit->hasFocus() : away->hasFocus());
    // A text without "|" gives a single piece, which the steps below always use; the second piece
    // is read only for "back".
    const QStringList pieces = typed.split('|');
    if (entry == "second click") {
        // The first click enters at the right end. The second lands at the first place of an edit
        // that already has the focus, so no new focus event comes to select the number.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 2, edit->height() / 2));
        QTRY_VERIFY(edit->hasFocus());
        QCoreApplication::processEvents(); // what the first entry queued
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    } else if (entry == "tab") {
        // The tab order follows creation, number first and other second, so Tab on the last edit
        // wraps round to the number.
        QTest::keyClick(away, Qt::Key_Tab);
    } else if (entry == "one batch") {
        clickAndTypeInOneBatch(edit, pieces[0]);
    }
    QTRY_VERIFY(edit->hasFocus());
    // The batch has already delivered its keys together with the click; typing them again would
    // spoil the result.
    if (entry != "one batch")
        QTest::keyClicks(edit, pieces[0]);
    if (entry == "back") {
        QWidget elsewhere;
        elsewhere.setObjectName("elsewhere");
        elsewhere.show();
        // Takes the activation away from the dialog. The edit remains the dialog's focus widget
        // and gets the focus back when the dialog is activated again.
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, pieces.value(1));
    }
    // The aligned form is written when the edit loses the focus, so the text must not be compared
    // before the other edit has it.
    away->setFocus(); // leaving the edit
    QTRY_VERIFY(away->hasFocus());
    QCOMPARE(edit->text(), read);
}

} // namespace edits_cases

using edits_cases::editsTest;

// Needs the using line above for the bare class name; the moc include has to stay in this file,
// after the class.
SUITE_QTEST_CLASS(editsTest)
#include "edits_test.moc"
