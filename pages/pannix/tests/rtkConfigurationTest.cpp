// The pannix RTK page (the misket page over the pannix proxy): it starts on
// the rover sub-page, sends each group only once the receiver reported it,
// keeps the moving-base bounds, and "Query" asks for all ten items. Torvel
// has its own page with the antenna alignment alone.

#include "qtest_group.h"

#include "listLabelRows.h"
#include "pageTestSupport.h"

#include "vorn-gui-pannix/pannixUiRtkConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace rtk_configuration_cases {

namespace {

// The base is built first, so dev exists when the page's initialiser binds to it, and the page is
// destroyed before the proxy it talks to.
struct pageFixture_t : proxyFixture_t {
    pannixUiRtkConfiguration_t page{dev};

    // The lookup's result is used unchecked, here and by callers of edit() and combo(), so the
    // name must be that of a widget in the form.
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }

    // Injects one report for each of the ten groups, in the order of allGroups. After this the
    // page counts every group as known, so an Apply sends all ten. The numbers lie inside the
    // page's bounds, which lets a case spoil one field and expect a single error.
    void reportAll()
    {
        inject(report(&pannixRtkMaxAgeMsg_t::maxAge, 30.0));
        inject(report(&pannixRtkFloatTimeoutMsg_t::timeout, std::uint32_t(600)));
        inject(report(&pannixRtkMultipathMsg_t::mode, pannixMultipathMode_t(1)));
        inject(report(&pannixRtkFixModeMsg_t::mode, pannixRtkFixMode_t(1)));
        inject(report(&pannixRtkL1Msg_t::enabled, true));
        pannixRtkGlonassMsg_t g;
        // State 2 and type 4 come out as the labels "Auto" and "Leica".
        g.config = {pannixRtkGlonassState_t(2), pannixRtkGlonassType_t(4)};
        inject(g);
        inject(report(&pannixMbrtkExtrapolateMsg_t::enabled, true));
        pannixMbrtkInclineMsg_t i;
        i.config = {true, 15.0};
        inject(i);
        pannixMbrtkFixBaselineMsg_t b;
        // Length 1.5 lies within 1 - 250 and tolerance 0.05 within 0.001 - 0.2; both travel in one
        // record, so a fault in either holds back the whole group.
        b.config = {true, 1.5, 0.05};
        inject(b);
        pannixAntennaAlignmentMsg_t a;
        // User mode is what makes the angle count: in another mode its edit is disabled and 0 is
        // sent in place of 90.
        a.mode = pannixAntennaAlignmentMode_t::user;
        a.userAngle = 90.0f;
        inject(a);
    }
};

// The ten items in the page's order, which is also the order of its query.
const QList<unsigned> allGroups = {
    pannixRtkMaxAgeMsg_t::messageId,        pannixRtkFloatTimeoutMsg_t::messageId, pannixRtkMultipathMsg_t::messageId,
    pannixRtkFixModeMsg_t::messageId,       pannixRtkL1Msg_t::messageId,           pannixRtkGlonassMsg_t::messageId,
    pannixMbrtkExtrapolateMsg_t::messageId, pannixMbrtkInclineMsg_t::messageId,    pannixMbrtkFixBaselineMsg_t::messageId,
    pannixAntennaAlignmentMsg_t::messageId};

// Works on its own copy of the list, so allGroups stays whole; an id that is not in the list
// leaves the result unchanged.
QList<unsigned> without(QList<unsigned> l, unsigned id)
{
    l.removeOne(id);
    return l;
}

} // namespace

