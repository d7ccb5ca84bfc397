// The differential configuration page and its base position dialog over
// the dalrek proxy: the station identifier of each of the ten modes, the
// widgets each mode allows, RTK X sent only once reported and in a mode
// that has it, ports outside the offered list, and a base position sent
// only once it is known.

#include "qtest_group.h"

#include "laterReportRows.h"
#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiBasePositionDialog.h"
#include "vorn-gui-dalrek/dalrekUiDifferentialConfiguration.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QComboBox>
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

struct pageFixture_t : pageOver_t<dalrekUiDifferentialConfiguration_t> {
    dalrekUiBasePositionDialog_t* dialog = page.findChild<dalrekUiBasePositionDialog_t*>();

    void diff(unsigned mode, unsigned id, unsigned port = 0, bool dynamic = false)
    {
        inject(diffModeReport<dalrekDiffModeMsg_t>(mode, id, port, dynamic));
    }
    void wrapped(bool enabled, unsigned port) { inject(wrappedCorrOutputReport<dalrekWrappedCorrOutputMsg_t>(enabled, port)); }
    void fill(const std::string& name = "ROOF")
    {
        diff(1, 42);
        wrapped(false, 0);
        inject(report(&dalrekRtcmVersionMsg_t::version, dalrekRtcmVersion_t(1)));
        inject(report(&dalrekBaseNameMsg_t::name, name));
        inject(report(&dalrekRtkXMsg_t::enabled, true));
    }
    QPushButton* dialogButton(QDialogButtonBox::StandardButton b)
    {
        return dialog->findChild<QDialogButtonBox*>("buttonBox")->button(b);
    }
    // Types text into a coordinate edit as the operator does.
    template <typename Edit>
    void type(const char* name, const QString& text)
    {
        auto* line = dialog->findChild<Edit*>(name)->template findChild<QLineEdit*>();
        line->selectAll();
        QTest::keyClicks(line, text);
    }
};

const unsigned diffId = dalrekDiffModeMsg_t::messageId, wrappedId = dalrekWrappedCorrOutputMsg_t::messageId,
               rtcmId = dalrekRtcmVersionMsg_t::messageId, nameId = dalrekBaseNameMsg_t::messageId,
               rtkXId = dalrekRtkXMsg_t::messageId, positionId = dalrekBasePositionMsg_t::messageId;

} // namespace

class DifferentialConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void laterReportsFollowUntouchedLists() { QCOMPARE(laterDifferentialReports<pageFixture_t>(), QString()); }

    // Before any report nothing is sent, RTK X included.
    void nothingReportedNothingSent()
    {
        pageFixture_t f;
        f.page.show();
        QCOMPARE(f.text("diffModeLabel"), NoDataString);
        QCOMPARE(f.text("rtkXLabel"), NoDataString);
        screenshot(f.page, "dalrek-differential-empty");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    void reportedSentBack()
    {
        pageFixture_t f;
        f.fill();
        f.page.show();
        QCOMPARE(f.text("diffModeLabel"), QString("Rover - RTCM"));
        QCOMPARE(f.text("stationIdLabel"), QString("42"));
        QCOMPARE(f.text("outputPortLabel"), NoDataString);
        QCOMPARE(f.text("wrappedPortLabel"), QString("None"));
        QCOMPARE(f.text("rtcmVersionLabel"), QString("2.3"));
        QCOMPARE(f.text("rtkXLabel"), YesString);
        QCOMPARE(f.edit("stationIdLineEdit")->text(), QString("0042"));
        QCOMPARE(f.combo("rtkXCombo")->currentIndex(), 1);
        QVERIFY(f.combo("rtkXCombo")->isEnabled());
        screenshot(f.page, "dalrek-differential");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        // A rover sends no wrapped output: its port combo is disabled.
        // The base name as the receiver reported it is not sent back.
        QCOMPARE(sentTypes(f), (QList<unsigned>{diffId, rtcmId, rtkXId}));
        apply(f.page);
        QVERIFY(lastSent<dalrekRtkXMsg_t>(f).enabled);
        QCOMPARE(lastSent<dalrekDiffModeMsg_t>(f).config.siteId, 42u);
    }

    // The identifier range of every mode, at and beyond its bounds.
    void stationIds_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("error");
        QTest::newRow("rover ZOD 1023") << 0 << "1023" << QString();
        QTest::newRow("rover ZOD 1024") << 0 << "1024" << "ZOD Site ID must be 0 - 1023";
        QTest::newRow("rover RTCM 1024") << 1 << "1024" << "RTCM Site ID must be 0 - 1023";
        QTest::newRow("rover RTCMv3 4095") << 2 << "4095" << QString();
        QTest::newRow("rover RTCMv3 0") << 2 << "0000" << QString();
        QTest::newRow("base ZOD 62 1024") << 3 << "1024" << "ZOD Station ID must be 1 - 1023";
        QTest::newRow("base RTCM 1 2000") << 4 << "2000" << QString();
        QTest::newRow("base RTCM 9 4096") << 5 << "4096" << "RTCMv3 Station ID must be 1 - 4095";
        QTest::newRow("base RTCM 1004 4095") << 9 << "4095" << QString();
    }
    void stationIds()
    {
        QFETCH(int, mode);
        QFETCH(QString, id);
        QFETCH(QString, error);
        pageFixture_t f;
        f.fill();
        f.combo("diffModeCombo")->setCurrentIndex(mode);
        f.edit("stationIdLineEdit")->setText(id);
        f.seam.clearSent();
        QStringList shown = apply(f.page);
        shown.removeAll(QString());
        QCOMPARE(shown, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(sentTypes(f).contains(diffId), error.isEmpty());
    }

    // A reported mode without a dynamic choice: the list says "Static" as
    // its label does, also after later reports of the other groups.
    void staticModeListAgreesWithItsLabel()
    {
        pageFixture_t f;
        f.page.resize(879, 600);
        f.page.show();
        f.diff(6, 42, 1);
        f.inject(report(&dalrekRtkXMsg_t::enabled, false));
        QCOMPARE(f.text("dynamicModeLabel"), QString("Static"));
        QCOMPARE(f.combo("dynamicModeCombo")->currentText(), QString("Static"));
        QVERIFY(!f.combo("dynamicModeCombo")->isEnabled());
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        QCoreApplication::processEvents();
        screenshot(f.page, "dalrek-differential-configuration-static");
    }

    // A base mode lifts an identifier of 0 to 1 and offers the ports; the
    // dynamic and RTK X combos follow the mode; RTK X goes as "off" in a
    // mode without it, but only because the receiver reported it.
    void modeRules()
    {
        pageFixture_t f;
        f.fill();
        f.edit("stationIdLineEdit")->setText("0000");
        f.combo("diffModeCombo")->setCurrentIndex(6);  // Base - RTCM 1001
        QCOMPARE(f.edit("stationIdLineEdit")->text(), QString("0001"));
        QVERIFY(!f.combo("dynamicModeCombo")->isEnabled());
        // no dynamic choice: "Static", disabled
        QCOMPARE(f.combo("dynamicModeCombo")->currentText(), QString("Static"));
        QVERIFY(!f.combo("rtkXCombo")->isEnabled());
        QCOMPARE(f.combo("rtkXCombo")->currentIndex(), 0);
        QVERIFY(f.combo("outputPortCombo")->isEnabled());
        QVERIFY(f.combo("wrappedPortCombo")->isEnabled());
        f.combo("outputPortCombo")->setCurrentIndex(7);  // ETH4
        f.combo("wrappedPortCombo")->setCurrentIndex(3);  // USB
        f.seam.clearSent();
        apply(f.page);
        const auto c = lastSent<dalrekDiffModeMsg_t>(f).config;
        QCOMPARE(int(c.mode), 6);
        QCOMPARE(unsigned(c.baseOutputPort), 7u);
        QVERIFY(c.autoSchedule);
        QCOMPARE(unsigned(lastSent<dalrekWrappedCorrOutputMsg_t>(f).port), 2u);
        QVERIFY(!lastSent<dalrekRtkXMsg_t>(f).enabled);

        f.combo("diffModeCombo")->setCurrentIndex(0);  // Rover - ZOD: dynamic allowed
        QVERIFY(f.combo("dynamicModeCombo")->isEnabled());
        QCOMPARE(f.edit("stationIdLineEdit")->text(), QString("0001"));
    }

    // Under a feet preference the base height reads and goes in feet on the
    // page and in its dialog, and leaves as metres.
    void baseHeightInFeet()
    {
        const distanceUnitPreference_t feet{distanceUsSurveyFeet};
        pageFixture_t f;
        dalrekBasePositionMsg_t m;
        m.position = {0.5, -1.0, 12.5};
        f.inject(m);
        QCOMPARE(f.text("heightLabel"), distanceString(12.5, distanceUsSurveyFeet, 2));
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        auto* dialog = f.page.findChild<dalrekUiBasePositionDialog_t*>();
        QVERIFY(dialog);
        screenshot(*dialog, "dalrek-base-position-feet");
        QCOMPARE(page_test::baseHeightInFeet(*dialog, f, [&] { return lastSent<dalrekBasePositionMsg_t>(f).position.height; }),
                 QString());
    }

    // A wrapped output on a port outside the offered list shows an empty
    // label and seeds "None"; RTK X without a report is never sent.
    void unlistedPortsAndUnreportedRtkX()
    {
        pageFixture_t f;
        f.diff(4, 100, 9);  // Base - RTCM 1 on FLASH: not an offered port
        f.wrapped(true, 10);
        QCOMPARE(f.text("wrappedPortLabel"), QString());
        QCOMPARE(f.combo("wrappedPortCombo")->currentIndex(), 0);
        QCOMPARE(f.combo("outputPortCombo")->currentIndex(), -1);
        f.seam.clearSent();
        const QStringList shown = apply(f.page);
        QVERIFY(shown.contains("Base output port must be chosen"));
        QCOMPARE(sentTypes(f), QList<unsigned>{wrappedId});
    }

    void untouchedBaseNameIsNotChecked()
    {
        checkUntouchedBaseNameNotChecked<pageFixture_t, dalrekDiffModeMsg_t, dalrekBaseNameMsg_t>();
    }

    // The dialog seeded with zeros offers no Apply until all three fields
    // are typed; a reported position can be sent at once.
    void basePositionDialog()
    {
        pageFixture_t f;
        QVERIFY(f.dialog);
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.dialog->windowTitle(), QString("Dalrek Base Station Position"));
        QVERIFY(!f.dialogButton(QDialogButtonBox::Apply)->isEnabled());
        screenshot(*f.dialog, "dalrek-base-position-dialog");
        f.seam.clearSent();
        f.dialogButton(QDialogButtonBox::Apply)->click();
        QMetaObject::invokeMethod(f.dialog, "submit");
        QVERIFY(sentTypes(f).isEmpty());
        f.type<latitudeEdit_t>("latitudeEdit", "45 30 0");
        f.type<longitudeEdit_t>("longitudeEdit", "10");
        QVERIFY(!f.dialogButton(QDialogButtonBox::Apply)->isEnabled());
        f.type<distanceEdit_t>("heightEdit", "120.5");
        QVERIFY(f.dialogButton(QDialogButtonBox::Apply)->isEnabled());
        f.dialogButton(QDialogButtonBox::Apply)->click();
        QCOMPARE(sentTypes(f), QList<unsigned>{positionId});
        QVERIFY(!f.dialog->isVisible());

        // Reset forgets what was typed: zeros again, Apply off again.
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        QVERIFY(!f.dialogButton(QDialogButtonBox::Apply)->isEnabled());

        dalrekBasePositionMsg_t m;
        m.position = {0.5, -1.0, 120.25};
        f.inject(m);
        QVERIFY(f.text("heightLabel").startsWith("120.25"));
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        QVERIFY(f.dialogButton(QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(std::fabs(f.dialog->findChild<latitudeEdit_t*>("latitudeEdit")->radians() - 0.5) < 1e-9);
        f.seam.clearSent();
        f.dialogButton(QDialogButtonBox::Apply)->click();
        apply(f.page);  // the page itself sends nothing of the position
        const auto p = lastSent<dalrekBasePositionMsg_t>(f).position;
        QVERIFY(std::fabs(p.latitude - 0.5) < 1e-9);
        QVERIFY(std::fabs(p.height - 120.25) < 1e-6);
    }

    // A height below the ellipsoid can be typed and is sent as typed.
    void negativeBaseHeight()
    {
        pageFixture_t f;
        f.page.findChild<QPushButton*>("configureBasePositionButton")->click();
        f.type<latitudeEdit_t>("latitudeEdit", "45 30 0");
        f.type<longitudeEdit_t>("longitudeEdit", "10");
        f.type<distanceEdit_t>("heightEdit", "-31.75");
        QVERIFY(f.dialog->findChild<distanceEdit_t*>("heightEdit")->isValid());
        screenshot(*f.dialog, "dalrek-base-position-negative-height");
        f.seam.clearSent();
        errorBoxCatcher_t catcher;
        f.dialogButton(QDialogButtonBox::Apply)->click();
        QCOMPARE(catcher.lines, QStringList());
        int sent = 0;
        const double sentHeight = lastSent<dalrekBasePositionMsg_t>(f, &sent).position.height;
        QCOMPARE(sent, 1);
        QVERIFY(std::fabs(sentHeight + 31.75) < 1e-6);
    }

    // Self survey: Apply off from Start to Stop; the status shows the
    // survey's position, samples and times.
    void selfSurvey()
    {
        pageFixture_t f;
        f.fill();
        auto* applyButton = f.page.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply);
        f.seam.clearSent();
        f.page.findChild<QPushButton*>("startButton")->click();
        QVERIFY(!applyButton->isEnabled());
        QCOMPARE(sentTypes(f).size(), 1);
        dalrekSelfSurveyStatusMsg_t s;
        s.status = {0.1, 0.2, 10.0, 12, 3909, 7200};
        f.inject(s);
        QCOMPARE(f.text("numberSamplesLabel"), QString("12"));
        QCOMPARE(f.text("elapsedTimeLabel"), QString("1:05:09 / 2:00:00"));
        f.page.findChild<QPushButton*>("stopButton")->click();
        QVERIFY(applyButton->isEnabled());
        QCOMPARE(sentTypes(f).size(), 2);  // stop, then the position query

        pressQuery(f.page);
        QList<unsigned> asked;
        for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            asked << m.decode<dalrekQueryMsg_t>().requestedType;
        QCOMPARE(asked, (QList<unsigned>{diffId, wrappedId, rtcmId, nameId, positionId, rtkXId}));
    }
};

} // namespace differential_configuration_cases

using differential_configuration_cases::DifferentialConfigurationTest;

SUITE_QTEST_CLASS(DifferentialConfigurationTest)
#include "differentialConfigurationTest.moc"
