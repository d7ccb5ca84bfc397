// The dalrek information and restart pages over the dalrek proxy: the
// identity, the component versions, the old-firmware warning below 7.0.0
// once per version, and the restarts as sent.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiReceiverInformation.h"
#include "vorn-gui-dalrek/dalrekUiRestart.h"
#include "vorn-gui-dalrek/dalrekVersionWarnDialog.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace receiver_information_cases {

namespace {

// The page is built on the proxy made by the base. Messages injected through the base reach the
// proxy, and the cases read the result back from the page's labels.
struct infoPage_t : proxyFixture_t {
    dalrekUiReceiverInformation_t page{dev};

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    // One message carries one component's version, so a receiver with several components is played
    // by calling this once for each.
    void version(const char* component, const char* v)
    {
        dalrekFirmwareVersionMsg_t m;
        m.component = component;
        m.version = v;
        inject(m);
    }
};

// The version warning on screen, if any.
dalrekVersionWarnDialog_t* warning()
{
    // The warning is a window of its own, so it is looked for among the application's top-level
    // widgets and not inside the page. The visibility test matters because an accepted dialog is
    // hidden but may still exist, and would otherwise count as a new warning.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<dalrekVersionWarnDialog_t*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class dalrekReceiverInformationTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each case, also after a failed one. A failed check returns from its
    // case early, so a dialog could stay up and be taken by the next case for its own.
    void cleanup()
    {
        if (auto* d = warning())
            d->accept();
    }

    void identityAndComponents()
    {
        infoPage_t f;
        QCOMPARE(f.text("serialNumberLabel"), NoDataString);
        QCOMPARE(f.text("modelLabel"), NoDataString);
        dalrekProductInfoMsg_t m;
        m.model = "DR-900";
        m.serial = "A1234";
        f.inject(m);
        QCOMPARE(f.text("modelLabel"), QString("DR-900"));
        f.version("PIOAPP", "2.1");
        f.version("NAV", "7.2.0");
        // PIOAPP is at 2.1, far below 7, yet nothing warns: only the NAV version is held against
        // the minimum, and 7.2.0 passes. The firmware label also follows NAV alone.
        QVERIFY(!warning());
        QCOMPARE(f.text("firmwareLabel"), QString("7.2.0"));
        const QString versions = f.page.findChild<QTextEdit*>("firmwareVersionsTextEdit")->toPlainText();
        // The two entries are searched for separately, so their order in the text is left open. A
        // failure prints the whole text.
        QVERIFY2(versions.contains("NAV: 7.2.0") && versions.contains("PIOAPP: 2.1"), qPrintable(versions));
        f.page.resize(560, 420);
        screenshot(f.page, "dalrek-receiver-information");
    }

    void warningBelowSevenOncePerVersion()
    {
        infoPage_t f;
        f.version("NAV", "6.9.9");
        dalrekVersionWarnDialog_t* d = warning();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Dalrek Firmware Version Warning"));
        QCOMPARE(d->findChild<QLabel*>("minVersionLabel")->text(), QString("7.0.0"));
        QCOMPARE(d->findChild<QLabel*>("currentVersionLabel")->text(), QString("6.9.9"));
        screenshot(*d, "dalrek-version-warning");
        // The dialog has to be closed before the same version is reported again, or the next
        // warning() would find this one.
        d->accept();
        // The same 6.9.9 a second time must stay quiet, so the page has to remember which version
        // it has warned about.
        f.version("NAV", "6.9.9");
        QVERIFY(!warning());
        // Unparsable text leaves the last version; other components never warn.
        f.version("NAV", "beta");
        QCOMPARE(f.text("firmwareLabel"), QString("6.9.9"));
        f.version("BOOT1", "1.0");
        QVERIFY(!warning());
        // 7.0.0 is the bound itself and does not warn; the comparison is strictly below.
        f.version("NAV", "7.0.0");
        QVERIFY(!warning());
        QCOMPARE(f.text("firmwareLabel"), QString("7.0.0"));
    }

    void restartsAsSent()
    {
        // The plain fixture is enough here, since this case builds the restart page itself. The
        // page is declared after f, so it is destroyed before the proxy it uses.
        proxyFixture_t f;
        dalrekUiRestart_t page(f.dev);
        // The template argument names the message type in which the page's restarts are expected.
        checkRestarts<dalrekRestartMsg_t>(f, page);
        page.resize(480, 240);
        screenshot(page, "dalrek-restart");
    }
};

} // namespace receiver_information_cases

using receiver_information_cases::dalrekReceiverInformationTest;

SUITE_QTEST_CLASS(dalrekReceiverInformationTest)
#include "receiverInformationTest.moc"
