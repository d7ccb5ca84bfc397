// The antenna identification page and its configuration dialog of the
// compact receivers (the misket page over the family's proxy): the family's
// object names, nothing sent before the receiver reports, the base
// antenna and dual mode sent back through the proxy, and the dialog's two
// messages with the other antenna kept as reported.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiAntennaConfigDialog.h"
#include "vorn-gui-pannix/pxUiAntennaIdentification.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace antenna_identification_cases {

namespace {

// The family's word as the build defines it. Expected object names are made from it, so the same
// cases run for whichever family is compiled.
const QString family = QStringLiteral(PXG_STR(PXQ_WORD));

// The base, with the proxy and the recording seam, is built before the page and destroyed after
// it.
struct pageFixture_t : proxyFixture_t {
    PXQ_N(UiAntennaIdentification_t) page{dev};
    // Must stay below page, since members are initialised in order of declaration and this
    // searches the page's children. The page owns the dialog.
    PXQ_N(UiAntennaConfigDialog_t)* dialog = page.findChild<PXQ_N(UiAntennaConfigDialog_t)*>();

    // The name must exist in the form, as the found label is used without a check. The same holds
    // for the other lookups below.
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QTreeWidget* tree() { return page.findChild<QTreeWidget*>("antennaTree"); }
    QComboBox* dcombo(const char* name) { return dialog->findChild<QComboBox*>(name); }
    QLineEdit* dedit(const char* name) { return dialog->findChild<QLineEdit*>(name); }

    // Reports the receiver's list of antenna names as it arrives: one start message, then one
    // message per name. Two names therefore make three messages.
    void antennaList(const QStringList& names)
    {
        inject(M(AntennaListStartMsg_t)());
        for (const QString& n : names)
            inject(report(&M(AntennaListMsg_t)::name, n.toStdString()));
    }
    // Reports both antennas in two messages, identification and heights. The position in each list
    // is the antenna: entry 0 is Antenna 1.
    void antennas()
    {
        M(AntennaInfoMsg_t) info;
        // The values are name, serial number and setup ID; the 4 of the second antenna is shown as
        // "004" in the dialog.
        info.infos = {M(AntennaInfo_t){"ASH700936D_M", "A1", 3}, M(AntennaInfo_t){"TRM59800.00", "B2", 4}};
        inject(info);
        M(AntennaHeightMsg_t) h;
        // The first value says whether the adjustments are used and the last is the radius, so
        // Antenna 1 has them on with a radius of -12.5 and Antenna 2 has them off.
        h.heights = {M(AntennaHeight_t){true, 1.25, 1500, -12.5}, M(AntennaHeight_t){false, 2.5, 0, 0}};
        inject(h);
    }
    // Reports the base antenna: either automatic, with an empty name, or a fixed name.
    void remote(bool useAuto, const std::string& name)
    {
        M(AntennaRemoteMsg_t) r;
        r.remote = {useAuto, name};
        inject(r);
    }
};

} // namespace

// Every case builds its own fixture, so no report or sent message carries over from one case to
// the next.
class antennaIdentificationTest : public QObject {
    Q_OBJECT
private slots:
    void familyFormAndNothingBeforeReports()
    {
        pageFixture_t f;
        QCOMPARE(f.page.objectName(), family + "UiAntennaIdentification");
        QCOMPARE(f.dialog->objectName(), family + "UiAntennaConfigDialog");
        QCOMPARE(f.dialog->windowTitle(), QString("Antenna Configuration"));
        QCOMPARE(f.tree()->columnCount(), 7);
        QCOMPARE(f.text("antRemoteNameLabel"), NoDataString);
        QCOMPARE(f.text("antDualModeLabel"), NoDataString);
        QStringList modes;
        for (int i = 0; i < f.combo("antDualModeCombo")->count(); ++i)
            modes << f.combo("antDualModeCombo")->itemText(i);
        // The two modes are there before any report, so they do not depend on the receiver.
        QCOMPARE(modes, (QStringList{"DEFAULT", "SFONLY"}));
        QVERIFY(!f.page.findChild<QPushButton*>("configureButton")->isEnabled());
        // Drops what was recorded while the page was built, so that the check below sees just what
        // Apply sends.
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        f.page.resize(879, 538);
        screenshot(f.page, family + "-antenna-identification-empty");
    }

