// The solution-control page of the compact receivers over the real proxy:
// nothing goes out for an item the receiver has not reported (above all no
// LEO OTI "Off" before its mode is known), the two ranges give their lines
// while the other groups still go out, "Off" carries protocol 0, and the
// torvel build presets the SBAS combo to "Yes" without sending it.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiSolutionControl.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace solution_control_cases {

namespace {

struct solutionPage_t : proxyFixture_t {
    PXQ_N(UiSolutionControl_t) page{dev};

    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QString label(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    void reportPPP(unsigned mode, unsigned protocol)
    {
        M(NtripPPP_t) ppp;
        ppp.mode = decltype(ppp.mode)(mode);
        ppp.protocol = decltype(ppp.protocol)(protocol);
        inject(report(&M(NtripPPPMsg_t)::ppp, ppp));
    }
    void reportAll()
    {
        inject(report(&M(ElevationMaskMsg_t)::mask, 10.0));
        inject(report(&M(PdopLimitMsg_t)::limit, 20.0));
        inject(report(&M(GeoidalModelMsg_t)::model, M(GeoidalModel_t)::egm84));
        for (unsigned t = 0; t < 3; ++t) {
            M(CorrectionEnableMsg_t) e;
            e.type = M(CorrectionType_t)(t);
            e.enabled = t != 1;
            inject(e);
            M(CorrectionMaxAgeMsg_t) a;
            a.type = M(CorrectionType_t)(t);
            a.maxAge = 30 + t;
            inject(a);
        }
        reportPPP(1, 1);
    }
};

} // namespace

class solutionControlTest : public QObject {
    Q_OBJECT
private slots:
    // An Apply before any report sends nothing at all: the LEO OTI
    // service in particular is not switched off while its mode is unknown.
    void nothingUnreportedIsSent()
    {
        solutionPage_t f;
        for (const char* l : {"elevationMaskLabel", "pdopLabel", "geoidalModelLabel", "rtcmEnabledLabel", "wqlAgeLabel",
                              "ntripPPPModeLabel", "ntripPPPProtocolLabel"})
            QCOMPARE(f.label(l), NoDataString);
        QVERIFY(!f.combo("ntripPPPModeCombo")->isEnabled());
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
#ifdef VORN_MESSAGE_TORVEL
        // The SBAS preset reads "Yes" but waits, disabled, for the receiver.
        QCOMPARE(f.combo("sbasEnabledCombo")->currentText(), QString("Yes"));
#else
        QCOMPARE(f.combo("sbasEnabledCombo")->currentText(), QString("No"));
#endif
        QVERIFY(!f.combo("sbasEnabledCombo")->isEnabled());
        pressQuery(f.page);
        QCOMPARE(sentTypes(f).size(), 6);
    }

    void reportsFillOnceAndApplySendsEveryGroup()
    {
        solutionPage_t f;
        f.reportAll();
        QCOMPARE(f.edit("elevationMaskLineEdit")->text(), QString("10.0"));
        QCOMPARE(f.edit("pdopLineEdit")->text(), QString("020.0"));
        QCOMPARE(f.edit("sbasAgeLineEdit")->text(), QString("0031"));
        QCOMPARE(f.combo("sbasEnabledCombo")->currentText(), QString("No"));
        QCOMPARE(f.label("ntripPPPProtocolLabel"), QString("HTTPS"));
        f.combo("wqlEnabledCombo")->setCurrentIndex(0);
        // The operator's unsent value stays through a later report.
        f.edit("elevationMaskLineEdit")->setText("11.0");
        f.inject(report(&M(ElevationMaskMsg_t)::mask, 12.0));
        QCOMPARE(f.label("elevationMaskLabel"), QString("12.0"));
        QCOMPARE(f.edit("elevationMaskLineEdit")->text(), QString("11.0"));
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        int n = 0;
        QCOMPARE(lastSent<M(ElevationMaskMsg_t)>(f).mask, 11.0);
        QCOMPARE(unsigned(lastSent<M(GeoidalModelMsg_t)>(f).model), 1u);
        QCOMPARE(lastSent<M(CorrectionEnableMsg_t)>(f, &n).enabled, false);  // the LEO row, type 2, last
        QCOMPARE(n, 3);
        QCOMPARE(unsigned(lastSent<M(CorrectionMaxAgeMsg_t)>(f).maxAge), 32u);
        const auto ppp = lastSent<M(NtripPPPMsg_t)>(f).ppp;
        QCOMPARE(unsigned(ppp.mode), 1u);
        QCOMPARE(unsigned(ppp.protocol), 1u);
        f.page.resize(879, 535);
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-solution-control");
    }

