// Both halves' command-text checks against each other: every character a
// page lets through the driver's builders take, and every one the driver
// refuses the page refuses for the same reason at the same place; the frame
// bytes the builders refuse are the ones the pages are given.

#include "rxp/builder.h"
#include "vorn-decode/command_text.h"
#include "vorn-proxy-common/commandText.h"
#include "vorn/command_text_rule.h"

#include <QtTest>

#include <string>

class commandTextParityTest : public QObject {
    Q_OBJECT
private slots:
    void everyCharacterGetsTheSameVerdict()
    {
        const char* const frameSets[] = {"", vorn::bracketFrameBytes};
        for (const char* frameBytes : frameSets) {
            for (unsigned c = 0; c < 0x100; ++c) {
                // the character alone and between two letters that pass
                for (const std::string& text : {std::string(1, static_cast<char>(c)),
                                                "A" + std::string(1, static_cast<char>(c)) + "B"}) {
                    const vorn::commandTextCheck_t driver = vorn::checkCommandText(text, frameBytes, 8);
                    QString page;
                    for (char b : text)
                        page += QChar(static_cast<char16_t>(static_cast<unsigned char>(b)));
                    const vorn_common_qt::commandTextCheck_t pages =
                        vorn_common_qt::checkCommandText(page, 0, 8, frameBytes);
                    const QByteArray where = QByteArray("character 0x") + QByteArray::number(c, 16) + " frame bytes \""
                                             + frameBytes + "\"";
                    QVERIFY2(driver.fault == pages.fault, where.constData());
                    if (!driver.ok())
                        QVERIFY2(driver.position == static_cast<std::size_t>(pages.position), where.constData());
                }
            }
        }
    }

    void theLimitsAgree()
    {
        QCOMPARE(vorn::checkCommandText("ABCDEFGHI", "", 8).fault, vorn::commandTextFault_t::badLength);
        QCOMPARE(vorn_common_qt::checkCommandText("ABCDEFGHI", 0, 8).fault, vorn::commandTextFault_t::badLength);
        QVERIFY(vorn::checkCommandText("ABCDEFGH", "", 8).ok());
        QVERIFY(vorn_common_qt::checkCommandText("ABCDEFGH", 0, 8).ok());
    }

    void theBuildersRefuseTheBracketedFramesBytes()
    {
        QVERIFY(rxp::frame_bytes == std::string_view("[]"));
        QVERIFY(rxp::frame_bytes == std::string_view(vorn::bracketFrameBytes));
        QVERIFY(!vorn::isCommandText("A[B", rxp::frame_bytes, 8));
        QVERIFY(!vorn::isCommandText("AB]", rxp::frame_bytes, 8));
    }
};

QTEST_GUILESS_MAIN(commandTextParityTest)
#include "commandTextParityTest.moc"
