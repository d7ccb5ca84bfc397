// The differential page of the compact receivers over the real proxy: the
// station number ranges of the three modes, a base output port outside the
// page's list going back unchanged (not as COM1), a mode the page does not
// offer shown by its number and never re-applied, the RTCM version in a base
// mode (sent by torvel only), and the re-queries after Apply.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiBasePositionDialog.h"
#include "vorn-gui-pannix/pxUiDifferentialConfiguration.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace differential_configuration_cases {

namespace {

struct diffPage_t : pageOver_t<PXQ_N(UiDifferentialConfiguration_t)> {
    void reportDiff(unsigned mode, unsigned site, unsigned port = 0, bool dynamic = false)
    {
        inject(diffModeReport<M(DiffModeMsg_t)>(mode, site, port, dynamic));
    }
    void reportVersion(unsigned v) { inject(report(&M(RtcmVersionMsg_t)::version, M(RtcmVersion_t)(v))); }
};

} // namespace

class differentialConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void nothingBeforeReports()
    {
        diffPage_t f;
        QCOMPARE(f.text("diffModeLabel"), NoDataString);
        QCOMPARE(f.combo("outputPortCombo")->count(), 13);
        QCOMPARE(f.combo("outputPortCombo")->itemText(5), QString("ETH1"));
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        // Only the four re-queries.
        QCOMPARE(sentTypes(f), QList<unsigned>(4, unsigned(M(QueryMsg_t)::messageId)));
    }

    void stationNumberRangesByMode()
    {
        const struct {
            int mode;
            const char* station;
            QString error;
        } rows[] = {
            {0, "0000", {}},
            {0, "1023", {}},
            {0, "1024", "RTCM Site ID must be 0 - 1023"},
            {1, "0001", {}},
            {2, "1023", {}},
            {2, "9999", "RTCM Station ID must be 1 - 1023"},
        };
        for (const auto& r : rows) {
            diffPage_t f;
            f.reportDiff(0, 5);
            f.inject(report(&M(BaseNameMsg_t)::name, std::string("BASE")));
            f.combo("diffModeCombo")->setCurrentIndex(r.mode);
            f.edit("stationIdLineEdit")->setText(r.station);
            f.edit("stationNameLineEdit")->setText("ROOF");
            f.seam.clearSent();
            QStringList shown = apply(f.page);
            shown.removeAll(QString());
            QCOMPARE(shown, r.error.isEmpty() ? QStringList() : QStringList{r.error});
            int n = 0;
            const auto sent = lastSent<M(DiffModeMsg_t)>(f, &n).config;
            QCOMPARE(n, r.error.isEmpty() ? 1 : 0);
            if (n)
                QCOMPARE(sent.siteId, QString(r.station).toUInt());
            // The changed base name goes out either way.
            QCOMPARE(lastSent<M(BaseNameMsg_t)>(f).name, std::string("ROOF"));
        }
    }

    // A base mode sets the station number to at least 1, offers the port
    // and the dynamic choice, and shows RTCM 2.3.
    void choosingABaseMode()
    {
        diffPage_t f;
        f.reportVersion(0);
        f.reportDiff(0, 0);
        QVERIFY(f.combo("rtcmVersionCombo")->isEnabled());
        f.combo("diffModeCombo")->setCurrentIndex(1);
        QCOMPARE(f.edit("stationIdLineEdit")->text(), QString("0001"));
        QVERIFY(f.combo("outputPortCombo")->isEnabled());
        QVERIFY(f.combo("dynamicModeCombo")->isEnabled());
        QVERIFY(!f.combo("rtcmVersionCombo")->isEnabled());
        QCOMPARE(f.combo("rtcmVersionCombo")->currentText(), QString("2.3"));
        f.combo("outputPortCombo")->setCurrentIndex(5);
        f.seam.clearSent();
        apply(f.page);
        const auto c = lastSent<M(DiffModeMsg_t)>(f).config;
        QCOMPARE(unsigned(c.baseOutputPort), 6u);  // ETH1
        int versions = 0;
        const auto v = lastSent<M(RtcmVersionMsg_t)>(f, &versions).version;
#ifdef VORN_MESSAGE_TORVEL
        QCOMPARE(versions, 1);
        QCOMPARE(unsigned(v), 1u);
#else
        Q_UNUSED(v);
        QCOMPARE(versions, 0);
#endif
        f.combo("diffModeCombo")->setCurrentIndex(0);
        QVERIFY(!f.combo("outputPortCombo")->isEnabled());
        // a rover has no dynamic choice: its list says what its label says
        QCOMPARE(f.combo("dynamicModeCombo")->currentText(), f.text("dynamicModeLabel"));
        QVERIFY(!f.combo("dynamicModeCombo")->isEnabled());
        f.page.resize(640, 520);
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-differential-configuration");
    }

    // The RTCM version an Apply sends: the rover's choice only while its
    // combo is enabled (the receiver reported a version); in a base mode the
    // combo shows "2.3" disabled, and torvel sends it, reported or not,
    // after the differential settings and before the base name.
    void rtcmVersionByMode()
    {
#ifdef VORN_MESSAGE_TORVEL
        constexpr bool baseSends = true;
#else
        constexpr bool baseSends = false;
#endif
        const struct {
            int reported;  // -1: never
            int mode;
            int choice;    // -1: left as shown
            bool enabled;
            int sent;      // -1: nothing
        } rows[] = {
            {-1, 0, 0, false, -1},
            {0, 0, -1, true, 0},
            {0, 0, 1, true, 1},
            {1, 0, 0, true, 0},
            {-1, 1, -1, false, baseSends ? 1 : -1},
            {0, 1, -1, false, baseSends ? 1 : -1},
            {0, 2, -1, false, baseSends ? 1 : -1},
        };
        for (const auto& r : rows) {
            diffPage_t f;
            f.reportDiff(0, 5);
            f.inject(report(&M(BaseNameMsg_t)::name, std::string("BASE")));
            if (r.reported >= 0)
                f.reportVersion(unsigned(r.reported));
            f.combo("diffModeCombo")->setCurrentIndex(r.mode);
            if (r.choice >= 0)
                f.combo("rtcmVersionCombo")->setCurrentIndex(r.choice);
            f.edit("stationNameLineEdit")->setText("ROOF");
            const QString where = QString("reported %1, mode %2, choice %3").arg(r.reported).arg(r.mode).arg(r.choice);
            QVERIFY2(f.combo("rtcmVersionCombo")->isEnabled() == r.enabled, qPrintable(where));
            if (r.mode > 0)
                QVERIFY2(f.combo("rtcmVersionCombo")->currentText() == "2.3", qPrintable(where));
            f.seam.clearSent();
            QCOMPARE(apply(f.page), QStringList());
            int n = 0;
            const auto v = lastSent<M(RtcmVersionMsg_t)>(f, &n).version;
            QVERIFY2(n == (r.sent >= 0 ? 1 : 0), qPrintable(where));
            if (r.sent >= 0)
                QVERIFY2(int(v) == r.sent, qPrintable(where));
            const QList<unsigned> order = sentTypes(f).mid(0, r.sent >= 0 ? 4 : 3);
            QList<unsigned> expected{M(DiffModeMsg_t)::messageId, M(QueryMsg_t)::messageId};
            if (r.sent >= 0)
                expected << M(RtcmVersionMsg_t)::messageId;
            expected << M(BaseNameMsg_t)::messageId;
            QVERIFY2(order == expected, qPrintable(where));
        }
    }

    // The receiver's base sends on USB2, which the page does not offer: an
    // Apply keeps USB2 rather than moving the corrections to COM1.
    void unlistedBasePortIsKept()
    {
        diffPage_t f;
        f.reportDiff(1, 12, 5, true);
        QCOMPARE(f.text("outputPortLabel"), QString("USB2"));
        QCOMPARE(f.combo("outputPortCombo")->currentIndex(), -1);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        const auto c = lastSent<M(DiffModeMsg_t)>(f).config;
        QCOMPARE(unsigned(c.baseOutputPort), 5u);
        QCOMPARE(c.siteId, 12u);
        QVERIFY(c.baseDynamic);
        // Once the operator picks a port, that one goes.
        f.combo("outputPortCombo")->setCurrentIndex(1);
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(unsigned(lastSent<M(DiffModeMsg_t)>(f).config.baseOutputPort), 1u);
    }

    // A name the receiver reports that the check would refuse (an empty
    // one) blocks no Apply while untouched and is not sent back; a name the
    // operator typed is checked and sent.
    void untouchedBaseNameIsNotChecked()
    {
        diffPage_t f;
        f.reportDiff(0, 5);
        f.inject(report(&M(BaseNameMsg_t)::name, std::string()));
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).contains(M(DiffModeMsg_t)::messageId));
        QVERIFY(!sentTypes(f).contains(M(BaseNameMsg_t)::messageId));
        f.edit("stationNameLineEdit")->setText("A,B");
        f.seam.clearSent();
        QStringList errors = apply(f.page);
        errors.removeAll(QString());
        QVERIFY2(errors.size() == 1 && errors[0].startsWith("Base name"), qPrintable(errors.join("|")));
        f.edit("stationNameLineEdit")->setText("HILL");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QCOMPARE(lastSent<M(BaseNameMsg_t)>(f).name, std::string("HILL"));
    }

    // Modes 3 - 6 exist in the receiver but not on the page.
    void unofferedModeIsNotReapplied()
    {
        diffPage_t f;
        f.reportDiff(4, 7, 0);
        QCOMPARE(f.text("diffModeLabel"), QString());
        QCOMPARE(f.combo("diffModeCombo")->currentIndex(), -1);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        int n = 0;
        lastSent<M(DiffModeMsg_t)>(f, &n);
        QCOMPARE(n, 0);
    }

    // Under a feet preference the base height reads and goes in feet on the
    // page and in its dialog, and leaves as metres.
    void baseHeightInFeet()
    {
        const distanceUnitPreference_t feet{distanceUsSurveyFeet};
        diffPage_t f;
        M(BasePositionMsg_t) m;
        m.position.latitude = 0.5;
        m.position.longitude = -1.0;
        m.position.height = 12.5;
        f.inject(m);
        QCOMPARE(f.text("heightLabel"), distanceString(12.5, distanceUsSurveyFeet, 2));
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        auto* dialog = f.page.findChild<PXQ_N(UiBasePositionDialog_t)*>();
        QVERIFY(dialog && dialog->isVisible());
        screenshot(*dialog, PXG_STR(PXQ_WORD) "-base-position-feet");
        QCOMPARE(page_test::baseHeightInFeet(*dialog, f, [&] { return lastSent<M(BasePositionMsg_t)>(f).position.height; }),
                 QString());
    }

    // A reported height below the ellipsoid is shown, and one can be typed
    // and is sent as typed.
    void negativeBaseHeight()
    {
        diffPage_t f;
        M(BasePositionMsg_t) m;
        m.position.latitude = 0.5;
        m.position.longitude = -1.0;
        m.position.height = -12.5;
        f.inject(m);
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        auto* dialog = f.page.findChild<PXQ_N(UiBasePositionDialog_t)*>();
        QVERIFY(dialog && dialog->isVisible());
        auto* height = dialog->findChild<distanceEdit_t*>("heightEdit");
        QVERIFY(std::fabs(height->meters() + 12.5) < 1e-6);
        auto* line = height->findChild<QLineEdit*>();
        line->selectAll();
        QTest::keyClicks(line, "-31.75");
        QVERIFY(height->isValid());
        screenshot(*dialog, PXG_STR(PXQ_WORD) "-base-position-negative-height");
        f.seam.clearSent();
        errorBoxCatcher_t catcher;
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(catcher.lines, QStringList());
        int sent = 0;
        const double sentHeight = lastSent<M(BasePositionMsg_t)>(f, &sent).position.height;
        QCOMPARE(sent, 1);
        QVERIFY(std::fabs(sentHeight + 31.75) < 1e-6);
    }
};

} // namespace differential_configuration_cases

using differential_configuration_cases::differentialConfigurationTest;

SUITE_QTEST_CLASS(differentialConfigurationTest)
#include "differentialConfigurationTest.moc"