    void boundsOfElevationMaskAndPdop()
    {
        const struct {
            const char *mask, *pdop;
            QStringList errors;
        } rows[] = {
            {"04.0", "002.0", {}},
            {"60.0", "100.0", {}},
            {"03.9", "002.0", {"Elevation mask must be 4 - 60"}},
            {"60.1", "100.1", {"Elevation mask must be 4 - 60", "PDOP limit must be 2 - 100"}},
            {"", "001.9", {"Elevation mask must be 4 - 60", "PDOP limit must be 2 - 100"}},
        };
        for (const auto& r : rows) {
            solutionPage_t f;
            f.reportAll();
            f.edit("elevationMaskLineEdit")->setText(r.mask);
            f.edit("pdopLineEdit")->setText(r.pdop);
            f.seam.clearSent();
            QStringList shown = apply(f.page);
            shown.removeAll(QString());
            QCOMPARE(shown, r.errors);
            int masks = 0, pdops = 0, ppps = 0;
            lastSent<M(ElevationMaskMsg_t)>(f, &masks);
            lastSent<M(PdopLimitMsg_t)>(f, &pdops);
            lastSent<M(NtripPPPMsg_t)>(f, &ppps);
            QCOMPARE(masks, r.errors.contains("Elevation mask must be 4 - 60") ? 0 : 1);
            QCOMPARE(pdops, r.errors.contains("PDOP limit must be 2 - 100") ? 0 : 1);
            QCOMPARE(ppps, 1);  // the other groups still go out
        }
    }

    // "Off" shows no protocol and sends protocol 0 whatever the protocol
    // combo holds; "On" sends the chosen one.
    void leoOtiModeAndProtocol()
    {
        const struct {
            unsigned reportedMode, reportedProtocol;
            int modeIndex, protocolIndex;
            QString protocolLabel;
            unsigned sentMode, sentProtocol;
        } rows[] = {
            {0, 1, 0, 1, NoDataString, 0, 0},
            {0, 0, 1, 1, NoDataString, 1, 1},
            {1, 0, 1, 0, "HTTP", 1, 0},
            {1, 1, 0, 1, "HTTPS", 0, 0},
        };
        for (const auto& r : rows) {
            solutionPage_t f;
            f.reportPPP(r.reportedMode, r.reportedProtocol);
            QCOMPARE(f.label("ntripPPPProtocolLabel"), r.protocolLabel);
            f.combo("ntripPPPModeCombo")->setCurrentIndex(r.modeIndex);
            f.combo("ntripPPPProtocolCombo")->setCurrentIndex(r.protocolIndex);
            f.seam.clearSent();
            apply(f.page);
            int n = 0;
            const auto ppp = lastSent<M(NtripPPPMsg_t)>(f, &n).ppp;
            QCOMPARE(n, 1);
            QCOMPARE(unsigned(ppp.mode), r.sentMode);
            QCOMPARE(unsigned(ppp.protocol), r.sentProtocol);
            QCOMPARE(sentTypes(f), QList<unsigned>{unsigned(M(NtripPPPMsg_t)::messageId)});
        }
    }

    // "On" with a protocol the list lacks cannot go out: an Apply sending
    // nothing else says so and names the row.
    void leoOtiProtocolTheListLacks()
    {
        checkSwitchNeedsItsKind<solutionPage_t>([](solutionPage_t& f) { f.reportPPP(1, 7); }, "ntripPPPModeCombo",
                                                "ntripPPPProtocolCombo", 1, "LEO OTI Mode");
    }

