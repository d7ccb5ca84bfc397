// The solution control page over the misket proxy: what it shows from the
// receiver's reports, what Apply sends and refuses, the order of its
// queries, and the correction service's delivery with its confirmation.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiSolutionControl.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace solution_control_cases {

namespace {

// The base is constructed before the page, so the device the page is built on already exists, and
// the page is destroyed first. The helpers below play the receiver: each builds a report and
// injects it, and the tests then look at the page's widgets or at the messages it sent.
struct pageFixture_t : proxyFixture_t {
    misketUiSolutionControl_t page{dev};

    template <typename T = QWidget>
    T* w(const char* name)
    {
        // Searches by type as well as object name, through all descendants of the page. A missing
        // widget ends the test program here, so callers can use the result without a null check.
        T* found = page.findChild<T*>(name);
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QString text(const char* label) { return w<QLabel>(label)->text(); }
    QLineEdit* edit(const char* name) { return w<QLineEdit>(name); }
    QComboBox* combo(const char* name) { return w<QComboBox>(name); }

    // One correction input is reported in two messages of the same type number, first the switch
    // and source, then the maximum age. The numbers match the page's rows: 0 is RTCM, 1 is SBAS
    // and 2 is WQL, as the edits in sentValues show.
    void correction(unsigned type, bool enabled, unsigned maxAge, unsigned source = 0)
    {
        misketCorrectionEnableMsg_t e;
        e.type = misketCorrectionType_t(type);
        e.enabled = enabled;
        e.starfireSource = misketStarfireSource_t(source);
        inject(e);
        misketCorrectionMaxAgeMsg_t a;
        a.type = misketCorrectionType_t(type);
        a.maxAge = maxAge;
        inject(a);
    }
    void sbas(bool automatic, QList<unsigned char> prns)
    {
        misketSbasPrnsMsg_t m;
        m.automatic = automatic;
        m.prns = prns;
        inject(m);
    }
    void rapidRecovery(bool enabled, unsigned fom)
    {
        misketRapidRecoveryMsg_t m;
        m.config = {enabled, fom};
        inject(m);
    }
    // The user name, password and GGA flag are filled with values that deliveryOverTheInternet
    // expects to be replaced, while the host is one that the switch to over the air must keep.
    void ntripConfig(const std::string& host, const std::string& mount, unsigned autoConnect)
    {
        misketNtripConfigMsg_t m;
        m.config.host = host;
        m.config.port = 2101;
        m.config.mountPoint = mount;
        m.config.username = "old";
        m.config.password = "secret";
        m.config.requireGga = true;
        m.config.autoConnect = misketNtripAutoConnect_t(autoConnect);
        inject(m);
    }
    // Every item of the page reported once; the correction service comes
    // over the air (0) or the Internet (1).
    void fill(unsigned wqlSource = 0)
    {
        // wqlSource drives three things together: the source of correction 2, the mount point and
        // the automatic connection. With 1 the page sees a receiver already on the Internet at 1
        // Hz. Product info, client state and activity are not reported here; tests that need them
        // inject them themselves.
        inject(report(&misketElevationMaskMsg_t::mask, 10.0));
        inject(report(&misketPdopLimitMsg_t::limit, 2.5));
        inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(1)));
        misketDatumMsg_t datum;
        datum.config.outputDatum = misketOutputDatum_t(2);
        inject(datum);
        inject(report(&misketSolidEarthTideMsg_t::use, true));
        rapidRecovery(true, 20);
        // Manual mode with two PRNs leaves the remaining PRN slots unreported, which
        // firstFillThenLabelsOnlyThenReset checks on the third one.
        sbas(false, {133, 138});
        inject(report(&misketSbasGeofenceMsg_t::enabled, false));
        correction(0, true, 60);
        correction(1, false, 300);
        correction(2, true, 1200, wqlSource);
        ntripConfig("caster.example", wqlSource ? "WQL_1HZ" : "MOUNT", wqlSource);
        inject(report(&misketMonitorRateMsg_t::rate, std::uint8_t(2)));
    }
};

