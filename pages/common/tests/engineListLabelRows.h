/*
 * Builds the table of label and list pairs and hands it to listLabelFaults, which opens a page per
 * row, reports an unlisted and then a listed value, and collects what went wrong. The page openers
 * and many of the report functions are made first, and rows of the same page share its opener; no
 * page is opened and no message reported until the rows run.
 */
#ifndef PAGE_TESTS_ENGINELISTLABELROWS_H
#define PAGE_TESTS_ENGINELISTLABELROWS_H

// The labels beside lists on the pages the misket and dalrek families build
// on the same engines (listLabelRows.h). The includer defines
// LIST_FAMILY(x), the family's name for x (misket##x), and includes the
// family's page headers first.

#include "listLabelRows.h"
#include "pageTestSupport.h"

#include <QStringList>

namespace page_test {

// F is the family's fixture: its dev goes to each page's constructor and its inject takes the
// messages. A failing row does not stop the rest.
template <typename F>
QStringList engineListLabelFaults()
{
    using report_t = std::function<void(F&, unsigned)>;
    const auto corrections = pageOf<LIST_FAMILY(UiCorrectionsReceiver_t), F>();
    const auto differential = pageOf<LIST_FAMILY(UiDifferentialConfiguration_t), F>();
    const auto navigation = pageOf<LIST_FAMILY(UiNavigationMode_t), F>();
    const auto ntrip = pageOf<LIST_FAMILY(UiNtripSettings_t), F>();
    const auto output = pageOf<LIST_FAMILY(UiOutputMessages_t), F>();
    const auto rtk = pageOf<LIST_FAMILY(UiRtkConfiguration_t), F>();
    const auto solution = pageOf<LIST_FAMILY(UiSolutionControl_t), F>();
    // The message type is named because it cannot be deduced from a generic lambda. The decltype
    // cast turns the plain number into the field's own type, so the line names no family's enum
    // and can carry a value the list lacks.
    const report_t policy = messageReport<F, LIST_FAMILY(StarfireAlmSwitchModeMsg_t)>(
        [](auto& m, unsigned v) { m.policy.mode = decltype(m.policy.mode)(v); });
    const report_t vertical = messageReport<F, LIST_FAMILY(VerticalModeMsg_t)>(
        [](auto& m, unsigned v) { m.config.mode = decltype(m.config.mode)(v); });
    const report_t overall = messageReport<F, LIST_FAMILY(DynamicsMsg_t)>(
        [](auto& m, unsigned v) { m.config.overall = decltype(m.config.overall)(v); });
    // userSpecified is set in the unlisted report and the listed one alike, so the two differ only
    // in the RTK mode.
    const report_t rtkDynamics = messageReport<F, LIST_FAMILY(DynamicsMsg_t)>([](auto& m, unsigned v) {
        m.config.userSpecified = true;
        m.config.rtkDynamics = decltype(m.config.rtkDynamics)(v);
    });
    const report_t autoConnect = messageReport<F, LIST_FAMILY(NtripConfigMsg_t)>(
        [](auto& m, unsigned v) { m.config.autoConnect = decltype(m.config.autoConnect)(v); });
    const report_t auth = messageReport<F, LIST_FAMILY(NtripConfigMsg_t)>(
        [](auto& m, unsigned v) { m.config.authentication = decltype(m.config.authentication)(v); });
    // quality stays 1 in both reports, so only the mode tells them apart.
    const report_t precision = messageReport<F, LIST_FAMILY(GgaModeMsg_t)>([](auto& m, unsigned v) {
        m.mode = decltype(m.mode)(v);
        m.quality = decltype(m.quality)(1);
    });
    const report_t alignment = messageReport<F, LIST_FAMILY(AntennaAlignmentMsg_t)>(
        [](auto& m, unsigned v) { m.mode = decltype(m.mode)(v); });
    const report_t datum = messageReport<F, LIST_FAMILY(DatumMsg_t)>(
        [](auto& m, unsigned v) { m.config.outputDatum = decltype(m.config.outputDatum)(v); });

    // A row ends with the listed number, the text it must show and the unlisted number. The first
    // row reports 9 and expects an empty label and item -1, then reports 1 and expects "Manual".
    // fieldReport serves a value held directly in the message; one inside config needs
    // messageReport, as a member pointer reaches only the message's own fields.
    return listLabelFaults<F>({
        {"corrections", "wqlAlmSwitchPolicyLabel", "wqlAlmSwitchPolicyCombo", corrections, policy, 1, "Manual", 9},
        {"differential", "rtcmVersionLabel", "rtcmVersionCombo", differential,
         fieldReport<F>(&LIST_FAMILY(RtcmVersionMsg_t)::version), 1, "2.3", 9},
        {"navigation", "verticalModeLabel", "verticalModeCombo", navigation, vertical, 1, "3D", 9},
        {"navigation", "overallModeLabel", "overallModeCombo", navigation, overall, 2, "Medium", 9},
        {"navigation", "rtkModeLabel", "rtkModeCombo", navigation, rtkDynamics, 1, "Low", 9},
        {"NTRIP", "autoConnectLabel", "autoConnectCombo", ntrip, autoConnect, 1, "On (Client)", 9},
        {"NTRIP", "authLabel", "authCombo", ntrip, auth, 1, "Digest", 9},
        {"output", "talkerIdLabel", "talkerIdCombo", output, fieldReport<F>(&LIST_FAMILY(TalkerIdMsg_t)::mode), 1,
         "GP", 9},
        {"output", "nmeaStandardLabel", "nmeaStandardCombo", output,
         fieldReport<F>(&LIST_FAMILY(NmeaStandardMsg_t)::standard), 1, "4.10", 9},
        {"output", "ggaPrecisionLabel", "ggaPrecisionCombo", output, precision, 1, "Standard", 9},
        {"RTK", "alignmentLabel", "alignmentCombo", rtk, alignment, 1, "Longitudinal", 9},
        {"RTK", "multipathLabel", "multipathCombo", rtk, fieldReport<F>(&LIST_FAMILY(RtkMultipathMsg_t)::mode), 2,
         "High Multipath", 9},
        {"RTK", "fixModeLabel", "fixModeCombo", rtk, fieldReport<F>(&LIST_FAMILY(RtkFixModeMsg_t)::mode), 1, "Float",
         9},
        {"solution", "geoidalModelLabel", "geoidalModelCombo", solution,
         fieldReport<F>(&LIST_FAMILY(GeoidalModelMsg_t)::model), 1, "GGM02", 9},
        {"solution", "datumLabel", "datumCombo", solution, datum, 2, "GDA94", 9},
    });
}

} // namespace page_test

#endif
