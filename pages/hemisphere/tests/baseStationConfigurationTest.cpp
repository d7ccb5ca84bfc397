// The base-station page through the real Hemisphere proxy: first fill,
// later reports only in the label, Reset, what Apply sends (only reported
// groups; the station ID range and the antenna name's command-text check),
// the query order, the reference position through its dialog, the output
// lists with their toggles, and the self survey on a scaled clock.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiBaseStationConfiguration.h"
#include "vorn-gui-hemisphere/hemisphereUiBasePositionDialog.h"
#include "vorn-gui-hemisphere/selfSurveyAverager.h"

#include "vorn-common-qt/strings.h"
#include "vorn-wire/codec.h"
#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace base_station_configuration_cases {

namespace {

// Record numbers for the two kinds of raw record that the survey listens to. injectPosition and
// injectHeight pass them to the seam together with hand-written field bytes, so number and field
// layout have to change together.
constexpr std::uint32_t positionRecord = 10;
constexpr std::uint32_t heightRecord = 9;

void reportStationId(proxyFixture_t& f, unsigned id)
{
    hemisphereRtkBaseStationIdMsg_t m;
    m.stationId = id;
    f.inject(m);
}

void reportAntennaName(proxyFixture_t& f, const std::string& name)
{
    hemisphereAntennaNameMsg_t m;
    m.name = name;
    f.inject(m);
}

// Reports the five settings that Apply can send, so that none of its groups is held back as
// unreported. The flags alternate true, false, true, and submit and firstFillOfTheSettings rely on
// exactly these values.
void reportEverySetting(proxyFixture_t& f)
{
    reportAntennaName(f, "HEMA42");
    reportFlag<hemisphereCmrPlusModeMsg_t>(f, true);
    reportFlag<hemisphereFixedBaseModeMsg_t>(f, false);
    reportFlag<hemisphereSbasRangingNoRtkModeMsg_t>(f, true);
    reportStationId(f, 42);
}

// The order of the put calls is the record's layout: both validity flags first, then latitude and
// longitude in radians. Swapping two calls would still compile and would only show up as wrong
// values in the page.
void injectPosition(proxyFixture_t& f, bool latValid, bool lonValid, double lat, double lon)
{
    std::vector<std::uint8_t> fields;
    vorn_wire::writer_t w(fields);
    w.put_bool(latValid);
    w.put_bool(lonValid);
    w.put_double(lat);
    w.put_double(lon);
    f.seam.injectRecord(proxyFixture_t::portId, positionRecord, 1000.0, fields);
}

void injectHeight(proxyFixture_t& f, double ellipsoidal)
{
    std::vector<std::uint8_t> fields;
    vorn_wire::writer_t w(fields);
    w.put_bool(true);
    w.put_bool(true);
    // The first height is kept 30 below the ellipsoidal one so that the two cannot be confused.
    // For 10 and 20 the record carries -20 and -10 here, and an average of 15 can only come from
    // the second value.
    w.put_double(ellipsoidal - 30.0);
    w.put_double(ellipsoidal);
    f.seam.injectRecord(proxyFixture_t::portId, heightRecord, 1000.0, fields);
}

// Gives null when the page has no push button of that object name. The callers use the result
// without checking, so renaming a button in the form crashes the test program instead of failing
// one comparison.
QPushButton* button(QWidget& page, const char* name)
{
    return page.findChild<QPushButton*>(name);
}

// Turns each top-level row into "first column=second column", in the order shown, so one
// comparison covers names, states and order. A cleared tree gives an empty list.
QStringList treeRows(QWidget& page, const char* tree)
{
    QStringList rows;
    auto* t = page.findChild<QTreeWidget*>(tree);
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        rows << t->topLevelItem(i)->text(0) + "=" + t->topLevelItem(i)->text(1);
    return rows;
}

// The survey's elapsed time in seconds, -1 while it shows none.
int elapsedSeconds(QWidget& page)
{
    const QStringList parts = labelText(page, "elapsedTimeLabel").split(':');
    // A label without a time must not be read as zero seconds. With -1, a wait for "at least 3"
    // goes on polling until a real time appears.
    if (parts.size() != 3)
        return -1;
    // For example, "1:02:03" gives 3600 + 120 + 3 = 3723.
    return parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt();
}

// The types sent since the last clear, queries left out (not cleared).
QList<unsigned> sentSettings(proxyFixture_t& f)
{
    // Sending order and duplicates are kept, so comparing with a fixed list checks both. As the
    // seam's list is only read, lastSent can still look up the same messages afterwards.
    QList<unsigned> types;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
        if (s.key.type != hemisphereQueryMsg_t::messageId)
            types << s.key.type;
    return types;
}

} // namespace

