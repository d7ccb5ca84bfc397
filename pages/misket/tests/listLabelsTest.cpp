// Every misket page's label beside a list of receiver values: a listed
// value shows its item's text, a value the list lacks an empty label.

#include "qtest_group.h"

#include "vorn-gui-misket/misketUiCorrectionsReceiver.h"
#include "vorn-gui-misket/misketUiDifferentialConfiguration.h"
#include "vorn-gui-misket/misketUiEthernetConfiguration.h"
#include "vorn-gui-misket/misketUiNavigationMode.h"
#include "vorn-gui-misket/misketUiNtripSettings.h"
#include "vorn-gui-misket/misketUiOutputMessages.h"
#include "vorn-gui-misket/misketUiPortConfiguration.h"
#include "vorn-gui-misket/misketUiRtkConfiguration.h"
#include "vorn-gui-misket/misketUiSolutionControl.h"

#include "pageTestSupport.h"

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

#define LIST_FAMILY(x) misket##x
#include "engineListLabelRows.h"

using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace list_labels_cases {

using F = proxyFixture_t;

class listLabelsTest : public QObject {
    Q_OBJECT
private slots:
    // The pages the dalrek family shares, then misket's own lists.
    void labelBesideAListShowsOnlyItsItems()
    {
        const auto ethernet = pageOf<misketUiEthernetConfiguration_t, F>();
        const auto wiFiState = messageReport<F, misketWiFiControlMsg_t>([](auto& m, unsigned v) {
            m.state = misketWiFiState_t(v);
            m.band = 2.4;
        });
        const auto wiFiRole = messageReport<F, misketWiFiControlMsg_t>([](auto& m, unsigned v) {
            m.role = misketWiFiRole_t(v);
            m.band = 2.4;
        });
        const QStringList faults = engineListLabelFaults<F>() + listLabelFaults<F>({
            {"corrections", "correctionSelectionLabel", "correctionSelectionCombo",
             pageOf<misketUiCorrectionsReceiver_t, F>(),
             fieldReport<F>(&misketCorrectionSelectionMsg_t::selection), 1, "Secondary", 9},
            {"differential", "diffModeLabel", "diffModeCombo", pageOf<misketUiDifferentialConfiguration_t, F>(),
             [](F& f, unsigned v) { f.inject(diffModeReport<misketDiffModeMsg_t>(v, 1)); }, 3, "Rover - ZOD",
             40},
            {"ethernet", "wiFiStateLabel", "wiFiStateCombo", ethernet, wiFiState, 1, "Disabled", 9},
            {"ethernet", "wiFiRoleLabel", "wiFiRoleCombo", ethernet, wiFiRole, 1, "Access Point", 9},
            {"ethernet", "wiFiSecurityLabel", "wiFiSecurityCombo", ethernet,
             fieldReport<F>(&misketWiFiPasskeyMsg_t::security), 2, "WPA2", 9},
            {"ports", "usbModeLabel", "usbModeCombo", pageOf<misketUiPortConfiguration_t, F>(),
             fieldReport<F>(&misketUsbModeMsg_t::mode), 1, "Mass Storage", 9},
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

} // namespace list_labels_cases

using list_labels_cases::listLabelsTest;

SUITE_QTEST_CLASS(listLabelsTest)
#include "listLabelsTest.moc"
