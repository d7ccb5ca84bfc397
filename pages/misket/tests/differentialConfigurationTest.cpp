// The differential configuration page and its base position dialog over
// the misket proxy: the station identifier of each of the sixteen modes,
// the widgets each mode allows, ports outside the offered list, the base
// name check and the self survey.

#include "qtest_group.h"

#include "laterReportRows.h"
#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiBasePositionDialog.h"
#include "vorn-gui-misket/misketUiDifferentialConfiguration.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace differential_configuration_cases {

namespace {

// Adds builders for this page's receiver reports to the shared page fixture. Each one injects a
// message on the receiver side, so a case drives the page through the proxy and then reads its
// widgets or the messages it sent.
struct pageFixture_t : pageOver_t<misketUiDifferentialConfiguration_t> {
    // The defaults, port 0 and no dynamic choice, are what the rover cases use. Base cases pass a
    // port number, not a list index: port 1 is shown as COM2.
    void diff(unsigned mode, unsigned id, unsigned port = 0, bool dynamic = false)
    {
        inject(diffModeReport<misketDiffModeMsg_t>(mode, id, port, dynamic));
    }
    void wrapped(bool enabled, unsigned port) { inject(wrappedCorrOutputReport<misketWrappedCorrOutputMsg_t>(enabled, port)); }
    // Reports the groups that Apply may send, because a group that was never reported is not sent.
    // Mode 0 is a rover mode and 42 lies inside its range, so a case starts from a state that
    // Apply accepts. The base position is not reported here.
    void fill(const std::string& name = "ROOF")
    {
        diff(0, 42);
        wrapped(false, 0);
        inject(report(&misketRtcmVersionMsg_t::version, misketRtcmVersion_t(1)));
        inject(report(&misketBaseNameMsg_t::name, name));
        inject(report(&misketRtkXMsg_t::enabled, true));
    }
};

// The expected lists are compared with sentTypes as whole lists, so the order of these identifiers
// in a comparison is checked along with their presence.
const unsigned diffId = misketDiffModeMsg_t::messageId, wrappedId = misketWrappedCorrOutputMsg_t::messageId,
               rtcmId = misketRtcmVersionMsg_t::messageId, nameId = misketBaseNameMsg_t::messageId,
               rtkXId = misketRtkXMsg_t::messageId;

// A dialog is a window of its own even when the page owns it, so the search goes through the
// top-level widgets. The dialog exists before it is opened, hence the visibility test: a match by
// name alone would also find it while hidden.
QDialog* visibleDialog(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as one case. The cases build their own fixtures, so no typed text
// or sent message carries over from one slot to the next.
class differentialConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    // An empty string is the helper's pass result, and any other text is printed by the failing
    // comparison.
    void laterReportsFollowUntouchedLists() { QCOMPARE(laterDifferentialReports<pageFixture_t>(), QString()); }

    // A reported mode without a dynamic choice: the list says "Static" as
    // its label does, also after later reports of the other groups.
    void staticModeListAgreesWithItsLabel()
    {
        pageFixture_t f;
        f.page.resize(879, 559);
        f.page.show();
        f.diff(1, 42);
        // The reports of the other groups come after the mode on purpose: the check is that they
        // leave the dynamic list as the mode report set it.
        f.inject(report(&misketRtkXMsg_t::enabled, true));
        f.wrapped(false, 0);
        QCOMPARE(f.text("dynamicModeLabel"), QString("Static"));
        QCOMPARE(f.combo("dynamicModeCombo")->currentText(), QString("Static"));
        QVERIFY(!f.combo("dynamicModeCombo")->isEnabled());
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        screenshot(f.page, "misket-differential-configuration-static");
    }

    // With no report at all the labels show the placeholder, and Apply must neither complain nor
    // send, even though the lists already hold their items.
    void nothingReportedNothingSent()
    {
        pageFixture_t f;
        for (const char* l : {"diffModeLabel", "stationIdLabel", "wrappedPortLabel", "rtcmVersionLabel",
                              "stationNameLabel", "latitudeLabel", "rtkXLabel"})
            QVERIFY2(f.text(l) == NoDataString, l);
        QCOMPARE(f.text("numberSamplesLabel"), QString("--"));
        // The wrapped list has one item more because it begins with "None". The same port
        // therefore sits one place further down there: COM2 is index 1 here and index 2 in the
        // wrapped list.
        QCOMPARE(f.combo("outputPortCombo")->count(), 14);
        QCOMPARE(f.combo("wrappedPortCombo")->count(), 15);
        // Drops whatever was sent before this point, so that the check below sees only what Apply
        // sends.
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());  // RTK X too: never reported, never sent
        f.page.resize(879, 559);
        screenshot(f.page, "misket-differential-configuration-empty");
    }

