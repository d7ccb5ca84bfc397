// The navigation mode page over the misket proxy: vertical mode with its
// signed 2D height, the use of each reported signal, and the dynamic mode
// in its overall or per-solution form.

#include "qtest_group.h"

#include "laterReportRows.h"
#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiNavigationMode.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace navigation_mode_cases {

namespace {

// Holds one page over the misket proxy. The base part is built first, so dev exists when page
// takes it. Cases inject whole reports through vertical(), dynamic() and measUse(), read labels
// and combos back by object name, then look in seam for what Apply or Query sent.
struct pageFixture_t : proxyFixture_t {
    misketUiNavigationMode_t page{dev};

    // The name has to be the objectName of a QLabel in the page: findChild gives null for any
    // other, and text() goes straight through the pointer.
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }

    // The mode goes in as its raw number, which is also its row in verticalModeCombo: 2 shows as
    // "2D" and 1 selects row 1.
    void vertical(unsigned mode, bool use2d, double height)
    {
        misketVerticalModeMsg_t m;
        m.config = {misketVerticalMode_t(mode), use2d, height};
        inject(m);
    }
    // With user false the receiver has one overall mode and the page ignores the last three
    // arguments. With user true they count, and the overall number no longer decides what the
    // overall label shows.
    void dynamic(bool user, unsigned overall, unsigned rtk = 0, unsigned rtg = 0, bool smooth = false)
    {
        misketDynamicsMsg_t m;
        m.config.userSpecified = user;
        m.config.overall = misketDynamicMode_t(overall);
        m.config.rtkDynamics = misketDynamicMode_t(rtk);
        m.config.rtgDynamics = misketDynamicMode_t(rtg);
        m.config.velocitySmoothing = smooth;
        inject(m);
    }
    // A signal left out of uses is not reported at all, which differs from reporting it as false:
    // the first keeps its label at no data, the second shows No.
    void measUse(QList<QPair<std::string, bool>> uses)
    {
        misketMeasUseMsg_t m;
        for (const auto& u : uses)
            m.measUse.append({u.first, u.second});
        inject(m);
    }
};

// Held as unsigned so they compare directly with the message types and requested types read back
// from the seam.
const unsigned verticalId = misketVerticalModeMsg_t::messageId, measId = misketMeasUseMsg_t::messageId,
               dynamicId = misketDynamicsMsg_t::messageId;

} // namespace

class navigationModeTest : public QObject {
    Q_OBJECT
private slots:
    // Each list shows no item while its label says "--", and the label's
    // value once reported; in one overall mode the per-solution lists
    // stay empty beside their "--". A signal's list starts on "No",
    // disabled, until the receiver reports the signal.
    void listsShowNoItemUntilReported()
    {
        // Braces with auto make a std::initializer_list. Its backing array lives as long as this
        // variable, so it can be passed to several checks here but must not be returned from a
        // helper.
        const auto vertical = {listBesideLabel_t{"verticalModeCombo", "verticalModeLabel"}};
        const auto dynamic = {listBesideLabel_t{"overallModeCombo", "overallModeLabel"},
                              listBesideLabel_t{"rtkModeCombo", "rtkModeLabel"},
                              listBesideLabel_t{"wqlModeCombo", "wqlModeLabel"},
                              listBesideLabel_t{"velocitySmoothingCombo", "velocitySmoothingLabel"}};
        pageFixture_t f;
        f.page.resize(879, 538);
        // The last argument tells whether a value is expected: false wants no item beside an empty
        // label, true wants the item that the label names. An empty result means that they agree.
        QCOMPARE(listsAgreeWithLabels(f.page, vertical, false), QString());
        QCOMPARE(listsAgreeWithLabels(f.page, dynamic, false), QString());
        // An index of -1 is Qt's state for a combo with no current item, so neither sign is
        // suggested before a height is known.
        QCOMPARE(f.combo("heightSignCombo")->currentIndex(), -1);
        for (const char* c : {"l1Combo", "l2Combo", "g1cCombo", "g2pCombo"}) {
            QVERIFY2(f.combo(c)->currentText() == NoString, c);
            QVERIFY2(!f.combo(c)->isEnabled(), c);
        }
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        screenshot(f.page, "misket-navigation-mode-unknown");

        f.vertical(0, false, 0);
        f.measUse({{"L1", true}});
        f.dynamic(false, 2);
        QCOMPARE(listsAgreeWithLabels(f.page, vertical, true), QString());
        QCOMPARE(listsAgreeWithLabels(f.page, {{"l1Combo", "l1Label"}}, true), QString());
        QCOMPARE(listsAgreeWithLabels(f.page, {{"overallModeCombo", "overallModeLabel"}}, true), QString());
        // A dynamics report has arrived, yet these three are still checked with false, because an
        // overall mode says nothing about the separate solutions.
        QCOMPARE(listsAgreeWithLabels(f.page,
                                      {{"rtkModeCombo", "rtkModeLabel"},
                                       {"wqlModeCombo", "wqlModeLabel"},
                                       {"velocitySmoothingCombo", "velocitySmoothingLabel"}},
                                      false),
                 QString());
        screenshot(f.page, "misket-navigation-mode-overall");
        // Now userSpecified is set, so the three per-solution lists get values too and the whole
        // set is checked with true.
        f.dynamic(true, 0, 3, 1, true);
        QCOMPARE(listsAgreeWithLabels(f.page, dynamic, true), QString());
    }

