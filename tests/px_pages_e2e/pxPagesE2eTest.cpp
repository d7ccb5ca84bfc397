// A pannix (torvel) device that the real device server runs on its
// pseudo-terminal, with the family's stateful receiver on the far side: the
// solution control page's elevation mask there and back, and on torvel the
// receiver's heading summary on the VHD page.

#include "vorn-gui-pannix/pxUiExtendedNavInfo.h"
#include "vorn-gui-pannix/pxUiSolutionControl.h"
#include "vorn-message-pannix/remotePannixDevice.h"
#ifdef VORN_MESSAGE_TORVEL
#include "vorn-gui-torvel/torvelUiVHDInfo.h"
#endif

#include "pxEmulator.h"
#include "qt/e2e_session.h"
#include "qt/elevation_mask_e2e.h"
#include "qt/extended_nav_e2e.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

class pxPagesE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::px_emulator_t emu;

    bool runUntil(const std::function<bool()>& pred, int ms) { return hobrak_test::run_until(emu, pred, ms); }

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void elevationMaskReachesTheReceiverAndTheAnswerTheLabel()
    {
        hobrak_test::check_elevation_mask_round_trip<PXQ_N(UiSolutionControl_t), PXQ_PROXY>(
            emu, PXG_STR(PXQ_WORD), PXG_STR(PXQ_WORD) "-solution-control-live");
    }

    void extendedNavInfoFillsFromTheSolutions()
    {
        hobrak_test::check_extended_nav_info_fills<PXQ_N(UiExtendedNavInfo_t), PXQ_PROXY>(
            emu, PXG_STR(PXQ_WORD), PXG_STR(PXQ_WORD) "-extended-nav-info-live");
    }

#ifdef VORN_MESSAGE_TORVEL
    // The receiver's VHD sentences, decoded by the driver into heading
    // records, reach the summary page through the server and the proxy.
    void vhdSentencesReachTheSummaryPage()
    {
        hobrak_test::controller_session_t<PXQ_PROXY, hobrak_test::px_emulator_t> s(emu);
        const QString err = s.start(PXG_STR(PXQ_WORD));
        QVERIFY2(err.isEmpty(), qPrintable(err));
        torvelUiVHDInfo_t page(s.device);
        page.resize(467, 200);
        page.show();
        auto* corrected = page.findChild<QLabel*>("correctedHeadingLabel");
        QVERIFY(corrected);
        // Sent every half second: the driver stamps them once the
        // receiver's time is known.
        QElapsedTimer sent;
        QVERIFY2(runUntil([&] {
            if (!sent.isValid() || sent.elapsed() > 500) {
                emu.write(hobrak_test::torvel_family_table_t::ptpsr_vhd(359.0));
                sent.start();
            }
            return corrected->text() == "0.500";
        }, 30000), qPrintable(corrected->text()));
        QCOMPARE(page.findChild<QLabel*>("rawHeadingLabel")->text(), QString("359.00"));
        QCOMPARE(page.findChild<QLabel*>("baselineLabel")->text(), QString("2.250"));
        page.grab().save(hobrak_test::screenshot_dir() + "/torvel-vhd-summary-live.png");
    }
#endif
};

QTEST_MAIN(pxPagesE2eTest)
#include "pxPagesE2eTest.moc"
