// The NTRIP page over the misket proxy: the status, settings and mount
// point sub-pages, the state query that runs only while the page is shown,
// the order of a source-table refresh, mount point selection, and text that
// goes into the receiver's NTRIP command checked first.

#include "qtest_group.h"

#include "ntripMarkupRows.h"
#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiNtripSettings.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTextEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace ntrip_settings_cases {

namespace {

// Baseline configuration that cases report through pageFixture_t before they edit, apply or
// select. Only the mount point and auto connect vary: an empty mount point changes what a refresh
// sends, and auto connect 2 is a value that the page's combo does not offer.
misketNtripConfig_t config(const std::string& mountPoint = "MP1", unsigned autoConnect = 1)
{
    misketNtripConfig_t c;
    c.host = "caster.example.net";
    c.port = 2101;
    c.mountPoint = mountPoint;
    c.username = "rover";
    c.password = "hunter2";
    c.requireGga = false;
    // The number 1 shows as "On (Client)"; 2 has no text on the page and leaves the label empty.
    c.autoConnect = misketNtripAutoConnect_t(autoConnect);
    // A non-zero device lets the cases tell two paths apart: Apply on the settings sub-page sends
    // device 0, while choosing a mount point sends back the reported 1.
    c.device = misketNtripDevice_t(1);
    c.authentication = misketNtripAuth_t(1);
    return c;
}

// The fields are filled in each stream, but validMask decides which of them count. With the
// default mask of 0 the details text shows the mount point name alone, whatever the other fields
// hold.
misketNtripStream_t stream(const std::string& name, const std::string& id = std::string(), std::uint32_t mask = 0)
{
    misketNtripStream_t s;
    s.mountPoint = name;
    s.identifier = id;
    s.format = "RTCM 3.2";
    s.carrier = ntripCarrier_t(2);
    s.latitude = 52.5f;
    s.nmea = true;
    s.bitrate = 9600;
    s.validMask = mask;
    return s;
}

// Drives the page from both ends: configure(), streams() and oti() inject receiver reports, while
// button(), edit() and list() reach the widgets an operator uses. What the page sends is read from
// seam, either directly or through commands().
struct pageFixture_t : proxyFixture_t {
    misketUiNtripSettings_t page{dev};

    // Runs the events posted while the page was being built, so a case starts from a settled page.
    pageFixture_t() { QCoreApplication::processEvents(); }
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    QListWidget* list() { return page.findChild<QListWidget*>("mountPointList"); }
    // The sub-page is told by its object name, such as "statusPage", so the order of pages in the
    // stack does not matter to the cases.
    QString current() { return page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(); }
    void configure(const misketNtripConfig_t& c) { inject(report(&misketNtripConfigMsg_t::config, c)); }
    // The table start message empties the earlier list, so each call replaces the table and does
    // not add to it. An empty list would leave the page with no mount points.
    void streams(const QList<misketNtripStream_t>& list)
    {
        inject(misketNtripTableStartMsg_t());
        for (const auto& s : list)
            inject(report(&misketNtripStreamMsg_t::stream, s));
    }
    // Only starfireSource differs between on and off, 1 against 0; type and enabled are the same
    // in both reports.
    void oti(bool on)
    {
        misketCorrectionEnableMsg_t m;
        m.type = misketCorrectionType_t::starfire;
        m.enabled = true;
        m.starfireSource = misketStarfireSource_t(on ? 1 : 0);
        inject(m);
    }
    QStringList items()
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }
    // Apply on the settings sub-page, the error lines read back.
    QStringList apply()
    {
        // The catcher has to exist before the click, or an error box opened by Apply would not be
        // seen. Events are run before its lines are read, so a box that opens late is counted too.
        errorBoxCatcher_t catcher;
        page.findChild<QDialogButtonBox*>("settingsButtonBox")->button(QDialogButtonBox::Apply)->click();
        QCoreApplication::processEvents();
        return catcher.lines;
    }
    // The NTRIP commands sent since the last clear, as (server, command).
    QList<QPair<bool, int>> commands()
    {
        QList<QPair<bool, int>> out;
        // Queries and configuration messages share this port, so the type is checked before
        // decoding.
        for (const auto& s : seam.sentDeviceMessages(portId))
            if (s.key.type == misketNtripCommandMsg_t::messageId) {
                const auto m = s.decode<misketNtripCommandMsg_t>();
                out << qMakePair(m.server, int(m.command));
            }
        // Clearing makes each call return only what came after the previous one. It drops messages
        // of other types too, so lastSent() finds nothing from before this point.
        seam.clearSent();
        return out;
    }
};

} // namespace

class ntripSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void freshPage()
    {
        pageFixture_t f;
        QCOMPARE(f.current(), QString("statusPage"));
        // The count starts at a real "0", unlike the labels below, which have no value until the
        // receiver reports one.
        QCOMPARE(f.text("mountPointCountLabel"), QString("0"));
        for (const char* l : {"hostLabel", "portLabel", "mountPointLabel", "passwordLabel", "autoConnectLabel"})
            QCOMPARE(f.text(l), NoDataString);
        QVERIFY(!f.page.findChild<QWidget*>("settingsGroup")->isEnabled());
        QVERIFY(!f.button("detailsSelectMountPointButton")->isEnabled());
        f.seam.clearSent();
        QCOMPARE(f.apply(), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        // The button asks for the configuration first and the state second, and for nothing else.
        f.button("queryButton")->click();
        QList<unsigned> asked;
        for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            asked << m.decode<misketQueryMsg_t>().requestedType;
        QCOMPARE(asked, (QList<unsigned>{misketNtripConfigMsg_t::messageId, misketNtripStateMsg_t::messageId}));
    }

    void configurationShownPasswordHidden()
    {
        pageFixture_t f;
        // The password label says only "Set". The line edit does hold the real text, masked by its
        // echo mode, so that Apply can send the whole record without the operator typing the
        // password again.
        f.configure(config());
        QCOMPARE(f.text("hostLabel"), QString("caster.example.net"));
        QCOMPARE(f.text("portLabel"), QString("2101"));
        QCOMPARE(f.text("selMountPointLabel"), QString("MP1"));
        QCOMPARE(f.text("passwordLabel"), QString("Set"));
        QCOMPARE(f.text("autoConnectLabel"), QString("On (Client)"));
        QCOMPARE(f.text("authLabel"), QString("Digest"));
        QCOMPARE(f.edit("passwordLineEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(f.edit("passwordLineEdit")->text(), QString("hunter2"));
        QCOMPARE(f.edit("portLineEdit")->text(), QString("2101"));
        f.page.resize(879, 575);
        screenshot(f.page, "misket-ntrip-status");
        // The status page reaches the settings through its own button.
        f.button("statusSettingsButton")->click();
        QCOMPARE(f.current(), QString("settingsPage"));
        f.streams({stream("MP1"), stream("MP2")});
        screenshot(f.page, "misket-ntrip-settings");
        f.button("statusButton")->click();
        QCOMPARE(f.current(), QString("statusPage"));
    }

    void applySendsOneCheckedRecord()
    {
        // Each row gives the edited texts and the exact error lines, in field order: "host*" with
        // port "x" yields the host line, then the port line. An empty list means that the record
        // is sent. The last row's two bytes are UTF-8 for one letter outside ASCII, which QString
        // decodes from the literal.
        const struct {
            const char* host;
            const char* port;
            const char* password;
            QStringList errors;
        } rows[] = {
            {"caster.example.net", "2102", "pw", {}},
            {"caster.example.net", "70000", "pw", {"Port must be 0 - 65535"}},
            {"caster,evil", "2101", "pw", {"Host must not hold the character ,"}},
            {"caster", "2101", "pw\r\nX", {"Password must not hold control characters or line breaks"}},
            {"host*", "x", "pw", {"Host must not hold the character *", "Port must be 0 - 65535"}},
            // a second command or a frame of its own in the text
            {"caster", "2101", "pw$JRESET", {"Password must not hold the character $"}},
            {"caster", "2101", "pw[SHUTDOWN]", {"Password must not hold the character ["}},
            {"caster]", "2101", "pw", {"Host must not hold the character ]"}},
            {"caster", "2101", "pw\tX", {"Password must not hold control characters or line breaks"}},
            {"caster", "2101", "pw\xc3\xa9", {"Password must hold only ASCII characters"}},
        };
        for (const auto& r : rows) {
            pageFixture_t f;
            // The reported record supplies what the row does not edit, here mount point "MP1" and
            // auto connect 1.
            f.configure(config());
            f.edit("hostLineEdit")->setText(r.host);
            f.edit("portLineEdit")->setText(r.port);
            f.edit("passwordLineEdit")->setText(r.password);
            f.seam.clearSent();
            QCOMPARE(f.apply(), r.errors);
            int n = 0;
            const auto sent = lastSent<misketNtripConfigMsg_t>(f, &n).config;
            // The fields travel in one record, so a single bad one holds back the rest: either one
            // message goes out or none.
            QCOMPARE(n, r.errors.isEmpty() ? 1 : 0);
            if (n) {
                QCOMPARE(sent.host, std::string(r.host));
                // The port can be a fixed number because only the first row has no errors, and its
                // port is 2102.
                QCOMPARE(sent.port, std::uint16_t(2102));
                QCOMPARE(sent.password, std::string(r.password));
                QCOMPARE(sent.mountPoint, std::string("MP1"));
                // The report had device 1; Apply on this sub-page sends 0 in its place, while
                // mount point and auto connect pass through unchanged.
                QCOMPARE(int(sent.device), 0);
                QCOMPARE(int(sent.autoConnect), 1);
            }
        }
    }

    void serverAutoConnectIsKept()
    {
        pageFixture_t f;
        // Auto connect 2 has no row in the combo, so the label is an empty string, not the no-data
        // text, and the combo shows no item.
        f.configure(config("MP1", 2));
        QCOMPARE(f.text("autoConnectLabel"), QString());
        QCOMPARE(f.page.findChild<QComboBox*>("autoConnectCombo")->currentIndex(), -1);
        f.seam.clearSent();
        QCOMPARE(f.apply(), QStringList());
        // With no item chosen, Apply sends the reported 2 back. Falling back to a combo row would
        // silently change the receiver's setting. Once the operator picks row 0, that choice wins.
        QCOMPARE(int(lastSent<misketNtripConfigMsg_t>(f).config.autoConnect), 2);
        f.page.findChild<QComboBox*>("autoConnectCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        f.apply();
        QCOMPARE(int(lastSent<misketNtripConfigMsg_t>(f).config.autoConnect), 0);
    }

    void stateQueriedOnlyWhileShown()
    {
        pageFixture_t f;
        // The timer is looked up by object name among the page's children. It must exist but stand
        // still until the page is shown.
        auto* timer = f.page.findChild<QTimer*>("stateQueryTimer");
        QVERIFY(timer && !timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        f.page.show();
        QVERIFY(timer->isActive());
        // Clearing after show() drops anything sent at that moment, so the query found below was
        // sent later, while the page stayed visible.
        f.seam.clearSent();
        const auto asked = [&f] {
            // The message type is tested first, because requestedType only means something in a
            // query message.
            for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId))
                if (m.key.type == misketQueryMsg_t::messageId &&
                    m.decode<misketQueryMsg_t>().requestedType == misketNtripStateMsg_t::messageId)
                    return true;
            return false;
        };
        // The macro keeps the event loop running between its checks, which the timer needs in
        // order to fire. The limit is ten times the 1000 ms interval, to allow for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(asked(), 10000);
        f.page.hide();
        QVERIFY(!timer->isActive());
        f.page.show();
        QVERIFY(timer->isActive());
    }

    void stateAndActivity()
    {
        pageFixture_t f;
        misketNtripStateMsg_t s;
        // The mode number decides which labels a state report reaches: 0 sets the last message, 1
        // the client status on two sub-pages. A time of 0.0 in this report leaves the time label
        // empty.
        s.state = {misketNtripMode_t(0), 0.0, "Caster reachable"};
        f.inject(s);
        QCOMPARE(f.text("lastMessageLabel"), QString("Caster reachable"));
        QCOMPARE(f.text("lastMessageTimeLabel"), QString());
        s.state = {misketNtripMode_t(1), 1700000000.0, "Connected"};
        f.inject(s);
        QCOMPARE(f.text("clientStatusLabel"), QString("Connected"));
        QCOMPARE(f.text("mountPointClientStatusLabel"), QString("Connected"));
        // Mode 2 belongs to neither group, so both texts must still be those of the earlier
        // reports.
        s.state = {misketNtripMode_t(2), 5.0, "Server"};
        f.inject(s);
        QCOMPARE(f.text("clientStatusLabel"), QString("Connected"));
        QCOMPARE(f.text("lastMessageLabel"), QString("Caster reachable"));
        misketNtripActivityMsg_t a;
        // Here a time of 0.0 is shown as a real time, the start of the Unix epoch, and not left
        // empty as in the state report.
        a.activity = {0.0, "Idle"};
        f.inject(a);
        QCOMPARE(f.text("activityLabel"), QString("Idle"));
        QCOMPARE(f.text("activityTimeLabel"), QString("Thu Jan 1 00:00:00 1970 UTC"));
    }

    // Caster and receiver text with markup in it shows as it is.
    void receiverTextIsPlain()
    {
        pageFixture_t f;
        // A QLabel by default guesses from its content whether a text is rich text, so tags in a
        // caster's message would be rendered unless the label is set to plain text.
        injectNtripMarkup<misketNtripConfigMsg_t, misketNtripStateMsg_t, misketNtripActivityMsg_t>(f, config());
        QCOMPARE(ntripMarkupLabelFault(f.page), QString());
        f.page.resize(879, 575);
        screenshot(f.page, "misket-ntrip-markup-as-text");
    }

    void refreshOrder()
    {
        pageFixture_t f;
        f.configure(config("MP1"));
        // Called only for its clearing, so that the next call returns just the refresh commands.
        f.commands();
        f.button("refreshMountPointsButton")->click();
        // Pairs are (server, command). With a mount point configured, command 1 goes to the server
        // and then to the client before command 4 asks the client; the order is part of the check.
        QCOMPARE(f.commands(), (QList<QPair<bool, int>>{{true, 1}, {false, 1}, {false, 4}}));
        // Without a mount point the two leading commands are left out and command 4 goes alone.
        f.configure(config(""));
        f.button("refreshMountPointsButton")->click();
        QCOMPARE(f.commands(), (QList<QPair<bool, int>>{{false, 4}}));

        // In OTI mode the refresh asks first; No sends nothing.
        f.oti(true);
        f.button("refreshMountPointsButton")->click();
        QMessageBox* confirm = messageBox("confirmRefreshBox");
        QVERIFY(confirm && confirm->isVisible());
        QCOMPARE(confirm->windowTitle(), QString("Confirm Refresh NTRIP Mount Points"));
        // done() closes the box with the given result, as a click on that button would. Nothing
        // may be sent for No.
        confirm->done(QMessageBox::No);
        QVERIFY(f.commands().isEmpty());
        f.button("refreshMountPointsButton")->click();
        // The pointer from the first question is used again, so the page must reuse one box and
        // not build a new one each time. The mount point is still empty, so Yes gives the short
        // form with command 4 alone.
        confirm->done(QMessageBox::Yes);
        QCOMPARE(f.commands(), (QList<QPair<bool, int>>{{false, 4}}));
    }

    void otiModeGuardsTheSettings()
    {
        pageFixture_t f;
        f.configure(config());
        f.button("statusSettingsButton")->click();
        QCOMPARE(f.current(), QString("settingsPage"));
        // The report arrives while the settings are open and must send the operator back to the
        // status sub-page.
        f.oti(true);
        QCOMPARE(f.current(), QString("statusPage"));
        // The button now asks first and the sub-page does not change until the answer is Yes,
        // after which the settings open although the mode is still on.
        f.button("statusSettingsButton")->click();
        QCOMPARE(f.current(), QString("statusPage"));
        QMessageBox* confirm = messageBox("confirmSettingsBox");
        QVERIFY(confirm && confirm->isVisible());
        confirm->done(QMessageBox::Yes);
        QCOMPARE(f.current(), QString("settingsPage"));
    }

    void mountPointList()
    {
        pageFixture_t f;
        f.configure(config());
        // "A" comes twice: the count label counts the three streams, the list shows each name
        // once, and a lookup by name finds the first of the two, "first".
        f.streams({stream("A", "first", 1), stream("B"), stream("A", "second", 1)});
        QCOMPARE(f.text("mountPointCountLabel"), QString("3"));
        QCOMPARE(f.items(), (QStringList{"A", "B"}));
        QCOMPARE(f.dev->ntripStream("A")->identifier, std::string("first"));
        QVERIFY(!f.dev->ntripStream("C"));
        // A new table removes the old entries from the list and from the lookup, so "A" can no
        // longer be found.
        f.streams({stream("C")});
        QCOMPARE(f.text("mountPointCountLabel"), QString("1"));
        QCOMPARE(f.items(), QStringList{"C"});
        QVERIFY(!f.dev->ntripStream("A"));
        // A table start with no streams after it is a valid empty table, so the count goes to "0"
        // at once.
        f.inject(misketNtripTableStartMsg_t());
        QCOMPARE(f.text("mountPointCountLabel"), QString("0"));
        QVERIFY(f.items().isEmpty());
    }

    void mountPointSelection()
    {
        pageFixture_t f;
        f.configure(config());
        // The five mask bits give the five lines below the name. The format is filled in too, but
        // its bit is not set, so no line for it appears.
        f.streams({stream("NEAR", "Town", (1u << 0) | (1u << 3) | (1u << 7) | (1u << 9) | (1u << 15)),
                   stream("PLAIN"), stream("bad*name")});
        f.button("statusSettingsButton")->click();
        f.button("selectMountPointButton")->click();
        QCOMPARE(f.current(), QString("detailsPage"));
        auto* details = f.page.findChild<QTextEdit*>("mountPointDetailsTextEdit");
        f.list()->item(0)->setSelected(true);
        // The text ends with a line break, so split() gives an empty last element.
        QCOMPARE(details->toPlainText().split('\n'),
                 (QStringList{"Mount Point: NEAR", "Identifier: Town", "Carrier: L1L2", "Latitude: 52.50",
                              "GGA Required: Yes", "Bitrate: 9600", ""}));
        QVERIFY(f.button("detailsSelectMountPointButton")->isEnabled());
        f.page.resize(879, 575);
        screenshot(f.page, "misket-ntrip-mount-points");

        f.seam.clearSent();
        f.button("detailsSelectMountPointButton")->click();
        auto sent = lastSent<misketNtripConfigMsg_t>(f).config;
        QCOMPARE(sent.mountPoint, std::string("NEAR"));
        // The configuration had requireGga false; the stream's valid nmea field turns it on, so
        // one selection changes two fields of the record. The device stays at the reported 1.
        QVERIFY(sent.requireGga);
        QCOMPARE(int(sent.device), 1);
        QCOMPARE(f.current(), QString("settingsPage"));

        // Without the GGA field only the mount point changes.
        f.button("selectMountPointButton")->click();
        f.list()->clearSelection();
        f.list()->item(1)->setSelected(true);
        QCOMPARE(details->toPlainText(), QString("Mount Point: PLAIN\n"));
        f.seam.clearSent();
        f.button("detailsSelectMountPointButton")->click();
        sent = lastSent<misketNtripConfigMsg_t>(f).config;
        QCOMPARE(sent.mountPoint, std::string("PLAIN"));
        // The record is built from the last reported configuration, not from the last one sent, so
        // the true sent for "NEAR" does not carry over. This stream's nmea is also true, but its
        // mask bit is not set and the field is ignored.
        QVERIFY(!sent.requireGga);

        // A caster's name that would split the command is shown, not sent.
        f.button("selectMountPointButton")->click();
        f.list()->clearSelection();
        f.list()->item(2)->setSelected(true);
        // Selecting the entry is allowed and its button works; the name is only checked on the
        // click. After the error the details stay open, so another entry can be chosen.
        f.seam.clearSent();
        errorBoxCatcher_t catcher;
        f.button("detailsSelectMountPointButton")->click();
        QCoreApplication::processEvents();
        QCOMPARE(catcher.lines, QStringList{"Mount point must not hold the character *"});
        QVERIFY(sentTypes(f).isEmpty());
        QCOMPARE(f.current(), QString("detailsPage"));

        // With nothing selected there is no name to send, so the button is disabled and the old
        // details are removed.
        f.list()->clearSelection();
        QVERIFY(!f.button("detailsSelectMountPointButton")->isEnabled());
        QVERIFY(details->toPlainText().isEmpty());
    }
};

} // namespace ntrip_settings_cases

using ntrip_settings_cases::ntripSettingsTest;

// The moc include below must follow the class definition, because the class is declared in this
// source file and not in a header.
SUITE_QTEST_CLASS(ntripSettingsTest)
#include "ntripSettingsTest.moc"
