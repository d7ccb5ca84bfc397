// The dalrek NTRIP page over the dalrek proxy: nothing is sent before the
// receiver reported its configuration; a submit always asks for the
// Ethernet device and keeps the mount point; the password is never shown;
// a source-table refresh lets a connected client go first and, in WQL OTI
// mode, asks before; the mount-point list follows the proxy's table.

#include "qtest_group.h"

#include "ntripMarkupRows.h"
#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiNtripSettings.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace ntrip_settings_cases {

namespace {

// Drives the page through reports, button clicks and submits, then compares the configuration and
// command messages that reach the receiver. The fixture's helpers inject a configuration, a source
// table or a correction mode, and the cases read the result from labels, from the current page of
// the stack and from the seam's record. A configuration can leave the page in two ways, by the
// settings submit or by picking a mount point from its details, and both are covered. Refresh
// commands are read through commands(), which empties the record as it goes.
struct ntripPage_t : proxyFixture_t {
    dalrekUiNtripSettings_t page{dev};

    // Runs the events posted while the page was being built, so that a case starts from a settled
    // page.
    ntripPage_t() { QCoreApplication::processEvents(); }
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    // Gives the object name of the page on top of the stack, which lets cases tell "statusPage"
    // from "settingsPage".
    QString shown() { return page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(); }
    // Only the mount point, the auto-connect mode and the device vary between cases. requireGga is
    // not set here, so a case that finds it true in a sent message knows that the page set it.
    void configure(const std::string& mountPoint, unsigned autoConnect = 1, unsigned device = 1)
    {
        dalrekNtripConfig_t c;
        c.host = "caster.example.net";
        c.port = 2101;
        c.mountPoint = mountPoint;
        c.username = "rover";
        c.password = "s3cret";
        c.autoConnect = dalrekNtripAutoConnect_t(autoConnect);
        c.device = dalrekNtripDevice_t(device);
        c.authentication = dalrekNtripAuth_t::digest;
        inject(report(&dalrekNtripConfigMsg_t::config, c));
    }
    // The start message has to come first, as it opens a new table: a second call replaces the
    // streams of the first instead of adding to them.
    void table(const QList<std::pair<std::string, bool>>& streams)
    {
        inject(dalrekNtripTableStartMsg_t());
        for (const auto& [name, gga] : streams) {
            dalrekNtripStream_t s;
            s.mountPoint = name;
            s.nmea = gga;
            s.format = "RTCM 3";
            s.validMask = (1u << 1) | (1u << 9);
            inject(report(&dalrekNtripStreamMsg_t::stream, s));
        }
    }
    void wqlSource(dalrekStarfireSource_t source)
    {
        dalrekCorrectionEnableMsg_t m;
        m.type = dalrekCorrectionType_t::starfire;
        m.enabled = true;
        m.starfireSource = source;
        inject(m);
    }
    // Returns pairs of the server flag and the command number in sending order; false means the
    // client. Reading clears the whole record, other message types included, so the next call sees
    // only what came after this one.
    QList<std::pair<bool, unsigned>> commands()
    {
        QList<std::pair<bool, unsigned>> out;
        for (const auto& s : seam.sentDeviceMessages(portId))
            if (s.key.type == dalrekNtripCommandMsg_t::messageId) {
                const auto m = s.decode<dalrekNtripCommandMsg_t>();
                out << std::make_pair(m.server, unsigned(m.command));
            }
        seam.clearSent();
        return out;
    }
    QStringList submit() { return apply(page, "settingsButtonBox"); }
};

} // namespace

class dalrekNtripSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void unreportedConfigurationIsNeverSent()
    {
        ntripPage_t f;
        QCOMPARE(f.shown(), QString("statusPage"));
        QCOMPARE(f.text("hostLabel"), NoDataString);
        QVERIFY(!f.page.findChild<QGroupBox*>("settingsGroup")->isEnabled());
        // The dalrek page asks for the state only through Query.
        QVERIFY(!f.page.findChild<QTimer*>("stateQueryTimer"));
        f.seam.clearSent();
        // Submitting an unreported configuration is not an error; the page just sends nothing.
        QCOMPARE(f.submit(), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    void submitAsksForEthernetAndKeepsTheMountPoint()
    {
        ntripPage_t f;
        // Auto-connect 2 is the server mode, for which the list has no item. The case checks below
        // that a submit does not lose it.
        f.configure("MP1", 2, 1);
        QCOMPARE(f.text("autoConnectLabel"), QString());  // server: the combo has no such item
        QCOMPARE(f.text("passwordLabel"), QString("Set"));
        QVERIFY(!f.text("passwordLabel").contains("s3cret"));
        QCOMPARE(f.edit("passwordLineEdit")->echoMode(), QLineEdit::Password);
        f.button("statusSettingsButton")->click();
        QCOMPARE(f.shown(), QString("settingsPage"));
        f.edit("hostLineEdit")->setText("other.example.org");
        // Index 1 means required and must arrive as requireGga in the message.
        f.page.findChild<QComboBox*>("ggaRequiredCombo")->setCurrentIndex(1);
        f.seam.clearSent();
        QCOMPARE(f.submit(), QStringList());
        // The message holds the complete configuration, so fields the operator did not touch must
        // be filled from the last report. That is why MP1 and the server mode are expected next to
        // the new host.
        const auto c = lastSent<dalrekNtripConfigMsg_t>(f).config;
        QCOMPARE(c.host, std::string("other.example.org"));
        QCOMPARE(c.device, dalrekNtripDevice_t::ethernet);
        QCOMPARE(c.mountPoint, std::string("MP1"));
        QCOMPARE(c.autoConnect, dalrekNtripAutoConnect_t::server);  // no item chosen: the receiver's value stays
        QVERIFY(c.requireGga);
        f.page.resize(640, 520);
        screenshot(f.page, "dalrek-ntrip-settings");
    }

    void badFieldsAreRefusedTogether()
    {
        ntripPage_t f;
        f.configure("MP1");
        // 70000 lies above the port limit of 65535, and the user name below is refused for its
        // comma. One submit must name both faults, and either is enough to hold the message back.
        f.edit("portLineEdit")->setText("70000");
        f.edit("usernameLineEdit")->setText("a,b");
        f.seam.clearSent();
        const QStringList errors = f.submit();
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors.contains("Port must be 0 - 65535"));
        QVERIFY2(errors.join('|').contains("Username"), qPrintable(errors.join('|')));
        QVERIFY(sentTypes(f).isEmpty());
    }

    void refreshLetsTheClientGoFirst()
    {
        ntripPage_t f;
        // With an empty mount point there is no connection to end first, so the refresh is a
        // single client command 3.
        f.configure("");
        f.seam.clearSent();
        f.button("refreshMountPointsButton")->click();
        QCOMPARE(f.commands(), (QList<std::pair<bool, unsigned>>{{false, 3}}));
        f.configure("MP1");
        f.button("refreshMountPointsButton")->click();
        // With a mount point set, command 1 goes to the server, then to the client, and only then
        // does the client get the refresh command 3.
        QCOMPARE(f.commands(), (QList<std::pair<bool, unsigned>>{{true, 1}, {false, 1}, {false, 3}}));

        // In WQL OTI mode the refresh is asked for first; No sends nothing.
        f.wqlSource(dalrekStarfireSource_t::external);
        f.button("refreshMountPointsButton")->click();
        QMessageBox* box = messageBox("confirmRefreshBox");
        QVERIFY(box && box->isVisible());
        // Nothing may go out while the question is still open.
        QVERIFY(f.commands().isEmpty());
        box->done(QMessageBox::No);
        QVERIFY(f.commands().isEmpty());
        f.button("refreshMountPointsButton")->click();
        // The pointer from the first click is used again, so the page has to reuse its one message
        // box rather than make a new one for each question.
        box->done(QMessageBox::Yes);
        // Three commands is the length of the full sequence checked above for a configured mount
        // point.
        QCOMPARE(f.commands().size(), 3);
    }

    // Caster and receiver text with markup in it shows as it is.
    void receiverTextIsPlain()
    {
        ntripPage_t f;
        dalrekNtripConfig_t c;
        c.port = 2101;
        // The template arguments name the three message types that bring text to this page. The
        // check after it returns a description of the fault, empty when there is none.
        injectNtripMarkup<dalrekNtripConfigMsg_t, dalrekNtripStateMsg_t, dalrekNtripActivityMsg_t>(f, c);
        QCOMPARE(ntripMarkupLabelFault(f.page), QString());
        f.page.resize(879, 575);
        screenshot(f.page, "dalrek-ntrip-markup-as-text");
    }

    void statesBySource()
    {
        ntripPage_t f;
        // The mode decides where the text appears: 0 goes to the last message, 1 to both client
        // status labels, and 2 to neither.
        const auto state = [&](unsigned mode, double time, const char* text) {
            dalrekNtripState_t s;
            s.mode = dalrekNtripMode_t(mode);
            s.time = time;
            s.message = text;
            f.inject(report(&dalrekNtripStateMsg_t::state, s));
        };
        state(0, 1000000000.9, "Caster reached");
        QCOMPARE(f.text("lastMessageLabel"), QString("Caster reached"));
        QVERIFY(f.text("lastMessageTimeLabel").endsWith(" UTC"));
        // A time of 0 means that none is known. The label must be emptied, or the time of "Caster
        // reached" would stand beside the new message.
        state(0, 0, "No time");
        QCOMPARE(f.text("lastMessageTimeLabel"), QString());
        state(1, 0, "Connected");
        QCOMPARE(f.text("clientStatusLabel"), QString("Connected"));
        QCOMPARE(f.text("mountPointClientStatusLabel"), QString("Connected"));
        // This state must leave both texts alone, so "Connected" and "No time" from the earlier
        // states are still expected.
        state(2, 5, "Server up");
        QCOMPARE(f.text("clientStatusLabel"), QString("Connected"));
        QCOMPARE(f.text("lastMessageLabel"), QString("No time"));
    }

    void mountPointsFollowTheTable()
    {
        ntripPage_t f;
        f.configure("MP1");
        // ALPHA comes twice: the list shows each name once and holds 2 items, while the count
        // label gives all 3 streams.
        f.table({{"ALPHA", true}, {"BETA", false}, {"ALPHA", true}});
        auto* list = f.page.findChild<QListWidget*>("mountPointList");
        QCOMPARE(list->count(), 2);
        QCOMPARE(f.text("mountPointCountLabel"), QString("3"));
        // BETA alone remains and the count drops to 1, so nothing of the former table is kept.
        f.table({{"BETA", false}});
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("BETA"));
        QCOMPARE(f.text("mountPointCountLabel"), QString("1"));

        f.table({{"GAMMA", true}});
        list->item(0)->setSelected(true);
        QVERIFY(f.page.findChild<QTextEdit*>("mountPointDetailsTextEdit")->toPlainText().contains("GGA Required: Yes"));
        f.seam.clearSent();
        // Picking the mount point sends the configuration at once, without a submit. Its GGA
        // requirement comes from the stream's nmea flag, and the page then changes to the
        // settings.
        f.button("detailsSelectMountPointButton")->click();
        const auto c = lastSent<dalrekNtripConfigMsg_t>(f).config;
        QCOMPARE(c.mountPoint, std::string("GAMMA"));
        QVERIFY(c.requireGga);
        QCOMPARE(f.shown(), QString("settingsPage"));
    }
};

} // namespace ntrip_settings_cases

using ntrip_settings_cases::dalrekNtripSettingsTest;

SUITE_QTEST_CLASS(dalrekNtripSettingsTest)
#include "ntripSettingsTest.moc"
