// The road of one request: a page, opened on a misket device that the real
// device server runs on its pseudo-terminal, changes a receiver setting
// (the solution control page the datum, the output page a message of
// another port). Apply goes through the proxy, the server and the misket
// driver to the receiver, which keeps the new setting; the driver's query
// brings it back, and the page shows it.

#include "vorn-gui-misket/misketUiOutputMessages.h"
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
#include <QTreeWidget>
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

    // The device server with a misket device on its pseudo-terminal, the
    // receiver emulator on the far side; fails the test unless all is up.
    remoteMisketDevice_t* openMisket(remoteController_t& c)
    {
        c.setServerArguments({"--no-serial"});
        QSignalSpy connected(&c, &remoteController_t::connected);
        QSignalSpy initialized(&c, &remoteController_t::initialized);
        c.connect();
        if (!QTest::qWaitFor([&] { return connected.count() == 1; }, 15000))
            return nullptr;
        c.reportInitUi();
        if (!QTest::qWaitFor([&] { return initialized.count() == 1; }, 10000))
            return nullptr;
        remotePort_t* pty = nullptr;
        for (remotePort_t* p : c.allPorts())
            if (p->info().pseudoTerminal)
                pty = p;
        if (!pty)
            return nullptr;
        pty->loadDevice("misket", "e2e");
        if (!QTest::qWaitFor([&] { return qobject_cast<remoteMisketDevice_t*>(pty->device()); }, 10000))
            return nullptr;
        return emu.open_pty(pty->info().path).empty() ? qobject_cast<remoteMisketDevice_t*>(pty->device()) : nullptr;
    }

    static void saveShot(QWidget& page, const QString& name)
    {
        const QString shots = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + "/screenshots";
        QDir().mkpath(shots);
        page.grab().save(shots + "/" + name + ".png");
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
        auto* dev = openMisket(c);
        QVERIFY(dev);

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
        saveShot(page, "misket-solution-control-live");
        emu.close();
    }

    // NMEAGGA at 5 Hz on COM2 (the server talks through USB1): the command
    // reaches the receiver, and the receiver's new output list the row.
    void outputMessageReachesTheReceiverAndItsListTheRow()
    {
        emu.clear_received();
        remoteController_t c;
        auto* dev = openMisket(c);
        QVERIFY(dev);
        dev->setShowDtmWarning(false);

        misketUiOutputMessages_t page(dev);
        page.resize(879, 573);
        page.show();
        QVERIFY(runUntil([&] { return dev->activePortValid(); }, 30000));
        auto* ports = page.findChild<QComboBox*>("portsCombo");
        ports->setCurrentText("COM2");
        auto* tree = page.findChild<QTreeWidget*>("messagesTreeWidget");
        QTreeWidgetItem* gga = nullptr;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == "NMEAGGA")
                gga = tree->topLevelItem(i);
        QVERIFY(gga);
        gga->setSelected(true);
        page.findChild<QComboBox*>("methodCombo")->setCurrentIndex(2);
        page.findChild<QComboBox*>("rateCombo")->setCurrentText("5");
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(QMessageBox::Ok);
        });
        page.findChild<QDialogButtonBox*>("messagesButtonBox")->button(QDialogButtonBox::Apply)->click();
        QVERIFY(runUntil([&] { return emu.port_output("2", "NMEAGGA"); }, 30000));
        QCOMPARE(emu.port_output("2", "NMEAGGA")->rfind("ONTIME,0.2", 0), 0u);
        QVERIFY(runUntil([&] { return gga->text(1) == "Interval 0.20(5)"; }, 30000));
        saveShot(page, "misket-output-messages-live");
        emu.close();
    }
};

QTEST_MAIN(misketPagesE2eTest)
#include "misketPagesE2eTest.moc"