    // Each list shows no item while its label says "--", and the label's
    // value once reported. A rover has no output port: its list shows none.
    void listsShowNoItemUntilReported()
    {
        // RTK X is left out of these rows because its list shows "No" before any report, which
        // would fail the check for an empty list. It is checked on its own instead.
        const auto rows = {listBesideLabel_t{"diffModeCombo", "diffModeLabel"},
                           listBesideLabel_t{"dynamicModeCombo", "dynamicModeLabel"},
                           listBesideLabel_t{"outputPortCombo", "outputPortLabel"},
                           listBesideLabel_t{"wrappedPortCombo", "wrappedPortLabel"},
                           listBesideLabel_t{"rtcmVersionCombo", "rtcmVersionLabel"}};
        pageFixture_t f;
        f.page.resize(879, 559);
        // The last argument is the expected state: false for lists without an item, true for lists
        // showing their label's value.
        QCOMPARE(listsAgreeWithLabels(f.page, rows, false), QString());
        // RTK X starts on "No", disabled, as in every mode without it
        QCOMPARE(f.combo("rtkXCombo")->currentText(), QString("No"));
        QVERIFY(!f.combo("rtkXCombo")->isEnabled());
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        screenshot(f.page, "misket-differential-configuration-unknown");
        f.diff(5, 42, 1, true);  // a dynamic base sending on COM2
        f.wrapped(true, 2);
        f.inject(report(&misketRtcmVersionMsg_t::version, misketRtcmVersion_t(1)));
        // Mode 5 is a base mode, which does not allow RTK X, so the report that fits it is "not
        // enabled".
        f.inject(report(&misketRtkXMsg_t::enabled, false));
        QCOMPARE(listsAgreeWithLabels(f.page, rows, true), QString());
        QCOMPARE(listsAgreeWithLabels(f.page, {{"rtkXCombo", "rtkXLabel"}}, true), QString());
        QCOMPARE(f.combo("outputPortCombo")->currentText(), QString("COM2"));
        screenshot(f.page, "misket-differential-configuration-reported");

        // A second page is needed because the first already holds an output port from its base
        // mode. The mode is reported here, yet the expected state is still false, since a rover
        // has no port to show.
        pageFixture_t rover;
        rover.diff(0, 42);
        QCOMPARE(listsAgreeWithLabels(rover.page, {{"outputPortCombo", "outputPortLabel"}}, false), QString());
    }

