// The navigation mode page over the dalrek proxy: the five measurement
// rows sent only for signals the receiver reported, the 2D height's range,
// the user-defined dynamics.

#include "qtest_group.h"

#include "laterReportRows.h"
#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiNavigationMode.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace navigation_mode_cases {

namespace {

// Feeds simulated receiver reports into the proxy and checks both what the page displays and what
// a submit sends back. The fixture turns plain values into report messages, and the cases reach
// labels and lists by object name. A submit goes through apply(), whose returned texts are the
// complaints the operator would see, while the seam records the messages sent. The cases clear
// that record just before submitting, so that earlier traffic cannot be taken for the submit's
// own.
struct pageFixture_t : proxyFixture_t {
    // dev belongs to the base, which C++ constructs before this member and destroys after it, so
    // the page has its proxy for its whole life.
    dalrekUiNavigationMode_t page{dev};
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }

    // Carries only the signals listed. A signal left out keeps its earlier state on the page: in
    // measurementRows the second call names GLONASS alone, and L1 and L5 are still sent
    // afterwards.
    void measUse(QList<QPair<std::string, bool>> entries)
    {
        dalrekMeasUseMsg_t m;
        for (const auto& e : entries)
            m.measUse << dalrekMeasUseEntry_t{e.first, e.second};
        inject(m);
    }
    void vertical(unsigned mode, bool fixed, double height)
    {
        inject(report(&dalrekVerticalModeMsg_t::config,
                      dalrekVerticalConfig_t{dalrekVerticalMode_t(mode), fixed, height}));
    }
    void dynamic(bool user, unsigned overall, unsigned rtk = 0, unsigned rtg = 0, bool smooth = false)
    {
        dalrekDynamicConfig_t c;
        c.userSpecified = user;
        c.overall = dalrekDynamicMode_t(overall);
        c.rtkDynamics = dalrekDynamicMode_t(rtk);
        c.rtgDynamics = dalrekDynamicMode_t(rtg);
        c.velocitySmoothing = smooth;
        inject(report(&dalrekDynamicsMsg_t::config, c));
    }
};

// The signal names of the measurement-use messages sent since the clear.
QStringList sentMeasUse(proxyFixture_t& f)
{
    // Entries of several messages are joined in sending order, so one list comparison covers
    // names, values and order, and also fails on an extra entry. An entry L5 with use set becomes
    // "L5=1".
    QStringList names;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
        if (s.key.type == dalrekMeasUseMsg_t::messageId)
            for (const auto& e : s.decode<dalrekMeasUseMsg_t>().measUse)
                names << QString::fromStdString(e.name) + (e.use ? "=1" : "=0");
    return names;
}

} // namespace

