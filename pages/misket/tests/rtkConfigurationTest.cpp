// The RTK configuration page over the misket proxy: its two sub-pages, the
// bounds of the moving-base checks, the groups whose widgets hang on a
// combo, and values the combos do not offer.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiRtkConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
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

// Holds the page through a pointer so that one of its constructors can run code between the proxy
// coming up and the page being built. That lets a test choose whether reports arrive before or
// after the page exists.
struct pageFixture_t : proxyFixture_t {
    // Must stay declared before page: members are initialised in declaration order, and the
    // reference binds to what this pointer owns.
    std::unique_ptr<misketUiRtkConfiguration_t> owned;
    misketUiRtkConfiguration_t& page;

    // The usual case: the page starts with nothing reported, and the test injects afterwards.
    pageFixture_t() : owned(new misketUiRtkConfiguration_t(dev)), page(*owned) {}
    // The comma expression runs before(*this) first and then builds the page, so the page finds
    // the reports already held by the proxy. The callback gets just the base part, which is
    // complete by then, while owned and page are not.
    explicit pageFixture_t(std::function<void(proxyFixture_t&)> before)
        : owned((before(*this), new misketUiRtkConfiguration_t(dev))), page(*owned)
    {
    }

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
};

// Reports each of the ten groups once, with values inside their bounds and the switches on, so
// that an Apply without edits sends every group. Tests then change one thing and see which group
// drops out.
void reportAll(proxyFixture_t& f)
{
    f.inject(report(&misketRtkMaxAgeMsg_t::maxAge, 30.0));
    f.inject(report(&misketRtkFloatTimeoutMsg_t::timeout, std::uint32_t(600)));
    f.inject(report(&misketRtkMultipathMsg_t::mode, misketMultipathMode_t(1)));
    f.inject(report(&misketRtkFixModeMsg_t::mode, misketRtkFixMode_t(0)));
    f.inject(report(&misketRtkL1Msg_t::enabled, false));
    misketRtkGlonassMsg_t g;
    // State 1 is on, and type 3 is the entry the page shows as "Topcon".
    g.config = {misketRtkGlonassState_t(1), misketRtkGlonassType_t(3)};
    f.inject(g);
    f.inject(report(&misketMbrtkExtrapolateMsg_t::enabled, true));
    misketMbrtkInclineMsg_t i;
    i.config = {true, 15.0};
    f.inject(i);
    misketMbrtkFixBaselineMsg_t b;
    b.config = {true, 1.5, 0.05};
    f.inject(b);
    misketAntennaAlignmentMsg_t a;
    a.mode = misketAntennaAlignmentMode_t(2);
    // Mode 2 is one that uses the user angle, so its edit is enabled and the 90 degrees are sent
    // back on Apply.
    a.userAngle = 90.0f;
    f.inject(a);
}

// The order counts: the ids are compared as a list with what Apply sends and with what Query asks
// for, so a group added or moved on the page needs the same change here.
const QList<unsigned> allGroups = {
    misketRtkMaxAgeMsg_t::messageId,        misketRtkFloatTimeoutMsg_t::messageId, misketRtkMultipathMsg_t::messageId,
    misketRtkFixModeMsg_t::messageId,       misketRtkL1Msg_t::messageId,           misketRtkGlonassMsg_t::messageId,
    misketMbrtkExtrapolateMsg_t::messageId, misketMbrtkInclineMsg_t::messageId,    misketMbrtkFixBaselineMsg_t::messageId,
    misketAntennaAlignmentMsg_t::messageId};

// Works on its own copy, so allGroups stays whole. The order of the remaining ids is kept, and
// calls can be nested to leave out two groups.
QList<unsigned> without(QList<unsigned> l, unsigned id)
{
    l.removeOne(id);
    return l;
}

} // namespace

class rtkConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void subPagesAndEmptyPage()
    {
        pageFixture_t f;
        f.page.resize(879, 538);
        // A child widget counts as visible only when its window is shown, so the button checks
        // below need this.
        f.page.show();
        auto* rtk = f.page.findChild<QPushButton*>("rtkSettingsButton");
        auto* mbrtk = f.page.findChild<QPushButton*>("mbrtkSettingsButton");
        // Just the button leading to the other sub-page is offered; the one for the page in view
        // is hidden.
        QTRY_VERIFY(!rtk->isVisible() && mbrtk->isVisible());
        auto* stack = f.page.findChild<QStackedWidget*>("stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QString("rtkPage"));
        // The search goes through all descendants, so the edits of the sub-page out of view are
        // checked as well. Each must be disabled until its group is reported.
        for (QWidget* w : f.page.findChildren<QLineEdit*>())
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        for (QWidget* w : f.page.findChildren<QComboBox*>())
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        screenshot(f.page, "misket-rtk-configuration-empty");
        mbrtk->click();
        QCOMPARE(stack->currentWidget()->objectName(), QString("mbrtkPage"));
        QVERIFY(rtk->isVisible() && !mbrtk->isVisible());
        f.seam.clearSent();
        // With nothing reported there is no group to check or send, so Apply gives no error line
        // and no message.
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    void firstFillAndLabels()
    {
        pageFixture_t f;
        reportAll(f);
        // The edits use a fixed form with leading zeros: 30 becomes "000030" and 1.5 becomes
        // "001.500". A label shows the same value without them, as with "90.00" beside "090.00"
        // for the user angle.
        QCOMPARE(f.edit("maxAgeLineEdit")->text(), QString("000030"));
        QCOMPARE(f.text("glonassTypeLabel"), QString("Topcon"));
        QVERIFY(f.combo("glonassTypeCombo")->isEnabled());
        QCOMPARE(f.edit("maxAngleLineEdit")->text(), QString("15.000"));
        QCOMPARE(f.edit("lengthLineEdit")->text(), QString("001.500"));
        QCOMPARE(f.edit("toleranceLineEdit")->text(), QString("0.050"));
        QCOMPARE(f.edit("userAngleLineEdit")->text(), QString("090.00"));
        QCOMPARE(f.text("userAngleLabel"), QString("90.00"));
        QVERIFY(f.edit("userAngleLineEdit")->isEnabled());

        // Out-of-range values: unknown for GLONASS, empty for the modes.
        misketRtkGlonassMsg_t g;
        // Neither 7 nor 9 has an item in its list. They come after a good report, so the page has
        // to drop what it showed before and not keep "Topcon".
        g.config = {misketRtkGlonassState_t(7), misketRtkGlonassType_t(9)};
        f.inject(g);
        f.inject(report(&misketRtkMultipathMsg_t::mode, misketMultipathMode_t(9)));
        f.inject(report(&misketRtkFixModeMsg_t::mode, misketRtkFixMode_t(9)));
        QCOMPARE(f.text("glonassLabel"), UnknownString);
        QCOMPARE(f.text("glonassTypeLabel"), UnknownString);
        // the untouched lists follow: no item rather than the first fill's,
        // beside an empty label
        for (const char* mode : {"multipath", "fixMode"}) {
            // Builds names such as "multipathLabel" and "multipathCombo". The temporary strings
            // live until the end of the full expression, which covers the lookup they are passed
            // to.
            QCOMPARE(f.text(qPrintable(QString("%1Label").arg(mode))), QString());
            QCOMPARE(f.combo(qPrintable(QString("%1Combo").arg(mode)))->currentIndex(), -1);
        }
        f.page.resize(879, 538);
        screenshot(f.page, "misket-rtk-configuration-filled");
        f.page.findChild<QPushButton*>("mbrtkSettingsButton")->click();
        screenshot(f.page, "misket-rtk-configuration-mbrtk");
    }

    // Held at construction with every switch off: the hanging widgets stay
    // disabled.
    void dependentsFollowTheirRuleFromTheStart()
    {
        // These four groups have widgets that hang on a switch. Three of the reports are left as
        // constructed, which the page must read as switched off.
        pageFixture_t f([](proxyFixture_t& p) {
            misketRtkGlonassMsg_t g;
            g.config = {misketRtkGlonassState_t(0), misketRtkGlonassType_t(4)};
            p.inject(g);
            misketMbrtkInclineMsg_t i;
            p.inject(i);
            misketMbrtkFixBaselineMsg_t b;
            p.inject(b);
            misketAntennaAlignmentMsg_t a;
            p.inject(a);
        });
        // The report does carry type 4, but with GLONASS off the type means nothing, so the label
        // says there is no data.
        QCOMPARE(f.text("glonassTypeLabel"), NoDataString);
        for (const char* name : {"maxAngleLineEdit", "lengthLineEdit", "toleranceLineEdit", "userAngleLineEdit"})
            QVERIFY2(!f.edit(name)->isEnabled(), name);
        QVERIFY(!f.combo("glonassTypeCombo")->isEnabled());
        // The switch itself has to stay usable, or the operator could not turn GLONASS on.
        QVERIFY(f.combo("glonassCombo")->isEnabled());
        // Switched off, the hanging values are not sent whatever they hold.
        f.edit("maxAngleLineEdit")->setText("99.999");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        // The group is still sent, with its switch off, so that the receiver gets the off state.
        QVERIFY(!lastSent<misketMbrtkInclineMsg_t>(f).config.limitIncline);
        QCOMPARE(lastSent<misketAntennaAlignmentMsg_t>(f).userAngle, 0.0f);
        QCOMPARE(unsigned(lastSent<misketRtkGlonassMsg_t>(f).config.state), 0u);
    }

    void bounds()
    {
        using M = misketMbrtkFixBaselineMsg_t;
        const unsigned incline = misketMbrtkInclineMsg_t::messageId, baseline = M::messageId,
                       alignment = misketAntennaAlignmentMsg_t::messageId;
        // The lines name the range, while the rows below settle the ends. For the inclination both
        // ends are refused: 05.000 and 90.000 fail, 05.001 and 89.999 pass. The baseline length
        // takes both 1 and 250. The user angle takes 359.99 but not 360.00.
        const QString angleLine = "Max Inclination must be 5 - 90", lengthLine = "Baseline length must be 1 - 250",
                      toleranceLine = "Baseline tolerance must be 0.001 - 0.2",
                      userLine = "User angle must be 0 - 360";
        // Each row changes one edit and gives the expected error lines and the group held back,
        // with 0 for none. The last row is a case of its own: an empty maximum age gives no line,
        // but its group is not sent.
        const struct {
            const char* edit;
            const char* text;
            QStringList errors;
            unsigned notSent;
        } rows[] = {
            {"maxAngleLineEdit", "05.000", {angleLine}, incline},
            {"maxAngleLineEdit", "05.001", {}, 0},
            {"maxAngleLineEdit", "89.999", {}, 0},
            {"maxAngleLineEdit", "90.000", {angleLine}, incline},
            {"lengthLineEdit", "001.000", {}, 0},
            {"lengthLineEdit", "250.000", {}, 0},
            {"lengthLineEdit", "250.001", {lengthLine}, baseline},
            {"toleranceLineEdit", "0.000", {toleranceLine}, baseline},
            {"toleranceLineEdit", "0.201", {toleranceLine}, baseline},
            {"userAngleLineEdit", "359.99", {}, 0},
            {"userAngleLineEdit", "360.00", {userLine}, alignment},
            {"maxAgeLineEdit", "", {}, misketRtkMaxAgeMsg_t::messageId},
        };
        // A new page for each row, so that an entry from one row cannot hold back a group in the
        // next.
        for (const auto& r : rows) {
            pageFixture_t f;
            reportAll(f);
            f.edit(r.edit)->setText(r.text);
            f.seam.clearSent();
            const QStringList errors = apply(f.page);
            QVERIFY2(errors == r.errors, qPrintable(QString(r.text) + ": " + errors.join("|")));
            // A bad field holds back its own group and no other: the remaining nine still go, in
            // their usual order.
            QVERIFY2(sentTypes(f) == (r.notSent ? without(allGroups, r.notSent) : allGroups), r.text);
        }
        // Both baseline lines in one box, in order, and no baseline sent.
        pageFixture_t f;
        reportAll(f);
        // 0.5 is under the minimum length of 1, and 0.3 is over the tolerance limit of 0.2.
        f.edit("lengthLineEdit")->setText("000.500");
        f.edit("toleranceLineEdit")->setText("0.300");
        f.edit("maxAngleLineEdit")->setText("90.000");
        f.seam.clearSent();
        // The inclination was typed last but its line comes first: the lines follow the page's
        // order, not the order of editing.
        QCOMPARE(apply(f.page), (QStringList{angleLine, lengthLine, toleranceLine}));
        // Three lines but two groups held back, since length and tolerance belong to one record;
        // eight groups go out.
        QCOMPARE(sentTypes(f), without(without(allGroups, incline), baseline));
    }

    // The receiver reports GLONASS off, so no type; the operator turns it
    // on: the type list starts on its first type and Apply sends it, with
    // no notice.
    void glonassTurnedOnFromOffSendsAType()
    {
        pageFixture_t f;
        f.page.resize(879, 538);
        f.page.show();
        misketRtkGlonassMsg_t g;
        // Type 4 has no entry of its own to select; it comes with the off state and must not move
        // the type list.
        g.config = {misketRtkGlonassState_t(0), misketRtkGlonassType_t(4)};
        // nothing known yet: the type list holds the form's "Novatel"
        QCOMPARE(f.combo("glonassTypeCombo")->currentText(), QString("Novatel"));
        f.inject(g);
        QCOMPARE(f.text("glonassTypeLabel"), NoDataString);
        // GLONASS off leaves the type list as it was
        QCOMPARE(f.combo("glonassTypeCombo")->currentIndex(), 0);
        QCOMPARE(f.combo("glonassTypeCombo")->currentText(), QString("Novatel"));
        // Plays the operator choosing "on". The type list has to become usable at once, without a
        // new report from the receiver.
        f.combo("glonassCombo")->setCurrentIndex(1);
        QCOMPARE(f.combo("glonassTypeCombo")->currentText(), QString("Novatel"));
        QVERIFY(f.combo("glonassTypeCombo")->isEnabled());
        screenshot(f.page, "misket-rtk-configuration-glonass-on");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        int n = 0;
        // The count n makes sure that a record really went out, so the state and type below are
        // read from a sent message.
        const auto sent = lastSent<misketRtkGlonassMsg_t>(f, &n).config;
        QCOMPARE(n, 1);
        QCOMPARE(unsigned(sent.state), 1u);
        // Type 0 is the list's first item, "Novatel", which was showing when Apply was pressed.
        QCOMPARE(unsigned(sent.type), 0u);
        // An empty text means that the nothing-sent notice did not open.
        QCOMPARE(takeNothingSentText(f.page), QString());
    }

    // GLONASS on with a type the list lacks: the record cannot go out, and
    // an Apply that sends nothing else says so and names the row.
    void glonassWithoutATypeOpensTheNotice()
    {
        // The shared check gets a set-up step that reports GLONASS on with type 9, the names of
        // the switch and of the list hanging on it, and the row name that the notice has to give.
        checkSwitchNeedsItsKind<pageFixture_t>(
            [](pageFixture_t& f) {
                misketRtkGlonassMsg_t g;
                g.config = {misketRtkGlonassState_t(1), misketRtkGlonassType_t(9)};
                f.inject(g);
            },
            "glonassCombo", "glonassTypeCombo", 2, "GLONASS Rover Corrections Type");
    }

    // Without any edit the values must come back as reported, although they pass through the text
    // of the edits on the way: 0.05 is shown as "0.050" and read back as 0.05.
    void sentValuesAndQueryOrder()
    {
        pageFixture_t f;
        reportAll(f);
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(lastSent<misketRtkMaxAgeMsg_t>(f).maxAge, 30.0);
        const auto g = lastSent<misketRtkGlonassMsg_t>(f).config;
        QCOMPARE(int(g.type), 3);
        const auto b = lastSent<misketMbrtkFixBaselineMsg_t>(f).config;
        QCOMPARE(b.baselineLength, 1.5);
        QCOMPARE(b.baselineTolerance, 0.05);
        QCOMPARE(lastSent<misketAntennaAlignmentMsg_t>(f).userAngle, 90.0f);

        // Clears what Apply sent, because the loop below decodes everything sent as a query.
        f.seam.clearSent();
        pressQuery(f.page);
        QList<unsigned> asked;
        for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            asked << s.decode<misketQueryMsg_t>().requestedType;
        // One question for each group, in the same order in which Apply sends them.
        QCOMPARE(asked, allGroups);
    }
};

} // namespace rtk_configuration_cases

using rtk_configuration_cases::rtkConfigurationTest;

SUITE_QTEST_CLASS(rtkConfigurationTest)
#include "rtkConfigurationTest.moc"
