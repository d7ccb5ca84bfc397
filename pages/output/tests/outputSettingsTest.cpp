// The output settings page through the real output proxy: the device's
// configuration reported on the seam seeds the page; Apply sends one whole
// record, read back from what the proxy sent.

#include "qtest_group.h"

#include "outputPageFixture.h"
#include "pageTestBasics.h"

#include "vorn-gui-output/outputUiSettings.h"
#include "vorn_common_qt_gui/deviceSelectWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QtTest>

#include <functional>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using output_test::capsOf;
using output_test::outputPageFixture_t;

using cfgChange_t = std::function<void(outputCfg_t&)>;
// The macro makes the std::function type storable in a QVariant, which addColumn and QFETCH need
// to carry a row's change from a data slot to its test. It has to stand outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(cfgChange_t)

namespace {

// sample() names this port as its input, so a report finds an input device only if the test has
// added one here. Tests with a second input put it on port 5 or 6.
constexpr unsigned inputPort = 3;

// A lookup that fails ends the whole test program through qFatal, because QVERIFY cannot be used
// in a function that returns a value. Callers therefore use the result without a null check. The
// widget stays owned by the page.
template <typename T>
T* child(QWidget& page, const char* name)
{
    // findChild searches all levels below the page and matches both the object name and the class,
    // so a widget of the right name but another type also counts as not found.
    T* w = page.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}
QComboBox* combo(QWidget& p, const char* n) { return child<QComboBox>(p, n); }
QLabel* label(QWidget& p, const char* n) { return child<QLabel>(p, n); }
QLineEdit* edit(QWidget& p, const char* n) { return child<QLineEdit>(p, n); }

// Every capability bit the page looks at.
const int allCaps = capsOf({0, 1, 2, 5, 8, 9, 15, 16, 18, 19});

// A configuration with a value in every member the page shows.
outputCfg_t sample()
{
    outputCfg_t c;
    c.inputPortId = inputPort;
    c.nmeaVersion = 1;
    c.strictNmea = true;
    // The set bits are spread so that neighbouring outputs mostly differ, which shows up a row
    // wired to the next row's bit. By group they give 6 (0, 2, 5, 7, 9, 11), 1 (14), 1 (19), 3
    // (31, 33, 35), 1 (17) and 2 (15, 16), the counts the summary labels are checked against.
    for (int bit : {0, 2, 5, 7, 9, 11, 14, 15, 16, 17, 19, 31, 33, 35})
        c.outputEnabled.setBit(bit);
    c.dpggaPrefix = 2;
    c.limitFixModeMax = true;
    c.limitRefStationId = false;
    c.filterOutput = true;
    // 2.5 and 10.0 are exact in a float, so records can be compared for equality after the value
    // has passed through the edit's text and back.
    c.maxHdop = 2.5f;
    c.maxError = 10.0f;
    c.minSats = 7;
    c.min3dTime = 30;
    c.hdtTalker = 1;
    c.ttmTargetNumber = 42;
    c.rangeIncludesVertical = true;
    c.forceTalker = 3;
    c.ggaRefId = 1;
    // The list for this member starts at value 1, so the combo index is the value less one: 2 here
    // selects index 1, and 0 selects no item.
    c.ggaWqlQuality = 2;
    return c;
}

// The enable bits of one format group.
QList<int> groupBits(int group)
{
    // The group number is also the index in groupPages and in the stacked widget. Bit 3 and bits
    // 20 to 26 belong to no group. Group 3 holds the raw bits of several input types side by side:
    // 27 to 30 for a dalrek, 31 to 35 for a misket, 36 for a pannix and 37 for a torvel.
    switch (group) {
    case 0: return {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    case 1: return {13, 14};
    case 2: return {19};
    case 3: return {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
    case 4: return {17, 18};
    default: return {15, 16};
    }
}

// The members of one format group, for comparing records group by group.
QVariantList groupMembers(int group, const outputCfg_t& c)
{
    // The enable bits come first and the group's other members follow in a fixed order, so two
    // lists made for the same group can be compared element by element.
    QVariantList out;
    for (int b : groupBits(group))
        out << c.outputEnabled.testBit(b);
    switch (group) {
    case 0:
        return out << c.nmeaVersion << c.strictNmea << c.forceTalker << c.ggaRefId << c.ggaWqlQuality;
    case 2:
        return out << c.dpggaPrefix << c.limitFixModeMax << c.limitRefStationId << c.filterOutput
                   << double(c.maxHdop) << double(c.maxError) << int(c.minSats) << int(c.min3dTime);
    case 5:
        return out << c.hdtTalker << c.ttmTargetNumber << c.rangeIncludesVertical;
    // Groups 1, 3 and 4 consist of enable bits alone, so the bits already gathered are the whole
    // group.
    default:
        return out;
    }
}

// The order is a rule: position, group number and stacked page index must agree, as the tests use
// one number for all three.
const char* const groupPages[6] = {"nmeaSettingsPage", "vornSettingsPage", "dpggaSettingsPage",
                                   "rawSettingsPage",  "otherSettingsPage", "mbrtkSettingsPage"};

// This only words the failure message; the verdict comes from the record's own operator==. Two
// records that differ just in a bit outside the groups, such as bit 3, give an empty text here
// although they are unequal.
QString differences(const outputCfg_t& a, const outputCfg_t& b)
{
    QStringList out;
    for (int g = 0; g < 6; ++g)
        if (groupMembers(g, a) != groupMembers(g, b))
            out << QString("%1 differs").arg(groupPages[g]);
    // The input port and auxFlag belong to no group, so they are compared one by one, with both
    // values in the message.
    if (a.inputPortId != b.inputPortId)
        out << QString("input %1 != %2").arg(a.inputPortId).arg(b.inputPortId);
    if (a.auxFlag != b.auxFlag)
        out << QString("auxFlag %1 != %2").arg(a.auxFlag).arg(b.auxFlag);
    return out.join("; ");
}

} // namespace

// QtTest runs a slot once per row of the slot with the same name plus "_data", or once if there is
// none. The tests share no state: each builds its own fixture and page. The fixture is declared
// before the page, so the page is destroyed first, while the fixture still exists.
class outputSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void beforeAnyConfigurationNothingIsShownOrSent();
    void seedsEveryEditFromOneRecord();
    void sendsOneWholeRecord();
    void showsValuesAsTheirTexts_data();
    void showsValuesAsTheirTexts();
    void laterConfigurationLeavesTouchedEditsUntilReset();
    void inputDeviceOpensAndClosesGroups_data();
    void inputDeviceOpensAndClosesGroups();
    void aLesserInputClearsTheOutputsItCannotFeed();
    void anotherInputStartsFromItsOwnRawRows_data();
    void anotherInputStartsFromItsOwnRawRows();
    void galtrinForcesTheTalkerOnEachChoice();
    void validationTexts_data();
    void validationTexts();
    void inputDeviceNameAndRemoval();
    void removingTheProxyLeavesAPageThatSendsNothing();
};

void outputSettingsTest::beforeAnyConfigurationNothingIsShownOrSent()
{
    outputPageFixture_t f;
    // The input device is present from the start, so the closed page below can only come from the
    // configuration that has not been reported yet, not from an unknown input.
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    outputUiSettings_t page(f.proxy);
    page.resize(900, 520);
    QVERIFY(!child<QWidget>(page, "configurationGroup")->isEnabled());
    QVERIFY(!child<QWidget>(page, "stackedWidget")->isEnabled());
    for (const char* name : {"nmeaVersionLabel", "outputDtmLabel", "maxHdopLabel", "outputPvtLabel",
                             "ttmTargetNumLabel", "inputDeviceLabel"})
        QCOMPARE(label(page, name)->text(), NoDataString);
    // no list shows a value the device never reported
    QCOMPARE(page_test::listsDisagreeingWithLabels(page).join("; "), QString());
    page_test::screenshot(page, "output_settings_unknown");

    // A chosen input and Apply: the form's defaults are no configuration.
    child<deviceSelectWidget_t>(page, "deviceSelectWidget")->selectDevice(int(inputPort));
    // The stack is still disabled at this point, yet Apply can be pressed; the page has to refuse
    // by itself and say so in a box.
    page_test::apply(page);
    QVERIFY(f.sentRecords().isEmpty());
    // findChild is called directly here, since a box that does not exist should fail this test and
    // not abort the program as child() would. The pointer is used again after close(), so the box
    // has to outlive its closing.
    auto* notice = page.findChild<QMessageBox*>("nothingSentBox");
    QVERIFY(notice && notice->isVisible());
    notice->close();

    // The first report on the same page is what turns Apply from a notice into one sent record;
    // the input chosen before it does not get in the way.
    f.report(sample());
    QVERIFY(child<QWidget>(page, "stackedWidget")->isEnabled());
    page_test::apply(page);
    QCOMPARE(f.sentRecords().size(), 1);
    // the record went out: no notice
    QVERIFY(!notice->isVisible());
}

void outputSettingsTest::seedsEveryEditFromOneRecord()
{
    outputPageFixture_t f;
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    outputUiSettings_t page(f.proxy);
    page.resize(900, 520);
    f.report(sample());

    // Yes/No lists hold No at index 0 and Yes at 1, so their rows mirror sample()'s bits: bit 1 is
    // clear and outputGgaCombo is at 0, bit 35 is set and outputPvtCombo is at 1. The other lists
    // use the member's value as index, except ggaWqlQualityCombo, where value 2 is index 1.
    const struct {
        const char* combo;
        int index;
    } combos[] = {{"nmeaVersionCombo", 1},     {"strictNmeaCombo", 1},      {"forceTalkerCombo", 3},
                  {"ggaRefCombo", 1},          {"ggaWqlQualityCombo", 1},   {"outputDtmCombo", 1},
                  {"outputGgaCombo", 0},       {"outputGllCombo", 1},       {"outputGsaCombo", 0},
                  {"outputGstCombo", 1},       {"outputGsvCombo", 0},       {"outputHdtCombo", 1},
                  {"outputRmcCombo", 0},       {"outputRotCombo", 1},       {"outputThsCombo", 0},
                  {"outputVtgCombo", 1},       {"outputZdaCombo", 0},       {"outputNavqCombo", 0},
                  {"outputSatsCombo", 1},      {"outputDpggaCombo", 1},     {"dpggaPrefixCombo", 2},
                  {"dpggaFixModeMaxCombo", 1}, {"dpggaStationIdLimitCombo", 0}, {"filterOutputCombo", 1},
                  {"outputAlmanacCombo", 1},   {"outputEphemerisCombo", 0}, {"outputRawMeas1Combo", 1},
                  {"outputRawMeas3Combo", 0},  {"outputPvtCombo", 1},       {"outputRtcmCombo", 1},
                  {"outputTss1Combo", 0},      {"outputHehdtCombo", 1},     {"hdtTalkerCombo", 1},
                  {"outputTtmCombo", 1},       {"rangeVerticalCombo", 1}};
    // The widget's name is the failure message, because the loop would otherwise give the same
    // line for all the rows.
    for (const auto& c : combos)
        QVERIFY2(combo(page, c.combo)->currentIndex() == c.index, c.combo);
    // The edits show numbers padded to a fixed width, 2.5 as "02.5" and 30 as "0030", while the
    // labels further down show the same values unpadded as "2.5" and "30".
    const struct {
        const char* edit;
        const char* text;
    } edits[] = {{"maxHdopLineEdit", "02.5"},
                 {"maxErrorLineEdit", "10.0"},
                 {"minSatsLineEdit", "07"},
                 {"min3dTimeLineEdit", "0030"},
                 {"ttmTargetNumLineEdit", "42"}};
    for (const auto& e : edits)
        QCOMPARE(edit(page, e.edit)->text(), QString(e.text));
    // The labels show what the device reported and the edits what would be sent; after a seed both
    // must tell the same. The "Enabled" texts count a group's set bits, for example 31, 33 and 35
    // for "3 Enabled" on the raw group.
    const struct {
        const char* label;
        QString text;
    } labels[] = {{"inputDeviceLabel", "Bridge GNSS"}, {"nmeaVersionLabel", "3.01"},  {"strictNmeaLabel", YesString},
                  {"forceTalkerLabel", "GL"},          {"ggaRefLabel", "Std NMEA"},    {"ggaWqlQualityLabel", "5"},
                  {"outputGgaLabel", NoString},        {"outputZdaLabel", NoString},   {"outputVtgLabel", YesString},
                  {"nmeaSettingsLabel", "6 Enabled"},  {"vornSettingsLabel", "1 Enabled"},
                  {"dpggaSettingsLabel", "1 Enabled"}, {"rawSettingsLabel", "3 Enabled"},
                  {"otherSettingsLabel", "1 Enabled"}, {"mbrtkSettingsLabel", "2 Enabled"},
                  {"dpggaPrefixLabel", "GP"},          {"maxHdopLabel", "2.5"},        {"maxErrorLabel", "10"},
                  {"minSatsLabel", "7"},               {"min3dTimeLabel", "30"},       {"hdtTalkerLabel", "GP"},
                  {"ttmTargetNumLabel", "42"},         {"outputPvtLabel", YesString},  {"outputRawMeas3Label", NoString},
                  {"rangeVerticalLabel", YesString}};
    for (const auto& l : labels)
        QVERIFY2(label(page, l.label)->text() == l.text,
                 qPrintable(QString("%1: %2").arg(l.label, label(page, l.label)->text())));
    QCOMPARE(child<deviceSelectWidget_t>(page, "deviceSelectWidget")->selectedDevice(), inputPort);

    // The filter limits are open only while the filter is on; their text stays.
    const char* const limits[] = {"maxHdopLineEdit", "minSatsLineEdit", "min3dTimeLineEdit", "maxErrorLineEdit"};
    for (const char* name : limits)
        QVERIFY2(edit(page, name)->isEnabled(), name);
    // Switching the filter off has to close all four limits at once. It is switched on again
    // below, so the screenshots show them open.
    combo(page, "filterOutputCombo")->setCurrentIndex(0);
    for (const char* name : limits)
        QVERIFY2(!edit(page, name)->isEnabled(), name);
    QCOMPARE(edit(page, "maxHdopLineEdit")->text(), QString("02.5"));
    combo(page, "filterOutputCombo")->setCurrentIndex(1);
    page.show();
    page_test::screenshot(page, "output_settings_seeded");
    // The group's button, not a direct call on the stack, changes the page, so this also checks
    // that the button leads to index 2, the DPGGA group.
    child<QPushButton>(page, "dpggaSettingsButton")->click();
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 2);
    page_test::screenshot(page, "output_settings_dpgga");
}

