// The solution-control page through the real Hemisphere proxy: first fill,
// bounds and error texts of each group, the SBAS modes, the correction-type
// lists following every report, and Apply sending only reported groups.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiSolutionControl.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace solution_control_cases {

namespace {

// Drives the solution-control page from both ends: receiver reports are injected through the proxy
// fixture, and the widgets are worked by object name. What the page sends is read back from the
// fixture's seam, so cases that check sending clear it before the Apply or Query they judge.
// Labels show the last report, while the edits and the combo hold what Apply would send, and
// several cases check that a later report keeps the two apart. Each case has its own fixture and
// page.
void reportTypes(proxyFixture_t& f, const std::vector<std::pair<unsigned, bool>>& types)
{
    hemisphereDiffTypesEnabledMsg_t m;
    for (const auto& t : types) {
        hemisphereDiffTypesEnabledMsg_t::entry_t e;
        e.type = hemisphereDiffType_t(t.first);
        e.enabled = t.second;
        m.entries.push_back(e);
    }
    f.inject(m);
}

// An empty prns reports no PRN at all; fewer than three leave the page's other PRN fields
// unfilled.
void reportSbas(proxyFixture_t& f, bool automatic, std::vector<endian::u32_t> prns)
{
    hemisphereSbasPrnsMsg_t m;
    m.automatic = automatic;
    m.prns = prns;
    f.inject(m);
}

// Everything reported: age 30, mask 5, manual SBAS 129, ROX and Atlas on.
void reportAll(proxyFixture_t& f)
{
    hemisphereMaxDiffAgeMsg_t age;
    age.maxAge = 30;
    f.inject(age);
    hemisphereElevationMaskMsg_t mask;
    mask.mask = 5;
    f.inject(mask);
    reportSbas(f, false, {129});
    // Type 1 is Atlas and 7 is ROX, the two rows firstFill then finds enabled. The order is that
    // of the page's first Disabled list, with 7 last, not the order by value.
    reportTypes(f, {{1, true}, {4, false}, {8, false}, {9, false}, {10, false}, {11, false}, {7, true}});
}

QStringList listTexts(QWidget& page, const char* name)
{
    // The name must be the object name of a tree in the page, as the result is used directly. Rows
    // come in displayed order, so comparisons check the sorting too.
    auto* tree = page.findChild<QTreeWidget*>(name);
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

QString editText(QWidget& page, const char* name) { return page.findChild<QLineEdit*>(name)->text(); }
void setEdit(QWidget& page, const char* name, const QString& text)
{
    // setText() takes text that a validator would refuse, so out-of-range values can reach Apply's
    // own checks. It emits textChanged but not textEdited, so the page cannot rely on textEdited
    // alone to see that a field was changed.
    page.findChild<QLineEdit*>(name)->setText(text);
}

// The sent correction types as "type=0/1", in order.
QStringList sentTypeEntries(proxyFixture_t& f)
{
    QStringList out;
    for (const auto& e : lastSent<hemisphereDiffTypesEnabledMsg_t>(f).entries)
        out << QString("%1=%2").arg(unsigned(e.type)).arg(e.enabled ? 1 : 0);
    return out;
}

} // namespace

// The fixture is declared before the page in every case, so the page, which works on f.dev, is
// destroyed first.
class solutionControlTest : public QObject {
    Q_OBJECT
private slots:
    void firstFill()
    {
        proxyFixture_t f;
        hemisphereUiSolutionControl_t page(f.dev);
        page.show();
        QCOMPARE(labelText(page, "ageLabel"), NoDataString);
        QVERIFY(!page.findChild<QWidget*>("enableButton")->isEnabled());
        QVERIFY(!page.findChild<QWidget*>("disableButton")->isEnabled());
        QCOMPARE(listTexts(page, "disabledTreeWidget"),
                 (QStringList{"Atlas", "CMR", "RTCM2", "RTCM2.3", "RTCM3", "SBAS", "ROX"}));
        reportAll(f);
        QCOMPARE(labelText(page, "ageLabel"), QString("30"));
        // Edits are padded with zeros to a fixed width, four digits for the age and two for the
        // mask; labels show the bare number.
        QCOMPARE(editText(page, "ageLineEdit"), QString("0030"));
        QCOMPARE(labelText(page, "elevationMaskLabel"), QString("5"));
        QCOMPARE(editText(page, "elevationMaskLineEdit"), QString("05"));
        QCOMPARE(labelText(page, "sbasModeLabel"), QString("Manual"));
        // One reported PRN fills the first field only: the next edit reads 000 and its label the
        // no-data text.
        QCOMPARE(labelText(page, "prn1Label"), QString("129"));
        QCOMPARE(labelText(page, "prn2Label"), NoDataString);
        QCOMPARE(editText(page, "prn1LineEdit"), QString("129"));
        QCOMPARE(editText(page, "prn2LineEdit"), QString("000"));
        QCOMPARE(listTexts(page, "enabledTreeWidget"), (QStringList{"Atlas", "ROX"}));
        freshScreenshot(page, "hemisphere-solutionControl");
        // A later value goes to the label; an edit the operator changed stays.
        setEdit(page, "ageLineEdit", "0045");
        hemisphereMaxDiffAgeMsg_t age;
        age.maxAge = 60;
        f.inject(age);
        QCOMPARE(labelText(page, "ageLabel"), QString("60"));
        QCOMPARE(editText(page, "ageLineEdit"), QString("0045"));
        // Reset drops the typed 0045 and takes the latest report, 60, not the 30 of the first
        // fill.
        page.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Reset)->click();
        QCOMPARE(editText(page, "ageLineEdit"), QString("0060"));
    }

