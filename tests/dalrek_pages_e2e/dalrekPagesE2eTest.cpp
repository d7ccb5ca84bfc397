// The road of one request on a dalrek device that the real device server
// runs on its pseudo-terminal: the solution control page changes the
// receiver's elevation mask. Apply goes through the dalrek proxy, the server
// and the dalrek driver to the stateful receiver, which keeps the new
// setting; the driver's query brings it back, and the page shows it.

#include "vorn-gui-dalrek/dalrekUiSolutionControl.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "dalrek_stateful_receiver.h"
#include "qt/e2e_session.h"
#include "qt/elevation_mask_e2e.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

class dalrekPagesE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::dalrek_stateful_receiver_t emu;

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void elevationMaskReachesTheReceiverAndTheAnswerTheLabel()
    {
        hobrak_test::check_elevation_mask_round_trip<dalrekUiSolutionControl_t, remoteDalrekDevice_t>(
            emu, "dalrek", "dalrek-solution-control-live");
    }
};

QTEST_MAIN(dalrekPagesE2eTest)
#include "dalrekPagesE2eTest.moc"