void outputSettingsTest::sendsOneWholeRecord()
{
    outputPageFixture_t f;
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    outputUiSettings_t page(f.proxy);
    f.report(sample());

    // Untouched, the page sends back what the device reported.
    page_test::apply(page);
    QList<outputCfg_t> sent = f.sentRecords();
    QCOMPARE(sent.size(), 1);
    // Whole-record equality also covers what the page has no edit for, so a member dropped or
    // reset on the way from report to form to record fails here.
    QVERIFY2(sent[0] == sample(), qPrintable(differences(sent[0], sample())));

    // One change in every group.
    combo(page, "strictNmeaCombo")->setCurrentIndex(0);
    // Choosing Yes at index 1 must set just the one bit belonging to this row, bit 1, and leave
    // its neighbours as reported.
    combo(page, "outputGgaCombo")->setCurrentIndex(1);
    combo(page, "ggaWqlQualityCombo")->setCurrentIndex(0);
    combo(page, "outputNavqCombo")->setCurrentIndex(1);
    // The text is parsed as a decimal number with leading zeros allowed: "03.5" becomes 3.5,
    // "0600" becomes 600 and "07" becomes 7.
    edit(page, "maxHdopLineEdit")->setText("03.5");
    edit(page, "min3dTimeLineEdit")->setText("0600");
    combo(page, "outputPvtCombo")->setCurrentIndex(0);
    combo(page, "outputTss1Combo")->setCurrentIndex(1);
    edit(page, "ttmTargetNumLineEdit")->setText("07");
    combo(page, "hdtTalkerCombo")->setCurrentIndex(2);
    // The expected record starts from sample() and takes only the ten changes made above, so an
    // edit that disturbs another member makes the comparison fail.
    outputCfg_t expected = sample();
    expected.strictNmea = false;
    expected.outputEnabled.setBit(1);
    // Index 0 stands for value 1 in this list, so the choice above lowers the quality from 2 to 1
    // and not to 0.
    expected.ggaWqlQuality = 1;
    expected.outputEnabled.setBit(13);
    expected.maxHdop = 3.5f;
    expected.min3dTime = 600;
    expected.outputEnabled.clearBit(35);
    expected.outputEnabled.setBit(18);
    expected.ttmTargetNumber = 7;
    expected.hdtTalker = 2;
    page_test::apply(page);
    // One record is expected again although the test has now applied twice: the first record was
    // taken above and must not be counted a second time.
    sent = f.sentRecords();
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent[0] == expected, qPrintable(differences(sent[0], expected)));
}

