// The navigation mode page of the compact receivers over the real proxy:
// the constellations go out in one request holding only those the receiver
// has reported, so an early Apply switches nothing off; GPS and BeiDou are
// shown but never changed; the dynamic group sends presets only.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiNavigationMode.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>

#include <map>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace navigation_mode_cases {

namespace {

struct navigationPage_t : proxyFixture_t {
    PXQ_N(UiNavigationMode_t) page{dev};

    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QString label(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    void reportUse(const std::map<std::string, bool>& uses)
    {
        M(MeasUseMsg_t) m;
        for (const auto& u : uses)
            m.measUse.append({u.first, u.second});
        inject(m);
    }
    // The one measurement-use request since the last clear, as a map.
    std::map<std::string, bool> sentUse(int* count)
    {
        std::map<std::string, bool> out;
        for (const auto& e : lastSent<M(MeasUseMsg_t)>(*this, count).measUse)
            out[e.name] = e.use;
        return out;
    }
    void reportDynamics(bool user, unsigned preset, bool smoothing = false)
    {
        M(DynamicConfig_t) c;
        c.userSpecified = user;
        c.overall = M(DynamicMode_t)(preset);
        c.velocitySmoothing = smoothing;
        inject(report(&M(DynamicsMsg_t)::config, c));
    }
};

const std::string gps = PXQ_U(_MEAS_NAME_GPS), glo = PXQ_U(_MEAS_NAME_GLONASS), gal = PXQ_U(_MEAS_NAME_GALILEO),
                  bei = PXQ_U(_MEAS_NAME_BEIDOU);

} // namespace

class navigationModeTest : public QObject {
    Q_OBJECT
private slots:
    void earlyApplySwitchesNothingOff()
    {
        navigationPage_t f;
        QCOMPARE(f.label("glonassLabel"), NoDataString);
        // every constellation row starts on the page's own setting: GPS
        // "Yes", GLONASS, Galileo and BeiDou "No" (index 0)
        const struct {
            const char* combo;
            const char* item;
        } starts[] = {{"gpsCombo", "Yes"}, {"glonassCombo", "No"}, {"galileoCombo", "No"}, {"beidouCombo", "No"}};
        for (const auto& r : starts)
            QVERIFY2(f.combo(r.combo)->currentText() == r.item, r.combo);
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        f.page.resize(640, 480);
        f.page.show();
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-navigation-mode-empty");
        for (const char* c : {"gpsCombo", "glonassCombo", "galileoCombo", "beidouCombo", "overallModeCombo"})
            QVERIFY2(!f.combo(c)->isEnabled(), c);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        pressQuery(f.page);
        QCOMPARE(sentTypes(f).size(), 2);
    }

    // Which rows go out, and with what, for what the receiver reported.
    void onlyReportedConstellationsAreSent()
    {
        const struct {
            std::map<std::string, bool> reported;
            int galileoChoice;  // -1: left as filled
            std::map<std::string, bool> sent;
        } rows[] = {
            {{{gps, true}, {glo, false}, {gal, true}, {bei, false}}, 0,
             {{gps, true}, {glo, false}, {gal, false}, {bei, false}}},
            {{{gps, true}, {glo, true}}, -1, {{gps, true}, {glo, true}}},
            // Galileo never reported: the operator's choice has no base.
            {{{glo, true}}, 1, {{glo, true}}},
            {{{gps, false}, {bei, true}}, -1, {{gps, false}, {bei, true}}},
        };
        for (const auto& r : rows) {
            navigationPage_t f;
            f.reportUse(r.reported);
            if (r.galileoChoice >= 0)
                f.combo("galileoCombo")->setCurrentIndex(r.galileoChoice);
            f.seam.clearSent();
            apply(f.page);
            int n = 0;
            QCOMPARE(f.sentUse(&n), r.sent);
            QCOMPARE(n, 1);
        }
    }

    // GPS and BeiDou follow the receiver but stay fixed for the operator:
    // label and combo show the latest report, not only the first, and Apply
    // sends them as shown.
    void fixedRowsShowTheReceiver()
    {
        const struct {
            bool gpsUse, beidouUse;
        } reports[] = {{false, true}, {true, false}, {true, true}, {false, false}, {true, false}};
        navigationPage_t f;
        auto yesNo = [](bool on) { return on ? YesString : NoString; };
        for (const auto& r : reports) {
            f.reportUse({{gps, r.gpsUse}, {glo, true}, {gal, false}, {bei, r.beidouUse}});
            const QString where = QString("GPS %1, BeiDou %2").arg(r.gpsUse).arg(r.beidouUse);
            QVERIFY2(f.label("gpsLabel") == yesNo(r.gpsUse), qPrintable(where));
            QVERIFY2(f.combo("gpsCombo")->currentText() == yesNo(r.gpsUse), qPrintable(where));
            QVERIFY2(f.label("beidouLabel") == yesNo(r.beidouUse), qPrintable(where));
            QVERIFY2(f.combo("beidouCombo")->currentText() == yesNo(r.beidouUse), qPrintable(where));
            QVERIFY(!f.combo("gpsCombo")->isEnabled());
            QVERIFY(!f.combo("beidouCombo")->isEnabled());
            QVERIFY(f.combo("glonassCombo")->isEnabled());
            f.seam.clearSent();
            apply(f.page);
            int n = 0;
            const auto sent = f.sentUse(&n);
            QCOMPARE(sent.at(gps), r.gpsUse);
            QCOMPARE(sent.at(bei), r.beidouUse);
        }
        // The operator's choice on a free row survives a later report.
        f.combo("glonassCombo")->setCurrentIndex(0);
        f.reportUse({{gps, false}, {glo, true}, {gal, false}, {bei, true}});
        QCOMPARE(f.combo("glonassCombo")->currentText(), NoString);
        QCOMPARE(f.combo("gpsCombo")->currentText(), NoString);
        QCOMPARE(f.combo("beidouCombo")->currentText(), YesString);
        f.page.resize(640, 420);
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-navigation-mode");
    }

    void presetsAndUserDefinedDynamics()
    {
        navigationPage_t f;
        f.reportDynamics(false, 1);
        QCOMPARE(f.label("overallModeLabel"), QString("Low"));
        QCOMPARE(f.label("velocitySmoothingLabel"), NoDataString);
        f.combo("overallModeCombo")->setCurrentIndex(3);
        f.seam.clearSent();
        apply(f.page);
        const auto c = lastSent<M(DynamicsMsg_t)>(f).config;
        QVERIFY(!c.userSpecified);
        QCOMPARE(unsigned(c.overall), 3u);

        // A user-defined setting has no entry: shown, and not sent back
        // until the operator picks a preset.
        navigationPage_t u;
        u.reportDynamics(true, 0, true);
        QCOMPARE(u.label("overallModeLabel"), QString("User-defined"));
        QCOMPARE(u.label("velocitySmoothingLabel"), YesString);
        QCOMPARE(u.combo("overallModeCombo")->currentIndex(), -1);
        QVERIFY(!u.combo("velocitySmoothingCombo")->isEnabled());
        u.seam.clearSent();
        apply(u.page);
        QVERIFY(sentTypes(u).isEmpty());
    }
};

} // namespace navigation_mode_cases

using navigation_mode_cases::navigationModeTest;

SUITE_QTEST_CLASS(navigationModeTest)
#include "navigationModeTest.moc"