// Kept as plain unsigned numbers so that they compare directly with the lists of sent and
// requested types. They must stand before allGroups, which is built from them during the same
// file's initialization.
const unsigned elevationId = misketElevationMaskMsg_t::messageId, pdopId = misketPdopLimitMsg_t::messageId,
               geoidId = misketGeoidalModelMsg_t::messageId, datumId = misketDatumMsg_t::messageId,
               tideId = misketSolidEarthTideMsg_t::messageId, rapidId = misketRapidRecoveryMsg_t::messageId,
               prnsId = misketSbasPrnsMsg_t::messageId, fenceId = misketSbasGeofenceMsg_t::messageId,
               enableId = misketCorrectionEnableMsg_t::messageId, ageId = misketCorrectionMaxAgeMsg_t::messageId,
               rateId = misketMonitorRateMsg_t::messageId, ntripId = misketNtripConfigMsg_t::messageId,
               ntripCmdId = misketNtripCommandMsg_t::messageId;

// Everything a filled page sends on Apply untouched, in the page's order.
const QList<unsigned> allGroups = {elevationId, pdopId, geoidId, datumId, tideId, rapidId, prnsId, fenceId,
                                   enableId,    enableId, ageId, ageId,   ageId,  enableId, rateId};

} // namespace

// Each case builds its own fixture, and the loops build one per round, so no report, edit or sent
// message carries over from one case to the next.
class solutionControlTest : public QObject {
    Q_OBJECT
private slots:
    void nothingReportedNothingSent()
    {
        pageFixture_t f;
        f.page.resize(879, 535);
        for (const char* l : {"elevationMaskLabel", "pdopLabel", "geoidalModelLabel", "datumLabel", "setLabel",
                              "rapidRecoveryFomLabel", "sbasModeLabel", "prn1Label", "prn4Label", "geofenceLabel",
                              "rtcmEnabledLabel", "wqlAgeLabel", "dataRateLabel"}) {
            // Labels are checked for the "--" text and for bold type, so a style lost on one of
            // them fails with that label's name.
            QVERIFY2(f.text(l) == NoDataString, l);
            QVERIFY2(f.w<QLabel>(l)->font().bold(), l);
        }
        // The status labels wait for the first state and activity.
        QCOMPARE(f.text("clientStatusLabel"), QString("--"));
        QVERIFY(!f.w("wqlControlGroup")->isEnabled());
        // isHidden is true only when the group itself was hidden. The page is never shown in this
        // case, so isVisible would be false for every child and prove nothing.
        QVERIFY(f.w("wqlNtripStatusGroup")->isHidden());
        // A property that was never set reads as an empty string, so these comparisons also fail
        // when the keypad setup is missing.
        QCOMPARE(f.edit("elevationMaskLineEdit")->property("keypadType").toString(), QString("numeric"));
        QCOMPARE(f.edit("pdopLineEdit")->property("keypadPrompt").toString(), QString("Maximum PDOP"));
        // no PRN can be typed before the receiver reported its SBAS mode
        QVERIFY(!f.edit("prn1LineEdit")->isEnabled());
        // Drops whatever the page sent while it was being built, so that only the messages caused
        // by Apply are counted.
        f.seam.clearSent();
        // apply returns the error texts shown to the operator. An unreported page must give
        // neither errors nor messages: blank inputs count as nothing to send, not as invalid
        // entries.
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        screenshot(f.page, "misket-solution-control-empty");
    }

