// The road of one request: the solution control page, opened on a misket
// device that the real device server runs on its pseudo-terminal, changes
// the datum. Apply goes through the proxy, the server and the misket driver
// to the receiver, which keeps the new datum; the driver's query brings it
// back, and the page's label shows it.

#include "vorn-gui-misket/misketUiSolutionControl.h"
#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"

#include "misket_stateful_receiver.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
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

    // Lets the receiver answer and the event loop run until pred holds or
    // ms have passed.
    bool runUntil(const std::function<bool()>& pred, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            emu.serve(5);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (pred())
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        for (const char* sub : {"appdata", "userdata", "data"})
            QVERIFY(QDir(dir.path()).mkpath(sub));
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/appdata/").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/userdata/").toUtf8());
        qputenv("VORN_DATA_PATH", (dir.path() + "/data").toUtf8());
        qputenv("HOBRAK_SOCKET", (dir.path() + "/hobrak.sock").toUtf8());
        qputenv("VORN_DRIVER_TIME_SCALE", "10");
    }

    void applyReachesTheReceiverAndTheAnswerTheLabel()
    {
        remoteController_t c;
        c.setServerArguments({"--no-serial"});
        QSignalSpy connected(&c, &remoteController_t::connected);
        QSignalSpy initialized(&c, &remoteController_t::initialized);
        c.connect();
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 15000);
        c.reportInitUi();
        QTRY_COMPARE_WITH_TIMEOUT(initialized.count(), 1, 10000);
        remotePort_t* pty = nullptr;
        for (remotePort_t* p : c.allPorts())
            if (p->info().pseudoTerminal)
                pty = p;
        QVERIFY(pty);
        pty->loadDevice("misket", "e2e");
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<remoteMisketDevice_t*>(pty->device()), 10000);
        auto* dev = qobject_cast<remoteMisketDevice_t*>(pty->device());
        const std::string err = emu.open_pty(pty->info().path);
        QVERIFY2(err.empty(), err.c_str());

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
        const QString shots = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + "/screenshots";
        QDir().mkpath(shots);
        page.grab().save(shots + "/misket-solution-control-live.png");
        emu.close();
    }
};

QTEST_MAIN(misketPagesE2eTest)
#include "misketPagesE2eTest.moc"
