// The receiver information and restart pages through the real misket
// proxy: identity, component versions, the old-firmware warning, restarts.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"

#include "vorn-gui-misket/misketUiReceiverInformation.h"
#include "vorn-gui-misket/misketUiRestart.h"
#include "vorn-gui-misket/misketVersionWarnDialog.h"
#include "vorn-message-misket/misketMessages.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace receiver_information_cases {

namespace {

// Holds the information page over the proxy; the tests feed it product and version reports and
// read its labels.
struct infoFixture_t : proxyFixture_t {
    misketUiReceiverInformation_t page{dev};
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    // One report carries one component, so the page has to gather the list over several of these.
    void version(const std::string& component, const std::string& v)
    {
        misketFirmwareVersionMsg_t m;
        m.component = component;
        m.version = v;
        inject(m);
    }
};

// The page opens the warning itself and hands nothing back, so it is looked up among the
// application's top-level windows. The visibility check matters: a dialog that was closed but
// still exists must not count as a warning.
misketVersionWarnDialog_t* shownWarning()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<misketVersionWarnDialog_t*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Does nothing when no warning is up, so it can run after each test.
void closeWarning()
{
    if (auto* d = shownWarning())
        d->accept();
}

} // namespace

class receiverInformationTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, also when a failed check has returned early, so
    // a warning left open cannot be taken for the next test's.
    void cleanup() { closeWarning(); }

    void identityFromTheProductReport()
    {
        infoFixture_t f;
        QCOMPARE(f.text("serialNumberLabel"), NoDataString);
        QCOMPARE(f.text("modelLabel"), NoDataString);
        QCOMPARE(f.text("firmwareLabel"), QString("--"));
        misketProductInfoMsg_t m;
        m.model = "MK-3";
        m.serial = "SN123456";
        f.inject(m);
        QCOMPARE(f.text("serialNumberLabel"), QString("SN123456"));
        QCOMPARE(f.text("modelLabel"), QString("MK-3"));
        f.seam.clearSent();
        pressQuery(f.page);
        // One press sends exactly one message, of type 1.
        QCOMPARE(sentTypes(f), QList<unsigned>({1}));
    }

    // Components listed by name, each "name: version", names in bold; the
    // firmware label follows NAV alone.
    void componentVersionsListed()
    {
        infoFixture_t f;
        // NAV is reported before BOOT1 but expected after it below, which shows that the list is
        // sorted by name and not by arrival.
        f.version("NAV", "6.1.2");
        f.version("BOOT1", "2.0.1");
        auto* edit = f.page.findChild<QTextEdit*>("firmwareVersionsTextEdit");
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->toPlainText(), QString("BOOT1: 2.0.1\nNAV: 6.1.2\n"));
        QTextCursor c(edit->document());
        // A cursor's format is that of the character before it, so one step right reads the "B" of
        // BOOT1, which is bold.
        c.movePosition(QTextCursor::Right);
        QVERIFY(c.charFormat().fontWeight() >= QFont::Bold);
        // Eight more steps put the cursor at position 9, just behind the first dot of "2.0.1", so
        // the format read is that of the version text.
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 8);
        QVERIFY(c.charFormat().fontWeight() < QFont::Bold);
        QCOMPARE(f.text("firmwareLabel"), QString("6.1.2"));
        // A higher version from another component must not reach the firmware label, which keeps
        // NAV's 6.1.2.
        f.version("PIOAPP", "9.9.9");
        QCOMPARE(f.text("firmwareLabel"), QString("6.1.2"));
        QVERIFY(!shownWarning());
        f.page.resize(520, 420);
        screenshot(f.page, "misket_receiver_information");
    }

    // 5.9.9 warns with 6.0.0 and 5.9.9; the same again does not, another
    // old one does, and 6.0.0 or later never; text that does not parse
    // changes nothing.
    void oldNavigationFirmwareWarnsOncePerVersion()
    {
        infoFixture_t f;
        f.version("NAV", "5.9.9");
        // Looked up straight after the report, without waiting: the dialog has to be open when the
        // injection returns, and must not block it.
        auto* d = shownWarning();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Misket Firmware Version Warning"));
        QCOMPARE(d->findChild<QLabel*>("minVersionLabel")->text(), QString("6.0.0"));
        QCOMPARE(d->findChild<QLabel*>("currentVersionLabel")->text(), QString("5.9.9"));
        QCOMPARE(f.text("firmwareLabel"), QString("5.9.9"));
        screenshot(*d, "misket_version_warning");
        // The dialog is closed before the same version comes again, so a visible one afterwards
        // can only be a new warning.
        closeWarning();
        f.version("NAV", "5.9.9");
        QVERIFY(!shownWarning());
        // Text that is no version neither warns nor replaces the label, which stays at the last
        // version that parsed.
        f.version("NAV", "garbage");
        QVERIFY(!shownWarning());
        QCOMPARE(f.text("firmwareLabel"), QString("5.9.9"));
        f.version("NAV", "5.9.8");
        QVERIFY(shownWarning());
        closeWarning();
        // "10.0" has two parts and would sort before "6.0.0" as text, so it passes only if the
        // versions are compared by number.
        for (const char* v : {"6.0.0", "6.0.1", "10.0"}) {
            f.version("NAV", v);
            QVERIFY2(!shownWarning(), v);
            QCOMPARE(f.text("firmwareLabel"), QString(v));
        }
    }

    // The restart page needs no version reports, so it is built over the plain proxy fixture. It
    // is declared after f and is therefore destroyed before it.
    void restarts()
    {
        proxyFixture_t f;
        misketUiRestart_t page(f.dev);
        checkRestarts<misketRestartMsg_t>(f, page);
        // Puts the list on its first item, so the picture does not depend on where the shared
        // check left it.
        page.findChild<QComboBox*>("useAlmanacCombo")->setCurrentIndex(0);
        screenshot(page, "misket_restart");
    }
};

} // namespace receiver_information_cases

using receiver_information_cases::receiverInformationTest;

SUITE_QTEST_CLASS(receiverInformationTest)
#include "receiverInformationTest.moc"
