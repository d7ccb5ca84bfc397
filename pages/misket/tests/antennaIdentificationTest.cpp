// The antenna identification page and its antenna configuration dialog
// over the misket proxy: the table, the base antenna name and dual mode
// sent only once reported, names kept that the list lacks, the dialog's
// checks, and both antennas sent together, identification first.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiAntennaConfigDialog.h"
#include "vorn-gui-misket/misketUiAntennaIdentification.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace antenna_identification_cases {

namespace {

// The base is built first, so dev exists before page uses it, and page must precede dialog, which
// is looked up among its children and belongs to it. The helpers find widgets by object name;
// findChild returns null for a name the form lacks, so the strings here must follow the form.
struct pageFixture_t : proxyFixture_t {
    misketUiAntennaIdentification_t page{dev};
    misketUiAntennaConfigDialog_t* dialog = page.findChild<misketUiAntennaConfigDialog_t*>();

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QTreeWidget* tree() { return page.findChild<QTreeWidget*>("antennaTree"); }
    QComboBox* dcombo(const char* name) { return dialog->findChild<QComboBox*>(name); }
    QLineEdit* dedit(const char* name) { return dialog->findChild<QLineEdit*>(name); }

    // Plays a whole list transfer: a start message, then one message for each name in order. A
    // second call starts a new list, which is how a case shortens it.
    void antennaList(QStringList names)
    {
        inject(misketAntennaListStartMsg_t());
        for (const QString& n : names)
            inject(report(&misketAntennaListMsg_t::name, n.toStdString()));
    }
    // Reports both antennas, identification before adjustments. The height fields are the use
    // flag, the height, the slant range and the radius, so antenna 0 has adjustments in use with
    // 1500 and -12.5, and antenna 1 has them off.
    void antennas()
    {
        misketAntennaInfoMsg_t info;
        info.infos = {misketAntennaInfo_t{"ASH700936D_M", "A1", 3}, misketAntennaInfo_t{"TRM59800.00", "B2", 4}};
        inject(info);
        misketAntennaHeightMsg_t h;
        h.heights = {misketAntennaHeight_t{true, 1.25, 1500, -12.5}, misketAntennaHeight_t{false, 2.5, 0, 0}};
        inject(h);
    }
    // Opens the dialog on the row of antenna index.
    void open(int index)
    {
        // The row is selected before the click, because click() does nothing on a disabled button
        // and the button starts out disabled.
        tree()->topLevelItem(index)->setSelected(true);
        page.findChild<QPushButton*>("configureButton")->click();
    }
    // Presses OK and returns the error lines it caused; an empty list means the dialog raised
    // none. The catcher is in place before the click, and events are processed while it is still
    // alive so that queued work is counted too.
    QStringList ok()
    {
        errorBoxCatcher_t catcher;
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCoreApplication::processEvents();
        return catcher.lines;
    }
};

} // namespace

