// The road of one request on a pannix (torvel) device that the real device
// server runs on its pseudo-terminal: the solution control page changes the
// receiver's elevation mask. Apply goes through the family's proxy, the
// server and the family's driver to the stateful receiver, which keeps the
// new setting; the driver's query brings it back, and the page shows it.

#include "vorn-gui-pannix/pxUiSolutionControl.h"
#include "vorn-message-pannix/remotePannixDevice.h"
#ifdef VORN_MESSAGE_TORVEL
#include "vorn-gui-torvel/torvelUiVHDInfo.h"
#endif

#include "vorn-common-qt/strings.h"

#include "pxEmulator.h"
#include "qt/e2e_session.h"
#include "qt/page_apply.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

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
        emu.set("NAVELEVMASK", "10.000000");
        hobrak_test::controller_session_t<PXQ_PROXY, hobrak_test::px_emulator_t> s(emu);
        const QString err = s.start(PXG_STR(PXQ_WORD));
        QVERIFY2(err.isEmpty(), qPrintable(err));

        PXQ_N(UiSolutionControl_t) page(s.device);
        page.resize(760, 620);
        page.show();
        auto* label = page.findChild<QLabel*>("elevationMaskLabel");
        QVERIFY(label);
        QCOMPARE(label->text(), NoDataString);
        QVERIFY2(runUntil([&] { return label->text() == "10.0"; }, 30000), qPrintable(label->text()));

        page.findChild<QLineEdit*>("elevationMaskLineEdit")->setText("12.5");
        hobrak_test::press_apply(page);
        QVERIFY(runUntil([&] {
            const std::string* mask = emu.setting("NAVELEVMASK");
            return mask && std::strtod(mask->c_str(), nullptr) == 12.5;
        }, 30000));
        // the receiver's answer to the driver's query, not the operator's entry
        QVERIFY2(runUntil([&] { return label->text() == "12.5"; }, 30000), qPrintable(label->text()));
        page.grab().save(hobrak_test::screenshot_dir() + "/" PXG_STR(PXQ_WORD) "-solution-control-live.png");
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