// Each case builds its own fixture, so no report, edit or sent message carries over from one case
// to the next.
class rtkConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void pannixFormOnTheRoverSubPage()
    {
        pageFixture_t f;
        QCOMPARE(f.page.objectName(), QString("pannixUiRtkConfiguration"));
        f.page.resize(879, 538);
        f.page.show();
        auto* stack = f.page.findChild<QStackedWidget*>("stackedWidget");
        // Retries while events are processed, so the sub-page may also settle after show() has
        // returned.
        QTRY_COMPARE(stack->currentWidget()->objectName(), QString("rtkPage"));
        QCOMPARE(f.page.findChild<QGroupBox*>("groupBox_13")->title(), QString("RTK Configuration"));
        QCOMPARE(f.page.findChild<QGroupBox*>("groupBox_14")->title(), QString("Moving Base RTK Configuration"));
        for (const char* label : {"maxAgeLabel", "glonassLabel", "alignmentLabel", "userAngleLabel"})
            QVERIFY2(f.text(label) == NoDataString, label);
        screenshot(f.page, "pannix-rtk-configuration-empty");
        // Drops whatever was sent up to here, so that the check below sees only what Apply sends.
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    // Every list beside a value label shows no item while the label says
    // "--", and the label's value once the receiver has reported it.
    void listsShowNoItemUntilReported()
    {
        // The GLONASS type list is left out because it shows an item even before a report; it is
        // checked separately below.
        const auto rows = {listBesideLabel_t{"multipathCombo", "multipathLabel"},
                           listBesideLabel_t{"fixModeCombo", "fixModeLabel"},
                           listBesideLabel_t{"singleFrequencyCombo", "singleFrequencyLabel"},
                           listBesideLabel_t{"glonassCombo", "glonassLabel"},
                           listBesideLabel_t{"extrapolateCombo", "extrapolateLabel"},
                           listBesideLabel_t{"limitInclinationCombo", "limitInclinationLabel"},
                           listBesideLabel_t{"fixedBaselineCombo", "fixedBaselineLabel"},
                           listBesideLabel_t{"alignmentCombo", "alignmentLabel"}};
        pageFixture_t f;
        f.page.resize(879, 538);
        f.page.show();
        QCOMPARE(listsAgreeWithLabels(f.page, rows, false), QString());
        // the GLONASS type keeps the form's "Novatel" while nothing is known
        QCOMPARE(f.page.findChild<QComboBox*>("glonassTypeCombo")->currentText(), QString("Novatel"));
        screenshot(f.page, "pannix-rtk-configuration-unknown");
        f.reportAll();
        QCOMPARE(listsAgreeWithLabels(f.page, rows, true), QString());
        // Only the reported state is checked for this pair: once type 4 has arrived, the list must
        // have left "Novatel" for the label's value.
        QCOMPARE(listsAgreeWithLabels(f.page, {listBesideLabel_t{"glonassTypeCombo", "glonassTypeLabel"}}, true),
                 QString());
        screenshot(f.page, "pannix-rtk-configuration-reported");
    }

    // A listed value shows its item's text beside the list, a value the
    // list lacks an empty label.
    void labelBesideAListShowsOnlyItsItems()
    {
        using F = proxyFixture_t;
        const auto rtk = pageOf<pannixUiRtkConfiguration_t, F>();
        // Casts a plain number to the mode's type, so that 9, which the list lacks, can be
        // reported as well as the listed 1.
        const auto alignment = [](F& f, unsigned v) {
            pannixAntennaAlignmentMsg_t m;
            m.mode = decltype(m.mode)(v);
            f.inject(m);
        };
        // Each row gives a listed value with its text, then an unlisted one: alignment 1 must show
        // "Longitudinal", and 9 must leave the label empty.
        const QStringList faults = listLabelFaults<F>({
            {"RTK", "alignmentLabel", "alignmentCombo", rtk, alignment, 1, "Longitudinal", 9},
            {"RTK", "multipathLabel", "multipathCombo", rtk, fieldReport<F>(&pannixRtkMultipathMsg_t::mode),
             2, "High Multipath", 9},
            {"RTK", "fixModeLabel", "fixModeCombo", rtk, fieldReport<F>(&pannixRtkFixModeMsg_t::mode), 1,
             "Float", 9},
        });
        // Joins the faults into one message, so a single run names every row that failed.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // Follows the values both ways: from report to widgets, then by Apply from the widgets back
    // into messages.
    void reportedValuesGoBackThroughTheProxy()
    {
        pageFixture_t f;
        f.reportAll();
        QCOMPARE(f.edit("maxAgeLineEdit")->text(), QString("000030"));
        QCOMPARE(f.text("glonassLabel"), QString("Auto"));
        QCOMPARE(f.text("glonassTypeLabel"), QString("Leica"));
        QCOMPARE(f.text("alignmentLabel"), QString("User-Specified"));
        QCOMPARE(f.edit("userAngleLineEdit")->text(), QString("090.00"));
        f.page.resize(879, 538);
        f.page.show();
        f.page.findChild<QPushButton*>("mbrtkSettingsButton")->click();
        screenshot(f.page, "pannix-rtk-configuration-mbrtk");

        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        // Compares the whole list, so a missing, repeated or reordered message fails, and the
        // groups of both sub-pages must go whichever one is showing.
        QCOMPARE(sentTypes(f), allGroups);
        // A second Apply with nothing edited must send the same values again.
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(lastSent<pannixRtkMaxAgeMsg_t>(f).maxAge, 30.0);
        QCOMPARE(lastSent<pannixRtkFloatTimeoutMsg_t>(f).timeout, 600u);
        QCOMPARE(int(lastSent<pannixRtkFixModeMsg_t>(f).mode), 1);
        QVERIFY(lastSent<pannixRtkL1Msg_t>(f).enabled);
        QCOMPARE(int(lastSent<pannixRtkGlonassMsg_t>(f).config.type), 4);
        QCOMPARE(lastSent<pannixMbrtkInclineMsg_t>(f).config.maxIncline, 15.0);
        // QCOMPARE allows doubles a small relative difference, so the value need not match 0.05 to
        // the last bit.
        QCOMPARE(lastSent<pannixMbrtkFixBaselineMsg_t>(f).config.baselineTolerance, 0.05);
        QCOMPARE(lastSent<pannixAntennaAlignmentMsg_t>(f).userAngle, 90.0f);

        // Lateral: the angle edit is off and no angle travels.
        f.combo("alignmentCombo")->setCurrentIndex(0);
        QVERIFY(!f.edit("userAngleLineEdit")->isEnabled());
        f.seam.clearSent();
        apply(f.page);
        // The receiver had reported 90, so a 0 here shows that the old angle is not sent along
        // with the new mode.
        const auto a = lastSent<pannixAntennaAlignmentMsg_t>(f);
        QCOMPARE(int(a.mode), 0);
        QCOMPARE(a.userAngle, 0.0f);
    }

    // Puts one edit at or past a limit per row and expects its error line and the loss of that
    // group alone.
    void bounds()
    {
        const unsigned incline = pannixMbrtkInclineMsg_t::messageId,
                       baseline = pannixMbrtkFixBaselineMsg_t::messageId, alignment = pannixAntennaAlignmentMsg_t::messageId;
        // A notSent of 0 means that all ten groups go. The ends can be exclusive: an inclination
        // of 05.000 is refused under "5 - 90", and an angle of 360.00 under "0 - 360", while
        // 359.99 passes.
        const struct {
            const char* edit;
            const char* text;
            QStringList errors;
            unsigned notSent;
        } rows[] = {
            {"maxAngleLineEdit", "05.000", {"Max Inclination must be 5 - 90"}, incline},
            {"maxAngleLineEdit", "89.999", {}, 0},
            {"lengthLineEdit", "250.001", {"Baseline length must be 1 - 250"}, baseline},
            {"toleranceLineEdit", "0.000", {"Baseline tolerance must be 0.001 - 0.2"}, baseline},
            {"userAngleLineEdit", "359.99", {}, 0},
            {"userAngleLineEdit", "360.00", {"User angle must be 0 - 360"}, alignment},
        };
        for (const auto& r : rows) {
            // A fresh page per row keeps the text set by one row out of the next.
            pageFixture_t f;
            f.reportAll();
            // setText() is not held back by a validator, so an out-of-range text reaches the
            // page's own check at Apply.
            f.edit(r.edit)->setText(r.text);
            f.seam.clearSent();
            const QStringList errors = apply(f.page);
            QVERIFY2(errors == r.errors, qPrintable(QString(r.text) + ": " + errors.join("|")));
            // One bad field does not stop the others: with length 250.001 the other nine groups
            // are still sent, in their usual order.
            QVERIFY2(sentTypes(f) == (r.notSent ? without(allGroups, r.notSent) : allGroups), r.text);
        }
    }

    // Nothing has been reported here, so the query must not depend on which groups are known; the
    // order of the requests is checked too.
    void queryAsksForAllTenItems()
    {
        pageFixture_t f;
        f.seam.clearSent();
        pressQuery(f.page);
        QCOMPARE(askedTypes<pannixQueryMsg_t>(f), allGroups);
    }
};

} // namespace rtk_configuration_cases

using rtk_configuration_cases::rtkConfigurationTest;

// The macro is given the bare class name, which the using-declaration above makes visible outside
// the namespace. The .moc include must follow because the Q_OBJECT class is declared in this .cpp.
SUITE_QTEST_CLASS(rtkConfigurationTest)
#include "rtkConfigurationTest.moc"
