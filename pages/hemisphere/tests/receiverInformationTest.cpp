// The receiver information page through the real Hemisphere proxy: values
// shown only from update signals, presence bits, the heading-only rows per
// model, the query order and the message lights by the driver's kinds.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiReceiverInformation.h"

#include "vorn-common-qt/strings.h"

#include <QBitArray>
#include <QPushButton>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace receiver_information_cases {

namespace {

// Injects receiver messages into a real proxy and compares the page's labels, rows and lights with
// what those messages should produce. Each case builds its own fixture and page, so no state
// passes between cases. The page must normally exist before the messages go in, because its labels
// are filled by the proxy's update signals; one case reverses that order on purpose. The last
// cases go the other way, from a button press to the queries sent, or raise the proxy's signal
// directly.
const char* const valueLabels[] = {"serialNumberLabel", "modelLabel",           "productionLabel",
                                   "engineTypeLabel",   "recvTypeLabel",        "softwareVersionLabel",
                                   "menuVersionLabel",  "hardwareVersionLabel", "bootVersionLabel",
                                   "dspVersionLabel",   "fleetLabel"};

// The fields are filled in whatever the mask says, so a label left at "--" proves that the page
// obeys the mask and not the content. The fleet number is 0, which must show as "0" when its bit
// is set.
void reportInfo(proxyFixture_t& f, std::uint8_t mask)
{
    hemisphereReceiverInfoMsg_t m;
    m.info.mask = mask;
    m.info.serialNumber = "SN-1234";
    m.info.fleetNumber = 0;
    m.info.hardwareVersion = 7;
    m.info.productionDateCode = "2019-05";
    m.info.applicationVersion = "5.9Aa01";
    // This is the largest unsigned 32-bit value; a conversion through a signed int on the way to
    // the label would show -1.
    m.info.dspVersion = 4294967295u;
    f.inject(m);
}

// The engine is a plain number cast to the enum, so a case can also pass a value with no name,
// such as 6. The type code stays the same, which lets a case check that it shows even beside an
// unknown engine.
void reportType(proxyFixture_t& f, unsigned engine)
{
    hemisphereReceiverTypeMsg_t m;
    m.info.typeCode = "V104";
    m.info.gpsEngine = hemisphereGpsEngine_t(engine);
    f.inject(m);
}

// The mask 0x3f sets the six low bits, one for each value of the info message. Together the five
// messages give every label in valueLabels a value.
void reportAll(proxyFixture_t& f)
{
    reportInfo(f, 0x3f);
    reportType(f, 3);
    hemisphereBootLoaderVersionMsg_t boot;
    boot.version = 4294967295u;
    f.inject(boot);
    hemisphereModelNameMsg_t model;
    model.name = "V104s";
    f.inject(model);
    hemisphereMenuVersionMsg_t menu;
    menu.version = "M1.2";
    f.inject(menu);
}

// A label that isn't found counts as unlit, and so does one whose "lit" property was never set,
// since an invalid QVariant converts to false.
bool lit(QWidget& page, const char* light)
{
    auto* l = page.findChild<QLabel*>(light);
    return l && l->property("lit").toBool();
}

} // namespace

// Qt Test runs the private slots as cases and takes the rows for a case from the slot of the same
// name ending in _data. Within a case the fixture is declared before the page, so the page is
// destroyed first, while its proxy still exists.
class receiverInformationTest : public QObject {
    Q_OBJECT
private slots:
    void values()
    {
        proxyFixture_t f;
        hemisphereUiReceiverInformation_t page(f.dev);
        // Children of a window that isn't shown report isVisible() as false, so without this the
        // hidden-row checks at the end would prove nothing.
        page.show();
        for (const char* l : valueLabels)
            QCOMPARE(labelText(page, l), QString("--"));
        reportAll(f);
        QCOMPARE(labelText(page, "serialNumberLabel"), QString("SN-1234"));
        QCOMPARE(labelText(page, "productionLabel"), QString("2019-05"));
        QCOMPARE(labelText(page, "hardwareVersionLabel"), QString("7"));
        QCOMPARE(labelText(page, "softwareVersionLabel"), QString("5.9Aa01"));
        QCOMPARE(labelText(page, "dspVersionLabel"), QString("4294967295"));
        QCOMPARE(labelText(page, "fleetLabel"), QString("0"));
        QCOMPARE(labelText(page, "engineTypeLabel"), QString("Crescent"));
        QCOMPARE(labelText(page, "recvTypeLabel"), QString("V104"));
        QCOMPARE(labelText(page, "bootVersionLabel"), QString("4294967295"));
        QCOMPARE(labelText(page, "menuVersionLabel"), QString("M1.2"));
        // The model name is kept current but its row never shows.
        QCOMPARE(labelText(page, "modelLabel"), QString("V104s"));
        QVERIFY(!page.findChild<QLabel*>("modelLabel")->isVisible());
        QVERIFY(!page.findChild<QLabel*>("modelNameLabel")->isVisible());
        freshScreenshot(page, "hemisphere-receiverInformation");
    }

    // Items the proxy already holds are not shown until signalled again.
    void nothingFromTheCacheAtConstruction()
    {
        proxyFixture_t f;
        reportAll(f);
        hemisphereUiReceiverInformation_t page(f.dev);
        for (const char* l : valueLabels)
            QCOMPARE(labelText(page, l), QString("--"));
        // Only the type message is repeated, with engine 0 in place of the earlier 3. "Eclipse"
        // therefore comes from this message, while the serial number stays blank although the
        // proxy has received it.
        reportType(f, 0);
        QCOMPARE(labelText(page, "engineTypeLabel"), QString("Eclipse"));
        QCOMPARE(labelText(page, "serialNumberLabel"), QString("--"));
    }