// Each row starts from sample(), applies its change and names only the widgets that matter to it.
// Label and list are checked together, because a value can have a label text and still have no
// item in the list.
void outputSettingsTest::showsValuesAsTheirTexts_data()
{
    QTest::addColumn<QString>("inputType");
    QTest::addColumn<cfgChange_t>("change");
    QTest::addColumn<QStringList>("labelTexts");  // name=text pairs
    QTest::addColumn<QStringList>("comboIndexes");  // name=index after the seed

    auto none = [](outputCfg_t&) {};
    // Versions 0 and 1 have texts, so 2 is the first value beyond them. It shows the no-data text,
    // unlike the talker and reference rows below, which show an empty label.
    QTest::newRow("version out of range") << QString("misket") << cfgChange_t([](outputCfg_t& c) {
        c.nmeaVersion = 2;
    }) << QStringList{"nmeaVersionLabel=" + NoDataString} << QStringList{"nmeaVersionCombo=-1"};
    // By the "value less one" rule a quality of 0 gives index -1, which in a QComboBox means no
    // item is selected.
    QTest::newRow("no WQL quality") << QString("misket") << cfgChange_t([](outputCfg_t& c) {
        c.ggaWqlQuality = 0;
    }) << QStringList{"ggaWqlQualityLabel=" + NoDataString} << QStringList{"ggaWqlQualityCombo=-1"};
    QTest::newRow("talker IN") << QString("misket") << cfgChange_t([](outputCfg_t& c) {
        c.forceTalker = 6;
    }) << QStringList{"forceTalkerLabel=IN"} << QStringList{"forceTalkerCombo=6"};
    // Values the lists lack: an empty label beside no item.
    QTest::newRow("talker and GGA reference out of range") << QString("misket") << cfgChange_t([](outputCfg_t& c) {
        c.forceTalker = 9;
        c.ggaRefId = 5;
    }) << QStringList{"forceTalkerLabel=", "ggaRefLabel="} << QStringList{"forceTalkerCombo=-1", "ggaRefCombo=-1"};
    QTest::newRow("DPGGA prefix and HDT talker out of range") << QString("misket") << cfgChange_t([](outputCfg_t& c) {
        c.dpggaPrefix = 9;
        c.hdtTalker = 9;
    }) << QStringList{"dpggaPrefixLabel=", "hdtTalkerLabel="} << QStringList{"dpggaPrefixCombo=-1", "hdtTalkerCombo=-1"};
    QTest::newRow("four sentences, bit 3 not counted")
        << QString("misket") << cfgChange_t([](outputCfg_t& c) {
               // fill(false) clears the bits but keeps the array's size, so the setBit calls that
               // follow stay in range. Five bits are then set and four are counted, as bit 3 has
               // no row on the page.
               c.outputEnabled.fill(false);
               for (int b : {1, 3, 4, 8, 12})
                   c.outputEnabled.setBit(b);
           })
        << QStringList{"nmeaSettingsLabel=4 Enabled", "vornSettingsLabel=Disabled", "rawSettingsLabel=Disabled"}
        << QStringList{};
    QTest::newRow("MBRTK HDT apart from HDT") << QString("misket")
                                              << cfgChange_t([](outputCfg_t& c) {
                                                     // Bits 15 and 16 stay on from sample(), so clearing
                                                     // bit 7 turns only the plain HDT row to No; the
                                                     // MBRTK row must not follow it.
                                                     c.outputEnabled.clearBit(7);
                                                 })
                                              << QStringList{"outputHdtLabel=" + NoString, "outputHehdtLabel=" + YesString}
                                              << QStringList{"outputHdtCombo=0", "outputHehdtCombo=1"};
    QTest::newRow("dalrek raw bits") << QString("dalrek") << cfgChange_t([](outputCfg_t& c) {
        // A dalrek's rows read bits 27 to 30: almanac 27, ephemeris 28, first raw measurement 29
        // and PVT 30. It has no bit for the second measurement, which therefore shows no data and
        // not No. Bits 31, 33 and 35 are still set from sample() but belong to a misket, so the
        // count is 3 and not 6.
        for (int b : {27, 29, 30})
            c.outputEnabled.setBit(b);
    }) << QStringList{"outputAlmanacLabel=" + YesString, "outputEphemerisLabel=" + NoString,
                      "outputRawMeas1Label=" + YesString, "outputRawMeas3Label=" + NoDataString,
                      "outputPvtLabel=" + YesString, "rawSettingsLabel=3 Enabled"}
                                     << QStringList{"outputAlmanacCombo=1", "outputRawMeas3Combo=-1", "outputPvtCombo=1"};
    QTest::newRow("pannix PVT only") << QString("pannix") << cfgChange_t([](outputCfg_t& c) {
        // Both single PVT bits are set, but a pannix owns only 36. The count of 1 shows that 37
        // and the bits 31, 33 and 35 from sample() are ignored for this input.
        c.outputEnabled.setBit(36);
        c.outputEnabled.setBit(37);
    }) << QStringList{"outputAlmanacLabel=" + NoString, "outputRawMeas3Label=" + NoString,
                      "outputPvtLabel=" + YesString, "rawSettingsLabel=1 Enabled"}
                                     << QStringList{"outputAlmanacCombo=0", "outputPvtCombo=1"};
    QTest::newRow("torvel PVT bit") << QString("torvel") << cfgChange_t([](outputCfg_t& c) {
        // Bit 36 is the PVT bit of a pannix; a torvel reads 37, which is clear, so its row shows
        // No and the group counts nothing.
        c.outputEnabled.setBit(36);
    }) << QStringList{"outputPvtLabel=" + NoString, "rawSettingsLabel=Disabled"}
                                    << QStringList{"outputPvtCombo=0"};
    // The blank type makes the test add no device on the port. Without a known type no raw bit can
    // be assigned to a row, so the rows show No although bits 31, 33 and 35 are set in the record.
    QTest::newRow("no device on the input id")
        << QString() << cfgChange_t(none)
        << QStringList{"outputAlmanacLabel=" + NoString, "outputPvtLabel=" + NoString, "rawSettingsLabel=Disabled",
                       "inputDeviceLabel=" + NoDataString}
        << QStringList{"outputAlmanacCombo=0", "outputPvtCombo=0"};
}