// Qt Test runs each private slot as a case, and submit once for each row of submit_data. Every
// case builds its own fixture and page, so no report, edit or sent message carries over from one
// to the next.
class baseStationConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    // Nothing reported: every value reads no data, and Apply sends nothing
    // (not even station ID 0) and says so.
    void emptyProxySendsNothing()
    {
        // The fixture is declared before the page because the page is built on f.dev: locals are
        // destroyed in reverse order, so the page goes first. The other cases keep the same order.
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        page.show();
        QCOMPARE(page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
                 QString("settingsPage"));
        for (const char* l : {"cmrPlusModeLabel", "fixedLabel", "sbasNoRtkLabel", "stationIdLabel", "antennaNameLabel",
                              "latitudeLabel", "longitudeLabel", "heightLabel", "samplesLabel", "elapsedTimeLabel"})
            QCOMPARE(labelText(page, l), NoDataString);
        freshScreenshot(page, "hemisphere-baseStation-empty");
        f.seam.clearSent();
        QVERIFY(apply(page, "settingsButtonBox").isEmpty());
        QCOMPARE(sentTypes(f), QList<unsigned>());
        // The notice is checked apart from the errors: apply() has returned an empty list, and yet
        // the operator must be told that nothing went out.
        QVERIFY(takeNothingSentNotice(page));
    }

    // The station ID: first fill zero-filled, a later report only in the
    // label while the operator's edit stays, Reset takes the receiver's.
    void stationIdFill()
    {
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        auto* edit = page.findChild<QLineEdit*>("stationIdLineEdit");
        // The label shows the plain number, while the edit pads it to four digits: 42 becomes "42"
        // and "0042".
        reportStationId(f, 42);
        QCOMPARE(labelText(page, "stationIdLabel"), QString("42"));
        QCOMPARE(edit->text(), QString("0042"));
        QVERIFY(edit->isEnabled());
        // setText emits textChanged but not textEdited, so keeping this text through the next
        // report cannot depend on textEdited alone.
        edit->setText("0100");
        reportStationId(f, 43);
        QCOMPARE(labelText(page, "stationIdLabel"), QString("43"));
        QCOMPARE(edit->text(), QString("0100"));
        // Reset has to take the latest report, 43, and not the 42 that made the first fill.
        page.findChild<QDialogButtonBox*>("settingsButtonBox")->button(QDialogButtonBox::Reset)->click();
        QCOMPARE(edit->text(), QString("0043"));
    }

    void firstFillOfTheSettings()
    {
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        reportEverySetting(f);
        QCOMPARE(labelText(page, "antennaNameLabel"), QString("HEMA42"));
        QCOMPARE(page.findChild<QLineEdit*>("antennaNameLineEdit")->text(), QString("HEMA42"));
        QCOMPARE(labelText(page, "cmrPlusModeLabel"), YesString);
        QCOMPARE(page.findChild<QComboBox*>("cmrPlusModeCombo")->currentIndex(), 1);
        // A false flag puts the combo at index 0, which could also be its starting value. The
        // label check is what proves that the report arrived.
        QCOMPARE(labelText(page, "fixedLabel"), NoString);
        QCOMPARE(page.findChild<QComboBox*>("fixedCombo")->currentIndex(), 0);
        QCOMPARE(labelText(page, "sbasNoRtkLabel"), YesString);
        QCOMPARE(page.findChild<QComboBox*>("sbasNoRtkCombo")->currentIndex(), 1);
        page.show();
        freshScreenshot(page, "hemisphere-baseStation-filled");
    }

    // Each row holds the two texts to type, the message types expected in sending order, and one
    // wildcard pattern for each expected error. A refused field should cost only its own message.
    void submit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stationId");
        QTest::addColumn<QList<unsigned>>("sent");
        QTest::addColumn<QStringList>("errors");
        // The antenna name, 36, goes first and the station ID, 35, last, with the three flags
        // between them. The rows below drop 36 or 35 from this list when that field must not be
        // sent.
        const QList<unsigned> all = {36, 62, 63, 73, 35};
        QTest::newRow("all good") << "ANT 1" << "0007" << all << QStringList();
        // An empty name is a valid value here and is sent as an empty string. 4095 is the highest
        // station ID accepted, and the next row's 4096 is the first one refused.
        QTest::newRow("empty name means none") << "" << "4095" << all << QStringList();
        QTest::newRow("station ID too big") << "ANT" << "4096" << QList<unsigned>{36, 62, 63, 73}
                                            << QStringList{"Station ID must be 0-4095"};
        // An empty station ID leaves its message out without an error, unlike a number out of
        // range.
        QTest::newRow("no station ID") << "ANT" << "" << QList<unsigned>{36, 62, 63, 73} << QStringList();
        QTest::newRow("comma in the name") << "A,B" << "0001" << QList<unsigned>{62, 63, 73, 35}
                                           << QStringList{"*Antenna name*"};
        QTest::newRow("name too long") << QString(32, 'A') << "0001" << QList<unsigned>{62, 63, 73, 35}
                                       << QStringList{"*Antenna name*"};
        // a second command, a control or a non-ASCII character in the name
        for (const char* bad : {"A$JRESET", "A*7F", "A\tB", "A\xff"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << "0001" << QList<unsigned>{62, 63, 73, 35}
                               << QStringList{"*Antenna name*"};
    }

    // Apply sends the reported groups in order; an input error leaves its
    // group out, the others still go, and the error shows once.
    void submit()
    {
        QFETCH(QString, name);
        QFETCH(QString, stationId);
        QFETCH(QList<unsigned>, sent);
        QFETCH(QStringList, errors);
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        reportEverySetting(f);
        // The fields are typed after the reports, when the first fill has already put "HEMA42" and
        // "0042" in them. What is sent must therefore be the typed text and not the reported one.
        page.findChild<QLineEdit*>("antennaNameLineEdit")->setText(name);
        page.findChild<QLineEdit*>("stationIdLineEdit")->setText(stationId);
        f.seam.clearSent();
        const QStringList shown = apply(page, "settingsButtonBox");
        QCOMPARE(sentSettings(f), sent);
        // QCOMPARE leaves the function when it fails, so the loop below never indexes past the end
        // of shown.
        QCOMPARE(shown.size(), errors.size());
        // The wildcard expression is anchored at both ends. "*Antenna name*" accepts any text
        // around the words, while the station ID pattern has no asterisk and must match the whole
        // line.
        for (int i = 0; i < errors.size(); ++i)
            QVERIFY2(QRegularExpression(QRegularExpression::wildcardToRegularExpression(errors[i])).match(shown[i]).hasMatch(),
                     qPrintable(shown[i]));
        if (sent.contains(36))
            QCOMPARE(QString::fromStdString(lastSent<hemisphereAntennaNameMsg_t>(f).name), name);
        // toUInt reads base 10, so the leading zeros do no harm: "0007" is compared as 7.
        if (sent.contains(35))
            QCOMPARE(unsigned(lastSent<hemisphereRtkBaseStationIdMsg_t>(f).stationId), stationId.toUInt());
        // These are checked for every row because no input error may hold back the flags. The
        // combos were not touched, so the reported values must come back unchanged.
        QCOMPARE(lastSent<hemisphereCmrPlusModeMsg_t>(f).value, true);
        QCOMPARE(lastSent<hemisphereFixedBaseModeMsg_t>(f).value, false);
    }

    // A receiver whose antenna name its replies cannot carry: the label
    // says so, the edit starts empty, and Apply leaves the name alone until
    // the operator types one.
    void unreadableAntennaName()
    {
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        reportEverySetting(f);
        // This second report changes only the label, as the edit was already filled with "HEMA42".
        // That is why Reset has to be pressed before the edit can be expected to be empty.
        reportAntennaName(f, "$");
        page.findChild<QDialogButtonBox*>("settingsButtonBox")->button(QDialogButtonBox::Reset)->click();
        QCOMPARE(labelText(page, "antennaNameLabel"), QString("Unreadable"));
        auto* edit = page.findChild<QLineEdit*>("antennaNameLineEdit");
        QCOMPARE(edit->text(), QString());
        page.show();
        freshScreenshot(page, "hemisphere-baseStation-unreadableName");
        f.seam.clearSent();
        QCOMPARE(apply(page, "settingsButtonBox"), QStringList());
        // 36 is missing although the edit is empty, whereas submit expects an empty name to be
        // sent after a readable report. The page has to tell "not known" from "none", or Apply
        // would erase a name it could not read.
        QCOMPARE(sentSettings(f), (QList<unsigned>{62, 63, 73, 35}));

        // keyClicks types key by key as an operator would and so emits textEdited, which setText
        // does not.
        QTest::keyClicks(edit, "HEMA45");
        f.seam.clearSent();
        QCOMPARE(apply(page, "settingsButtonBox"), QStringList());
        QCOMPARE(sentSettings(f), (QList<unsigned>{36, 62, 63, 73, 35}));
        QCOMPARE(lastSent<hemisphereAntennaNameMsg_t>(f).name, std::string("HEMA45"));
    }

    // The settings query asks for 29 and then for the same five types, in the same order, as Apply
    // sends them. The output page has its own query button, which asks for its two types only.
    void queryOrder()
    {
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        f.seam.clearSent();
        button(page, "queryButton")->click();
        QCOMPARE(queriedIds(f), (QList<unsigned>{29, 36, 62, 63, 73, 35}));
        f.seam.clearSent();
        button(page, "outputQueryButton")->click();
        QCOMPARE(queriedIds(f), (QList<unsigned>{11, 37}));
    }

    // Configure with no known position: OK only once all three fields are
    // typed; Cancel sends nothing; a known position is loaded and sent.
    void referencePosition()
    {
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        page.show();
        button(page, "configurePositionButton")->click();
        // This pointer and ok are used again after the second click on Configure, so the case
        // depends on the page keeping one dialog and showing it again.
        auto* dialog = page.findChild<hemisphereUiBasePositionDialog_t*>();
        QVERIFY(dialog && dialog->isVisible());
        auto* ok = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        f.seam.clearSent();
        // click() on a disabled button does nothing, so the dialog is still open for Cancel. The
        // check below then covers both ways of leaving it without sending.
        ok->click();
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(sentTypes(f), QList<unsigned>());

        {
            hemisphereRtkRefPositionMsg_t m;
            m.position.latitude = 0.5;
            m.position.longitude = -1.25;
            m.position.height = 87.5;
            f.inject(m);
        }
        QVERIFY(labelText(page, "latitudeLabel") != NoDataString);
        QVERIFY(labelText(page, "heightLabel").contains("87.50"));
        button(page, "configurePositionButton")->click();
        QVERIFY(ok->isEnabled());
        freshScreenshot(*dialog, "hemisphere-baseStation-positionDialog");
        f.seam.clearSent();
        ok->click();
        int count = 0;
        const auto sent = lastSent<hemisphereRtkRefPositionMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QVERIFY(!sent.useCurrent);
        // The angles are in radians, and 1e-9 is about 6 mm on the ground. The comparison leaves
        // that much room for the way through the dialog's fields.
        QVERIFY(qAbs(sent.position.latitude - 0.5) < 1e-9);
        QVERIFY(qAbs(sent.position.longitude + 1.25) < 1e-9);
        QVERIFY(qAbs(sent.position.height - 87.5) < 1e-6);
        f.seam.clearSent();
        // The same message type serves both buttons: here the flag is set, while the dialog must
        // send it cleared so that its coordinates count. The list was cleared just before, so the
        // count of 1 belongs to this click alone.
        button(page, "useCurrentPositionButton")->click();
        QVERIFY(lastSent<hemisphereRtkRefPositionMsg_t>(f, &count).useCurrent);
        QCOMPARE(count, 1);
    }

    // The lists follow the reports; a toggle asks for the opposite of the
    // state shown, and the row changes only with the next report.
    void outputLists()
    {
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        page.show();
        button(page, "outputButton")->click();
        hemisphereDiffConstellationsMsg_t c;
        // Type 1 comes first on purpose of the check below: the rows must keep the report's order,
        // GLONASS and then GPS, and not sort by type.
        c.entries = {{hemisphereDiffConstellation_t(1), true}, {hemisphereDiffConstellation_t(0), false}};
        f.inject(c);
        hemisphereRtcm3MsgsEnabledMsg_t r;
        r.entries = {{hemisphereRtcm3MsgType_t(6), true}};
        f.inject(r);
        QCOMPARE(treeRows(page, "constelTree"), (QStringList{"GLONASS=" + YesString, "GPS=" + NoString}));
        QCOMPARE(treeRows(page, "rtcm3Tree"), QStringList{"1033=" + YesString});
        freshScreenshot(page, "hemisphere-baseStation-output");

        f.seam.clearSent();
        button(page, "toggleConstelButton")->click();  // nothing selected
        QCOMPARE(sentTypes(f), QList<unsigned>());
        auto* tree = page.findChild<QTreeWidget*>("constelTree");
        // Row 1 is GPS, reported as off. The toggle must send a single entry, type 0 with enabled
        // true, and leave the other constellation out of the message.
        tree->topLevelItem(1)->setSelected(true);
        button(page, "toggleConstelButton")->click();
        auto sentC = lastSent<hemisphereDiffConstellationsMsg_t>(f);
        QCOMPARE(int(sentC.entries.size()), 1);
        QCOMPARE(int(sentC.entries[0].type), 0);
        QVERIFY(sentC.entries[0].enabled);
        QCOMPARE(treeRows(page, "constelTree").at(1), "GPS=" + NoString);
        f.seam.clearSent();
        auto* rtcm3 = page.findChild<QTreeWidget*>("rtcm3Tree");
        // The signal is emitted directly, without mouse events, and so tests the page's connection
        // to it. The row was reported as enabled, so the message must ask for disabled.
        emit rtcm3->itemDoubleClicked(rtcm3->topLevelItem(0), 1);
        auto sentR = lastSent<hemisphereRtcm3MsgsEnabledMsg_t>(f);
        QCOMPARE(int(sentR.entries.size()), 1);
        QVERIFY(!sentR.entries[0].enabled);

        // A query empties both lists at once, so old rows are not taken for the answer. No report
        // is injected after it, and they stay empty.
        button(page, "outputQueryButton")->click();
        QCOMPARE(treeRows(page, "constelTree"), QStringList());
        QCOMPARE(treeRows(page, "rtcm3Tree"), QStringList());
        button(page, "settingsButton")->click();
        QCOMPARE(page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
                 QString("settingsPage"));
    }

    // A survey on a 5 ms tick: samples only while it runs, invalid
    // positions skipped, Apply only with positions and a height, the
    // averages as the averager computes them.
    void selfSurvey()
    {
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        // Shortens the interval between ticks, each of which still counts as one second of survey
        // time. The 3 seconds awaited below take about 15 ms, far less than the 5000 ms limit.
        page.setProperty("surveyTickMs", 5);
        page.show();
        auto* start = button(page, "startSelfSurveyButton");
        auto* cancel = button(page, "cancelSelfSurveyButton");
        auto* applyButton = button(page, "applySelfSurveyButton");
        QVERIFY(start->isEnabled() && !cancel->isEnabled() && !applyButton->isEnabled());
        injectPosition(f, true, true, 0.1, 0.1);  // idle: ignored
        start->click();
        QCOMPARE(labelText(page, "samplesLabel"), QString("0"));
        QVERIFY(!start->isEnabled() && cancel->isEnabled() && !applyButton->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(elapsedSeconds(page) >= 3, 5000);

        const double pi = 3.14159265358979323846;
        // Fed with the same samples in the same order as the page, so that the averages sent can
        // be compared without writing them out here. Only samples the page should accept may be
        // added.
        selfSurveyAverager_t expected;
        injectPosition(f, true, false, 0.2, 0.2);  // longitude invalid: skipped
        QCOMPARE(labelText(page, "samplesLabel"), QString("0"));
        // The longitudes lie on both sides of the ±pi line. A plain mean would be about pi/3, on
        // another part of the globe; measured from pi the offsets are -0.001, +0.001 and -0.0005,
        // with a mean of about -0.00017.
        const double series[][2] = {{0.6, pi - 0.001}, {0.6002, -(pi - 0.001)}, {0.6001, pi - 0.0005}};
        for (const auto& s : series) {
            injectPosition(f, true, true, s[0], s[1]);
            expected.addPosition(s[0], s[1]);
        }
        QCOMPARE(labelText(page, "samplesLabel"), QString("3"));
        // positions without a height: not yet a reference position
        QVERIFY(!applyButton->isEnabled());
        f.seam.clearSent();
        applyButton->click();
        QCOMPARE(sentTypes(f), QList<unsigned>());
        // The heights arrive in records of their own and are averaged apart from the positions: 10
        // and 20 give 15. With three positions already counted, they are all that Apply still
        // lacks.
        for (double h : {10.0, 20.0}) {
            injectHeight(f, h);
            expected.addHeight(h);
        }
        QVERIFY(applyButton->isEnabled());
        QVERIFY(labelText(page, "selfSurveyHeightLabel").contains("15.00"));
        freshScreenshot(page, "hemisphere-baseStation-survey");
        applyButton->click();
        int count = 0;
        const auto sent = lastSent<hemisphereRtkRefPositionMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QCOMPARE(sent.position.latitude, expected.latitude());
        QCOMPARE(sent.position.longitude, expected.longitude());
        QCOMPARE(sent.position.height, 15.0);
        // Holds the result to the true place even if page and averager shared the same mistake.
        // The outer qAbs allows a small error either way, and the inner one accepts a mean just
        // across the line, near -pi.
        QVERIFY(qAbs(qAbs(sent.position.longitude) - pi) < 0.001);
        // Apply ends the survey
        QVERIFY(start->isEnabled() && !cancel->isEnabled() && !applyButton->isEnabled());
        QCOMPARE(labelText(page, "samplesLabel"), NoDataString);

        // Cancel, then Start again, begins from zero samples
        start->click();
        injectPosition(f, true, true, 0.3, 0.3);
        cancel->click();
        start->click();
        QCOMPARE(labelText(page, "samplesLabel"), QString("0"));
        cancel->click();
    }

    // Calls the tick slot by name instead of waiting for the timer, so over an hour of survey
    // passes at once. The page lives in this thread, so each call has finished before the next one
    // starts.
    void elapsedTimeText()
    {
        proxyFixture_t f;
        hemisphereUiBaseStationConfiguration_t page(f.dev);
        button(page, "startSelfSurveyButton")->click();
        const struct {
            int ticks;
            const char* text;
        } cases[] = {{59, "0:00:59"}, {3723 - 59, "1:02:03"}};
        // The ticks add up over the rows, as the survey is not restarted between them: 59, then
        // 3664 more, makes 3723 seconds, which is 1:02:03. A new row must therefore give the
        // difference from the one before it.
        for (const auto& c : cases) {
            for (int i = 0; i < c.ticks; ++i)
                QMetaObject::invokeMethod(&page, "updateSelfSurveyTime");
            QCOMPARE(labelText(page, "elapsedTimeLabel"), QString(c.text));
        }
        button(page, "cancelSelfSurveyButton")->click();
    }
};

} // namespace base_station_configuration_cases

using base_station_configuration_cases::baseStationConfigurationTest;

// The using declaration above lets the macro take the class name without its namespace. The moc
// file is included at the end because a class with Q_OBJECT in a .cpp file needs its generated
// code compiled after the class definition.
SUITE_QTEST_CLASS(baseStationConfigurationTest)
#include "baseStationConfigurationTest.moc"
