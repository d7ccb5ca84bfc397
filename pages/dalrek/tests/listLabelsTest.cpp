// Every dalrek page's label beside a list of receiver values: a listed
// value shows its item's text, a value the list lacks an empty label.

#include "qtest_group.h"

#include "vorn-gui-dalrek/dalrekUiCorrectionsReceiver.h"
#include "vorn-gui-dalrek/dalrekUiDifferentialConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiHardwareSettings.h"
#include "vorn-gui-dalrek/dalrekUiNavigationMode.h"
#include "vorn-gui-dalrek/dalrekUiNtripSettings.h"
#include "vorn-gui-dalrek/dalrekUiOutputMessages.h"
#include "vorn-gui-dalrek/dalrekUiRtkConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiSolutionControl.h"

#include "pageTestSupport.h"

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

#define LIST_FAMILY(x) dalrek##x
#include "engineListLabelRows.h"

using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace list_labels_cases {

using F = proxyFixture_t;

class listLabelsTest : public QObject {
    Q_OBJECT
private slots:
    // The pages the misket family shares, then dalrek's own lists.
    void labelBesideAListShowsOnlyItsItems()
    {
        const QStringList faults = engineListLabelFaults<F>() + listLabelFaults<F>({
            {"differential", "diffModeLabel", "diffModeCombo", pageOf<dalrekUiDifferentialConfiguration_t, F>(),
             [](F& f, unsigned v) { f.inject(diffModeReport<dalrekDiffModeMsg_t>(v, 1)); }, 3,
             "Base - ZOD 62", 40},
            {"hardware", "usbModeLabel", "usbModeCombo", pageOf<dalrekUiHardwareSettings_t, F>(),
             fieldReport<F>(&dalrekUsbModeMsg_t::mode), 2, "Mass Storage", 9},
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

} // namespace list_labels_cases

using list_labels_cases::listLabelsTest;

SUITE_QTEST_CLASS(listLabelsTest)
#include "listLabelsTest.moc"