void outputSettingsTest::showsValuesAsTheirTexts()
{
    QFETCH(QString, inputType);
    QFETCH(cfgChange_t, change);
    QFETCH(QStringList, labelTexts);
    QFETCH(QStringList, comboIndexes);
    outputPageFixture_t f;
    if (!inputType.isEmpty())
        f.addInput(inputPort, inputType.toStdString(), allCaps, "Input");
    // The page is built before the report, so the values reach it as a change from the proxy and
    // not as something already there at construction.
    outputUiSettings_t page(f.proxy);
    outputCfg_t c = sample();
    change(c);
    f.report(c);
    for (const QString& pair : labelTexts) {
        // split keeps empty parts by default, so "forceTalkerLabel=" still yields two elements and
        // p[1] is the empty text that is expected. An expected text must not contain "=" itself.
        const QStringList p = pair.split('=');
        QVERIFY2(label(page, qPrintable(p[0]))->text() == p[1],
                 qPrintable(pair + " shows " + label(page, qPrintable(p[0]))->text()));
    }
    for (const QString& pair : comboIndexes) {
        const QStringList p = pair.split('=');
        QVERIFY2(combo(page, qPrintable(p[0]))->currentIndex() == p[1].toInt(),
                 qPrintable(pair + QString(" is %1").arg(combo(page, qPrintable(p[0]))->currentIndex())));
    }
}

