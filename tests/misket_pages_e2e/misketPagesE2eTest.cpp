// The road of one request: a page, opened on a misket device that the real
// device server runs on its pseudo-terminal, changes a receiver setting
// (the solution control page the datum, the output page a message of
// another port). Apply goes through the proxy, the server and the misket
// driver to the receiver, which keeps the new setting; the driver's query
// brings it back, and the page shows it. The port page lists what the
// receiver reports of its serial ports.

#include "vorn-gui-misket/misketUiOutputMessages.h"
#include "vorn-gui-misket/misketUiExtendedNavInfo.h"
#include "vorn-gui-misket/misketUiPortConfiguration.h"
#include "vorn-gui-misket/misketUiSolutionControl.h"
#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/strings.h"

#include "misket_stateful_receiver.h"
#include "qt/e2e_session.h"
#include "qt/extended_nav_e2e.h"
#include "qt/page_apply.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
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

    bool runUntil(const std::function<bool()>& pred, int ms) { return hobrak_test::run_until(emu, pred, ms); }

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    // The port page of a receiver on USB1: its four serial ports, each with
    // the framing the receiver reports and, for COM2 and COM4, the line mode.
    // The first session: the server has stored no framing yet that its
    // replay would set over the receiver's.
    void portConfigurationListsEveryPortWithItsFraming()
    {
        emu.set_port_framing(3, "38400,8,2,EVEN");
        emu.set("SERIALMODE", "RS232,2");
        emu.set("SERIALMODE", "RS422,4");
        hobrak_test::controller_session_t<remoteMisketDevice_t, hobrak_test::misket_stateful_receiver_t> s(emu);
        const QString err = s.start("misket");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        misketUiPortConfiguration_t page(s.device);
        page.resize(550, 388);
        page.show();
        auto* tree = page.findChild<QTreeWidget*>("physicalTreeWidget");
        const auto rows = [&] {
            QStringList out;
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                QStringList columns;
                for (int c = 0; c < 7; ++c)
                    columns << tree->topLevelItem(i)->text(c);
                out << columns.join('|');
            }
            out.sort();
            return out;
        };
        const QStringList expected = {
            "COM1|115200|8|None|1|--|Auxiliary",
            "COM2|115200|8|None|1|RS-232|Auxiliary",
            "COM3|38400|8|Even|2|--|Auxiliary",
            "COM4|115200|8|None|1|RS-422|Auxiliary",
        };
        QVERIFY2(runUntil([&] { return rows() == expected; }, 30000), qPrintable(rows().join('\n')));
        page.grab().save(hobrak_test::screenshot_dir() + "/misket-port-configuration-live.png");
    }

    void extendedNavInfoFillsFromTheSolutions()
    {
        hobrak_test::check_extended_nav_info_fills<misketUiExtendedNavInfo_t, remoteMisketDevice_t>(
            emu, "misket", "misket-extended-nav-info-live");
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

        combo->setCurrentIndex(2);
        hobrak_test::press_apply(page);
        QVERIFY(runUntil([&] { return emu.setting("DATUM") && *emu.setting("DATUM") == "GDA94"; }, 30000));
        QVERIFY(runUntil([&] { return label->text() == "GDA94"; }, 30000));
        // The operator's choice stays as it was; the label follows the receiver.
        QCOMPARE(combo->currentText(), QString("GDA94"));
        page.grab().save(hobrak_test::screenshot_dir() + "/misket-solution-control-live.png");
    }
    // NMEAGGA at 5 Hz on COM2 (the server talks through USB1): the command
    // reaches the receiver, and the receiver's new output list the row.
    void outputMessageReachesTheReceiverAndItsListTheRow()
    {
        emu.clear_received();
        hobrak_test::controller_session_t<remoteMisketDevice_t, hobrak_test::misket_stateful_receiver_t> s(emu);
        const QString err = s.start("misket");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        auto* dev = s.device;
        dev->setShowDtmWarning(false);

        misketUiOutputMessages_t page(dev);
        page.resize(879, 573);
        page.show();
        QVERIFY(runUntil([&] { return dev->activePortValid(); }, 30000));
        page.findChild<QComboBox*>("portsCombo")->setCurrentText("COM2");
        auto* tree = page.findChild<QTreeWidget*>("messagesTreeWidget");
        const auto rows = tree->findItems("NMEAGGA", Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        QTreeWidgetItem* gga = rows.first();
        gga->setSelected(true);
        page.findChild<QComboBox*>("methodCombo")->setCurrentIndex(2);
        page.findChild<QComboBox*>("rateCombo")->setCurrentText("5");
        hobrak_test::press_apply(page, "messagesButtonBox");
        QVERIFY(runUntil([&] { return emu.port_output("2", "NMEAGGA") != nullptr; }, 30000));
        QCOMPARE(emu.port_output("2", "NMEAGGA")->rfind("ONTIME,0.2", 0), 0u);
        QVERIFY2(runUntil([&] { return gga->text(1) == "Interval 0.20(5)"; }, 30000),
                 qPrintable(gga->text(1) + "\n" + QString::fromStdString(emu.received()).right(2000)));
        page.grab().save(hobrak_test::screenshot_dir() + "/misket-output-messages-live.png");
    }
};

QTEST_MAIN(misketPagesE2eTest)
#include "misketPagesE2eTest.moc"