class NavigationModeTest : public QObject {
    Q_OBJECT
private slots:
    void nothingSentBeforeReports()
    {
        pageFixture_t f;
        f.page.show();
        QCOMPARE(f.text("l1Label"), NoDataString);
        QVERIFY(!f.combo("glonassCombo")->isEnabled());
        // Drops whatever building and showing the page sent, so the emptiness check below is about
        // the submit alone.
        f.seam.clearSent();
        // With nothing reported the submit is silent: no complaint and no message.
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    // Only the signals the receiver reported are sent, in page order.
    void measurementRows()
    {
        pageFixture_t f;
        f.measUse({{"L1", true}, {"GLONASS", false}, {"L5", true}});
        QCOMPARE(f.text("l1Label"), YesString);
        QCOMPARE(f.text("l2Label"), NoDataString);
        QVERIFY(!f.combo("l2Combo")->isEnabled());
        QCOMPARE(f.combo("l5Combo")->currentIndex(), 1);
        // The receiver reported GLONASS as off, so index 1 is a real change by the operator.
        f.combo("glonassCombo")->setCurrentIndex(1);
        // A later report changes the label, not what the operator chose.
        f.measUse({{"GLONASS", false}});
        QCOMPARE(f.combo("glonassCombo")->currentIndex(), 1);
        f.page.show();
        screenshot(f.page, "dalrek-navigation-mode");
        f.seam.clearSent();
        apply(f.page);
        // The reports came as L1, GLONASS, L5, yet GLONASS goes last, as on the page. L2 was never
        // reported and is absent, and GLONASS carries the operator's 1, not the reported 0.
        QCOMPARE(sentMeasUse(f), (QStringList{"L1=1", "L5=1", "GLONASS=1"}));
    }

    // Both limits are inclusive: 30980 and -100 are sent, while 30980.001 and -100.5 are refused.
    // The sign has its own column because the page edits it in a separate list.
    void verticalHeight_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("sent");
        QTest::newRow("30980") << "30980.000" << false << true;
        QTest::newRow("30980.001") << "30980.001" << false << false;
        QTest::newRow("-100") << "00100.000" << true << true;
        QTest::newRow("-100.5") << "00100.500" << true << false;
    }
    void verticalHeight()
    {
        QFETCH(QString, height);
        QFETCH(bool, negative);
        QFETCH(bool, sent);
        pageFixture_t f;
        // A reported -12.5 is split for editing: the line edit gets the padded magnitude 00012.500
        // and the sign list gets index 1, for minus.
        f.vertical(2, true, -12.5);
        QCOMPARE(f.text("heightLabel"), QString("-12.500"));
        QCOMPARE(f.edit("heightLineEdit")->text(), QString("00012.500"));
        QCOMPARE(f.combo("heightSignCombo")->currentIndex(), 1);
        f.combo("heightSignCombo")->setCurrentIndex(negative ? 1 : 0);
        f.edit("heightLineEdit")->setText(height);
        f.seam.clearSent();
        QStringList shown = apply(f.page);
        // Empty strings are no complaints, so they are removed before the list is tested for
        // emptiness.
        shown.removeAll(QString());
        // Exactly one of the two must happen: either a complaint is shown or the message is sent.
        QCOMPARE(shown.isEmpty(), sent);
        QCOMPARE(sentTypes(f).contains(dalrekVerticalModeMsg_t::messageId), sent);
    }

    // The shared template drives the fixture type given to it and returns a text, which must be
    // empty for the case to pass.
    void laterReportsFollowUntouchedLists() { QCOMPARE(laterNavigationReports<pageFixture_t>(), QString()); }

    void dynamics()
    {
        pageFixture_t f;
        dalrekDynamicConfig_t c;
        c.overall = dalrekDynamicMode_t(1);
        f.inject(report(&dalrekDynamicsMsg_t::config, c));
        QCOMPARE(f.text("overallModeLabel"), QString("Low"));
        QCOMPARE(f.text("rtkModeLabel"), NoDataString);
        // List positions equal the mode values, so index 2 is sent as overall mode 2. It is not
        // the user-defined item, so the detail lists stay disabled.
        f.combo("overallModeCombo")->setCurrentIndex(2);
        QVERIFY(!f.combo("rtkModeCombo")->isEnabled());
        f.seam.clearSent();
        apply(f.page);
        auto sent = lastSent<dalrekDynamicsMsg_t>(f).config;
        QVERIFY(!sent.userSpecified);
        QCOMPARE(int(sent.overall), 2);
        // Item 4 is the user-defined setting. It enables the detail lists and makes the message go
        // out with userSpecified set.
        f.combo("overallModeCombo")->setCurrentIndex(4);
        QVERIFY(f.combo("rtkModeCombo")->isEnabled());
        f.combo("rtkModeCombo")->setCurrentIndex(3);
        f.combo("velocitySmoothingCombo")->setCurrentIndex(1);
        // The WQL mode was never reported in an overall setting: it shows
        // no item, and nothing goes until the operator picks one.
        QCOMPARE(f.combo("wqlModeCombo")->currentIndex(), -1);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList{"WQL dynamic mode must be specified"});
        QVERIFY(!sentTypes(f).contains(dalrekDynamicsMsg_t::messageId));
        // Index 0 is a valid choice, unlike the -1 of a list without one, so the whole message can
        // now go.
        f.combo("wqlModeCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        apply(f.page);
        sent = lastSent<dalrekDynamicsMsg_t>(f).config;
        QVERIFY(sent.userSpecified);
        QCOMPARE(int(sent.rtkDynamics), 3);
        QVERIFY(sent.velocitySmoothing);
    }
};

} // namespace navigation_mode_cases

using navigation_mode_cases::NavigationModeTest;

// The using declaration above makes the class visible here, outside its namespace. The moc include
// has to come after the class, because the generated code needs its full definition.
SUITE_QTEST_CLASS(NavigationModeTest)
#include "navigationModeTest.moc"
