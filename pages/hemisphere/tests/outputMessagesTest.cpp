// The output messages page through the real Hemisphere proxy: the list of
// the selected port and its rate texts, the control-port warning, seeding
// the settings from a message's rate, what Apply, Disable and Disable All
// send, and the switch to the general settings page.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiOutputMessages.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace output_messages_cases {

namespace {

void reportActivePort(proxyFixture_t& f, hemispherePort_t port)
{
    f.inject(report(&hemisphereActivePortMsg_t::port, port));
}

// Sends one report holding a single message, so a test controls exactly which row of which port
// has a rate.
void reportAscii(proxyFixture_t& f, hemispherePort_t port, const std::string& name, double rate)
{
    hemisphereOutputAsciiMsg_t m;
    m.port = port;
    m.entries.push_back({name, rate});
    f.inject(m);
}

void reportBinary(proxyFixture_t& f, hemispherePort_t port, std::uint16_t block, double rate)
{
    hemisphereOutputBinaryMsg_t m;
    m.port = port;
    m.entries.push_back({block, rate});
    f.inject(m);
}

QTreeWidget* tree(QWidget& page)
{
    return page.findChild<QTreeWidget*>("messagesTreeWidget");
}

// Matches the whole text of column 0 and gives null when no row has it, which lets a test check
// that a row is absent.
QTreeWidgetItem* row(QWidget& page, const QString& shown)
{
    const auto found = tree(page)->findItems(shown, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Reads column 1. The placeholder keeps a missing row apart from a row whose output text is still
// empty.
QString outputText(QWidget& page, const QString& shown)
{
    QTreeWidgetItem* r = row(page, shown);
    return r ? r->text(1) : QStringLiteral("<no row %1>").arg(shown);
}

// Clears the selection first so that exactly one row ends up selected. The named row must already
// be in the list, since its pointer is used directly.
void select(QWidget& page, const QString& shown)
{
    tree(page)->clearSelection();
    row(page, shown)->setSelected(true);
}

QComboBox* combo(QWidget& page, const char* name)
{
    return page.findChild<QComboBox*>(name);
}

QLineEdit* edit(QWidget& page, const char* name)
{
    return page.findChild<QLineEdit*>(name);
}

// The output settings sent since the last clear as "port name rate" (text
// messages) or "port #block rate", and "off port" (cleared).
QStringList sentOutputs(proxyFixture_t& f)
{
    // Messages of other types are passed over. Rates are written with QString's default six
    // significant digits, so 1/0.33 reads "3.0303".
    QStringList out;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId)) {
        if (s.key.type == hemisphereOutputOffMsg_t::messageId) {
            out << QString("off %1").arg(unsigned(s.decode<hemisphereOutputOffMsg_t>().port));
        } else if (s.key.type == hemisphereOutputAsciiMsg_t::messageId) {
            const auto m = s.decode<hemisphereOutputAsciiMsg_t>();
            for (const auto& e : m.entries)
                out << QString("%1 %2 %3").arg(unsigned(m.port)).arg(QString::fromStdString(e.name)).arg(e.rate);
        } else if (s.key.type == hemisphereOutputBinaryMsg_t::messageId) {
            const auto m = s.decode<hemisphereOutputBinaryMsg_t>();
            for (const auto& e : m.entries)
                out << QString("%1 #%2 %3").arg(unsigned(m.port)).arg(e.blockId).arg(e.rate);
        }
    }
    // Clearing here means each call returns only what was sent since the one before, so a test can
    // check its steps one by one.
    f.seam.clearSent();
    return out;
}

// A page with Port B selected while Port A is the active one, so that its list can be used. The
// proxy is declared before the page because the page is built from it and must be destroyed first.
struct pageOnPortB_t {
    proxyFixture_t f;
    hemisphereUiOutputMessages_t page{f.dev};
    pageOnPortB_t()
    {
        // The active port has to be reported before the combo changes, since a change made without
        // one is not taken over. Whatever the setup sent is then dropped, so tests see only their
        // own messages.
        reportActivePort(f, hemisphere_family::PORT_A);
        combo(page, "portsCombo")->setCurrentIndex(1);
        f.seam.clearSent();
    }
};

} // namespace

class outputMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void fixedRowsAndPorts()
    {
        proxyFixture_t f;
        hemisphereUiOutputMessages_t page(f.dev);
        // The nineteen rows are there before any report; only their output texts depend on the
        // receiver.
        QCOMPARE(tree(page)->topLevelItemCount(), 19);
        QCOMPARE(tree(page)->topLevelItem(0)->text(0), QString("GPALM"));
        QCOMPARE(tree(page)->topLevelItem(18)->text(0), QString("ROX"));
        QStringList ports;
        for (int i = 0; i < combo(page, "portsCombo")->count(); ++i)
            ports << combo(page, "portsCombo")->itemText(i);
        QCOMPARE(ports, (QStringList{"Port A", "Port B", "Port C", "Port D", "Port U", "Flash Drive"}));
        QVERIFY(!page.findChild<QWidget*>("messageSettingsGroup")->isEnabled());
        // without an active port the combo's change is not taken over
        reportAscii(f, hemisphere_family::PORT_B, "GPGGA", 1);
        // The combo now stands on Port B, but the output text stays empty rather than "Disabled".
        // Once the active port is reported, the GPGGA rate received earlier appears without being
        // sent again, and GPZDA, which had no report, reads "Disabled".
        combo(page, "portsCombo")->setCurrentIndex(1);
        QCOMPARE(outputText(page, "GPGGA"), QString());
        reportActivePort(f, hemisphere_family::PORT_A);
        QCOMPARE(outputText(page, "GPGGA"), QString("Interval 1.00(1)"));
        QCOMPARE(outputText(page, "GPZDA"), QString("Disabled"));
    }

    void rateTexts_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        // The text is the interval 1/rate with two decimals, and the whole rates here add the rate
        // in brackets: 5 Hz gives 0.20(5), while 1.5 Hz gives 0.67 alone. Zero and negative rates
        // have texts of their own.
        QTest::newRow("5 Hz") << 5.0 << "Interval 0.20(5)";
        QTest::newRow("1 Hz") << 1.0 << "Interval 1.00(1)";
        QTest::newRow("20 Hz") << 20.0 << "Interval 0.05(20)";
        QTest::newRow("0.1 Hz") << 0.1 << "Interval 10.00";
        QTest::newRow("0.5 Hz") << 0.5 << "Interval 2.00";
        QTest::newRow("1.5 Hz") << 1.5 << "Interval 0.67";
        QTest::newRow("off") << 0.0 << "Disabled";
        QTest::newRow("negative") << -1.0 << UnknownString;
    }

    void rateTexts()
    {
        QFETCH(double, rate);
        QFETCH(QString, text);
        pageOnPortB_t p;
        reportAscii(p.f, hemisphere_family::PORT_B, "GPGGA", rate);
        QCOMPARE(outputText(p.page, "GPGGA"), text);
    }

    void controlPort()
    {
        proxyFixture_t f;
        hemisphereUiOutputMessages_t page(f.dev);
        // The page must be shown, because isVisible on the warning label is false while its window
        // is hidden.
        page.show();
        // The combo still stands on Port A, so the reported active port is the one displayed: the
        // warning shows, and the list and both disable buttons are locked.
        reportActivePort(f, hemisphere_family::PORT_A);
        QVERIFY(page.findChild<QWidget*>("warningLabel")->isVisible());
        QVERIFY(!tree(page)->isEnabled());
        QVERIFY(!page.findChild<QPushButton*>("disableButton")->isEnabled());
        QVERIFY(!page.findChild<QPushButton*>("disableAllButton")->isEnabled());
        combo(page, "portsCombo")->setCurrentIndex(1);
        QVERIFY(!page.findChild<QWidget*>("warningLabel")->isVisible());
        QVERIFY(tree(page)->isEnabled());
        select(page, "GPGGA");
        QVERIFY(page.findChild<QWidget*>("messageSettingsGroup")->isEnabled());
        // Going back to the active port must also drop the selection, or the settings group would
        // stay enabled for a row that can no longer be changed.
        combo(page, "portsCombo")->setCurrentIndex(0);
        QVERIFY(tree(page)->selectedItems().isEmpty());
        QVERIFY(!page.findChild<QWidget*>("messageSettingsGroup")->isEnabled());
    }

    void seeding_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("rateItem");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("sent");  // Apply unchanged
        // The interval is kept to two decimals, and a custom one is turned back into a rate on
        // Apply. So 3 Hz is seeded as 0.33 and sent as 1/0.33 = 3.0303, and 1.5 Hz as 0.67 and
        // sent as 1.49254. A rate close enough to a list item takes that item: 2.0005 is sent as
        // 2.
        QTest::newRow("20 Hz") << 20.0 << "20" << "0000.05" << "1 GPGGA 20";
        QTest::newRow("1 Hz") << 1.0 << "1" << "0001.00" << "1 GPGGA 1";
        QTest::newRow("0.1 Hz") << 0.1 << "Custom Interval" << "0010.00" << "1 GPGGA 0.1";
        QTest::newRow("0.5 Hz") << 0.5 << "Custom Interval" << "0002.00" << "1 GPGGA 0.5";
        QTest::newRow("3 Hz") << 3.0 << "Custom Interval" << "0000.33" << "1 GPGGA 3.0303";
        QTest::newRow("1.5 Hz") << 1.5 << "Custom Interval" << "0000.67" << "1 GPGGA 1.49254";
        QTest::newRow("within 0.001 of 2") << 2.0005 << "2" << "0000.50" << "1 GPGGA 2";
        QTest::newRow("off") << 0.0 << "" << "0000.00" << "1 GPGGA 0";
    }

    // A rate the list does not hold as a whole number comes back as a
    // custom interval: an unchanged Apply sends about the reported rate,
    // never the truncated one.
    void seeding()
    {
        QFETCH(double, rate);
        QFETCH(QString, rateItem);
        QFETCH(QString, interval);
        QFETCH(QString, sent);
        pageOnPortB_t p;
        reportAscii(p.f, hemisphere_family::PORT_B, "GPGGA", rate);
        select(p.page, "GPGGA");
        QCOMPARE(edit(p.page, "messageNameLineEdit")->text(), QString("GPGGA"));
        // Index 1 is the method for a message that is output, index 0 the one for a message that
        // is off.
        QCOMPARE(combo(p.page, "methodCombo")->currentIndex(), rate > 0 ? 1 : 0);
        QCOMPARE(combo(p.page, "rateCombo")->currentText(), rateItem);
        // The interval is compared only for positive rates; the "off" row's interval column is not
        // checked.
        if (rate > 0)
            QCOMPARE(edit(p.page, "intervalLineEdit")->text(), interval);
        QCOMPARE(apply(p.page, "messagesButtonBox"), QStringList());
        QCOMPARE(sentOutputs(p.f), QStringList{sent});
        // No report follows the Apply, and the row reads "Disabled" even when a positive rate was
        // just sent: the column does not take over the sent value.
        QCOMPARE(outputText(p.page, "GPGGA"), QString("Disabled"));
    }

    void binaryAndNakRows()
    {
        pageOnPortB_t p;
        reportBinary(p.f, hemisphere_family::PORT_B, 1, 10);
        reportAscii(p.f, hemisphere_family::PORT_B, "??", 1);
        reportBinary(p.f, hemisphere_family::PORT_C, 99, 1);
        QCOMPARE(tree(p.page)->topLevelItemCount(), 21);
        QCOMPARE(tree(p.page)->topLevelItem(19)->text(0), QString("BIN1"));
        QCOMPARE(outputText(p.page, "BIN1"), QString("Interval 0.10(10)"));
        QCOMPARE(outputText(p.page, "NAK"), QString("Interval 1.00(1)"));
        QVERIFY(!row(p.page, "BIN99"));
        select(p.page, "BIN1");
        // The name edit holds the bare block number, not the "BIN1" of the list, and Apply sends
        // it as a binary setting: port 1, block 1, rate 5.
        QCOMPARE(edit(p.page, "messageNameLineEdit")->text(), QString("1"));
        combo(p.page, "rateCombo")->setCurrentText("5");
        apply(p.page, "messagesButtonBox");
        QCOMPARE(sentOutputs(p.f), QStringList{"1 #1 5"});
        select(p.page, "NAK");
        QCOMPARE(edit(p.page, "messageNameLineEdit")->text(), QString("NAK"));
        combo(p.page, "methodCombo")->setCurrentIndex(0);
        apply(p.page, "messagesButtonBox");
        QCOMPARE(sentOutputs(p.f), QStringList{"1 ?? 0"});
        freshScreenshot(p.page, "hemisphere-outputMessages");
    }

    void applyRefusals()
    {
        pageOnPortB_t p;
        select(p.page, "GPZDA");
        // GPZDA has no reported rate, so switching its method on starts the rate list at "1".
        // Choosing index 0 of that list then opens the interval edit.
        combo(p.page, "methodCombo")->setCurrentIndex(1);
        QCOMPARE(combo(p.page, "rateCombo")->currentText(), QString("1"));
        combo(p.page, "rateCombo")->setCurrentIndex(0);
        QVERIFY(edit(p.page, "intervalLineEdit")->isEnabled());
        // a zero or unreadable interval: a warning that blocks nothing, and
        // nothing sent
        for (const char* interval : {"0000.00", "."}) {
            edit(p.page, "intervalLineEdit")->setText(interval);
            apply(p.page, "messagesButtonBox");
            auto* box = p.page.findChild<QMessageBox*>("invalidIntervalBox");
            QVERIFY2(box && box->isVisible(), interval);
            // The box must not be modal, or it would block the rest of the program until answered.
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(box->windowTitle(), QString("Invalid Custom Interval"));
            QCOMPARE(box->text(), QString("Message output interval must be greater than 0."));
            QCOMPARE(sentOutputs(p.f), QStringList());
            // Closed so that the visibility check of the next pass proves the box was opened
            // again.
            box->close();
        }
        edit(p.page, "messageNameLineEdit")->setText("NOPE");
        // The expected warning has to be registered before Apply prints it, and the test fails if
        // it never comes. The interval is made valid first, so only the unknown name can keep the
        // setting from being sent.
        QTest::ignoreMessage(QtWarningMsg, "No item found for message with id NOPE");
        edit(p.page, "intervalLineEdit")->setText("0002.00");
        apply(p.page, "messagesButtonBox");
        QCOMPARE(sentOutputs(p.f), QStringList());
        // Reset takes the receiver's value back
        p.page.findChild<QDialogButtonBox*>("messagesButtonBox")->button(QDialogButtonBox::Reset)->click();
        // Reset goes by the row still selected in the list, so the mistyped name is replaced too,
        // and the method returns to off because GPZDA has no rate.
        QCOMPARE(edit(p.page, "messageNameLineEdit")->text(), QString("GPZDA"));
        QCOMPARE(combo(p.page, "methodCombo")->currentIndex(), 0);
    }

    void disableAndDisableAll()
    {
        pageOnPortB_t p;
        reportAscii(p.f, hemisphere_family::PORT_B, "GPGGA", 1);
        // Both boxes are there before a button is pressed. Clicking only shows them and returns,
        // so the test answers them itself with done().
        auto* one = messageBox("disableBox");
        auto* all = messageBox("disableAllBox");
        QVERIFY(one && all);
        // With no row selected there is nothing to disable, so no question is asked.
        p.page.findChild<QPushButton*>("disableButton")->click();
        QVERIFY(!one->isVisible());
        select(p.page, "GPGGA");
        p.page.findChild<QPushButton*>("disableButton")->click();
        QVERIFY(one->isVisible());
        one->done(QMessageBox::No);
        QCOMPARE(sentOutputs(p.f), QStringList());
        p.page.findChild<QPushButton*>("disableButton")->click();
        one->done(QMessageBox::Yes);
        QCOMPARE(sentOutputs(p.f), QStringList{"1 GPGGA 0"});
        // Unlike after Apply, the row keeps the last reported rate after a confirmed Disable.
        QCOMPARE(outputText(p.page, "GPGGA"), QString("Interval 1.00(1)"));
        p.page.findChild<QPushButton*>("disableAllButton")->click();
        QVERIFY(all->isVisible());
        all->done(QMessageBox::No);
        QCOMPARE(sentOutputs(p.f), QStringList());
        p.page.findChild<QPushButton*>("disableAllButton")->click();
        all->done(QMessageBox::Yes);
        // Disable All sends one message for the whole port, not a zero rate for each row.
        QCOMPARE(sentOutputs(p.f), QStringList{"off 1"});
    }

    // Query empties the output column before the receiver's reports.
    void queryAndPages()
    {
        pageOnPortB_t p;
        reportAscii(p.f, hemisphere_family::PORT_B, "GPGGA", 1);
        p.page.findChild<QPushButton*>("queryButton")->click();
        // No report has been injected since the click, so the change from "Interval 1.00(1)" comes
        // from the query itself.
        QCOMPARE(outputText(p.page, "GPGGA"), QString("Disabled"));
        QVERIFY(!sentTypes(p.f).isEmpty());
        auto* stack = p.page.findChild<QStackedWidget*>("stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QString("messagesPage"));
        p.page.findChild<QPushButton*>("generalSettingsButton")->click();
        QCOMPARE(stack->currentWidget()->objectName(), QString("settingsPage"));
        p.page.findChild<QPushButton*>("messagesButton")->click();
        QCOMPARE(stack->currentWidget()->objectName(), QString("messagesPage"));
    }
};

} // namespace output_messages_cases

using output_messages_cases::outputMessagesTest;

SUITE_QTEST_CLASS(outputMessagesTest)
#include "outputMessagesTest.moc"