    void nothingReportedNothingSent()
    {
        pageFixture_t f;
        for (const char* l : {"verticalModeLabel", "heightLabel", "l1Label", "g2pLabel", "overallModeLabel",
                              "velocitySmoothingLabel"})
            QVERIFY2(f.text(l) == NoDataString, l);
        QVERIFY(!f.combo("l1Combo")->isEnabled());
        QCOMPARE(f.edit("heightLineEdit")->property("keypadPrompt").toString(), QString("2D Height"));
        // Clearing first leaves only what Apply itself sends. An unreported page must give neither
        // error lines nor messages: unknown values are skipped, not rejected.
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        f.page.resize(879, 538);
        screenshot(f.page, "misket-navigation-mode-empty");
    }

    void firstFillThenLabelsOnly()
    {
        pageFixture_t f;
        // The signed height is split for editing: -12.5 reads "-12.500" in the label, while the
        // sign combo takes row 1 and the line edit the magnitude, padded to five digits before the
        // point and three after.
        f.vertical(2, true, -12.5);
        QCOMPARE(f.text("verticalModeLabel"), QString("2D"));
        QCOMPARE(f.text("heightLabel"), QString("-12.500"));
        QCOMPARE(f.combo("heightSignCombo")->currentIndex(), 1);
        QCOMPARE(f.edit("heightLineEdit")->text(), QString("00012.500"));
        QVERIFY(f.edit("heightLineEdit")->isEnabled());
        // The operator's unsent choice stays through a later report.
        f.combo("verticalModeCombo")->setCurrentIndex(0);
        // The report has no 2D height, so the height label goes back to no data, while the mode
        // combo keeps row 0 although the receiver now says 1.
        f.vertical(1, false, 0);
        QCOMPARE(f.text("heightLabel"), NoDataString);
        QCOMPARE(f.combo("verticalModeCombo")->currentIndex(), 0);
        // Reset drops the unsent choice and loads the last report: mode 1, a zero height, and the
        // height edit disabled because that mode does not use it.
        pressReset(f.page);
        QCOMPARE(f.combo("verticalModeCombo")->currentIndex(), 1);
        QCOMPARE(f.edit("heightLineEdit")->text(), QString("00000.000"));
        QVERIFY(!f.edit("heightLineEdit")->isEnabled());

        f.measUse({{"L1", true}, {"G1C", false}});
        QCOMPARE(f.text("l1Label"), YesString);
        QCOMPARE(f.combo("l1Combo")->currentIndex(), 1);
        f.combo("l1Combo")->setCurrentIndex(0);
        f.measUse({{"L1", false}});
        QCOMPARE(f.text("l1Label"), NoString);
        QCOMPARE(f.combo("l1Combo")->currentIndex(), 0);
        // Neither report named L2, and a report speaks only for the signals it lists.
        QCOMPARE(f.text("l2Label"), NoDataString);

        // Overall mode keeps the per-solution combos off, also when it is
        // the first report.
        f.dynamic(false, 0);
        QCOMPARE(f.text("overallModeLabel"), QString("Static"));
        QCOMPARE(f.text("rtkModeLabel"), NoDataString);
        QVERIFY(!f.combo("rtkModeCombo")->isEnabled());
        f.combo("overallModeCombo")->setCurrentIndex(1);
        // The labels follow this report, but the overall combo stays on row 1, which the operator
        // picked just before. The overall number 0 read "Static" above; with userSpecified set it
        // reads "User-Defined" instead.
        f.dynamic(true, 0, 3, 0, true);
        QCOMPARE(f.text("overallModeLabel"), QString("User-Defined"));
        QCOMPARE(f.text("rtkModeLabel"), QString("High"));
        QCOMPARE(f.combo("overallModeCombo")->currentIndex(), 1);
        f.page.resize(879, 538);
        screenshot(f.page, "misket-navigation-mode-filled");
    }

    void laterReportsFollowUntouchedLists() { QCOMPARE(laterNavigationReports<pageFixture_t>(), QString()); }

