// The road of one request on a dalrek device that the real device server
// runs on its pseudo-terminal: the solution control page changes the
// receiver's elevation mask. Apply goes through the dalrek proxy, the server
// and the dalrek driver to the stateful receiver, which keeps the new
// setting; the driver's query brings it back, and the page shows it. A
// settings dump the receiver never answers with a listing ends, in time,
// as a failure the dump dialog shows, without leaving a file. One signal
// of the navigation modes changes that signal alone, and a profile saved
// is listed, each asked for once. The serial ports show the framing the
// receiver reports.

#include "vorn-gui-dalrek/dalrekUiExtendedNavInfo.h"
#include "vorn-gui-dalrek/dalrekUiNavigationMode.h"
#include "vorn-gui-dalrek/dalrekUiPortConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiSettingsProfiles.h"
#include "vorn-gui-dalrek/dalrekUiProfileTransfer.h"
#include "vorn-gui-dalrek/dalrekUiSolutionControl.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "dalrek_stateful_receiver.h"
#include "qt/e2e_session.h"
#include "qt/elevation_mask_e2e.h"
#include "qt/extended_nav_e2e.h"
#include "qt/page_apply.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

class dalrekPagesE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::dalrek_stateful_receiver_t emu;

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void elevationMaskReachesTheReceiverAndTheAnswerTheLabel()
    {
        hobrak_test::check_elevation_mask_round_trip<dalrekUiSolutionControl_t, remoteDalrekDevice_t>(
            emu, "dalrek", "dalrek-solution-control-live");
    }

    void extendedNavInfoFillsFromTheSolutions()
    {
        hobrak_test::check_extended_nav_info_fills<dalrekUiExtendedNavInfo_t, remoteDalrekDevice_t>(
            emu, "dalrek", "dalrek-extended-nav-info-live");
    }

    // L5 set to Yes: the receiver uses L5 and still uses what it used, and
    // the page shows what the receiver answers.
    void oneSignalOfTheNavigationModesChangesThatSignalAlone()
    {
        emu.set("NAVMEASUSE", "L1,ON,L2,ON,L2C,ON,L5,OFF,GLONASS,ON");
        hobrak_test::controller_session_t<remoteDalrekDevice_t, hobrak_test::dalrek_stateful_receiver_t> s(emu);
        const QString err = s.start("dalrek");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        dalrekUiNavigationMode_t page(s.device);
        page.resize(760, 620);
        page.show();
        auto* l5 = page.findChild<QLabel*>("l5Label");
        auto* l1 = page.findChild<QLabel*>("l1Label");
        QVERIFY(l5 && l1);
        QVERIFY2(s.run_until([&] { return l5->text() == NoString; }, 30000), qPrintable(l5->text()));
        page.findChild<QComboBox*>("l5Combo")->setCurrentIndex(1);
        hobrak_test::press_apply(page);
        QVERIFY2(s.run_until([&] { return l5->text() == YesString; }, 30000), qPrintable(l5->text()));
        QCOMPARE(l1->text(), YesString);
        QCOMPARE(page.findChild<QLabel*>("glonassLabel")->text(), YesString);
        QCOMPARE(*emu.setting("NAVMEASUSE"), std::string("L1,ON,L2,ON,L2C,ON,L5,ON,GLONASS,ON"));
        page.grab().save(hobrak_test::screenshot_dir() + "/dalrek-navigation-modes-l5-live.png");
    }

    // The commands of a received stream that concern profiles, one a line.
    static std::string profileLines(const std::string& got)
    {
        std::string lines;
        for (std::size_t at = 0; at < got.size();) {
            std::size_t end = got.find_first_of("\r\n", at);
            if (end == std::string::npos)
                end = got.size();
            const std::string line = got.substr(at, end - at);
            if (line.find("PROFILE") != std::string::npos)
                lines += line + "\n";
            at = end + 1;
        }
        return lines;
    }

    // Save New Profile: the receiver keeps the profile and lists it with the
    // one in use; the list is asked for once per reason, not over and over.
    void aSavedProfileIsListedAndTheListAskedForOnce()
    {
        emu.set("USEPROFILE", "DEFAULT");
        hobrak_test::controller_session_t<remoteDalrekDevice_t, hobrak_test::dalrek_stateful_receiver_t> s(emu);
        const QString err = s.start("dalrek");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY(s.run_until([&] { return s.device->elevationMaskValid(); }, 30000));
        dalrekUiSettingsProfiles_t page(s.device);
        page.resize(620, 420);
        page.show();
        auto* list = page.findChild<QTreeWidget*>("profileList");
        QVERIFY(list);
        const auto listed = [&](const QString& name) { return !list->findItems(name, Qt::MatchExactly, 1).isEmpty(); };
        emu.clear_received();
        page.findChild<QPushButton*>("queryButton")->click();
        QVERIFY(s.run_until([&] { return listed("DEFAULT"); }, 30000));
        page.findChild<QLineEdit*>("profileNameLineEdit")->setText("FIELD");
        page.findChild<QPushButton*>("saveNewButton")->click();
        QVERIFY(s.run_until([&] { return listed("FIELD"); }, 30000));
        QVERIFY(listed("DEFAULT"));
        // a while longer: nothing asks again by itself. The listing is asked
        // for by the Query click, by the save's read-back, and by the page's
        // own query half a second after Save New: three at most.
        s.run_until([] { return false; }, 3000);
        const std::string& got = emu.received();
        int asked = 0;
        for (std::size_t at = got.find("[PROFILE]LISTALL"); at != std::string::npos;
             at = got.find("[PROFILE]LISTALL", at + 1))
            ++asked;
        QVERIFY2(asked <= 3, qPrintable(QString::number(asked) + " asks in:\n" + QString::fromStdString(profileLines(got))));
        page.grab().save(hobrak_test::screenshot_dir() + "/dalrek-settings-profiles-live.png");
    }

    void theSerialPortsShowTheReceiversFraming()
    {
        hobrak_test::controller_session_t<remoteDalrekDevice_t, hobrak_test::dalrek_stateful_receiver_t> s(emu);
        const QString err = s.start("dalrek");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        dalrekUiPortConfiguration_t page(s.device);
        page.resize(620, 520);
        page.show();
        auto* port = page.findChild<QComboBox*>("portCombo");
        auto* baud = page.findChild<QLabel*>("baudLabel");
        QVERIFY(port && baud);
        for (int com : {0, 1}) {
            port->setCurrentIndex(com);
            QVERIFY2(s.run_until([&] { return baud->text() == "115200"; }, 30000), qPrintable(baud->text()));
            QCOMPARE(page.findChild<QLabel*>("dataBitsLabel")->text(), QString("8"));
            QCOMPARE(page.findChild<QLabel*>("parityLabel")->text(), QString("None"));
            QCOMPARE(page.findChild<QLabel*>("stopBitsLabel")->text(), QString("1"));
            QVERIFY(page.findChild<QComboBox*>("baudCombo")->isEnabled());
        }
        port->setCurrentIndex(0);
        page.grab().save(hobrak_test::screenshot_dir() + "/dalrek-port-configuration-live.png");
    }

    // The emulator acknowledges "[PROFILE]OUTPUT" but lists nothing.
    void unansweredDumpFailsInTime()
    {
        hobrak_test::controller_session_t<remoteDalrekDevice_t, hobrak_test::dalrek_stateful_receiver_t> s(emu);
        const QString err = s.start("dalrek");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        // the link is up and the receiver answers settings queries
        QVERIFY(s.run_until([&] { return s.device->elevationMaskValid(); }, 30000));
        const QString path = dir.filePath("profile_unanswered.dalrek");
        dalrekUiProfileDumper_t dumper(s.device, nullptr);
        dumper.fileSelected(path);
        QDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "profileDumpDialog" && w->isVisible())
                dialog = qobject_cast<QDialog*>(w);
        QVERIFY(dialog);
        auto* status = dialog->findChild<QLabel*>("statusLabel");
        QCOMPARE(status->text(), QString("Dumping..."));
        // the driver's limit is 10 s, a tenth of it here (VORN_DRIVER_TIME_SCALE)
        QVERIFY2(s.run_until([&] { return status->text() != "Dumping..."; }, 30000), qPrintable(status->text()));
        QCOMPARE(status->text(), QString("Dump failed: the receiver did not list its settings in time"));
        QVERIFY(!QFileInfo::exists(path));
        dialog->grab().save(hobrak_test::screenshot_dir() + "/dalrek-profile-dump-unanswered.png");
    }
};

QTEST_MAIN(dalrekPagesE2eTest)
#include "dalrekPagesE2eTest.moc"