void outputSettingsTest::laterConfigurationLeavesTouchedEditsUntilReset()
{
    outputPageFixture_t f;
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    outputUiSettings_t page(f.proxy);
    f.report(sample());
    // This one change marks the first format group as touched; it is the only edit made before the
    // second report.
    combo(page, "forceTalkerCombo")->setCurrentIndex(5);
    outputCfg_t later = sample();
    later.nmeaVersion = 0;
    later.maxHdop = 4.0f;
    // Labels and edits part here: the labels follow the new record at once, so version 0 reads
    // "2.1", while the version list keeps index 1 because it shares a group with the touched
    // talker.
    f.report(later);
    QCOMPARE(label(page, "nmeaVersionLabel")->text(), QString("2.1"));
    QCOMPARE(label(page, "maxHdopLabel")->text(), QString("4"));
    // The operator's unsent choice stays, with the rest of its group.
    QCOMPARE(combo(page, "forceTalkerCombo")->currentIndex(), 5);
    QCOMPARE(combo(page, "nmeaVersionCombo")->currentIndex(), 1);
    // Reset seeds from the latest record, not from the one the page first saw: the talker goes
    // back to the reported 3, and the version and HDOP take the later 0 and 4.0.
    page_test::pressReset(page);
    QCOMPARE(combo(page, "forceTalkerCombo")->currentIndex(), 3);
    QCOMPARE(combo(page, "nmeaVersionCombo")->currentIndex(), 0);
    QCOMPARE(edit(page, "maxHdopLineEdit")->text(), QString("04.0"));
}

// Each row pairs an input type with capability bits. Both decide what is open: a capability the
// type has no use for opens nothing, and a group can stay open while single lists in it are
// closed.
void outputSettingsTest::inputDeviceOpensAndClosesGroups_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("caps");
    QTest::addColumn<QList<int>>("closedGroups");  // stacked page indexes
    QTest::addColumn<QStringList>("closedNo");     // combos closed and set to No
    QTest::addColumn<QStringList>("open");         // combos left open
    QTest::addColumn<QList<int>>("sentBitsClear"); // bits an open group sends clear

    // The raw group stays open for the sake of PVT while its other four lists are closed. The bits
    // listed last were on in sample() (0, 7, 9, 31, 33, 35), so finding them clear shows that the
    // closed lists really were set to No.
    QTest::newRow("pannix with position, GSV, RTCM, ref id, PVT")
        << QString("pannix") << capsOf({1, 2, 5, 15, 16, 19}) << QList<int>{5}
        << QStringList{"outputDtmCombo", "outputRotCombo", "outputHdtCombo", "outputThsCombo", "outputTss1Combo",
                       "outputAlmanacCombo", "outputEphemerisCombo", "outputRawMeas1Combo", "outputRawMeas3Combo"}
        << QStringList{"outputGstCombo", "outputGsvCombo", "outputGgaCombo", "outputGsaCombo", "outputRtcmCombo",
                       "ggaRefCombo", "outputNavqCombo", "outputPvtCombo"}
        << QList<int>{0, 7, 9, 31, 33, 35};
    QTest::newRow("TSS1-less misket with bit 18 alone")
        << QString("misket") << capsOf({9, 18}) << QList<int>{2, 3, 4}
        << QStringList{"outputNavqCombo", "outputGgaCombo", "outputGsaCombo", "outputGstCombo", "ggaRefCombo"}
        << QStringList{"outputRotCombo", "outputHdtCombo", "outputDtmCombo", "outputSatsCombo", "outputHehdtCombo"}
        << QList<int>{};
    // Group 4 is not among the closed groups although both its lists are closed, so bit 17, on in
    // sample(), is cleared by the list's No and not by a closed page.
    QTest::newRow("torvel with position only")
        << QString("torvel") << capsOf({1, 2}) << QList<int>{1, 3, 5}
        << QStringList{"outputRtcmCombo", "outputTss1Combo", "outputDtmCombo", "outputHdtCombo"}
        << QStringList{"outputGgaCombo", "outputGsaCombo", "outputDpggaCombo"} << QList<int>{0, 7, 17};
}