    // Both limits are inclusive and apply to the signed value: "-" with 00100.000 is sent as
    // -100.0, one thousandth more is refused. An empty text is refused as well and not taken as
    // zero.
    void heightBounds()
    {
        const struct {
            const char* sign;
            const char* text;
            bool sent;
            double height;
        } rows[] = {{"+", "30980.000", true, 30980.0}, {"+", "30980.001", false, 0}, {"-", "00100.000", true, -100.0},
                    {"-", "00100.001", false, 0},      {"+", "", false, 0},          {"+", "00000.000", true, 0.0}};
        for (const auto& r : rows) {
            pageFixture_t f;
            // The 2D report comes first because it fills the mode and enables the height edit, so
            // each row changes only sign and text. A new page per row keeps one row's edits out of
            // the next.
            f.vertical(2, true, 5);
            f.combo("heightSignCombo")->setCurrentText(r.sign);
            f.edit("heightLineEdit")->setText(r.text);
            f.seam.clearSent();
            const QStringList errors = apply(f.page);
            int n = 0;
            // n receives the number of vertical mode messages sent; m may only be trusted for its
            // values when that is one, hence the test on r.sent below.
            const auto m = lastSent<misketVerticalModeMsg_t>(f, &n);
            QVERIFY2((n == 1) == r.sent, r.text);
            QCOMPARE(errors, r.sent ? QStringList() : QStringList{"2D height must be -100 - 30980"});
            if (r.sent) {
                QVERIFY(m.config.use2dHeight);
                QCOMPARE(m.config.height2d, r.height);
            }
        }
        // Auto and 3D send the mode alone.
        pageFixture_t f;
        // The page starts with a 2D height of 5, so the check shows that this height is not
        // carried along once the mode is changed to row 1.
        f.vertical(2, true, 5);
        f.combo("verticalModeCombo")->setCurrentIndex(1);
        f.seam.clearSent();
        apply(f.page);
        const auto m = lastSent<misketVerticalModeMsg_t>(f);
        QCOMPARE(int(m.config.mode), 1);
        QVERIFY(!m.config.use2dHeight);
    }

    // Only the signals the receiver reported are sent.
    void measUseSendsReportedSignalsOnly()
    {
        pageFixture_t f;
        f.measUse({{"L1", true}, {"L5X", false}, {"G2P", true}});
        // L5X was reported as false and is switched to Yes by the operator, so the sent list must
        // differ from the report in just this entry.
        f.combo("l5xCombo")->setCurrentIndex(1);
        f.seam.clearSent();
        apply(f.page);
        QList<QPair<std::string, bool>> sent;
        // Vertical mode and dynamics were never reported here, so no message of another type may
        // appear. The entries are gathered over the messages, and their order must be that of the
        // report.
        for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId)) {
            QCOMPARE(unsigned(s.key.type), measId);
            for (const auto& e : s.decode<misketMeasUseMsg_t>().measUse)
                sent << qMakePair(e.name, e.use);
        }
        QCOMPARE(sent, (QList<QPair<std::string, bool>>{{"L1", true}, {"L5X", true}, {"G2P", true}}));
    }

    void dynamicForms()
    {
        pageFixture_t f;
        f.dynamic(false, 1);
        f.combo("overallModeCombo")->setCurrentIndex(2);
        f.seam.clearSent();
        apply(f.page);
        auto m = lastSent<misketDynamicsMsg_t>(f);
        QVERIFY(!m.config.userSpecified);
        QCOMPARE(int(m.config.overall), 2);

        // Row 4 of the overall combo is the user-defined choice. It enables the per-solution
        // combos, and Apply then sends userSpecified with their values in place of an overall
        // mode.
        f.combo("overallModeCombo")->setCurrentIndex(4);
        QVERIFY(f.combo("rtkModeCombo")->isEnabled());
        f.combo("rtkModeCombo")->setCurrentIndex(3);
        f.combo("wqlModeCombo")->setCurrentIndex(0);
        f.combo("velocitySmoothingCombo")->setCurrentIndex(1);
        f.seam.clearSent();
        apply(f.page);
        m = lastSent<misketDynamicsMsg_t>(f);
        QVERIFY(m.config.userSpecified);
        QCOMPARE(int(m.config.rtkDynamics), 3);
        // The wqlModeCombo fills rtgDynamics, so row 0 chosen there comes back as 0 here.
        QCOMPARE(int(m.config.rtgDynamics), 0);
        QVERIFY(m.config.velocitySmoothing);

        // Two per-solution combos without a value: both lines, nothing sent,
        // while the vertical mode still goes.
        f.vertical(0, false, 0);
        // The wql combo keeps its value and so adds no error line. The two missing values hold
        // back the whole dynamics message, but not the vertical mode message, which is checked on
        // its own.
        f.combo("rtkModeCombo")->setCurrentIndex(-1);
        f.combo("velocitySmoothingCombo")->setCurrentIndex(-1);
        f.seam.clearSent();
        QCOMPARE(apply(f.page),
                 (QStringList{"RTK dynamic mode must be specified", "Velocity smoothing setting must be specified"}));
        QCOMPARE(sentTypes(f), QList<unsigned>{verticalId});
    }

    void queryOrder()
    {
        pageFixture_t f;
        f.seam.clearSent();
        // One press sends a separate query for each message type, in the order in which the page
        // shows its groups of settings.
        pressQuery(f.page);
        QList<unsigned> asked;
        for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            asked << s.decode<misketQueryMsg_t>().requestedType;
        QCOMPARE(asked, (QList<unsigned>{verticalId, measId, dynamicId}));
    }
};

} // namespace navigation_mode_cases

using navigation_mode_cases::navigationModeTest;

// The using declaration above lets the macro take the plain class name. The moc include has to
// come after the class, since the generated code needs its full definition.
SUITE_QTEST_CLASS(navigationModeTest)
#include "navigationModeTest.moc"