// Every slot builds its own fixture, so cases share no page, dialog or sent messages.
class antennaIdentificationTest : public QObject {
    Q_OBJECT
private slots:
    void emptyPageSendsNothing()
    {
        pageFixture_t f;
        QCOMPARE(f.tree()->topLevelItemCount(), 0);
        QCOMPARE(f.tree()->columnCount(), 7);
        QCOMPARE(f.tree()->headerItem()->text(1), QString("IGS Antenna Name"));
        QCOMPARE(f.tree()->headerItem()->text(6), QString("Radius (mm)"));
        QCOMPARE(f.text("antRemoteNameLabel"), QString("--"));
        QVERIFY(!f.page.findChild<QPushButton*>("configureButton")->isEnabled());
        // Nothing known, nothing shown.
        QCOMPARE(f.combo("antRemoteNameCombo")->currentIndex(), -1);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());  // nothing the receiver reported, nothing sent
        f.page.resize(879, 538);
        screenshot(f.page, "misket-antenna-identification-empty");
    }

    void tableAndRemoteAntenna()
    {
        pageFixture_t f;
        f.antennaList({"ASH700936D_M", "trm59800.00"});
        misketAntennaInfoMsg_t info;
        info.infos = {misketAntennaInfo_t{"ASH700936D_M", "A1", 3}, misketAntennaInfo_t{"X", "B2", 4}};
        f.inject(info);
        QCOMPARE(f.tree()->topLevelItemCount(), 2);
        QCOMPARE(f.tree()->topLevelItem(1)->text(2), QString("B2"));
        // Identification alone creates the rows; column 4 is blank because no adjustments have
        // arrived. The antennas() call below reports both and fills the slant range and radius
        // columns.
        QCOMPARE(f.tree()->topLevelItem(0)->text(4), QString());
        f.antennas();
        QCOMPARE(f.tree()->topLevelItem(0)->text(5), QString("1500"));
        QCOMPARE(f.tree()->topLevelItem(0)->text(6), QString("-12.5"));

        misketAntennaRemoteMsg_t r;
        r.remote = {false, "ASH700936D_M"};
        f.inject(r);
        f.inject(report(&misketAntennaDualModeMsg_t::mode, std::string("SFONLY")));
        QCOMPARE(f.combo("antRemoteNameCombo")->currentText(), QString("ASH700936D_M"));
        QCOMPARE(f.combo("antDualModeCombo")->currentText(), QString("SFONLY"));

        // Entry 0 stands for automatic and sends an empty name, entry 1 sends NONE, and the listed
        // names follow from entry 2. Entry 3 is therefore the second listed name, which was
        // reported as trm59800.00 and is expected back in capitals.
        const struct {
            int index;
            bool useAuto;
            const char* name;
        } rows[] = {{0, true, ""}, {1, false, "NONE"}, {3, false, "TRM59800.00"}};
        for (const auto& row : rows) {
            f.combo("antRemoteNameCombo")->setCurrentIndex(row.index);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), QStringList());
            const auto sent = lastSent<misketAntennaRemoteMsg_t>(f).remote;
            QCOMPARE(sent.useAuto, row.useAuto);
            QCOMPARE(sent.name, std::string(row.name));
            QCOMPARE(lastSent<misketAntennaDualModeMsg_t>(f).mode, std::string("SFONLY"));
        }
        // A rebuilt list returns the combo to the receiver's choice.
        f.antennaList({"ASH700936D_M"});
        // The loop left entry 3 chosen, TRM59800.00, which the new list lacks. What the page sent
        // does not count as a report, so the last injected name, ASH700936D_M, is back.
        QCOMPARE(f.combo("antRemoteNameCombo")->currentText(), QString("ASH700936D_M"));
        f.page.resize(879, 538);
        screenshot(f.page, "misket-antenna-identification-filled");
    }

    // The receiver's own name, missing from its list, is kept and sent
    // back unchanged.
    void remoteNameNotInTheListIsKept()
    {
        pageFixture_t f;
        f.antennaList({"A"});
        misketAntennaRemoteMsg_t r;
        // The run of six spaces is part of the name and has to survive both the combo and the
        // message; collapsing it would make the comparisons below fail.
        r.remote = {false, "LEIAR25.R4      LEIT"};
        f.inject(r);
        QCOMPARE(f.combo("antRemoteNameCombo")->currentText(), QString("LEIAR25.R4      LEIT"));
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(lastSent<misketAntennaRemoteMsg_t>(f).remote.name, std::string("LEIAR25.R4      LEIT"));
        // An unknown dual mode is shown and not sent.
        f.inject(report(&misketAntennaDualModeMsg_t::mode, std::string("ODD")));
        QCOMPARE(f.text("antDualModeLabel"), QString("ODD"));
        f.seam.clearSent();
        apply(f.page);
        int n = 0;
        lastSent<misketAntennaDualModeMsg_t>(f, &n);
        QCOMPARE(n, 0);
    }

    // Changes antenna 2 in the dialog and checks the two messages that OK sends. Each carries both
    // antennas, so the untouched one has to be repeated from the receiver's report.
    void dialogLoadsAndSendsBothAntennasInfoFirst()
    {
        pageFixture_t f;
        f.antennaList({"ASH700936D_M", "TRM59800.00"});
        f.antennas();
        f.open(1);
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.dialog->findChild<QLabel*>("antennaLabel")->text(), QString("Antenna 2"));
        QCOMPARE(f.dcombo("nameCombo")->currentText(), QString("TRM59800.00"));
        QCOMPARE(f.dedit("setupIdLineEdit")->text(), QString("004"));
        // Antenna index 1 was reported with adjustments off, which leaves the slant range field
        // disabled.
        QVERIFY(!f.dedit("slantRangeLineEdit")->isEnabled());
        screenshot(*f.dialog, "misket-antenna-config-dialog");
        f.dcombo("useAdjustmentsCombo")->setCurrentIndex(1);
        // Sign and magnitude are entered apart: entry 1 is minus, so 32767 is sent as -32767.
        f.dcombo("slantRangeSignCombo")->setCurrentIndex(1);
        f.dedit("slantRangeLineEdit")->setText("32767");
        f.dedit("serialNumberLineEdit")->setText("NEW");
        f.seam.clearSent();
        QCOMPARE(f.ok(), QStringList());
        const auto sent = f.seam.sentDeviceMessages(proxyFixture_t::portId);
        QCOMPARE(sent.size(), 2);
        // Type 6 is the identification message and type 5 the adjustments, as the decoding below
        // shows.
        QCOMPARE(unsigned(sent[0].key.type), 6u);
        QCOMPARE(unsigned(sent[1].key.type), 5u);
        const auto infos = sent[0].decode<misketAntennaInfoMsg_t>().infos;
        const auto heights = sent[1].decode<misketAntennaHeightMsg_t>().heights;
        QCOMPARE(infos[0].serial, std::string("A1"));  // the other antenna as reported
        QCOMPARE(infos[1].serial, std::string("NEW"));
        QCOMPARE(heights[0].slantRange, 1500.0);
        QCOMPARE(heights[1].slantRange, -32767.0);
        QCOMPARE(heights[1].height, 2.5);  // kept from the receiver
        QVERIFY(!f.dialog->isVisible());
    }

    // Puts one value at a time into an otherwise valid dialog and presses OK. For the setup ID,
    // 255 is accepted and 256 refused. A refused value must send nothing and leave the dialog
    // open, while an accepted one sends two messages and closes it.
    void dialogChecks()
    {
        const struct {
            const char* edit;
            const char* text;
            QStringList errors;
        } rows[] = {
            {"setupIdLineEdit", "", {"Setup ID must be 0 - 255"}},
            {"setupIdLineEdit", "255", {}},
            {"setupIdLineEdit", "256", {"Setup ID must be 0 - 255"}},
            {"slantRangeLineEdit", "", {"Slant Range must be -32768 - 32767"}},  // checked while unused too
            {"slantRangeLineEdit", "40000", {"Slant Range must be -32768 - 32767"}},
            {"radiusLineEdit", "", {"Radius must be -32768 - 32767"}},
            {"serialNumberLineEdit", "A,B", {"Serial number must not hold the character ,"}},
            {"serialNumberLineEdit", "A$JRESET", {"Serial number must not hold the character $"}},
            {"serialNumberLineEdit", "A[RESET]", {"Serial number must not hold the character ["}},
        };
        for (const auto& r : rows) {
            pageFixture_t f;
            f.antennas();
            f.open(0);
            f.dcombo("useAdjustmentsCombo")->setCurrentIndex(0);
            f.dedit(r.edit)->setText(r.text);
            f.seam.clearSent();
            const QStringList errors = f.ok();
            QVERIFY2(errors == r.errors, qPrintable(QString(r.text) + ": " + errors.join("|")));
            QCOMPARE(sentTypes(f).size(), r.errors.isEmpty() ? 2 : 0);
            QCOMPARE(f.dialog->isVisible(), !r.errors.isEmpty());
        }
    }

    // Without the receiver's record of both antennas nothing is sent: it
    // would wipe the other antenna.
    void dialogNeedsTheReceiversRecords()
    {
        pageFixture_t f;
        misketAntennaHeightMsg_t h;
        f.inject(h);  // adjustments only, no identification
        // Opening needs row 0, so adjustments alone must already have produced a table row.
        f.open(0);
        f.seam.clearSent();
        QCOMPARE(f.ok(), QStringList{"Antenna identification has not been reported by the receiver"});
        QVERIFY(sentTypes(f).isEmpty());
    }

    void loadingSignedValues()
    {
        pageFixture_t f;
        // -0.4 rounds to zero and must show a plus, not a negative zero; -1500 splits into the
        // magnitude 01500, padded to five digits, and a minus in the sign combo.
        f.dialog->setHeight(misketAntennaHeight_t{true, 0, -0.4, -1500});
        QCOMPARE(f.dedit("slantRangeLineEdit")->text(), QString("00000"));
        QCOMPARE(f.dcombo("slantRangeSignCombo")->currentText(), QString("+"));
        QCOMPARE(f.dedit("radiusLineEdit")->text(), QString("01500"));
        QCOMPARE(f.dcombo("radiusSignCombo")->currentText(), QString("-"));
        // A loaded name the list lacks is kept.
        f.dialog->setInfo(misketAntennaInfo_t{"OWN NAME", "S", 7});
        QCOMPARE(f.dcombo("nameCombo")->currentText(), QString("OWN NAME"));
        QCOMPARE(f.dedit("setupIdLineEdit")->text(), QString("007"));
    }

    void queryOrder()
    {
        pageFixture_t f;
        f.seam.clearSent();
        pressQuery(f.page);
        QList<unsigned> asked;
        for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            asked << m.decode<misketQueryMsg_t>().requestedType;
        // Here too identification, type 6, comes before the adjustments, type 5; the list
        // comparison fails on any change of order.
        QCOMPARE(asked, (QList<unsigned>{6, 5, 9, 4}));
    }
};

} // namespace antenna_identification_cases

using antenna_identification_cases::antennaIdentificationTest;

// The using declaration above gives the macro an unqualified class name. The moc file follows
// because a Q_OBJECT class defined in a source file needs its generated code included there.
SUITE_QTEST_CLASS(antennaIdentificationTest)
#include "antennaIdentificationTest.moc"