void outputSettingsTest::inputDeviceOpensAndClosesGroups()
{
    QFETCH(QString, type);
    QFETCH(int, caps);
    QFETCH(QList<int>, closedGroups);
    QFETCH(QStringList, closedNo);
    QFETCH(QStringList, open);
    QFETCH(QList<int>, sentBitsClear);
    outputPageFixture_t f;
    f.addInput(inputPort, type.toStdString(), caps, "Input");
    outputUiSettings_t page(f.proxy);
    page.resize(900, 520);
    f.report(sample());

    // The comparison holds only if a group is disabled exactly when it is listed, so this checks
    // the open groups as well as the closed ones.
    for (int g = 0; g < 6; ++g)
        QVERIFY2(child<QWidget>(page, groupPages[g])->isEnabled() != closedGroups.contains(g), groupPages[g]);
    // A closed list must also stand at No, as Apply reads the form: a disabled list left at Yes
    // would still ask for its output.
    for (const QString& name : closedNo) {
        QVERIFY2(!combo(page, qPrintable(name))->isEnabled(), qPrintable(name));
        QVERIFY2(combo(page, qPrintable(name))->currentIndex() == 0, qPrintable(name));
    }
    for (const QString& name : open)
        QVERIFY2(combo(page, qPrintable(name))->isEnabled(), qPrintable(name));
    // Of the rows above only the pannix one leaves the raw group open, so the caption is checked
    // for that type alone.
    if (child<QWidget>(page, "rawSettingsPage")->isEnabled())
        QCOMPARE(child<QLabel>(page, "almanacLabel")->text(), QString("ALM1B: Almanac"));
    if (closedGroups.contains(5))
        QCOMPARE(edit(page, "ttmTargetNumLineEdit")->text(), QString("0"));

    // Every group is read as the form stands: a closed group asks for none
    // of its outputs (the device's earlier bits do not survive a change of
    // input), an open group carries the form with the rules' "No" in it.
    page_test::apply(page);
    const QList<outputCfg_t> sent = f.sentRecords();
    QCOMPARE(sent.size(), 1);
    for (int g : closedGroups)
        for (int bit : groupBits(g))
            QVERIFY2(!sent[0].outputEnabled.testBit(bit), qPrintable(QString("%1 bit %2").arg(groupPages[g]).arg(bit)));
    // sample() has the vertical range on and target 42, so false and 0 show that a closed group
    // resets its other members too, not only its enable bits.
    if (closedGroups.contains(5)) {
        QVERIFY(!sent[0].rangeIncludesVertical);
        QCOMPARE(int(sent[0].ttmTargetNumber), 0);
    }
    QCOMPARE(unsigned(sent[0].inputPortId), inputPort);
    for (int bit : sentBitsClear)
        QVERIFY2(!sent[0].outputEnabled.testBit(bit), qPrintable(QString::number(bit)));
    // auxFlag has no edit on the page; it follows the chosen input's type, 0 for a pannix and 1
    // for the misket and torvel rows.
    QCOMPARE(sent[0].auxFlag, std::uint8_t(type == "pannix" ? 0 : 1));
    page.show();
    page_test::screenshot(page, "output_settings_input_" + type);
    // click() does nothing on a disabled button, and the screenshot would then show the wrong page
    // under the "_raw" name.
    if (child<QWidget>(page, "rawSettingsButton")->isEnabled()) {
        child<QPushButton>(page, "rawSettingsButton")->click();
        page_test::screenshot(page, "output_settings_input_" + type + "_raw");
    }
}

// The device forwards a misket's every output; the operator chooses a
// torvel that gives position alone: the record names the torvel and asks
// for nothing the misket's groups held.
void outputSettingsTest::aLesserInputClearsTheOutputsItCannotFeed()
{
    outputPageFixture_t f;
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    f.addInput(5, deviceNameTorvel, capsOf({1, 2}), "Torvel");
    outputUiSettings_t page(f.proxy);
    f.report(sample());
    // No new report arrives after this choice, so the page has to work out the closed groups from
    // the selection alone and not from the input the device still names.
    child<deviceSelectWidget_t>(page, "deviceSelectWidget")->selectDevice(5);
    page_test::apply(page);
    const QList<outputCfg_t> sent = f.sentRecords();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(unsigned(sent[0].inputPortId), 5u);
    // These are all the bits of groups 1, 3, 4 and 5. In sample() 14, 15, 16, 17, 31, 33 and 35 of
    // them were on, so those seven had to be cleared by the change of input.
    for (int bit : {13, 14, 15, 16, 17, 18, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37})
        QVERIFY2(!sent[0].outputEnabled.testBit(bit), qPrintable(QString::number(bit)));
    QVERIFY(!sent[0].rangeIncludesVertical);
    // what the torvel can feed keeps the form's choice
    QCOMPARE(sent[0].outputEnabled.testBit(19), sample().outputEnabled.testBit(19));
}

void outputSettingsTest::galtrinForcesTheTalkerOnEachChoice()
{
    outputPageFixture_t f;
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    f.addInput(5, deviceNameGaltrin, capsOf({1, 9}), "Galtrin");
    outputUiSettings_t page(f.proxy);
    f.report(sample());
    auto* selector = child<deviceSelectWidget_t>(page, "deviceSelectWidget");
    QCOMPARE(combo(page, "forceTalkerCombo")->currentIndex(), 3);
    // The second round shows that the talker is forced anew on each choice of the Galtrin, not
    // just the first time: it goes from 3 to 6, by hand to 2, and from 2 to 6 again.
    for (int round = 0; round < 2; ++round) {
        selector->selectDevice(5);
        QCOMPARE(combo(page, "forceTalkerCombo")->currentIndex(), 6);
        // The lookup follows the input chosen in the form, not the one in the last report, and is
        // null when none is chosen; hence the check before the type is read.
        QVERIFY(page.deviceInfoFromPortId());
        QCOMPARE(page.deviceInfoFromPortId()->type(), deviceNameGaltrin);
        // ROT is offered to Galtrin with HDT.
        QVERIFY(combo(page, "outputRotCombo")->isEnabled());
        // The forced value is only a start: the operator can change it afterwards, and going back
        // to the misket neither restores the reported 3 nor brings back 6.
        combo(page, "forceTalkerCombo")->setCurrentIndex(2);
        selector->selectDevice(int(inputPort));
        QCOMPARE(combo(page, "forceTalkerCombo")->currentIndex(), 2);
    }
    selector->selectNone();
    QVERIFY(!page.deviceInfoFromPortId());
}