    // Every mode at the ends of its identifier range and one past each end.
    void stationIdTableOfTheSixteenModes()
    {
        // A row's position is both the index in the mode list and the mode number sent, so the
        // rows must keep this order. Rows 0 to 4 are the rover modes, whose ranges start at 0;
        // rows 5 to 15 are the base modes, which start at 1.
        const struct {
            unsigned lo, hi;
            const char* message;
        } modes[] = {
            {0, 1023, "RTCM Site ID must be 0 - 1023"},      {0, 31, "CMR Site ID must be 0 - 31"},
            {0, 255, "CMR+ Site ID must be 0 - 255"},        {0, 1023, "ZOD Site ID must be 0 - 1023"},
            {0, 4095, "RTCMv3 Site ID must be 0 - 4095"},    {1, 1023, "RTCM Station ID must be 1 - 1023"},
            {1, 1023, "RTCM Station ID must be 1 - 1023"},   {1, 4095, "RTCMv3 Station ID must be 1 - 4095"},
            {1, 4095, "RTCMv3 Station ID must be 1 - 4095"}, {1, 4095, "RTCMv3 Station ID must be 1 - 4095"},
            {1, 4095, "RTCMv3 Station ID must be 1 - 4095"}, {1, 4095, "RTCMv3 Station ID must be 1 - 4095"},
            {1, 4095, "RTCMv3 Station ID must be 1 - 4095"}, {1, 31, "CMR Station ID must be 1 - 31"},
            {1, 255, "CMR+ Station ID must be 1 - 255"},     {1, 1023, "ZOD Station ID must be 1 - 1023"},
        };
        pageFixture_t f;
        f.fill();
        for (int mode = 0; mode < 16; ++mode) {
            const auto& m = modes[mode];
            // The mode is chosen before the identifier is typed because changing to a base mode
            // rewrites 0000 as 0001. In the other order the case for 0 would never reach the
            // check.
            f.combo("diffModeCombo")->setCurrentIndex(mode);
            // For mode 13, with the range 1 - 31, this gives 1 and 31 as accepted and 32 as
            // refused; the next step adds 0 as refused.
            QVector<QPair<int, bool>> cases = {{int(m.lo), true}, {int(m.hi), true}, {int(m.hi) + 1, false}};
            // Where the range starts at 0 there is no lower neighbour to try except a negative
            // number, so that case is left out.
            if (m.lo > 0)
                cases.append({int(m.lo) - 1, false});
            for (const auto& c : cases) {
                // Pads to four digits in base 10, the form the page itself uses: 31 is typed as
                // "0031". The largest value tried, 4096, still fits in four digits.
                f.edit("stationIdLineEdit")->setText(QString("%1").arg(c.first, 4, 10, QChar('0')));
                f.seam.clearSent();
                const QStringList errors = apply(f.page);
                int n = 0;
                // lastSent also stores in n how many such messages went out, so an accepted
                // identifier must send exactly one and not merely at least one.
                const auto sent = lastSent<misketDiffModeMsg_t>(f, &n);
                // All modes and identifiers share the same check lines, so the failure text has to
                // name the pair that failed.
                const QString what = QString("mode %1 id %2").arg(mode).arg(c.first);
                QVERIFY2((n == 1) == c.second, qPrintable(what));
                // The whole list is compared: a refused identifier must give this one line and no
                // second complaint from another group.
                QVERIFY2(errors == (c.second ? QStringList() : QStringList{m.message}),
                         qPrintable(what + ": " + errors.join("|")));
                // The decoded message means something only when one was sent, so its fields are
                // read in the accepted cases alone.
                if (c.second) {
                    QCOMPARE(int(sent.config.mode), mode);
                    QCOMPARE(int(sent.config.siteId), c.first);
                }
            }
        }
    }