    // Before any report Apply sends nothing: no age or mask from the form's
    // initial texts and no exclude-all of the correction types.
    void nothingBeforeReports()
    {
        proxyFixture_t f;
        hemisphereUiSolutionControl_t page(f.dev);
        // Drops whatever building the page may have sent, so that only Apply is judged.
        f.seam.clearSent();
        QVERIFY(apply(page).isEmpty());
        QCOMPARE(sentTypes(f), QList<unsigned>());
        takeNothingSentNotice(page);
    }

    void bounds_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("mask");
        // Message types in the order sent: 4 is the age, 3 the mask.
        QTest::addColumn<QList<unsigned>>("sent");
        QTest::addColumn<QStringList>("errors");
        const QString ageError = "Maximum Differential Age must be 0 - 8100";
        const QString maskError = "Elevation mask must be 0 - 59";
        QTest::newRow("highest") << "8100" << "59" << QList<unsigned>{4, 3} << QStringList();
        QTest::newRow("above") << "8101" << "60" << QList<unsigned>{} << QStringList{ageError, maskError};
        // The groups are judged apart: age 0 is in range and goes out although mask 99 is refused.
        QTest::newRow("mask 99") << "0000" << "99" << QList<unsigned>{4} << QStringList{maskError};
        // An empty age is an error, while an empty mask is left out with no error.
        QTest::newRow("empty") << "" << "" << QList<unsigned>{} << QStringList{ageError};
    }

    void bounds()
    {
        QFETCH(QString, age);
        QFETCH(QString, mask);
        QFETCH(QList<unsigned>, sent);
        QFETCH(QStringList, errors);
        proxyFixture_t f;
        hemisphereUiSolutionControl_t page(f.dev);
        // Both groups need a report first, as Apply leaves out a group the receiver has not
        // reported.
        hemisphereMaxDiffAgeMsg_t a;
        a.maxAge = 30;
        f.inject(a);
        hemisphereElevationMaskMsg_t m;
        m.mask = 5;
        f.inject(m);
        setEdit(page, "ageLineEdit", age);
        setEdit(page, "elevationMaskLineEdit", mask);
        f.seam.clearSent();
        const QStringList shown = apply(page);
        QCOMPARE(shown, errors);
        // Values are read back only where a message is expected; comparing the whole list below
        // then catches an extra message or a wrong order.
        if (sent.contains(4))
            QCOMPARE(unsigned(lastSent<hemisphereMaxDiffAgeMsg_t>(f).maxAge), age.toUInt());
        if (sent.contains(3))
            QCOMPARE(unsigned(lastSent<hemisphereElevationMaskMsg_t>(f).mask), mask.toUInt());
        QCOMPARE(sentTypes(f), sent);
        takeNothingSentNotice(page);
    }

    void sbas_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("prns");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("automatic");
        // Compared only when sent is true, so an empty list means a message without PRNs in some
        // rows and no message in another.
        QTest::addColumn<QList<unsigned>>("list");
        QTest::addColumn<QStringList>("errors");
        const QStringList bad{"SBAS PRNs must be 120 - 138"};
        // 000 marks an unused field and is skipped: 120, 000, 138 goes out as 120, 138, both ends
        // of the range being allowed.
        QTest::newRow("two of three") << 0 << QStringList{"120", "000", "138"} << true << false
                                      << QList<unsigned>{120, 138} << QStringList();
        // 119 and 139 lie just outside the range; the two bad PRNs give one error line, and
        // nothing is sent.
        QTest::newRow("119") << 0 << QStringList{"119", "139", "000"} << false << false << QList<unsigned>{} << bad;
        QTest::newRow("none") << 0 << QStringList{"000", "000", "000"} << true << false << QList<unsigned>{}
                              << QStringList();
        QTest::newRow("auto ignores the edits") << 1 << QStringList{"999", "000", "000"} << true << true
                                                << QList<unsigned>{} << QStringList();
    }

    void sbas()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, prns);
        QFETCH(bool, sent);
        QFETCH(bool, automatic);
        QFETCH(QList<unsigned>, list);
        QFETCH(QStringList, errors);
        proxyFixture_t f;
        hemisphereUiSolutionControl_t page(f.dev);
        reportSbas(f, false, {129});
        page.findChild<QComboBox*>("sbasModeCombo")->setCurrentIndex(mode);
        setEdit(page, "prn1LineEdit", prns[0]);
        setEdit(page, "prn2LineEdit", prns[1]);
        setEdit(page, "prn3LineEdit", prns[2]);
        f.seam.clearSent();
        QCOMPARE(apply(page), errors);
        int n = 0;
        // n takes the number of SBAS messages sent, so a message sent twice fails as well as a
        // missing one.
        const auto m = lastSent<hemisphereSbasPrnsMsg_t>(f, &n);
        QCOMPARE(n, sent ? 1 : 0);
        if (sent) {
            QCOMPARE(m.automatic, automatic);
            QList<unsigned> got;
            for (auto p : m.prns)
                got << unsigned(p);
            QCOMPARE(got, list);
        }
        takeNothingSentNotice(page);
    }

    // PRNs the operator typed stay through later reports until Apply or
    // Reset; PRNs not touched follow the receiver; the mode keeps the edits
    // open or closed whatever the report.
    void typedSbasPrnsStay()
    {
        proxyFixture_t f;
        hemisphereUiSolutionControl_t page(f.dev);
        reportSbas(f, false, {129});
        QCOMPARE(editText(page, "prn1LineEdit"), QString("129"));
        reportSbas(f, false, {133});
        QCOMPARE(editText(page, "prn1LineEdit"), QString("133"));
        // One typed PRN holds its neighbour too: after the report of 135 the label moves on, but
        // the first edit stays at 133 although only the second was changed.
        setEdit(page, "prn2LineEdit", "131");
        reportSbas(f, false, {135});
        QCOMPARE(labelText(page, "prn1Label"), QString("135"));
        QCOMPARE(editText(page, "prn1LineEdit"), QString("133"));
        QCOMPARE(editText(page, "prn2LineEdit"), QString("131"));
        QVERIFY(page.findChild<QLineEdit*>("prn2LineEdit")->isEnabled());
        page.show();
        freshScreenshot(page, "hemisphere-solutionControl-typedPrns");
        pressReset(page);
        QCOMPARE(editText(page, "prn1LineEdit"), QString("135"));
        QCOMPARE(editText(page, "prn2LineEdit"), QString("000"));
        // The combo set by hand outweighs the report: a manual-mode report afterwards leaves the
        // first edit closed.
        page.findChild<QComboBox*>("sbasModeCombo")->setCurrentIndex(1);
        reportSbas(f, false, {135});
        QVERIFY(!page.findChild<QLineEdit*>("prn1LineEdit")->isEnabled());
    }

    void sbasAutoReport()
    {
        proxyFixture_t f;
        hemisphereUiSolutionControl_t page(f.dev);
        reportSbas(f, true, {});
        QCOMPARE(labelText(page, "sbasModeLabel"), QString("Auto"));
        for (const char* l : {"prn1Label", "prn2Label", "prn3Label"})
            QCOMPARE(labelText(page, l), NoDataString);
        // The combo has not been touched here, so it follows the report to index 1, Auto, and the
        // edits close with it.
        QCOMPARE(page.findChild<QComboBox*>("sbasModeCombo")->currentIndex(), 1);
        for (const char* e : {"prn1LineEdit", "prn2LineEdit", "prn3LineEdit"}) {
            QCOMPARE(editText(page, e), QString("000"));
            QVERIFY(!page.findChild<QLineEdit*>(e)->isEnabled());
        }
    }

    // Enabled rows by value, then the Disabled list's order.
    void correctionTypes()
    {
        proxyFixture_t f;
        hemisphereUiSolutionControl_t page(f.dev);
        reportAll(f);
        f.seam.clearSent();
        apply(page);
        QCOMPARE(sentTypeEntries(f), (QStringList{"1=1", "7=1", "4=0", "8=0", "9=0", "10=0", "11=0"}));
        // Moving ROX out sorts the Disabled list by value.
        auto* enabled = page.findChild<QTreeWidget*>("enabledTreeWidget");
        // Row 1 is ROX, after Atlas. A disabled button ignores click(), so the selection must come
        // first.
        enabled->topLevelItem(1)->setSelected(true);
        QVERIFY(page.findChild<QPushButton*>("disableButton")->isEnabled());
        page.findChild<QPushButton*>("disableButton")->click();
        // ROX, value 7, now stands between CMR, 4, and RTCM2, 8; in the first list it came last.
        QCOMPARE(listTexts(page, "disabledTreeWidget"),
                 (QStringList{"CMR", "ROX", "RTCM2", "RTCM2.3", "RTCM3", "SBAS"}));
        f.seam.clearSent();
        apply(page);
        QCOMPARE(sentTypeEntries(f), (QStringList{"1=1", "4=0", "7=0", "8=0", "9=0", "10=0", "11=0"}));
        // A type the page does not offer changes nothing; a report moves its
        // row back where the receiver has it.
        reportTypes(f, {{3, true}});
        QCOMPARE(listTexts(page, "enabledTreeWidget"), QStringList{"Atlas"});
        // A report naming only type 7 moves that row alone; Atlas stays enabled.
        reportTypes(f, {{7, true}});
        QCOMPARE(listTexts(page, "enabledTreeWidget"), (QStringList{"Atlas", "ROX"}));
        // Enabling RTCM3 by selection keeps the value order.
        auto* disabled = page.findChild<QTreeWidget*>("disabledTreeWidget");
        disabled->findItems("RTCM3", Qt::MatchExactly).first()->setSelected(true);
        page.findChild<QPushButton*>("enableButton")->click();
        // RTCM3 has the value 10 and so comes after ROX, 7.
        QCOMPARE(listTexts(page, "enabledTreeWidget"), (QStringList{"Atlas", "ROX", "RTCM3"}));
    }

    void queryOrder()
    {
        proxyFixture_t f;
        hemisphereUiSolutionControl_t page(f.dev);
        f.seam.clearSent();
        page.findChild<QPushButton*>("queryButton")->click();
        // The age and the mask, 4 and 3, are asked for in the order in which Apply sends them.
        QCOMPARE(queriedIds(f), (QList<unsigned>{4, 3, 6, 10}));
    }
};

} // namespace solution_control_cases

using solution_control_cases::solutionControlTest;

SUITE_QTEST_CLASS(solutionControlTest)
#include "solutionControlTest.moc"