void outputSettingsTest::validationTexts_data()
{
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<bool>("noDevice");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("max HDOP") << QStringList{"maxHdopLineEdit"} << false << QStringList{"Invalid DPGGA Max HDOP"};
    QTest::newRow("max error") << QStringList{"maxErrorLineEdit"} << false << QStringList{"Invalid DPGGA Max Error"};
    QTest::newRow("min sats") << QStringList{"minSatsLineEdit"} << false << QStringList{"Invalid DPGGA Min Sats"};
    QTest::newRow("min 3D time") << QStringList{"min3dTimeLineEdit"} << false
                                 << QStringList{"Invalid DPGGA Min 3D Time"};
    QTest::newRow("TTM target") << QStringList{"ttmTargetNumLineEdit"} << false
                                << QStringList{"Invalid TTM Target Number"};
    // The edits are cleared in the reverse of the order in which the lines are expected, so the
    // order must come from the page's checks and not from the order of editing.
    QTest::newRow("every check, in order")
        << QStringList{"ttmTargetNumLineEdit", "min3dTimeLineEdit", "minSatsLineEdit", "maxErrorLineEdit",
                       "maxHdopLineEdit"}
        << false
        << QStringList{"Invalid DPGGA Max HDOP", "Invalid DPGGA Max Error", "Invalid DPGGA Min Sats",
                       "Invalid DPGGA Min 3D Time", "Invalid TTM Target Number"};
    // Without an input device the DP GGA group is closed, and read all the
    // same: both lines, nothing sent.
    QTest::newRow("no device") << QStringList{"maxErrorLineEdit"} << true
                               << QStringList{"Invalid port id", "Invalid DPGGA Max Error"};
}

void outputSettingsTest::validationTexts()
{
    QFETCH(QStringList, cleared);
    QFETCH(bool, noDevice);
    QFETCH(QStringList, lines);
    outputPageFixture_t f;
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    outputUiSettings_t page(f.proxy);
    f.report(sample());
    for (const QString& name : cleared)
        edit(page, qPrintable(name))->clear();
    if (noDevice)
        child<deviceSelectWidget_t>(page, "deviceSelectWidget")->selectNone();
    // The text is read back after clearing instead of being taken as empty, because a line edit
    // with an input mask can still report its separators.
    QStringList typed;
    for (const QString& name : cleared)
        typed << edit(page, qPrintable(name))->text();
    // apply hands back the lines of the page's message, so comparing the lists checks the wording,
    // the order and that no further line appears.
    QCOMPARE(page_test::apply(page), lines);
    // One unreadable field holds back the whole record, including the groups whose values are
    // fine.
    QVERIFY(f.sentRecords().isEmpty());
    // What the operator typed stays for correcting.
    for (int i = 0; i < cleared.size(); ++i)
        QCOMPARE(edit(page, qPrintable(cleared[i]))->text(), typed[i]);
}

void outputSettingsTest::inputDeviceNameAndRemoval()
{
    outputPageFixture_t f;
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    outputUiSettings_t page(f.proxy);
    f.report(sample());
    QCOMPARE(label(page, "inputDeviceLabel")->text(), QString("Bridge GNSS"));
    // Loading the same port again under a new name must reach the label by itself; no
    // configuration is reported between the two checks.
    f.seam.loadDevice(inputPort, deviceNameMisket, "Mast GNSS");
    QCOMPARE(label(page, "inputDeviceLabel")->text(), QString("Mast GNSS"));
    f.seam.loadDevice(inputPort, deviceNameNone);
    // The removal reaches the page through the event loop, so the label is polled for up to five
    // seconds and not compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(label(page, "inputDeviceLabel")->text(), NoDataString, 5000);
    // The next configuration looks the device up again.
    f.addInput(inputPort, deviceNameMisket, allCaps, "Back again");
    f.report(sample());
    QCOMPARE(label(page, "inputDeviceLabel")->text(), QString("Back again"));
}

void outputSettingsTest::removingTheProxyLeavesAPageThatSendsNothing()
{
    outputPageFixture_t f;
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    outputUiSettings_t page(f.proxy);
    page.resize(900, 520);
    f.report(sample());
    // A QPointer turns null when its object is destroyed, which makes it possible to wait for the
    // proxy's end without touching a dangling pointer.
    QPointer<remoteOutputDevice_t> proxy = f.proxy;
    // This removes the output device itself, not its input, and with it the proxy the page was
    // built on.
    f.seam.loadDevice(outputPageFixture_t::outputPort, deviceNameNone);
    QTRY_VERIFY_WITH_TIMEOUT(proxy.isNull(), 5000);
    QVERIFY(!child<QWidget>(page, "configurationGroup")->isEnabled());
    QVERIFY(!child<QWidget>(page, "stackedWidget")->isEnabled());
    auto* box = child<QDialogButtonBox>(page, "buttonBox");
    for (QAbstractButton* b : box->buttons())
        QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
    // What the page sent while the proxy was alive is dropped, so the check below sees only what
    // the calls in between cause. It looks at device messages of any kind, so a query would fail
    // it as well as a record.
    f.seam.clearSent();
    // Every slot that would use the proxy runs without it.
    page.submit();
    page.reset();
    page.query();
    page.updateOutputConfig();
    page.resetInputPort();
    page.checkInputDevice();
    QVERIFY(f.seam.sentDeviceMessages(outputPageFixture_t::outputPort).isEmpty());
    // Showing and drawing the page are also exercised after the proxy is gone.
    page.show();
    page_test::screenshot(page, "output_settings_proxy_removed");
}


