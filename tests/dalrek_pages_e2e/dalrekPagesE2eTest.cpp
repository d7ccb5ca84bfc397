// The road of one request on a dalrek device that the real device server
// runs on its pseudo-terminal: the solution control page changes the
// receiver's elevation mask. Apply goes through the dalrek proxy, the server
// and the dalrek driver to the stateful receiver, which keeps the new
// setting; the driver's query brings it back, and the page shows it. A
// settings dump the receiver never answers with a listing ends, in time,
// as a failure the dump dialog shows, without leaving a file.

#include "vorn-gui-dalrek/dalrekUiExtendedNavInfo.h"
#include "vorn-gui-dalrek/dalrekUiProfileTransfer.h"
#include "vorn-gui-dalrek/dalrekUiSolutionControl.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "dalrek_stateful_receiver.h"
#include "qt/e2e_session.h"
#include "qt/elevation_mask_e2e.h"
#include "qt/extended_nav_e2e.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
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

    void extendedNavInfoFillsFromTheSolutions()
    {
        hobrak_test::check_extended_nav_info_fills<dalrekUiExtendedNavInfo_t, remoteDalrekDevice_t>(
            emu, "dalrek", "dalrek-extended-nav-info-live");
    }

    // The emulator acknowledges "[PROFILE]OUTPUT" but lists nothing.
    void unansweredDumpFailsInTime()
    {
        hobrak_test::controller_session_t<remoteDalrekDevice_t, hobrak_test::dalrek_stateful_receiver_t> s(emu);
        const QString err = s.start("dalrek");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        // the link is up and the receiver answers settings queries
        QVERIFY(s.run_until([&] { return s.device->elevationMaskValid(); }, 30000));
        const QString path = dir.filePath("profile_unanswered.dalrek");
        dalrekUiProfileDumper_t dumper(s.device, nullptr);
        dumper.fileSelected(path);
        QDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "profileDumpDialog" && w->isVisible())
                dialog = qobject_cast<QDialog*>(w);
        QVERIFY(dialog);
        auto* status = dialog->findChild<QLabel*>("statusLabel");
        QCOMPARE(status->text(), QString("Dumping..."));
        // the driver's limit is 10 s, a tenth of it here (VORN_DRIVER_TIME_SCALE)
        QVERIFY2(s.run_until([&] { return status->text() != "Dumping..."; }, 30000), qPrintable(status->text()));
        QCOMPARE(status->text(), QString("Dump failed: the receiver did not list its settings in time"));
        QVERIFY(!QFileInfo::exists(path));
        dialog->grab().save(hobrak_test::screenshot_dir() + "/dalrek-profile-dump-unanswered.png");
    }
};

QTEST_MAIN(dalrekPagesE2eTest)
#include "dalrekPagesE2eTest.moc"
