// Every page's label beside a list of receiver values, for the pages
// pannix and torvel share: a listed value shows its item's text, a value
// the list lacks an empty label.

#include "qtest_group.h"

#include "listLabelRows.h"
#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiCorrectionsReceiver.h"
#include "vorn-gui-pannix/pxUiDifferentialConfiguration.h"
#include "vorn-gui-pannix/pxUiNavigationMode.h"
#include "vorn-gui-pannix/pxUiOutputMessages.h"
#include "vorn-gui-pannix/pxUiPortConfiguration.h"
#include "vorn-gui-pannix/pxUiSolutionControl.h"

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace list_labels_cases {

using F = proxyFixture_t;
using report_t = std::function<void(F&, unsigned)>;

// Runs a table of label and combo pairs through listLabelFaults and fails if that returns any
// text. Each row joins a page, a label, the combo beside it and a report function that turns a
// plain number into a receiver message. Two numbers close the case: one from the list, with the
// text it must show, and one outside it. The report functions share one signature, so plain fields
// and nested ones fit the same table.
class listLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void labelBesideAListShowsOnlyItsItems()
    {
        const auto corrections = pageOf<PXQ_N(UiCorrectionsReceiver_t), F>();
        const auto differential = pageOf<PXQ_N(UiDifferentialConfiguration_t), F>();
        const auto navigation = pageOf<PXQ_N(UiNavigationMode_t), F>();
        const auto output = pageOf<PXQ_N(UiOutputMessages_t), F>();
        const auto ports = pageOf<PXQ_N(UiPortConfiguration_t), F>();
        const auto solution = pageOf<PXQ_N(UiSolutionControl_t), F>();
        // The message type is deduced and the cast goes through the field's own type, so a plain
        // number such as 9 can be put in without naming that type.
        const report_t policy = messageReport<F, M(StarfireAlmSwitchModeMsg_t)>(
            [](auto& m, unsigned v) { m.policy.mode = decltype(m.policy.mode)(v); });
        const report_t diffMode = [](F& f, unsigned v) { f.inject(diffModeReport<M(DiffModeMsg_t)>(v, 1)); };
        const report_t overall = messageReport<F, M(DynamicsMsg_t)>(
            [](auto& m, unsigned v) { m.config.overall = decltype(m.config.overall)(v); });
        // Quality is held at 1 for both numbers of the row, so only the precision differs between
        // the listed and the unlisted report.
        const report_t precision = messageReport<F, M(GgaModeMsg_t)>([](auto& m, unsigned v) {
            m.mode = decltype(m.mode)(v);
            m.quality = decltype(m.quality)(1);
        });
        const report_t scaling = messageReport<F, M(GgaModeMsg_t)>([](auto& m, unsigned v) {
            m.quality = decltype(m.quality)(1);
            m.scaling = decltype(m.scaling)(v);
        });
        // the protocol is shown while the mode is on
        const report_t pppMode = messageReport<F, M(NtripPPPMsg_t)>(
            [](auto& m, unsigned v) { m.ppp.mode = decltype(m.ppp.mode)(v); });
        // With the mode pinned to 1, the value the pppMode row expects as "On", a 9 reaches the
        // protocol alone. If the mode followed the number too, an empty label could come from the
        // mode instead of the list.
        const report_t pppProtocol = messageReport<F, M(NtripPPPMsg_t)>([](auto& m, unsigned v) {
            m.ppp.mode = decltype(m.ppp.mode)(1);
            m.ppp.protocol = decltype(m.ppp.protocol)(v);
        });

        // Example: for diffModeLabel a report of 0 must show "Rover - RTCM" and a report of 9
        // nothing, so 0 is an ordinary listed value there. A list that gains an entry for 9 needs
        // another number in the last column.
        const QStringList faults = listLabelFaults<F>({
            {"corrections", "correctionSelectionLabel", "correctionSelectionCombo", corrections,
             fieldReport<F>(&M(CorrectionSelectionMsg_t)::selection), 1, "Secondary", 9},
            {"corrections", "wqlAlmSwitchPolicyLabel", "wqlAlmSwitchPolicyCombo", corrections, policy, 1,
             "Manual", 9},
            {"differential", "rtcmVersionLabel", "rtcmVersionCombo", differential,
             fieldReport<F>(&M(RtcmVersionMsg_t)::version), 1, "2.3", 9},
            {"differential", "diffModeLabel", "diffModeCombo", differential, diffMode, 0, "Rover - RTCM", 9},
            {"navigation", "overallModeLabel", "overallModeCombo", navigation, overall, 2, "Medium", 9},
            {"output", "talkerIdLabel", "talkerIdCombo", output, fieldReport<F>(&M(TalkerIdMsg_t)::mode), 1, "GP", 9},
            {"output", "ggaPrecisionLabel", "ggaPrecisionCombo", output, precision, 1, "Standard", 9},
            {"output", "scaleCorrectionLabel", "scaleCorrectionCombo", output, scaling, 2, "Scaled (/60)",
             9},
            {"ports", "usbModeLabel", "usbModeCombo", ports, fieldReport<F>(&M(UsbModeMsg_t)::mode), 1,
             "Mass Storage", 9},
            {"solution", "geoidalModelLabel", "geoidalModelCombo", solution,
             fieldReport<F>(&M(GeoidalModelMsg_t)::model), 1, "EGM84", 9},
            {"solution", "ntripPPPModeLabel", "ntripPPPModeCombo", solution, pppMode, 1, "On", 9},
            {"solution", "ntripPPPProtocolLabel", "ntripPPPProtocolCombo", solution, pppProtocol, 1, "HTTPS",
             9},
        });
        // The faults of the whole table are gathered before this one check, so a single run names
        // them together.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

} // namespace list_labels_cases

using list_labels_cases::listLabelsTest;

// The moc include has to follow, because a Q_OBJECT class declared in a .cpp gets its meta-object
// code only that way.
SUITE_QTEST_CLASS(listLabelsTest)
#include "listLabelsTest.moc"