namespace {

// Both arrays and the rows' label lists keep one order: almanac, ephemeris, first and second raw
// measurement, PVT. The test pairs them by index.
const char* const rawComboNames[5] = {"outputAlmanacCombo", "outputEphemerisCombo", "outputRawMeas1Combo",
                                      "outputRawMeas3Combo", "outputPvtCombo"};
const char* const rawLabelNames[5] = {"outputAlmanacLabel", "outputEphemerisLabel", "outputRawMeas1Label",
                                      "outputRawMeas3Label", "outputPvtLabel"};

QStringList rawLists(QWidget& page)
{
    // currentText is empty when no item is selected, so a list without a value differs from one
    // that shows No.
    QStringList out;
    for (const char* n : rawComboNames)
        out << combo(page, n)->currentText();
    return out;
}

QStringList rawLabels(QWidget& page)
{
    QStringList out;
    for (const char* n : rawLabelNames)
        out << label(page, n)->text();
    return out;
}

QList<int> rawBitsSet(const outputCfg_t& c)
{
    QList<int> out;
    // The range covers the raw bits of all four input types, so a bit left over from another type
    // is seen too. The size check comes first because testBit needs an index inside the array; a
    // shorter array simply counts as having those bits off.
    for (int bit = 27; bit <= 37; ++bit)
        if (bit < c.outputEnabled.size() && c.outputEnabled.testBit(bit))
            out << bit;
    return out;
}

} // namespace

// A misket input with all five raw outputs on; the operator chooses another
// input. Its raw lists start from its own rows with nothing on, the labels
// show what the device holds for that input's messages, and Apply sends no
// raw bit the operator did not choose. Choosing the reported input again
// brings back what the device holds.
void outputSettingsTest::anotherInputStartsFromItsOwnRawRows_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("caps");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("pvtBit");
    const QString no = NoString;
    // The labels are No throughout since the reported bits 31 to 35 mean nothing to the other
    // types. The last column is the one bit that choosing PVT must send: 36 here, 37 for a torvel
    // and 30 for a dalrek.
    QTest::newRow("pannix, PVT only") << QString::fromStdString(deviceNamePannix) << capsOf({1, 2, 19})
                                      << QStringList{no, no, no, no, no} << 36;
    QTest::newRow("torvel, PVT only") << QString::fromStdString(deviceNameTorvel) << capsOf({1, 2, 19})
                                      << QStringList{no, no, no, no, no} << 37;
    // a dalrek has no raw measurements 3B: the misket's "Yes" does not stay
    QTest::newRow("dalrek, all raw") << QString::fromStdString(deviceNameDalrek) << capsOf({0, 1, 2})
                                     << QStringList{no, no, no, no, no} << 30;
}

void outputSettingsTest::anotherInputStartsFromItsOwnRawRows()
{
    QFETCH(QString, type);
    QFETCH(int, caps);
    QFETCH(QStringList, labels);
    QFETCH(int, pvtBit);
    outputPageFixture_t f;
    f.addInput(inputPort, deviceNameMisket, allCaps, "Bridge GNSS");
    f.addInput(6, type.toStdString(), caps, "Other GNSS");
    outputUiSettings_t page(f.proxy);
    page.resize(900, 520);
    outputCfg_t reported = sample();
    // sample() has only 31, 33 and 35 on; adding 32 and 34 gives Yes in all five rows, so any Yes
    // carried over to the next input would show.
    for (int bit = 31; bit <= 35; ++bit)
        reported.outputEnabled.setBit(bit);
    f.report(reported);
    const QStringList allYes{YesString, YesString, YesString, YesString, YesString};
    QCOMPARE(rawLists(page), allYes);
    QCOMPARE(rawLabels(page), allYes);

    auto* selector = child<deviceSelectWidget_t>(page, "deviceSelectWidget");
    selector->selectDevice(6);
    QCOMPARE(rawLabels(page), labels);
    // each list says what its label says
    for (int i = 0; i < 5; ++i)
        QCOMPARE(combo(page, rawComboNames[i])->currentText(), labels[i]);
    QCOMPARE(label(page, "rawSettingsLabel")->text(), QString("Disabled"));
    QCOMPARE(page_test::listsDisagreeingWithLabels(page).join("; "), QString());
    child<QStackedWidget>(page, "stackedWidget")->setCurrentIndex(3);
    page_test::screenshot(page, "output_settings_raw_" + type);
    page_test::apply(page);
    QList<outputCfg_t> sent = f.sentRecords();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(unsigned(sent[0].inputPortId), 6u);
    // Neither the misket's bits 31 to 35 nor bits of the new type may be sent, because nothing has
    // been chosen yet for this input.
    QCOMPARE(rawBitsSet(sent[0]), QList<int>());

    // what the operator chooses is sent, and only that
    combo(page, "outputPvtCombo")->setCurrentIndex(1);
    // The record sent before was not reported back, so the page still holds the misket's
    // configuration as the device's own. That is also why the return to the first input below
    // finds all five outputs on.
    page_test::apply(page);
    sent = f.sentRecords();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(rawBitsSet(sent[0]), QList<int>{pvtBit});

    // back to the reported input: the device's own raw outputs again
    selector->selectDevice(int(inputPort));
    QCOMPARE(rawLists(page), allYes);
    QCOMPARE(rawLabels(page), allYes);
    page_test::apply(page);
    sent = f.sentRecords();
    QCOMPARE(sent.size(), 1);
    // The extra parentheses keep the commas inside the braces from being taken as separate
    // arguments of the QCOMPARE macro.
    QCOMPARE(rawBitsSet(sent[0]), (QList<int>{31, 32, 33, 34, 35}));
}

// The .moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated meta-object code compiled where the full class is visible.
SUITE_QTEST_CLASS(outputSettingsTest)
#include "outputSettingsTest.moc"
