// The antenna identification page over the dalrek proxy: each group sent
// only once the receiver reported it, the base antenna too; a name the list
// lacks kept and sent back; the height the page does not show sent as
// reported; the range checks of setup ID, slant range and radius.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiAntennaIdentification.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace antenna_identification_cases {

namespace {

struct pageFixture_t : proxyFixture_t {
    dalrekUiAntennaIdentification_t page{dev};

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QWidget* widget(const char* name) { return page.findChild<QWidget*>(name); }

    void antennaList(const QStringList& names)
    {
        inject(dalrekAntennaListStartMsg_t());
        for (const QString& n : names)
            inject(report(&dalrekAntennaListMsg_t::name, n.toStdString()));
    }
    void reportAll()
    {
        inject(report(&dalrekAntennaInfoMsg_t::info, dalrekAntennaInfo_t{"ASH700936D_M", "A1", 7}));
        inject(report(&dalrekAntennaHeightMsg_t::height, dalrekAntennaHeight_t{true, 1.75, -12.7, 250}));
        inject(report(&dalrekAntennaRemoteMsg_t::remote, dalrekAntennaRemote_t{false, "TRM59800.00"}));
    }
    // Writes a signed millimetre value into a sign combo and its edit.
    void millimetres(const char* sign, const char* line, const QString& digits, bool negative)
    {
        combo(sign)->setCurrentIndex(negative ? 1 : 0);
        edit(line)->setText(digits);
    }
};

} // namespace

