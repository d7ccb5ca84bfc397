// The L-band corrections receiver page through the real Hemisphere proxy:
// the first fill waits for the selection mode (Apply disabled until then),
// later reports only in the labels, Reset, the satellite list and its
// sorting, what Apply sends, the query order, the statistics going stale,
// and the custom satellite dialog refusing an untouched or zero entry.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiCorrectionsReceiver.h"
#include "vorn-gui-hemisphere/hemisphereUiCustomSatDialog.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace corrections_receiver_cases {

namespace {

void reportSelected(proxyFixture_t& f, unsigned mask, bool autoMode, double used = 1545.5, unsigned baud = 1200)
{
    hemisphereLbandSelectedSatMsg_t m;
    m.info.mask = std::uint8_t(mask);
    m.info.requestedFrequency = 1545.5;
    m.info.usedFrequency = used;
    m.info.baudRate = baud;
    m.info.longitude = -1.7;
    m.info.autoMode = autoMode;
    m.info.satId = 7;
    f.inject(m);
}

void reportSat(proxyFixture_t& f, double frequency, unsigned baud, unsigned mask = 0x0f)
{
    hemisphereLbandSatInfoMsg_t m;
    m.info.mask = std::uint8_t(mask);
    m.info.frequency = frequency;
    m.info.baudRate = baud;
    m.info.longitude = 0.4;
    m.info.satId = 3;
    f.inject(m);
}

void startSatList(proxyFixture_t& f)
{
    f.inject(hemisphereLbandSatInfoStartMsg_t());
}

void reportStats(proxyFixture_t& f, unsigned mask)
{
    hemisphereLbandStatsMsg_t m;
    m.stats.mask = std::uint8_t(mask);
    m.stats.agc = 512;
    m.stats.ber1 = 3;
    m.stats.ber2 = 150;
    m.timestamp = 1000;
    f.inject(m);
}

QStringList listColumn(QWidget& page, int column)
{
    QStringList out;
    auto* t = page.findChild<QTreeWidget*>("satList");
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        out << t->topLevelItem(i)->text(column);
    return out;
}

QPushButton* applyButton(QWidget& page)
{
    return page.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply);
}

constexpr unsigned allSelectedBits = 0x3f;
constexpr unsigned noAutoBit = 0x2f;

} // namespace

class correctionsReceiverTest : public QObject {
    Q_OBJECT
private slots:
    void emptyProxy()
    {
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        page.show();
        for (const char* l : {"requestedFreqLabel", "usedFreqLabel", "baudRateLabel", "longitudeLabel", "autoSelectLabel"})
            QCOMPARE(labelText(page, l), NoDataString);
        for (const char* l : {"agcLabel", "ber1Label", "ber2Label"})
            QCOMPARE(labelText(page, l), QString("--"));
        QVERIFY(!applyButton(page)->isEnabled());
        freshScreenshot(page, "hemisphere-correctionsReceiver-empty");
        f.seam.clearSent();
        QMetaObject::invokeMethod(&page, "submit");
        QCOMPARE(sentTypes(f), QList<unsigned>());
    }

    // Selection info without the selection mode fills the labels but not
    // the widgets: Apply would switch a manual receiver to automatic.
    void firstFillWaitsForTheMode()
    {
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        reportSat(f, 1545.5, 600);
        reportSat(f, 1545.5, 1200);
        reportSelected(f, noAutoBit, false);
        QCOMPARE(labelText(page, "usedFreqLabel"), QString("1545.5000"));
        QCOMPARE(labelText(page, "autoSelectLabel"), NoDataString);
        QVERIFY(!applyButton(page)->isEnabled());
        reportSelected(f, allSelectedBits, false);
        auto* combo = page.findChild<QComboBox*>("selectionModeCombo");
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(labelText(page, "autoSelectLabel"), NoString);
        auto* list = page.findChild<QTreeWidget*>("satList");
        QVERIFY(list->isEnabled());
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems()[0]->text(1), QString("1200"));
        QVERIFY(applyButton(page)->isEnabled());
        page.show();
        freshScreenshot(page, "hemisphere-correctionsReceiver-fromList");
        f.seam.clearSent();
        applyButton(page)->click();
        int count = 0;
        const auto sent = lastSent<hemisphereLbandSatSelectMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QVERIFY(!sent.automatic);
        QCOMPARE(sent.frequency, 1545.5);
        QCOMPARE(unsigned(sent.baudRate), 1200u);