    // A list whose value the receiver has not reported shows no item beside
    // its "--", the list of names arriving included; once reported, label
    // and list show the same value. What the operator picks before that is
    // what Apply sends.
    void listsShowNoItemUntilReported()
    {
        // One row for each list. The function injects the report that makes the value known, and
        // sent is the type expected when the operator picks index pick instead.
        const struct {
            const char* combo;
            const char* label;
            std::function<void(pageFixture_t&)> reportValue;
            // Label and list word the same value differently: automatic with an empty name gives
            // "(Auto) " with its trailing blank, while the list says AUTO.
            const char* shownLabel;
            const char* shown;
            int pick;  // the operator's choice before the report
            unsigned sent;
        } rows[] = {
            {"antRemoteNameCombo", "antRemoteNameLabel", [](pageFixture_t& f) { f.remote(true, ""); }, "(Auto) ", "AUTO", 1,
             M(AntennaRemoteMsg_t)::messageId},
            {"antDualModeCombo", "antDualModeLabel",
             [](pageFixture_t& f) { f.inject(report(&M(AntennaDualModeMsg_t)::mode, std::string("DEFAULT"))); },
             "DEFAULT", "DEFAULT", 1, M(AntennaDualModeMsg_t)::messageId},
        };
        for (const auto& r : rows) {
            pageFixture_t f;
            f.antennaList({"ASH700936D_M"});
            // A Qt combo selects its first item when it is filled from empty, so -1 after the
            // names have arrived shows that the page holds the selection back.
            QVERIFY2(f.combo(r.combo)->currentIndex() == -1, r.combo);
            QVERIFY2(f.combo(r.combo)->currentText().isEmpty(), r.combo);
            QVERIFY2(f.text(r.label) == NoDataString, r.label);
            f.seam.clearSent();
            apply(f.page);
            // An unreported value must not go out as a default, which would overwrite the
            // receiver's setting.
            QVERIFY2(sentTypes(f).isEmpty(), r.combo);
            // The comparison with a QString is by text, not by pointer. The picture is taken in
            // the first row only.
            if (r.combo == QString("antRemoteNameCombo")) {
                f.page.resize(879, 538);
                screenshot(f.page, family + "-antenna-identification-unknown");
            }

            r.reportValue(f);
            QVERIFY2(f.text(r.label) == r.shownLabel, r.label);
            QVERIFY2(f.combo(r.combo)->currentText() == r.shown, r.combo);

            // The operator's own choice goes out before any report.
            pageFixture_t g;
            // This fixture has had no list and no report, so index 1 is a fixed entry: NONE for
            // the base antenna, SFONLY for the dual mode.
            g.combo(r.combo)->setCurrentIndex(r.pick);
            g.seam.clearSent();
            QCOMPARE(apply(g.page), QStringList());
            // Exactly one message is expected: the other list, still unknown, must not be sent
            // along.
            QVERIFY2(sentTypes(g) == QList<unsigned>{r.sent}, r.combo);
        }
    }