class AntennaIdentificationTest : public QObject {
    Q_OBJECT
private slots:
    // Nothing is known: every group disabled and shown as no data; Apply
    // sends nothing at all, the base-station antenna included.
    void nothingSentBeforeReports()
    {
        pageFixture_t f;
        f.page.show();
        for (const char* l : {"nameLabel", "serialNumberLabel", "setupIdLabel", "useAdjustmentsLabel",
                              "slantRangeLabel", "radiusLabel", "antRemoteNameLabel"})
            QCOMPARE(f.text(l), NoDataString);
        QVERIFY(!f.widget("infoGroup")->isEnabled());
        QVERIFY(!f.widget("adjustGroup")->isEnabled());
        // nothing known, nothing shown
        QCOMPARE(f.combo("antRemoteNameCombo")->currentIndex(), -1);
        screenshot(f.page, "dalrek-antenna-identification-empty");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    // Reports fill labels and seed inputs; Apply sends the three records
    // back as reported, the unshown height included.
    void reportsSeedAndApplySendsBack()
    {
        pageFixture_t f;
        f.antennaList({"ASH700936D_M", "TRM59800.00"});
        f.reportAll();
        f.page.show();
        QCOMPARE(f.text("nameLabel"), QString("ASH700936D_M"));
        QCOMPARE(f.text("setupIdLabel"), QString("7"));
        QCOMPARE(f.text("useAdjustmentsLabel"), YesString);
        QCOMPARE(f.text("slantRangeLabel"), QString("-12.7"));
        QCOMPARE(f.text("radiusLabel"), QString("250"));
        QCOMPARE(f.text("antRemoteNameLabel"), QString("TRM59800.00"));
        QCOMPARE(f.edit("setupIdLineEdit")->text(), QString("007"));
        QCOMPARE(f.edit("slantRangeLineEdit")->text(), QString("00012"));
        QCOMPARE(f.combo("slantRangeSignCombo")->currentIndex(), 1);
        QCOMPARE(f.combo("nameCombo")->currentText(), QString("ASH700936D_M"));
        screenshot(f.page, "dalrek-antenna-identification");

        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QCOMPARE(sentTypes(f), (QList<unsigned>{dalrekAntennaInfoMsg_t::messageId, dalrekAntennaHeightMsg_t::messageId,
                                                dalrekAntennaRemoteMsg_t::messageId}));
        // sentTypes cleared: send again to read the records.
        apply(f.page);
        const auto info = lastSent<dalrekAntennaInfoMsg_t>(f).info;
        QCOMPARE(QString::fromStdString(info.name), QString("ASH700936D_M"));
        QCOMPARE(QString::fromStdString(info.serial), QString("A1"));
        QCOMPARE(info.setupId, 7u);
        const auto h = lastSent<dalrekAntennaHeightMsg_t>(f).height;
        QVERIFY(h.useHeight);
        QCOMPARE(h.height, 1.75);
        QCOMPARE(h.slantRange, -12.0);
        QCOMPARE(h.radius, 250.0);
        const auto r = lastSent<dalrekAntennaRemoteMsg_t>(f).remote;
        QVERIFY(!r.useAuto);
        QCOMPARE(QString::fromStdString(r.name), QString("TRM59800.00"));
    }

    // The receiver's antenna name that its list lacks stays selectable and
    // goes back as it is, not as an empty name; a later list entry of the
    // same name is not doubled. "AUTO" sends the automatic flag.
    void unlistedNameKept()
    {
        pageFixture_t f;
        f.reportAll();
        QCOMPARE(f.combo("nameCombo")->currentText(), QString("ASH700936D_M"));
        f.antennaList({"ASH700936D_M"});
        QCOMPARE(f.combo("nameCombo")->findText("ASH700936D_M"), 1);
        QCOMPARE(f.combo("nameCombo")->count(), 2);
        f.combo("antRemoteNameCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(QString::fromStdString(lastSent<dalrekAntennaInfoMsg_t>(f).info.name), QString("ASH700936D_M"));
        const auto r = lastSent<dalrekAntennaRemoteMsg_t>(f).remote;
        QVERIFY(r.useAuto);
        QVERIFY(r.name.empty());
    }

    // Range checks: the group with a bad value sends nothing, the others
    // still go; both millimetre lines are reported together.
    void rangeChecks_data()
    {
        QTest::addColumn<QString>("setupId");
        QTest::addColumn<QString>("slant");
        QTest::addColumn<bool>("slantNegative");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QList<unsigned>>("sent");
        const unsigned info = dalrekAntennaInfoMsg_t::messageId, height = dalrekAntennaHeightMsg_t::messageId,
                       remote = dalrekAntennaRemoteMsg_t::messageId;
        QTest::newRow("all bounds") << "255" << "32767" << false << "32767" << QStringList()
                                    << QList<unsigned>{info, height, remote};
        QTest::newRow("negative bound") << "000" << "32768" << true << "00000" << QStringList()
                                        << QList<unsigned>{info, height, remote};
        QTest::newRow("setup 256") << "256" << "00000" << false << "00000"
                                   << QStringList{"Setup ID must be 0 - 255"} << QList<unsigned>{height, remote};
        QTest::newRow("setup empty") << "" << "00000" << false << "00000" << QStringList{"Setup ID must be 0 - 255"}
                                     << QList<unsigned>{height, remote};
        QTest::newRow("slant over") << "001" << "32768" << false << "00000"
                                    << QStringList{"Slant range must be -32768 - 32767"}
                                    << QList<unsigned>{info, remote};
        QTest::newRow("both bad") << "001" << "" << false << "40000"
                                  << QStringList{"Slant range must be -32768 - 32767", "Radius must be -32768 - 32767"}
                                  << QList<unsigned>{info, remote};
    }
    void rangeChecks()
    {
        QFETCH(QString, setupId);
        QFETCH(QString, slant);
        QFETCH(bool, slantNegative);
        QFETCH(QString, radius);
        QFETCH(QStringList, errors);
        QFETCH(QList<unsigned>, sent);
        pageFixture_t f;
        f.reportAll();
        f.edit("setupIdLineEdit")->setText(setupId);
        f.millimetres("slantRangeSignCombo", "slantRangeLineEdit", slant, slantNegative);
        f.millimetres("radiusSignCombo", "radiusLineEdit", radius, false);
        f.seam.clearSent();
        QStringList shown = apply(f.page);
        shown.removeAll(QString());
        QCOMPARE(shown, errors);
        QCOMPARE(sentTypes(f), sent);
    }

    // Text bound for a receiver command is checked; lower case goes up.
    void serialCheckedAndNameUpperCased()
    {
        pageFixture_t f;
        f.antennaList({"abc12"});
        f.reportAll();
        f.combo("nameCombo")->setCurrentIndex(f.combo("nameCombo")->findText("abc12"));
        f.edit("serialNumberLineEdit")->setText("A1,B2");
        f.seam.clearSent();
        const QStringList shown = apply(f.page);
        QVERIFY2(shown.size() >= 1 && shown.first().startsWith("Serial number"), qPrintable(shown.join('|')));
        QVERIFY(!sentTypes(f).contains(dalrekAntennaInfoMsg_t::messageId));
        f.edit("serialNumberLineEdit")->setText("A1");
        apply(f.page);
        QCOMPARE(QString::fromStdString(lastSent<dalrekAntennaInfoMsg_t>(f).info.name), QString("ABC12"));
    }

    // A newly listed name re-seeds the inputs from the receiver's values;
    // Reset does the same; Query asks for the list and the three items.
    void reseedResetAndQuery()
    {
        pageFixture_t f;
        f.reportAll();
        f.edit("setupIdLineEdit")->setText("099");
        f.inject(report(&dalrekAntennaListMsg_t::name, std::string("NEW1")));
        QCOMPARE(f.edit("setupIdLineEdit")->text(), QString("007"));
        f.edit("setupIdLineEdit")->setText("099");
        pressReset(f.page);
        QCOMPARE(f.edit("setupIdLineEdit")->text(), QString("007"));
        f.seam.clearSent();
        pressQuery(f.page);
        QCOMPARE(sentTypes(f).size(), 4);
    }
};

} // namespace antenna_identification_cases

using antenna_identification_cases::AntennaIdentificationTest;

SUITE_QTEST_CLASS(AntennaIdentificationTest)
#include "antennaIdentificationTest.moc"
