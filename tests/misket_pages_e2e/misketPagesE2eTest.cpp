// The road of one request: the solution control page, opened on a misket
// device that the real device server runs on its pseudo-terminal, changes
// the datum. Apply goes through the proxy, the server and the misket driver
// to the receiver, which keeps the new datum; the driver's query brings it
// back, and the page's label shows it.

#include "vorn-gui-misket/misketUiSolutionControl.h"
#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/strings.h"

#include "misket_stateful_receiver.h"
#include "qt/e2e_session.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

class misketPagesE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::misket_stateful_receiver_t emu;

    bool runUntil(const std::function<bool()>& pred, int ms) { return hobrak_test::run_until(emu, pred, ms); }

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void applyReachesTheReceiverAndTheAnswerTheLabel()
    {
        hobrak_test::controller_session_t<remoteMisketDevice_t, hobrak_test::misket_stateful_receiver_t> s(emu);
        const QString err = s.start("misket");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        auto* dev = s.device;

        misketUiSolutionControl_t page(dev);
        page.resize(879, 535);
        page.show();
        auto* label = page.findChild<QLabel*>("datumLabel");
        auto* combo = page.findChild<QComboBox*>("datumCombo");
        QCOMPARE(label->text(), NoDataString);
        QVERIFY(runUntil([&] { return label->text() == "WGS84"; }, 30000));
        QCOMPARE(combo->currentText(), QString("WGS84"));

        // Whatever else the receiver has reported by now is sent as it
        // stands; an error box would mean a value out of range, closed here
        // so that the test cannot hang on it.
        combo->setCurrentIndex(2);
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(QMessageBox::Ok);
        });
        page.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply)->click();
        QVERIFY(runUntil([&] { return emu.setting("DATUM") && *emu.setting("DATUM") == "GDA94"; }, 30000));
        QVERIFY(runUntil([&] { return label->text() == "GDA94"; }, 30000));
        // The operator's choice stays as it was; the label follows the receiver.
        QCOMPARE(combo->currentText(), QString("GDA94"));
        page.grab().save(hobrak_test::screenshot_dir() + "/misket-solution-control-live.png");
    }
};

QTEST_MAIN(misketPagesE2eTest)
#include "misketPagesE2eTest.moc"