    // The correction inputs' lists start on "No" (the WQL row's is read
    // by the correction service's delivery), disabled beside "--", and
    // no Apply sends them before the receiver has reported them.
    void correctionListsStartOnNo()
    {
        pageFixture_t f;
        f.page.resize(879, 535);
        for (const char* c : {"rtcmEnabledCombo", "sbasEnabledCombo", "wqlEnabledCombo"}) {
            QVERIFY2(f.combo(c)->currentText() == "No", c);
            QVERIFY2(!f.combo(c)->isEnabled(), c);
        }
        // The result names the lists that contradict their labels, and must be empty here even
        // though these lists read "No" beside "--".
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    // A geoidal model or datum the list lacks: the label beside the empty
    // list is empty too.
    void unlistedValueLeavesTheLabelEmpty()
    {
        pageFixture_t f;
        f.page.resize(879, 535);
        f.page.show();
        // Value 4 has no item in either list. It has been reported all the same, so the label must
        // be empty rather than "--", which is kept for items not yet reported.
        f.inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(4)));
        misketDatumMsg_t datum;
        datum.config.outputDatum = misketOutputDatum_t(4);
        f.inject(datum);
        for (const char* l : {"geoidalModelLabel", "datumLabel"})
            QVERIFY2(f.text(l).isEmpty(), qPrintable(QString(l) + ": " + f.text(l)));
        // An index of -1 is Qt's "no current item"; a list left on its first item would show a
        // value the receiver never reported.
        QCOMPARE(f.combo("geoidalModelCombo")->currentIndex(), -1);
        QCOMPARE(f.combo("datumCombo")->currentIndex(), -1);
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        screenshot(f.page, "misket-solution-control-unlisted");
    }

    // Each list shows no item while its label says "--", and the label's
    // value once reported.
    void listsShowNoItemUntilReported()
    {
        // The SBAS mode pair is left out because that list starts on "Manual" instead of on no
        // item. It is checked separately below, and joins the same comparison only after the fill.
        const auto rows = {listBesideLabel_t{"geoidalModelCombo", "geoidalModelLabel"},
                           listBesideLabel_t{"datumCombo", "datumLabel"},
                           listBesideLabel_t{"setCombo", "setLabel"},
                           listBesideLabel_t{"geofenceCombo", "geofenceLabel"},
                           listBesideLabel_t{"dataRateCombo", "dataRateLabel"}};
        pageFixture_t f;
        f.page.resize(879, 535);
        // The last argument tells whether the rows have been reported yet: false expects no item
        // beside "--", true expects the label's value. An empty string means that all rows agree.
        QCOMPARE(listsAgreeWithLabels(f.page, rows, false), QString());
        // the SBAS mode starts on "Manual", disabled, with no PRN to type
        QCOMPARE(f.combo("sbasModeCombo")->currentText(), QString("Manual"));
        QVERIFY(!f.combo("sbasModeCombo")->isEnabled());
        QVERIFY(!f.edit("prn1LineEdit")->isEnabled());
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        screenshot(f.page, "misket-solution-control-unknown");
        f.fill();
        QCOMPARE(listsAgreeWithLabels(f.page, rows, true), QString());
        QCOMPARE(listsAgreeWithLabels(f.page, {{"sbasModeCombo", "sbasModeLabel"}}, true), QString());
        screenshot(f.page, "misket-solution-control-reported");
    }

    // The first report fills both label and input. Later reports change only the label, so they
    // cannot overwrite what the operator is typing, and Reset copies the latest report into the
    // inputs. The elevation goes 10.0 reported, 15.5 typed, 12.0 reported: the label shows 12.0,
    // the edit keeps 15.5 until Reset makes it 12.0.
    void firstFillThenLabelsOnlyThenReset()
    {
        pageFixture_t f;
        f.fill();
        QCOMPARE(f.text("elevationMaskLabel"), QString("10.0"));
        QCOMPARE(f.edit("elevationMaskLineEdit")->text(), QString("10.0"));
        // Edits hold zero-padded text: 2.5 becomes "002.5" here and a FOM of 20 becomes "020"
        // below.
        QCOMPARE(f.edit("pdopLineEdit")->text(), QString("002.5"));
        QCOMPARE(f.text("geoidalModelLabel"), QString("GGM02"));
        QCOMPARE(f.text("datumLabel"), QString("GDA94"));
        QCOMPARE(f.text("setLabel"), YesString);
        QCOMPARE(f.edit("rapidRecoveryFomLineEdit")->text(), QString("020"));
        QCOMPARE(f.text("sbasModeLabel"), QString("Manual"));
        QVERIFY(f.edit("prn1LineEdit")->isEnabled());
        QCOMPARE(f.text("prn2Label"), QString("138"));
        // Only two PRNs were reported, so the third slot has "--" as its label and "000" in its
        // edit. On Apply, 000 means an unused slot.
        QCOMPARE(f.text("prn3Label"), NoDataString);
        QCOMPARE(f.edit("prn3LineEdit")->text(), QString("000"));
        QCOMPARE(f.text("sbasEnabledLabel"), NoString);
        QCOMPARE(f.edit("wqlAgeLineEdit")->text(), QString("1200"));
        QCOMPARE(f.text("dataRateLabel"), QString("2"));
        QCOMPARE(f.combo("dataRateCombo")->currentText(), QString("2"));
        QVERIFY(f.w("wqlControlGroup")->isEnabled());

        f.edit("elevationMaskLineEdit")->setText("15.5");
        // Item 1 differs from both the reported datum 2 and the coming 0, so the checks can tell a
        // kept selection from one that followed either report.
        f.combo("datumCombo")->setCurrentIndex(1);
        f.inject(report(&misketElevationMaskMsg_t::mask, 12.0));
        misketDatumMsg_t datum;
        datum.config.outputDatum = misketOutputDatum_t(0);
        f.inject(datum);
        QCOMPARE(f.text("elevationMaskLabel"), QString("12.0"));
        QCOMPARE(f.edit("elevationMaskLineEdit")->text(), QString("15.5"));
        QCOMPARE(f.text("datumLabel"), QString("Default"));
        QCOMPARE(f.combo("datumCombo")->currentIndex(), 1);

        pressReset(f.page);
        QCOMPARE(f.edit("elevationMaskLineEdit")->text(), QString("12.0"));
        QCOMPARE(f.combo("datumCombo")->currentIndex(), 0);
        f.page.resize(879, 535);
        screenshot(f.page, "misket-solution-control-filled");
    }

    void applyTable()
    {
        // sent is the full list of message types in order, not just the ones the edit touches, so
        // each row also proves that the other groups still go out.
        struct row_t {
            const char* name;
            std::function<void(pageFixture_t&)> edit;
            QList<unsigned> sent;
            QStringList errors;
        };
        // The list is taken by value, so allGroups stays whole. removeOne drops only the first
        // match, so this suits the types that occur once; the correction enable and age types
        // occur three times each.
        auto without = [](QList<unsigned> l, unsigned id) {
            l.removeOne(id);
            return l;
        };
        // The lambda keeps only the two pointers. That works because the rows pass string
        // literals, which outlive it.
        auto setText = [](const char* name, const char* text) {
            return [name, text](pageFixture_t& f) { f.edit(name)->setText(text); };
        };
        // The limits are inclusive, so rows sit on and just outside them: 04.0 and 60.0 are sent,
        // 03.9 and 60.1 are refused. A refused group loses only its own message. A list without a
        // selection is skipped with no error at all, as the last row shows.
        const std::vector<row_t> rows = {
            {"as filled", [](pageFixture_t&) {}, allGroups, {}},
            {"elevation 03.9", setText("elevationMaskLineEdit", "03.9"), without(allGroups, elevationId),
             {"Elevation mask must be 4 - 60"}},
            {"elevation 04.0", setText("elevationMaskLineEdit", "04.0"), allGroups, {}},
            {"elevation 60.0", setText("elevationMaskLineEdit", "60.0"), allGroups, {}},
            {"elevation 60.1", setText("elevationMaskLineEdit", "60.1"), without(allGroups, elevationId),
             {"Elevation mask must be 4 - 60"}},
            {"pdop 001.9", setText("pdopLineEdit", "001.9"), without(allGroups, pdopId), {"PDOP limit must be 2 - 100"}},
            {"pdop 100.0", setText("pdopLineEdit", "100.0"), allGroups, {}},
            {"fom 000", setText("rapidRecoveryFomLineEdit", "000"), without(allGroups, rapidId),
             {"Rapid Recovery FOM must be 1 - 255"}},
            {"fom 255", setText("rapidRecoveryFomLineEdit", "255"), allGroups, {}},
            {"fom 256", setText("rapidRecoveryFomLineEdit", "256"), without(allGroups, rapidId),
             {"Rapid Recovery FOM must be 1 - 255"}},
            {"prn 119", setText("prn3LineEdit", "119"), without(allGroups, prnsId), {"SBAS PRNs must be 120 - 138"}},
            {"prn 139", setText("prn1LineEdit", "139"), without(allGroups, prnsId), {"SBAS PRNs must be 120 - 138"}},
            {"two failing groups, one box",
             [](pageFixture_t& f) {
                 // Both groups fail in one Apply, and both texts must come back from that single
                 // call, in the page's order.
                 f.edit("elevationMaskLineEdit")->setText("70.0");
                 f.edit("pdopLineEdit")->setText("000.5");
             },
             without(without(allGroups, elevationId), pdopId),
             {"Elevation mask must be 4 - 60", "PDOP limit must be 2 - 100"}},
            {"combo without selection", [](pageFixture_t& f) { f.combo("geoidalModelCombo")->setCurrentIndex(-1); },
             without(allGroups, geoidId), {}},
        };
        for (const auto& r : rows) {
            // A new page for each row, since an edit left from the row before would change both
            // the sent list and the errors.
            pageFixture_t f;
            f.fill();
            r.edit(f);
            f.seam.clearSent();
            const QStringList errors = apply(f.page);
            const auto sent = sentTypes(f);
            // Compares the sequences, so a change in the page's sending order fails here as well
            // as a missing or extra message.
            QVERIFY2(sent == r.sent, r.name);
            QVERIFY2(errors == r.errors, qPrintable(QString(r.name) + ": " + errors.join("|")));
        }
    }

    void sentValues()
    {
        pageFixture_t f;
        f.fill();
        f.edit("prn1LineEdit")->setText("133");
        // An unused slot between two used ones. It must be left out of the message, giving 133,
        // 138 and not 133, 0, 138, and it is exempt from the 120 - 138 range.
        f.edit("prn2LineEdit")->setText("000");
        f.edit("prn3LineEdit")->setText("138");
        f.combo("datumCombo")->setCurrentIndex(1);
        f.combo("rtcmEnabledCombo")->setCurrentIndex(0);
        // Leading zeros are only padding: "0042" must be sent as decimal 42.
        f.edit("sbasAgeLineEdit")->setText("0042");
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(lastSent<misketSbasPrnsMsg_t>(f).prns, (QList<unsigned char>{133, 138}));
        const auto datum = lastSent<misketDatumMsg_t>(f).config;
        QCOMPARE(int(datum.outputDatum), 1);
        QVERIFY(!datum.userDatum);
        // An input nobody touched is sent with the value from the report.
        QCOMPARE(lastSent<misketElevationMaskMsg_t>(f).mask, 10.0);
        // lastSent gives just the newest message of a type, but the enable and age types are each
        // sent once per correction, so the whole record is walked to check all three.
        const auto sent = f.seam.sentDeviceMessages(proxyFixture_t::portId);
        QList<QPair<int, bool>> enables;
        QList<QPair<int, unsigned>> ages;
        for (const auto& s : sent) {
            if (s.key.type == enableId) {
                const auto m = s.decode<misketCorrectionEnableMsg_t>();
                enables << qMakePair(int(m.type), m.enabled);
            } else if (s.key.type == ageId) {
                const auto m = s.decode<misketCorrectionMaxAgeMsg_t>();
                ages << qMakePair(int(m.type), unsigned(m.maxAge));
            }
        }
        // Only correction 0 was switched off by the edit above; 1 was reported off and 2 on. The
        // last enable goes out after the ages, as allGroups has it, which these two separate lists
        // do not show.
        QCOMPARE(enables, (QList<QPair<int, bool>>{{0, false}, {1, false}, {2, true}}));
        QCOMPARE(ages, (QList<QPair<int, unsigned>>{{0, 60}, {1, 42}, {2, 1200}}));

        // Auto mode disables the PRN edits and sends the automatic choice.
        f.combo("sbasModeCombo")->setCurrentIndex(1);
        QVERIFY(!f.edit("prn1LineEdit")->isEnabled());
        // setText works on a disabled edit too. 999 would be refused in Manual mode, so the empty
        // error list below proves that Auto skips the PRN check.
        f.edit("prn1LineEdit")->setText("999");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(lastSent<misketSbasPrnsMsg_t>(f).automatic);
    }

    // The receiver reporting rapid recovery off is shown, never answered
    // with a setting of the page's own; the operator's FOM turns it on.
    void rapidRecoveryOffIsShownNotOverridden()
    {
        pageFixture_t f;
        // Cleared before the report rather than after it, so that any message sent in answer to
        // the report is caught.
        f.seam.clearSent();
        f.rapidRecovery(false, 0);
        QVERIFY(sentTypes(f).isEmpty());
        QCOMPARE(f.text("rapidRecoveryFomLabel"), QString("Off"));
        // The edit has to stay usable while the receiver reports "Off", because typing a FOM is
        // how the operator turns the function on.
        QVERIFY(f.edit("rapidRecoveryFomLineEdit")->isEnabled());
        // With nothing typed, Apply must stay silent: no message that would turn rapid recovery
        // on, and no range error for the reported FOM of 0.
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        f.edit("rapidRecoveryFomLineEdit")->setText("010");
        QCOMPARE(apply(f.page), QStringList());
        const auto m = lastSent<misketRapidRecoveryMsg_t>(f);
        QVERIFY(m.config.enabled);
        QCOMPARE(unsigned(m.config.fom), 10u);
    }

    void valuesWithoutAnItem()
    {
        pageFixture_t f;
        // A user datum and a geoidal model the combo does not offer: empty
        // label, no selection, nothing sent until the operator picks one.
        misketDatumMsg_t datum;
        // Unlike the unlisted datum in the earlier case, this one also carries the user datum
        // flag. Apply must not replace such a setting with one from the list.
        datum.config.outputDatum = misketOutputDatum_t(3);
        datum.config.userDatum = true;
        f.inject(datum);
        f.inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(3)));
        // A monitoring rate not in the valid list.
        f.inject(report(&misketMonitorRateMsg_t::rate, std::uint8_t(7)));
        // The label is as empty as the combo.
        QCOMPARE(f.text("datumLabel"), QString());
        QCOMPARE(f.text("geoidalModelLabel"), QString());
        QCOMPARE(f.combo("datumCombo")->currentIndex(), -1);
        QCOMPARE(f.combo("geoidalModelCombo")->currentIndex(), -1);
        QCOMPARE(f.combo("dataRateCombo")->currentIndex(), -1);
        // All three reported items are without a selection and the rest are unreported, so Apply
        // has nothing to send. Picking a datum below then sends that one message alone.
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        f.combo("datumCombo")->setCurrentIndex(1);
        apply(f.page);
        QCOMPARE(sentTypes(f), QList<unsigned>{datumId});
    }

    void queryOrder()
    {
        pageFixture_t f;
        // Leaves only the queries caused by the button, without those from building the page.
        f.seam.clearSent();
        pressQuery(f.page);
        QList<unsigned> asked;
        for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId)) {
            // Every message sent by Query must itself be a query; the type it asks for is in its
            // body, not in the key.
            QCOMPARE(unsigned(s.key.type), unsigned(misketQueryMsg_t::messageId));
            asked << s.decode<misketQueryMsg_t>().requestedType;
        }
        // The enable and age types are asked once each, although Apply sends one per correction.
        // The order also differs from Apply: the tide and rapid recovery come before the geoidal
        // model and datum, and the geofence before the PRNs.
        QCOMPARE(asked, (QList<unsigned>{elevationId, pdopId, tideId, rapidId, geoidId, datumId, fenceId, prnsId,
                                         enableId, ageId, rateId, ntripId}));
    }

    void deliveryOverTheAirAsksBeforeDisconnecting()
    {
        pageFixture_t f;
        f.fill(1);  // the receiver uses the Internet
        QCOMPARE(f.text("wqlModeLabel"), QString("OTI (Internet)"));
        QCOMPARE(f.text("otiRateLabel"), QString("1 Hz"));
        // isVisibleTo tells whether the group would be visible if the page were shown, which this
        // case never does.
        QVERIFY(f.w("wqlNtripStatusGroup")->isVisibleTo(&f.page));
        f.combo("wqlModeCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        apply(f.page);
        // The change of source is sent by Apply at once; it does not wait for the answer about
        // disconnecting.
        const auto rtg = lastSent<misketCorrectionEnableMsg_t>(f);
        QCOMPARE(int(rtg.type), 2);
        QCOMPARE(int(rtg.starfireSource), 0);
        QVERIFY(!f.w("wqlNtripStatusGroup")->isVisibleTo(&f.page));
        QVERIFY(!f.page.findChild<QMessageBox*>("ntripOffBox"));  // parentless, not the page's child
        // A box without a parent has to be looked up among the application's top-level widgets. It
        // is still open after apply has returned, so the question does not block the page.
        QMessageBox* confirm = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "ntripOffBox")
                confirm = qobject_cast<QMessageBox*>(top);
        QVERIFY(confirm && confirm->isVisible());
        f.seam.clearSent();
        // Keeping the connection must send nothing. The same box is then answered again with Yes,
        // which works because done reports its result each time it is called.
        confirm->done(QMessageBox::No);
        QVERIFY(sentTypes(f).isEmpty());
        confirm->done(QMessageBox::Yes);
        // Two client commands must come first. Only the start of the list is compared, since a
        // changed configuration is sent as well.
        QCOMPARE(sentTypes(f).mid(0, 2), (QList<unsigned>{ntripCmdId, ntripCmdId}));
        confirm->done(QMessageBox::Yes);
        // The record was not cleared between the two Yes answers, so this is the newest
        // configuration of both. Automatic connection went from 1 to 0, while the host is still
        // the reported one.
        const auto cfg = lastSent<misketNtripConfigMsg_t>(f).config;
        QCOMPARE(int(cfg.autoConnect), 0);
        QCOMPARE(cfg.host, std::string("caster.example"));
    }

    // The login is made from the receiver's product info. Without it, Apply still switches the
    // source to the Internet and gives no error, but sends no client configuration; with it,
    // exactly one is sent.
    void deliveryOverTheInternet()
    {
        for (bool withLogin : {false, true}) {
            pageFixture_t f;
            f.fill();
            if (withLogin) {
                misketProductInfoMsg_t info;
                info.model = "MK9";
                info.serial = "1234";
                f.inject(info);
            }
            f.combo("wqlModeCombo")->setCurrentIndex(1);
            f.combo("otiRateCombo")->setCurrentIndex(0);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), QStringList());
            int configs = 0;
            // Also stores how many such messages were sent. The count is 0 in the round without
            // product info, so the fields of cfg are checked only in the other round.
            const auto cfg = lastSent<misketNtripConfigMsg_t>(f, &configs).config;
            const auto rtg = lastSent<misketCorrectionEnableMsg_t>(f);
            QCOMPARE(int(rtg.starfireSource), 1);
            QVERIFY(rtg.enabled);
            QCOMPARE(configs, withLogin ? 1 : 0);
            QVERIFY(f.w("wqlNtripStatusGroup")->isVisibleTo(&f.page));
            if (withLogin) {
                // Model, a dot, and the serial padded with zeros to six digits: "MK9" and "1234"
                // give "MK9.001234". This and the next checks show that the reported login,
                // password and GGA flag were replaced.
                QCOMPARE(cfg.username, std::string("MK9.001234"));
                QCOMPARE(cfg.password, std::string());
                QVERIFY(!cfg.requireGga);
                QCOMPARE(int(cfg.autoConnect), 1);
                QCOMPARE(int(cfg.device), 0);
                QCOMPARE(int(cfg.authentication), 1);
            }
        }
        // Internet without an update rate cannot be used.
        pageFixture_t f;
        f.fill();
        f.combo("wqlModeCombo")->setCurrentIndex(1);
        // Here a missing selection is an error, unlike the geoidal model in applyTable, which is
        // skipped silently. No client configuration may go out with it.
        f.combo("otiRateCombo")->setCurrentIndex(-1);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList{"Invalid WQL Control selection"});
        int n = 0;
        lastSent<misketNtripConfigMsg_t>(f, &n);
        QCOMPARE(n, 0);
    }

    void ntripStatus()
    {
        pageFixture_t f;
        f.fill();
        misketNtripStateMsg_t st;
        st.state.mode = misketNtripMode_t(1);
        // The message holds markup on purpose. text() returns the same string however the label
        // draws it, so only the textFormat check below proves that the tags are shown as
        // characters.
        st.state.message = "<b>Connected</b>";
        f.inject(st);
        QCOMPARE(f.text("clientStatusLabel"), QString("<b>Connected</b>"));
        for (const char* l : {"clientStatusLabel", "activityLabel", "otiRateLabel"})
            QVERIFY2(f.w<QLabel>(l)->textFormat() == Qt::PlainText, l);
        // Only the state of mode 1 belongs in this label; a report for mode 2 must leave the
        // earlier text in place.
        st.state.mode = misketNtripMode_t(2);
        st.state.message = "server";
        f.inject(st);
        QCOMPARE(f.text("clientStatusLabel"), QString("<b>Connected</b>"));
        misketNtripActivityMsg_t act;
        // The fraction is cut off, not rounded: 1700000000 is 22:13:20 UTC, and rounding .999 up
        // would show 22:13:21.
        act.activity.time = 1700000000.999;
        act.activity.message = "got 512 bytes";
        f.inject(act);
        QCOMPARE(f.text("activityLabel"), QString("got 512 bytes"));
        QCOMPARE(f.text("activityTimeLabel"),
                 QString("Tue Nov 14 22:13:20 2023 UTC"));
    }
};

} // namespace solution_control_cases

using solution_control_cases::solutionControlTest;

// The using declaration above lets the class be named here without its namespace. The .moc include
// has to follow because a Q_OBJECT class is defined in this source file instead of in a header.
SUITE_QTEST_CLASS(solutionControlTest)
#include "solutionControlTest.moc"