        // a later report changes the labels only; Reset follows it
        combo->setCurrentIndex(0);
        reportSelected(f, allSelectedBits, true);
        QCOMPARE(labelText(page, "autoSelectLabel"), YesString);
        QCOMPARE(combo->currentIndex(), 0);
        combo->setCurrentIndex(1);
        page.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Reset)->click();
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!list->isEnabled());
        f.seam.clearSent();
        applyButton(page)->click();
        QVERIFY(lastSent<hemisphereLbandSatSelectMsg_t>(f, &count).automatic);
        QCOMPARE(count, 1);
    }

    // The selection follows the receiver until the operator changes it: a
    // satellite chosen elsewhere (a custom one, in no list) shows "From
    // List" with nothing to apply, never "Auto" beside Auto Select "No".
    void selectionFollowsTheReceiverUntilEdited()
    {
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        reportSat(f, 1545.5, 1200);
        reportSelected(f, allSelectedBits, true);
        auto* combo = page.findChild<QComboBox*>("selectionModeCombo");
        QCOMPARE(combo->currentIndex(), 0);
        reportSelected(f, allSelectedBits, false, 1539.8825, 1200);
        QCOMPARE(labelText(page, "autoSelectLabel"), NoString);
        QCOMPARE(combo->currentIndex(), 1);
        QVERIFY(!applyButton(page)->isEnabled());
        page.show();
        freshScreenshot(page, "hemisphere-correctionsReceiver-customFollowed");
        // back on the listed satellite: it is selected again
        reportSelected(f, allSelectedBits, false, 1545.5, 1200);
        auto* list = page.findChild<QTreeWidget*>("satList");
        QCOMPARE(list->selectedItems().size(), 1);
        // the operator's choice stays through later reports
        combo->setCurrentIndex(0);
        reportSelected(f, allSelectedBits, false, 1539.8825, 1200);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(applyButton(page)->isEnabled());
    }

    // The selection and the list in either order, and a new list after
    // the selection: the receiver's satellite is selected and Apply sends
    // it, whichever report came first.
    void reportOrderDoesNotMatter_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("list, then selection") << 0;
        QTest::newRow("selection, then list") << 1;
        QTest::newRow("selection, list, new list") << 2;
    }

    void reportOrderDoesNotMatter()
    {
        QFETCH(int, order);
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        page.show();
        auto list = [&f] {
            reportSat(f, 1545.5, 600);
            reportSat(f, 1545.5, 1200);
            reportSat(f, 1557.8615, 2400);
        };
        if (order == 0)
            list();
        reportSelected(f, allSelectedBits, false, 1545.5, 1200);
        if (order >= 1)
            list();
        if (order == 2) {
            startSatList(f);
            QVERIFY(!applyButton(page)->isEnabled());
            list();
        }
        auto* tree = page.findChild<QTreeWidget*>("satList");
        QCOMPARE(page.findChild<QComboBox*>("selectionModeCombo")->currentIndex(), 1);
        QVERIFY(tree->isEnabled());
        QCOMPARE(tree->selectedItems().size(), 1);
        QCOMPARE(tree->selectedItems()[0]->text(0), QString("1545.5000"));
        QCOMPARE(tree->selectedItems()[0]->text(1), QString("1200"));
        QVERIFY(applyButton(page)->isEnabled());
        freshScreenshot(page, QString("hemisphere-correctionsReceiver-order%1").arg(order));
        f.seam.clearSent();
        applyButton(page)->click();
        int count = 0;
        const auto sent = lastSent<hemisphereLbandSatSelectMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QVERIFY(!sent.automatic);
        QCOMPARE(sent.frequency, 1545.5);
        QCOMPARE(unsigned(sent.baudRate), 1200u);
    }

    // A row the operator picked is kept when more rows of the list arrive,
    // and a list that arrives after the operator changed the mode does not
    // change it back.
    void laterRowsKeepTheOperatorsChoice()
    {
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        reportSelected(f, allSelectedBits, false, 1545.5, 1200);
        auto* combo = page.findChild<QComboBox*>("selectionModeCombo");
        combo->setCurrentIndex(0);
        reportSat(f, 1545.5, 1200);
        QCOMPARE(combo->currentIndex(), 0);
        auto* tree = page.findChild<QTreeWidget*>("satList");
        QCOMPARE(tree->selectedItems().size(), 0);

        proxyFixture_t g;
        hemisphereUiCorrectionsReceiver_t other(g.dev);
        reportSelected(g, allSelectedBits, false, 1545.5, 1200);
        reportSat(g, 1557.8615, 2400);
        auto* otherTree = other.findChild<QTreeWidget*>("satList");
        otherTree->topLevelItem(0)->setSelected(true);
        reportSat(g, 1545.5, 1200);
        QCOMPARE(otherTree->selectedItems().size(), 1);
        QCOMPARE(otherTree->selectedItems()[0]->text(1), QString("2400"));
    }

    void applyNeedsASelectableRow_data()
    {
        QTest::addColumn<unsigned>("rowMask");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no row selected") << 0x0fu << false << false;
        QTest::newRow("row without baud rate") << 0x0du << true << false;
        QTest::newRow("row without frequency") << 0x0eu << true << false;
        QTest::newRow("complete row") << 0x0fu << true << true;
    }

    void applyNeedsASelectableRow()
    {
        QFETCH(unsigned, rowMask);
        QFETCH(bool, select);
        QFETCH(bool, enabled);
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        reportSat(f, 1557.8615, 2400, rowMask);
        reportSelected(f, allSelectedBits, false, 1.0, 1);  // manual, on no listed satellite
        auto* list = page.findChild<QTreeWidget*>("satList");
        QCOMPARE(list->selectedItems().size(), 0);
        if (select)
            list->topLevelItem(0)->setSelected(true);
        QCOMPARE(applyButton(page)->isEnabled(), enabled);
        f.seam.clearSent();
        QMetaObject::invokeMethod(&page, "submit");
        QCOMPARE(sentTypes(f).size(), enabled ? 1 : 0);
    }

    // A new list empties the rows; a satellite reported twice is listed
    // twice; the baud rate sorts as a number, a row without one never first.
    void satelliteList()
    {
        proxyFixture_t f;
        reportSat(f, 1545.0, 600);
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        QCOMPARE(listColumn(page, 0), QStringList{"1545.0000"});
        startSatList(f);
        QCOMPARE(listColumn(page, 0), QStringList());
        reportSat(f, 1557.8615, 2400);
        reportSat(f, 1545.5, 600);
        reportSat(f, 1545.5, 600);
        reportSat(f, 1539.8, 10000);
        auto* list = page.findChild<QTreeWidget*>("satList");
        list->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(listColumn(page, 1), (QStringList{"600", "600", "2400", "10000"}));
        list->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(listColumn(page, 0).first(), QString("1539.8000"));
        // a row without a baud rate is listed, its baud column empty
        reportSat(f, 1539.9, 0, 0x0d);
        QCOMPARE(listColumn(page, 1).count(QString()), 1);
        QCOMPARE(list->topLevelItemCount(), 5);
    }

    void queryOrder()
    {
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        f.seam.clearSent();
        pressQuery(page);
        QCOMPARE(queriedIds(f), (QList<unsigned>{81, 80}));
    }

    // Statistics go back to no data 5 s after the last update.
    void statisticsGoStale()
    {
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        reportStats(f, 0x05);
        QCOMPARE(labelText(page, "agcLabel"), QString("512"));
        QCOMPARE(labelText(page, "ber1Label"), NoDataString);
        QCOMPARE(labelText(page, "ber2Label"), QString("150"));
        QTest::qWait(3000);
        reportStats(f, 0x07);
        QTest::qWait(3000);
        QCOMPARE(labelText(page, "ber1Label"), QString("3"));
        QTRY_COMPARE_WITH_TIMEOUT(labelText(page, "agcLabel"), NoDataString, 10000);
        QCOMPARE(labelText(page, "ber2Label"), NoDataString);
    }

    void customSatellite_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<int>("errors");
        QTest::newRow("untouched") << "" << "" << 2;
        QTest::newRow("zero frequency") << "0000.0000" << "01200" << 1;
        QTest::newRow("zero baud") << "1545.5000" << "00000" << 1;
        QTest::newRow("good") << "1545.5000" << "01200" << 0;
    }

    // The dialog sends a real frequency and baud rate only; otherwise it
    // stays open with the errors.
    void customSatellite()
    {
        QFETCH(QString, frequency);
        QFETCH(QString, baud);
        QFETCH(int, errors);
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        page.show();
        page.findChild<QPushButton*>("customSatelliteButton")->click();
        auto* dialog = page.findChild<hemisphereUiCustomSatDialog_t*>();
        QVERIFY(dialog && dialog->isVisible());
        if (!frequency.isEmpty())
            dialog->findChild<QLineEdit*>("freqLineEdit")->setText(frequency);
        if (!baud.isEmpty())
            dialog->findChild<QLineEdit*>("baudLineEdit")->setText(baud);
        freshScreenshot(*dialog, "hemisphere-customSatDialog");
        f.seam.clearSent();
        errorBoxCatcher_t catcher;
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCoreApplication::processEvents();
        QCOMPARE(int(catcher.lines.size()), errors);
        QCOMPARE(dialog->isVisible(), errors > 0);
        int count = 0;
        const auto sent = lastSent<hemisphereLbandSatSelectMsg_t>(f, &count);
        QCOMPARE(count, errors ? 0 : 1);
        if (!errors) {
            QVERIFY(!sent.automatic);
            QCOMPARE(sent.frequency, 1545.5);
            QCOMPARE(unsigned(sent.baudRate), 1200u);
        }
    }

    // Cancel drops what was typed: shown again, the fields hold what was
    // last sent, or the form's zeros before anything was.
    void customSatelliteCancelDiscardsTyping()
    {
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        page.show();
        auto* button = page.findChild<QPushButton*>("customSatelliteButton");
        button->click();
        auto* dialog = page.findChild<hemisphereUiCustomSatDialog_t*>();
        QVERIFY(dialog && dialog->isVisible());
        auto* freq = dialog->findChild<QLineEdit*>("freqLineEdit");
        auto* baud = dialog->findChild<QLineEdit*>("baudLineEdit");
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        const auto typeAndCancel = [&](const QString& frequency, const QString& rate) {
            freq->setText(frequency);
            baud->setText(rate);
            buttons->button(QDialogButtonBox::Cancel)->click();
            QVERIFY(!dialog->isVisible());
            button->click();
            QVERIFY(dialog->isVisible());
        };
        typeAndCancel("1539.9825", "02400");
        QCOMPARE(freq->text(), QString("0000.0000"));
        QCOMPARE(baud->text(), QString("00000"));

        freq->setText("1545.5000");
        baud->setText("01200");
        buttons->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog->isVisible());
        button->click();
        typeAndCancel("1539.9825", "02400");
        QCOMPARE(freq->text(), QString("1545.5000"));
        QCOMPARE(baud->text(), QString("01200"));
        // Escape cancels as well
        freq->setText("1000.0000");
        QTest::keyClick(freq, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        button->click();
        QCOMPARE(freq->text(), QString("1545.5000"));
    }

    // A frequency typed as the operator writes it (over the whole field,
    // the point typed) reads in the field's form, never "2   .5", and goes
    // out as typed.
    void typedFrequencyKeepsItsForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("one whole digit") << "2.5";
        QTest::newRow("an L-band frequency") << "1545.525";
        QTest::newRow("three whole digits") << "154.5";
    }
    void typedFrequencyKeepsItsForm()
    {
        QFETCH(QString, typed);
        proxyFixture_t f;
        hemisphereUiCorrectionsReceiver_t page(f.dev);
        page.show();
        page.findChild<QPushButton*>("customSatelliteButton")->click();
        auto* dialog = page.findChild<hemisphereUiCustomSatDialog_t*>();
        QVERIFY(dialog && dialog->isVisible());
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->findChild<QLineEdit*>("baudLineEdit")->setText("01200");
        QCOMPARE(typeIntoMaskedNumbers(*dialog, typed), 1);
        f.seam.clearSent();
        errorBoxCatcher_t catcher;
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(catcher.lines, QStringList());
        int count = 0;
        QCOMPARE(lastSent<hemisphereLbandSatSelectMsg_t>(f, &count).frequency, typed.toDouble());
        QCOMPARE(count, 1);
    }
};

} // namespace corrections_receiver_cases

using corrections_receiver_cases::correctionsReceiverTest;

SUITE_QTEST_CLASS(correctionsReceiverTest)
#include "correctionsReceiverTest.moc"