    void baseAntennaAndDualModeThroughTheProxy()
    {
        pageFixture_t f;
        // The second name is in lower case on purpose; picking it below must send TRM59800.00.
        f.antennaList({"ASH700936D_M", "trm59800.00"});
        f.antennas();
        QCOMPARE(f.tree()->topLevelItemCount(), 2);
        QCOMPARE(f.tree()->topLevelItem(0)->text(0), QString("Antenna 1"));
        // The name in the tree comes from the identification report, which has it in capitals, not
        // from the list above.
        QCOMPARE(f.tree()->topLevelItem(1)->text(1), QString("TRM59800.00"));
        QCOMPARE(f.tree()->topLevelItem(0)->text(4), YesString);
        QCOMPARE(f.tree()->topLevelItem(0)->text(6), QString("-12.5"));
        f.remote(false, "ASH700936D_M");
        f.inject(report(&M(AntennaDualModeMsg_t)::mode, std::string("SFONLY")));
        QCOMPARE(f.text("antRemoteNameLabel"), QString("ASH700936D_M"));
        QCOMPARE(f.combo("antDualModeCombo")->currentText(), QString("SFONLY"));
        f.page.resize(879, 538);
        screenshot(f.page, family + "-antenna-identification-filled");

        // Combo index 0 "AUTO", 1 "NONE", then the receiver's list (sent in
        // capitals).
        const struct {
            int index;
            bool useAuto;
            const char* name;
        } rows[] = {{0, true, ""}, {1, false, "NONE"}, {3, false, "TRM59800.00"}};
        for (const auto& row : rows) {
            // The two fixed entries come first, so index 3 is the second name of the receiver's
            // list. Index 2, the name already reported, is left out.
            f.combo("antRemoteNameCombo")->setCurrentIndex(row.index);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), QStringList());
            const auto sent = lastSent<M(AntennaRemoteMsg_t)>(f).remote;
            QCOMPARE(sent.useAuto, row.useAuto);
            QCOMPARE(sent.name, std::string(row.name));
            // The dual mode was not touched, but it has been reported, so Apply sends it along
            // with its reported value.
            QCOMPARE(lastSent<M(AntennaDualModeMsg_t)>(f).mode, std::string("SFONLY"));
        }
        // The receiver's own name, missing from its list, is kept.
        f.remote(false, "LEIAR25.R4      LEIT");
        // Reset has to drop the loop's last choice and show the reported name, with its run of
        // blanks intact, though the list of names does not contain it.
        pressReset(f.page);
        QCOMPARE(f.combo("antRemoteNameCombo")->currentText(), QString("LEIAR25.R4      LEIT"));
    }

    // Edits Antenna 2 and checks that OK sends two messages, each with both antennas' records, so
    // that Antenna 1 goes back as it was reported.
    void dialogSendsBothAntennasIdentificationFirst()
    {
        pageFixture_t f;
        f.antennaList({"ASH700936D_M", "TRM59800.00"});
        f.antennas();
        // The selected row decides which antenna the dialog opens for: row 1 is Antenna 2.
        f.tree()->topLevelItem(1)->setSelected(true);
        f.page.findChild<QPushButton*>("configureButton")->click();
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.dialog->findChild<QLabel*>("antennaLabel")->text(), QString("Antenna 2"));
        QCOMPARE(f.dcombo("nameCombo")->currentText(), QString("TRM59800.00"));
        QCOMPARE(f.dedit("setupIdLineEdit")->text(), QString("004"));
        screenshot(*f.dialog, family + "-antenna-config-dialog");
        f.dcombo("useAdjustmentsCombo")->setCurrentIndex(1);
        // Index 1 is the minus sign. The radius is typed without a sign, so "00250" with this
        // choice is sent as -250.0.
        f.dcombo("radiusSignCombo")->setCurrentIndex(1);
        f.dedit("radiusLineEdit")->setText("00250");
        f.dedit("serialNumberLineEdit")->setText("NEW");
        f.seam.clearSent();
        // Created before the click so that an error box raised by OK is caught; its lines are read
        // after the events have been processed.
        errorBoxCatcher_t catcher;
        f.dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCoreApplication::processEvents();
        QCOMPARE(catcher.lines, QStringList());
        const auto sent = f.seam.sentDeviceMessages(proxyFixture_t::portId);
        // The count matters as much as the order: identification must come first and heights
        // second, with nothing else sent.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(unsigned(sent[0].key.type), unsigned(M(AntennaInfoMsg_t)::messageId));
        QCOMPARE(unsigned(sent[1].key.type), unsigned(M(AntennaHeightMsg_t)::messageId));
        const auto infos = sent[0].decode<M(AntennaInfoMsg_t)>().infos;
        const auto heights = sent[1].decode<M(AntennaHeightMsg_t)>().heights;
        QCOMPARE(infos[0].serial, std::string("A1"));
        QCOMPARE(infos[1].serial, std::string("NEW"));
        // Antenna 1 was not edited, so its reported radius of -12.5 must come back unchanged, as
        // must its serial number A1 above.
        QCOMPARE(heights[0].radius, -12.5);
        QVERIFY(heights[1].useHeight);
        QCOMPARE(heights[1].radius, -250.0);
        QVERIFY(!f.dialog->isVisible());
    }

    // Without both antennas' records nothing goes: it would wipe the other.
    void dialogNeedsTheReceiversRecords()
    {
        pageFixture_t f;
        // Only an identification message arrives, with default contents. No heights are reported,
        // and that is what the expected error refers to.
        f.inject(M(AntennaInfoMsg_t)());
        f.tree()->topLevelItem(0)->setSelected(true);
        f.page.findChild<QPushButton*>("configureButton")->click();
        f.seam.clearSent();
        errorBoxCatcher_t catcher;
        f.dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCoreApplication::processEvents();
        QCOMPARE(catcher.lines, QStringList{"Antenna adjustments have not been reported by the receiver"});
        QVERIFY(sentTypes(f).isEmpty());
    }

    void queryAsksForTheFourItems()
    {
        pageFixture_t f;
        f.seam.clearSent();
        pressQuery(f.page);
        const QList<unsigned> items = {M(AntennaInfoMsg_t)::messageId, M(AntennaHeightMsg_t)::messageId,
                                       M(AntennaRemoteMsg_t)::messageId, M(AntennaDualModeMsg_t)::messageId};
        // QList equality covers order as well as contents, so the queries must go out in this
        // sequence.
        QCOMPARE(askedTypes<M(QueryMsg_t)>(f), items);
    }
};

} // namespace antenna_identification_cases

using antenna_identification_cases::antennaIdentificationTest;

// The using declaration above lets the macro take the plain class name. The moc file is included
// after it because a Q_OBJECT class defined in a .cpp needs its moc output compiled in the same
// unit.
SUITE_QTEST_CLASS(antennaIdentificationTest)
#include "antennaIdentificationTest.moc"
