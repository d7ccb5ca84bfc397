// The road of one request on a dalrek device that the real device server
// runs on its pseudo-terminal: the solution control page changes the
// receiver's elevation mask. Apply goes through the dalrek proxy, the server
// and the dalrek driver to the stateful receiver, which keeps the new
// setting; the driver's query brings it back, and the page shows it.

#include "vorn-gui-dalrek/dalrekUiSolutionControl.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "vorn-common-qt/strings.h"

#include "dalrek_stateful_receiver.h"
#include "qt/e2e_session.h"
#include "qt/page_apply.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

class dalrekPagesE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::dalrek_stateful_receiver_t emu;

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
        hobrak_test::controller_session_t<remoteDalrekDevice_t, hobrak_test::dalrek_stateful_receiver_t> s(emu);
        const QString err = s.start("dalrek");
        QVERIFY2(err.isEmpty(), qPrintable(err));

        dalrekUiSolutionControl_t page(s.device);
        page.resize(760, 620);
        page.show();
        auto* label = page.findChild<QLabel*>("elevationMaskLabel");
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
        page.grab().save(hobrak_test::screenshot_dir() + "/dalrek-solution-control-live.png");
    }
};

QTEST_MAIN(dalrekPagesE2eTest)
#include "dalrekPagesE2eTest.moc"