    // Before any report the lists stand on the items the page starts on:
    // the correction inputs on "No" (torvel's SBAS on its "Yes"), LEO OTI
    // on "Off" and "HTTP", each disabled beside "--" and sent by no Apply;
    // the geoidal model, which has no such item, shows none.
    void listsStartOnTheirFirstItems()
    {
        solutionPage_t f;
        f.page.resize(879, 535);
        f.page.show();
        const struct {
            const char* combo;
            const char* item;
        } rows[] = {
            {"rtcmEnabledCombo", "No"},
#ifdef VORN_MESSAGE_TORVEL
            {"sbasEnabledCombo", "Yes"},
#else
            {"sbasEnabledCombo", "No"},
#endif
            {"wqlEnabledCombo", "No"},
            {"ntripPPPModeCombo", "Off"},
            {"ntripPPPProtocolCombo", "HTTP"},
        };
        for (const auto& r : rows) {
            QCOMPARE(f.combo(r.combo)->currentText(), QString(r.item));
            QVERIFY2(!f.combo(r.combo)->isEnabled(), r.combo);
        }
        QCOMPARE(f.combo("geoidalModelCombo")->currentIndex(), -1);
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-solution-control-empty");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        // a row that stops being known keeps the operator's last choice
        M(CorrectionEnableMsg_t) e;
        e.type = M(CorrectionType_t)(0);
        e.enabled = true;
        f.inject(e);
        QCOMPARE(f.combo("rtcmEnabledCombo")->currentText(), QString("Yes"));
    }

    // The receiver reports LEO OTI off; the operator turns it on: Apply
    // sends mode 1 with the protocol the list shows ("HTTP", or the one
    // chosen), and no notice says the receiver reported something the
    // page lacks.
    void leoOtiTurnedOnFromOff()
    {
        for (int protocol : {-1, 0, 1}) {
            solutionPage_t f;
            f.reportPPP(0, 0);
            QCOMPARE(f.label("ntripPPPModeLabel"), QString("Off"));
            QCOMPARE(f.combo("ntripPPPProtocolCombo")->currentText(), QString("HTTP"));
            f.combo("ntripPPPModeCombo")->setCurrentIndex(1);
            if (protocol >= 0)
                f.combo("ntripPPPProtocolCombo")->setCurrentIndex(protocol);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), QStringList());
            int n = 0;
            const auto ppp = lastSent<M(NtripPPPMsg_t)>(f, &n).ppp;
            QCOMPARE(n, 1);
            QCOMPARE(unsigned(ppp.mode), 1u);
            QCOMPARE(unsigned(ppp.protocol), unsigned(protocol < 0 ? 0 : protocol));
            QCOMPARE(takeNothingSentText(f.page), QString());
        }
    }

    // The receiver's own default geoidal model has no item: the label
    // beside the empty list is empty too, and the model is not sent until
    // the operator picks one.
    void geoidalModelTheListLacks()
    {
        solutionPage_t f;
        f.page.resize(879, 535);
        f.page.show();
        f.inject(report(&M(GeoidalModelMsg_t)::model, M(GeoidalModel_t)::default_model));
        QCOMPARE(f.label("geoidalModelLabel"), QString());
        QCOMPARE(f.combo("geoidalModelCombo")->currentIndex(), -1);
        QVERIFY(f.combo("geoidalModelCombo")->isEnabled());
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-solution-control-geoid-default");
        f.seam.clearSent();
        apply(f.page);
        int n = 0;
        lastSent<M(GeoidalModelMsg_t)>(f, &n);
        QCOMPARE(n, 0);
        f.inject(report(&M(GeoidalModelMsg_t)::model, M(GeoidalModel_t)::egm84));
        QCOMPARE(f.label("geoidalModelLabel"), QString("EGM84"));
        QCOMPARE(f.combo("geoidalModelCombo")->currentText(), QString("EGM84"));
    }

    void sbasPresetGivesWayToTheReceiver()
    {
        solutionPage_t f;
        M(CorrectionEnableMsg_t) e;
        e.type = M(CorrectionType_t)::sbas;
        e.enabled = false;
        f.inject(e);
        QCOMPARE(f.combo("sbasEnabledCombo")->currentText(), QString("No"));
        QVERIFY(f.combo("sbasEnabledCombo")->isEnabled());
        QCOMPARE(f.label("sbasEnabledLabel"), NoString);
    }
};

} // namespace solution_control_cases

using solution_control_cases::solutionControlTest;

SUITE_QTEST_CLASS(solutionControlTest)
#include "solutionControlTest.moc"