    void presenceBits_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("shown");  // serial, production, hardware, software, DSP, fleet
        const QString no = NoDataString;
        QTest::newRow("serial and software") << 0x11 << QStringList{"SN-1234", no, no, "5.9Aa01", no, no};
        QTest::newRow("fleet alone") << 0x02 << QStringList{no, no, no, no, no, "0"};
        // 0x2c is 0x20 + 0x08 + 0x04, three bits for three values; the other three labels must
        // stay at "--".
        QTest::newRow("hardware, date, DSP") << 0x2c << QStringList{no, "2019-05", "7", no, "4294967295", no};
        QTest::newRow("none") << 0x00 << QStringList{no, no, no, no, no, no};
    }

    void presenceBits()
    {
        QFETCH(int, mask);
        QFETCH(QStringList, shown);
        proxyFixture_t f;
        hemisphereUiReceiverInformation_t page(f.dev);
        reportInfo(f, std::uint8_t(mask));
        // The order must match the "shown" column, since both are read with the same index.
        const char* const labels[] = {"serialNumberLabel",    "productionLabel", "hardwareVersionLabel",
                                      "softwareVersionLabel", "dspVersionLabel", "fleetLabel"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(labelText(page, labels[i]), shown[i]);
    }

    void engine_data()
    {
        QTest::addColumn<unsigned>("engine");
        QTest::addColumn<QString>("text");
        QTest::newRow("Eclipse II") << 1u << "Eclipse II";
        QTest::newRow("Eclipse Vector") << 5u << "Eclipse Vector";
        QTest::newRow("outside the table") << 6u << UnknownString;
    }

    void engine()
    {
        QFETCH(unsigned, engine);
        QFETCH(QString, text);
        proxyFixture_t f;
        hemisphereUiReceiverInformation_t page(f.dev);
        reportType(f, engine);
        QCOMPARE(labelText(page, "engineTypeLabel"), text);
        QCOMPARE(labelText(page, "recvTypeLabel"), QString("V104"));
    }

    void headingRows_data()
    {
        QTest::addColumn<QString>("typeWord");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Vector") << "hemisphereVector" << true;
        QTest::newRow("V500") << "hemisphereV500" << true;
        QTest::newRow("Eclipse") << "hemisphereEclipse" << false;
        QTest::newRow("R623") << "hemisphereR623" << false;
    }

    void headingRows()
    {
        QFETCH(QString, typeWord);
        QFETCH(bool, shown);
        // The bytes live in a local declared before the fixture, so the pointer passed to it stays
        // valid for the fixture's whole life.
        const QByteArray word = typeWord.toLatin1();
        proxyFixture_t f(word.constData());
        QVERIFY(f.dev);
        QCOMPARE(f.dev->isVector(), shown);
        hemisphereUiReceiverInformation_t page(f.dev);
        page.show();
        for (const char* l : {"hdtLightLabel", "hdtLabel", "rotLightLabel", "rotLabel", "tss1LightLabel", "tss1Label"})
            QCOMPARE(page.findChild<QLabel*>(l)->isVisible(), shown);
        // This row belongs to every model, so it shows that the heading rows are hidden by
        // themselves and not because the page is out of sight.
        QVERIFY(page.findChild<QLabel*>("ggaLightLabel")->isVisible());
        if (!shown)
            freshScreenshot(page, "hemisphere-receiverInformation-" + typeWord);
    }

    void queryOrder()
    {
        proxyFixture_t f;
        hemisphereUiReceiverInformation_t page(f.dev);
        // Drops whatever was sent while the page was built, so the lists below hold just what the
        // click caused.
        f.seam.clearSent();
        auto* query = page.findChild<QPushButton*>("queryButton");
        QVERIFY(query);
        QCOMPARE(query->text(), QString("Query"));
        query->click();
        QCOMPARE(queriedIds(f), (QList<unsigned>{26, 58, 59}));
        QCOMPARE(sentTypes(f).size(), 3);
    }

    // The "Other" light follows the driver's kind 13; kind 11 (a binary
    // block) lights nothing on the page.
    void lightsByKind()
    {
        proxyFixture_t f;
        hemisphereUiReceiverInformation_t page(f.dev);
        QBitArray kinds(16);
        kinds.setBit(11);
        emit f.dev->deviceDataReceivedUpdated(kinds);
        QVERIFY(!lit(page, "otherLightLabel"));
        // Clears kind 11 but keeps the size of 16, so the next signal carries kinds 0 and 13
        // alone.
        kinds.fill(false);
        kinds.setBit(0);
        kinds.setBit(13);
        emit f.dev->deviceDataReceivedUpdated(kinds);
        QVERIFY(lit(page, "otherLightLabel"));
        QVERIFY(lit(page, "ggaLightLabel"));
        QVERIFY(!lit(page, "gsaLightLabel"));
        QVERIFY(!lit(page, "bin1LightLabel"));
    }
};

} // namespace receiver_information_cases

using receiver_information_cases::receiverInformationTest;

SUITE_QTEST_CLASS(receiverInformationTest)
#include "receiverInformationTest.moc"