    // One page goes through a rover mode and then two base modes, so the later steps depend on the
    // edits and lists left by the earlier ones.
    void modeRules()
    {
        pageFixture_t f;
        f.fill();
        // A rover: no ports, static only, RTK X allowed.
        f.combo("diffModeCombo")->setCurrentIndex(1);
        QVERIFY(!f.combo("outputPortCombo")->isEnabled());
        QVERIFY(!f.combo("wrappedPortCombo")->isEnabled());
        QVERIFY(!f.combo("dynamicModeCombo")->isEnabled());
        // no dynamic choice: "Static", disabled
        QCOMPARE(f.combo("dynamicModeCombo")->currentText(), QString("Static"));
        QVERIFY(f.combo("rtkXCombo")->isEnabled());
        f.edit("stationIdLineEdit")->setText("0007");
        f.seam.clearSent();
        apply(f.page);
        // The base name as the receiver reported it is not sent back.
        QCOMPARE(sentTypes(f), (QList<unsigned>{diffId, rtcmId, rtkXId}));

        // A base: 0000 becomes 0001, 0042 stays; the chosen port goes out
        // with automatic scheduling and RTK X is neither allowed nor sent.
        f.combo("diffModeCombo")->setCurrentIndex(0);
        // The zero is typed while a rover mode is selected, where it is valid, so it must be the
        // change of mode that raises it to the base range's lowest value.
        f.edit("stationIdLineEdit")->setText("0000");
        f.combo("diffModeCombo")->setCurrentIndex(5);
        QCOMPARE(f.edit("stationIdLineEdit")->text(), QString("0001"));
        f.combo("diffModeCombo")->setCurrentIndex(0);
        f.edit("stationIdLineEdit")->setText("0042");
        f.combo("diffModeCombo")->setCurrentIndex(10);
        QCOMPARE(f.edit("stationIdLineEdit")->text(), QString("0042"));
        QVERIFY(!f.combo("rtkXCombo")->isEnabled());
        // Index 6 goes out as port 7 below. The list leaves out port 5, USB2, so from there on an
        // index is one less than its port number, and the two must not be mixed.
        f.combo("outputPortCombo")->setCurrentIndex(6);  // ETH1
        // Index 2 goes out as port 1 because "None" takes index 0.
        f.combo("wrappedPortCombo")->setCurrentIndex(2);  // COM2
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        const auto c = lastSent<misketDiffModeMsg_t>(f).config;
        QCOMPARE(unsigned(c.baseOutputPort), 7u);
        QVERIFY(c.autoSchedule);
        const auto w = lastSent<misketWrappedCorrOutputMsg_t>(f);
        // There is no separate switch for the wrapped output: choosing a port instead of "None" is
        // what sets enabled.
        QVERIFY(w.enabled);
        QCOMPARE(unsigned(w.port), 1u);
        QCOMPARE(sentTypes(f), (QList<unsigned>{diffId, wrappedId, rtcmId}));
        f.page.resize(879, 559);
        screenshot(f.page, "misket-differential-configuration-base");
    }

