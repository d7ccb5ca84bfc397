// Address and port edits.
#include <vorn_common_qt_gui/ipEdits.h>

#include <QLineEdit>
#include <QTest>

using namespace vorn_common_qt_gui;

class editsTest : public QObject
{
    Q_OBJECT

private slots:
    void portEdit_data();
    void portEdit();
    void addressEdit_data();
    void addressEdit();
    void addressRoundTrip();
    void editGoneReadsNothing();
};

void editsTest::portEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("port");
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("ntrip") << "2101" << true << 2101;
    QTest::newRow("largest") << "65535" << true << 65535;
    QTest::newRow("one past") << "65536" << false << 0;
    QTest::newRow("far past") << "99999" << false << 0;
    QTest::newRow("six digits") << "123456" << false << 0;
    QTest::newRow("negative") << "-1" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "80a" << false << 0;
    QTest::newRow("spaces around") << " 8080 " << true << 8080;
}

void editsTest::portEdit()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, port);
    QLineEdit line;
    ipPortEdit_t edit(&line);
    line.setText(text); // what a program may write, past the validator
    std::uint16_t value = 4242;
    QCOMPARE(edit.getPort(value), ok);
    QCOMPARE(int(value), ok ? port : 4242); // unchanged on failure
}

void editsTest::addressEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<unsigned>("address");
    QTest::newRow("private") << "192.168.1.20" << true << 0xc0a80114u;
    QTest::newRow("zero") << "0.0.0.0" << true << 0u;
    QTest::newRow("broadcast") << "255.255.255.255" << true << 0xffffffffu;
    QTest::newRow("octet 256") << "10.0.0.256" << false << 0u;
    QTest::newRow("three parts") << "10.0.1" << false << 0u;
    QTest::newRow("five parts") << "1.2.3.4.5" << false << 0u;
    QTest::newRow("empty part") << "1..3.4" << false << 0u;
    QTest::newRow("host name") << "example.com" << false << 0u;
    QTest::newRow("leading zeros") << "010.001.000.009" << true << 0x0a010009u;
    QTest::newRow("four digits") << "1000.1.1.1" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
}

void editsTest::addressEdit()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(unsigned, address);
    QLineEdit line;
    ipAddressEdit_t edit(&line);
    line.setText(text);
    unsigned value = 7;
    QCOMPARE(edit.getAddress(value), ok);
    QCOMPARE(value, ok ? address : 7u);
}

void editsTest::addressRoundTrip()
{
    QLineEdit line;
    ipAddressEdit_t address(&line);
    address.setAddress(0x0a000102u);
    QCOMPARE(line.text(), QString("10.0.1.2"));
    unsigned back = 0;
    QVERIFY(address.getAddress(back));
    QCOMPARE(back, 0x0a000102u);

    QLineEdit portLine;
    ipPortEdit_t port(&portLine);
    port.setPort(65535);
    QCOMPARE(portLine.text(), QString("65535"));
    // The validator keeps typing to digits.
    QTest::keyClicks(&portLine, "x");
    QCOMPARE(portLine.text(), QString("65535"));
}

void editsTest::editGoneReadsNothing()
{
    auto *line = new QLineEdit;
    ipPortEdit_t port(line);
    line->setText("80");
    delete line;
    std::uint16_t value = 1;
    QVERIFY(!port.getPort(value));
    port.setPort(8); // no edit: nothing happens
}

QTEST_MAIN(editsTest)
#include "edits_test.moc"