    // A base port the list does not offer is refused rather than replaced.
    void portsOutsideTheList()
    {
        pageFixture_t f;
        f.fill();
        f.diff(7, 100, 5);  // USB2 is not offered
        f.wrapped(true, 5);
        // Reset loads the lists from the reported values, so the selections below come from the
        // unoffered ports and not from an earlier choice.
        pressReset(f.page);
        // The output list has no "None" to fall back on, so a port it lacks leaves it without an
        // item, and Apply can tell that nothing was chosen.
        QCOMPARE(f.combo("outputPortCombo")->currentIndex(), -1);
        // the list offers no USB2: an empty label beside its "None"
        QCOMPARE(f.text("wrappedPortLabel"), QString());
        QCOMPARE(f.combo("wrappedPortCombo")->currentIndex(), 0);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList{"Base output port must be chosen"});
        // Only the mode message is ruled out here, because the other groups were reported as well
        // and are not held back by this error.
        QVERIFY(!sentTypes(f).contains(diffId));
    }

    // A mode the combo does not hold is never sent.
    void unknownModeNotSent()
    {
        pageFixture_t f;
        // The list holds modes 0 to 15, so 20 has no item.
        f.diff(20, 5);
        QCOMPARE(f.combo("diffModeCombo")->currentIndex(), -1);
        QCOMPARE(f.text("diffModeLabel"), QString());
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList{"Differential mode must be chosen"});
        // No other group was reported on this page, so nothing at all may go out, not just no mode
        // message.
        QVERIFY(sentTypes(f).isEmpty());
    }

    void untouchedBaseNameIsNotChecked()
    {
        checkUntouchedBaseNameNotChecked<pageFixture_t, misketDiffModeMsg_t, misketBaseNameMsg_t>();
    }

    void baseNameAndReceiverText()
    {
        pageFixture_t f;
        f.fill();
        // A name that looks like markup. By default a QLabel decides for itself whether text is
        // rich, so the format has to be fixed to plain text for the tags to appear as typed
        // characters.
        f.inject(report(&misketBaseNameMsg_t::name, std::string("<i>x</i>")));
        QCOMPARE(f.page.findChild<QLabel*>("stationNameLabel")->textFormat(), Qt::PlainText);
        // Each text differs from the reported name, so it counts as an edit and is checked. The
        // empty text belongs here for that reason: clearing a reported name is refused and not
        // taken as "no change".
        for (const char* bad : {"A,B", "A*B", "A\nB", ""}) {
            f.edit("stationNameLineEdit")->setText(bad);
            f.seam.clearSent();
            const QStringList errors = apply(f.page);
            // Only the start of the line is compared because the rest may differ with the kind of
            // bad text, but there must be exactly one line.
            QVERIFY2(errors.size() == 1 && errors[0].startsWith("Base name"), qPrintable(errors.join("|")));
            QVERIFY(!sentTypes(f).contains(nameId));
        }
        // A space inside the name is allowed.
        f.edit("stationNameLineEdit")->setText("HILL 2");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QCOMPARE(lastSent<misketBaseNameMsg_t>(f).name, std::string("HILL 2"));
    }

    void selfSurveyAndQuery()
    {
        pageFixture_t f;
        f.fill();
        auto* applyButton = f.page.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply);
        f.seam.clearSent();
        // Starting the survey locks Apply, and only the stop further down unlocks it, so the
        // status report in between must be handled while Apply is disabled.
        f.page.findChild<QPushButton*>("startButton")->click();
        QVERIFY(!applyButton->isEnabled());
        QCOMPARE(lastSent<misketSelfSurveyCommandMsg_t>(f).command, std::uint8_t(0));
        misketSelfSurveyStatusMsg_t s;
        s.status.samples = 12;
        // Times are in seconds. 360000 / 3600 gives 100 hours, shown as "100:00:00", so hours do
        // not wrap at a day. 3725 is 3600 + 2 * 60 + 5, shown as "1:02:05" with the hour unpadded.
        s.status.elapsed = 360000;
        s.status.duration = 3725;
        s.status.height = 10;
        f.inject(s);
        QCOMPARE(f.text("numberSamplesLabel"), QString("12"));
        QCOMPARE(f.text("elapsedTimeLabel"), QString("100:00:00 / 1:02:05"));
        // Only the number and its two decimals are checked; what follows them in the label is left
        // open.
        QVERIFY(f.text("heightLabel").startsWith("10.00"));
        f.seam.clearSent();
        f.page.findChild<QPushButton*>("stopButton")->click();
        QVERIFY(applyButton->isEnabled());
        QCOMPARE(sentTypes(f).size(), 2);  // stop, then the position query

        f.seam.clearSent();
        pressQuery(f.page);
        QList<unsigned> asked;
        // Every message sent since the clear is decoded as a query, so this loop relies on the
        // Query button sending nothing else.
        for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            asked << m.decode<misketQueryMsg_t>().requestedType;
        // The base position is asked for although it was never reported: a query, unlike Apply,
        // does not depend on earlier reports.
        QCOMPARE(asked, (QList<unsigned>{diffId, wrappedId, rtcmId, nameId, misketBasePositionMsg_t::messageId,
                                         rtkXId}));
    }

    void basePositionDialog()
    {
        pageFixture_t f;
        // The page owns the dialog from its construction and keeps it hidden until the button is
        // pressed. The same object is opened again further down, so this pointer stays good for
        // the whole case.
        auto* dialog = f.page.findChild<misketUiBasePositionDialog_t*>();
        QVERIFY(dialog);
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        QCOMPARE(visibleDialog("misketUiBasePositionDialog"), dialog);
        // With no position reported the edits start at zero, which is a valid position that Apply
        // will send.
        QCOMPARE(dialog->findChild<latitudeEdit_t*>("latitudeEdit")->radians(), 0.0);
        screenshot(*dialog, "misket-base-position-dialog");
        // Apply with zeros sends the zero position and closes.
        f.seam.clearSent();
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(sentTypes(f), QList<unsigned>{misketBasePositionMsg_t::messageId});
        QVERIFY(!dialog->isVisible());

        misketBasePositionMsg_t m;
        // Latitude and longitude are in radians, the height in metres.
        m.position = {0.5, -1.0, 120.25};
        f.inject(m);
        QVERIFY(f.text("heightLabel").startsWith("120.25"));
        // Apply closed the dialog, so it must be opened again, and opening is what loads the newly
        // reported position into its edits.
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        auto* lat = dialog->findChild<latitudeEdit_t*>("latitudeEdit");
        auto* height = dialog->findChild<distanceEdit_t*>("heightEdit");
        // A tolerance is used because the edit may convert between radians and its displayed
        // units. 1e-9 radians is about 6 mm on the ground.
        QVERIFY(std::fabs(lat->radians() - 0.5) < 1e-9);
        QVERIFY(std::fabs(height->meters() - 120.25) < 1e-6);
        // Reset restores the proxy's position and sends nothing.
        height->setDistance(5, distanceMeters);
        f.seam.clearSent();
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Reset)->click();
        QVERIFY(std::fabs(height->meters() - 120.25) < 1e-6);
        QVERIFY(sentTypes(f).isEmpty());

        // Text the edit cannot read is refused, not replaced by its last
        // good value; the dialog stays open.
        auto* latText = lat->findChild<QLineEdit*>();
        // Typed through key events, as a user would, into the line edit inside the latitude edit.
        // The text is then unreadable although the edit held a good value just before.
        QTest::keyClicks(latText, "x");
        QVERIFY(!lat->isValid());
        f.seam.clearSent();
        // The catcher must exist before Apply is clicked, because the error box appears during
        // that click.
        errorBoxCatcher_t catcher;
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(catcher.lines, QStringList{"Latitude is not a valid latitude"});
        QVERIFY(sentTypes(f).isEmpty());
        QVERIFY(dialog->isVisible());
        // The refusal left the dialog open, so the case closes it itself.
        dialog->reject();
    }

    // Under a feet preference the base height reads and goes in feet on the
    // page and in its dialog, and leaves as metres.
    void baseHeightInFeet()
    {
        // Declared before the fixture, so the preference is in force when the page is built and,
        // as locals are destroyed in reverse order, still there when the page goes.
        const distanceUnitPreference_t feet{distanceUsSurveyFeet};
        pageFixture_t f;
        misketBasePositionMsg_t m;
        m.position = {0.5, -1.0, 12.5};
        f.inject(m);
        // 12.5 m is about 41.01 US survey feet, far enough from 12.50 to show a missing
        // conversion.
        QCOMPARE(f.text("heightLabel"), distanceString(12.5, distanceUsSurveyFeet, 2));
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        auto* dialog = f.page.findChild<misketUiBasePositionDialog_t*>();
        screenshot(*dialog, "misket-base-position-feet");
        // The namespace must be written out, because this slot has the same name as the helper and
        // hides it. The lambda fetches the height from the latest position sent each time it is
        // called, so the helper need not know this page's message type.
        QCOMPARE(page_test::baseHeightInFeet(*dialog, f, [&] { return lastSent<misketBasePositionMsg_t>(f).position.height; }),
                 QString());
    }

    // A height below the ellipsoid can be typed and is sent as typed.
    void negativeBaseHeight()
    {
        pageFixture_t f;
        auto* dialog = f.page.findChild<misketUiBasePositionDialog_t*>();
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        auto* height = dialog->findChild<distanceEdit_t*>("heightEdit");
        auto* line = height->findChild<QLineEdit*>();
        // Selects the text already in the edit so that the typed keys replace it instead of being
        // added to it.
        line->selectAll();
        // Key events pass through the edit's input checks, which setText would bypass, so this
        // shows that the minus sign can really be typed.
        QTest::keyClicks(line, "-31.75");
        QVERIFY(height->isValid());
        screenshot(*dialog, "misket-base-position-negative-height");
        f.seam.clearSent();
        errorBoxCatcher_t catcher;
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(catcher.lines, QStringList());
        int sent = 0;
        const double sentHeight = lastSent<misketBasePositionMsg_t>(f, &sent).position.height;
        QCOMPARE(sent, 1);
        // Adding 31.75 to the expected -31.75 gives zero, so a lost sign would show up as 63.5.
        QVERIFY(std::fabs(sentHeight + 31.75) < 1e-6);
    }
};

} // namespace differential_configuration_cases

using differential_configuration_cases::differentialConfigurationTest;

// The using declaration above brings the class to global scope, where the macro names it. The moc
// include below is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
SUITE_QTEST_CLASS(differentialConfigurationTest)
#include "differentialConfigurationTest.moc"
