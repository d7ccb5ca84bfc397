// The Hemisphere value types, messages, names and device information on
// the application side: the layouts the edge cases pin byte for byte, the
// names of every enumeration, the block numbers of binary outputs, the four
// models' descriptions and the quality settings.

#include "qtest_group.h"

#include "vorn-message-hemisphere/deviceInfoHemisphere.h"
#include "vorn-message-hemisphere/hemisphereEnums.h"
#include "vorn-message-hemisphere/hemisphereMessages.h"

#include "vorn-common-qt/strings.h"

#include <QtTest>

#include <cstdint>
#include <vector>

namespace values_cases {

using namespace vorn_common_qt;

namespace {

using bytes_t = std::vector<std::uint8_t>;

// The bytes of a double as msgEncoder_t writes them. Expected values built with this pin where a
// double stands and whether it is present, while its byte order is left to the encoder.
bytes_t f64(double v)
{
    msgEncoder_t e;
    e << v;
    return e.bytes();
}

// Joins the parts in the order given. A part written as {5} is a single byte of value 5, not five
// zero bytes, because a braced list picks the vector's element list constructor.
bytes_t cat(std::initializer_list<bytes_t> parts)
{
    bytes_t out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Decodes the contents as message type M under the key {4, M::messageId, 255}. Leftover bytes
// throw, so a layout that reads too few fields fails the test even when the fields it did read are
// right.
template <typename M>
M decoded(const bytes_t& b)
{
    msgDecoder_t d(msgKey_t{4, M::messageId, 255}, b.data(), b.size());
    M m(d);
    if (!d.atEnd())
        throw msgError_t("bytes left over");
    return m;
}

} // namespace

// Sets fields on the application's message and value types, encodes them and compares the result
// with literal bytes, or decodes it again through decoded(), which insists that every byte is
// consumed. The remaining tests compare lookup and conversion functions, default values and the
// models' information records with tables. The tests share no state, so they can run in any order;
// only the helpers above are common to them.
class hemisphereValuesTest : public QObject {
    Q_OBJECT
private slots:
    // The contents of messages whose flags or masks leave fields out.
    void layoutsOfMaskedAndFlaggedMessages()
    {
        // The mask byte goes first and its bit 0 lets the source follow, so the result is 1 and
        // then 11 for RTK.
        hemisphereDiffSourceTypeMsg_t source;
        source.mask = 1;
        source.source = hemisphere_family::DIFF_SRC_RTK;
        QCOMPARE(source.encoded(), bytes_t({1, 11}));

        hemisphereSbasPrnsMsg_t prns;  // automatic, list still there
        // The count of an empty list is still written: 0, then 1 for the automatic flag.
        QCOMPARE(prns.encoded(), bytes_t({0, 1}));
        prns.prns = {135};
        prns.automatic = false;
        // One count byte, the PRN as four bytes with the low byte first, then the flag: 1 + 4 + 1
        // = 6 bytes.
        QCOMPARE(prns.encoded(), bytes_t({1, 135, 0, 0, 0, 0}));

        hemisphereRtkRefPositionMsg_t current;
        current.useCurrent = true;
        current.position = {1, 2, 3};
        // With the flag set the position is left out although it holds values; the automatic
        // satellite selection below drops its frequency the same way.
        QCOMPARE(current.encoded(), bytes_t({1}));
        hemisphereLbandSatSelectMsg_t automatic;
        automatic.automatic = true;
        automatic.frequency = 1545.0;
        QCOMPARE(automatic.encoded(), bytes_t({1}));

        hemisphereRaimSettingsMsg_t raim;
        raim.settings = {5, 10.0, 0.01, 2.5};
        const bytes_t raimBytes = raim.encoded();
        // The third setting, 0.01, is not sent: one byte and two doubles go out, 17 bytes in all.
        QCOMPARE(raimBytes, cat({{5}, f64(10.0), f64(2.5)}));
        hemisphereRaimSettingsMsg_t back;
        // A value that neither the message nor the sender's settings hold, so that a field left
        // alone by decoding can be told from one overwritten.
        back.settings.outsideHpr = 7.0;
        msgDecoder_t d(msgKey_t{4, 57, 255}, raimBytes.data(), raimBytes.size());
        d >> back;
        QCOMPARE(back.settings.outsideHpr, 7.0);  // absent: kept
        QCOMPARE(back.settings.falseAlarm, 2.5);

        hemisphereRtkFixProgressMsg_t progress;
        progress.progress.mask = 2;
        progress.progress.status = 2;
        progress.progress.fromBase = 3;
        // The first 2 is the mask and the second is the status it selects; fromBase is set but
        // stays out.
        QCOMPARE(progress.encoded(), bytes_t({2, 2}));
        progress.progress.mask = 0x40;
        // Only the mask has changed. Now fromBase, 3, is sent and the status is left out, though
        // both still hold their values.
        QCOMPARE(progress.encoded(), bytes_t({0x40, 3}));

        hemisphereRtkStatsMsg_t stats;
        // An empty record does not encode to nothing: three zero bytes remain.
        QCOMPARE(stats.encoded(), bytes_t({0, 0, 0}));

        // The mode byte decides which one of the three limits follows it, if any. Mode 9 is no
        // known mode and goes out as the bare byte.
        const struct {
            hemisphereAltitudeAidingMode_t mode;
            bytes_t bytes;
        } aiding[] = {
            {hemisphere_family::ALT_AID_NEVER, {0}},
            {hemisphere_family::ALT_AID_PDOP, cat({{1}, f64(3.5)})},
            {hemisphere_family::ALT_AID_SAT_COUNT, {2, 4}},
            {hemisphere_family::ALT_AID_ELLIPSOIDAL, cat({{3}, f64(-12.0)})},
            {hemisphere_family::ALT_AID_GEOIDAL, cat({{4}, f64(-12.0)})},
            {hemisphereAltitudeAidingMode_t(9), {9}},
        };
        for (const auto& k : aiding) {
            hemisphereAltitudeAidingConfigMsg_t m;
            // All three limits are filled in for each mode, so picking the wrong one, or sending
            // more than one, changes the bytes.
            m.config = {k.mode, 3.5, 4, -12.0};
            QCOMPARE(m.encoded(), k.bytes);
            // Decoding has to follow the same choice by mode, as decoded() throws when a limit is
            // left unread.
            QCOMPARE(int(decoded<hemisphereAltitudeAidingConfigMsg_t>(k.bytes).config.mode), int(k.mode));
        }
    }

    // A list longer than its count can say goes out cut to 255 elements, so
    // the count always matches what follows.
    void anOverlongListStaysConsistent()
    {
        hemisphereSbasPrnsMsg_t m;
        m.prns.assign(300, 120);
        m.automatic = false;
        const bytes_t b = m.encoded();
        // One count byte, 255 PRNs of four bytes and the flag byte make 1022; the last 45 of the
        // 300 PRNs are dropped.
        QCOMPARE(b.size(), std::size_t(1 + 255 * 4 + 1));
        QCOMPARE(int(b[0]), 255);
        QCOMPARE(decoded<hemisphereSbasPrnsMsg_t>(b).prns.size(), std::size_t(255));
    }

    // The messages the proxy neither sends nor handles still code.
    void unusedMessagesCode()
    {
        hemisphereDiffTypesAvailableMsg_t types;
        types.types = {hemisphere_family::DIFF_TYPE_ATLAS, hemisphere_family::DIFF_TYPE_SBAS};
        // A count, then one byte for each type.
        QCOMPARE(types.encoded(), bytes_t({2, 1, 11}));
        QCOMPARE(decoded<hemisphereDiffTypesAvailableMsg_t>(types.encoded()).types.size(), std::size_t(2));

        hemispherePrnsExcludedMsg_t prns;
        prns.mask = hemispherePrnsExcludedMsg_t::bits::GLONASS;
        prns.gpsPrns = {3};
        prns.glonassPrns = {65, 70};
        // Mask 2 selects the GLONASS list alone: its count, 2, then one byte for each PRN. The GPS
        // list has an entry but no bit in the mask, so not even a count is sent for it, and it
        // comes back empty.
        QCOMPARE(prns.encoded(), bytes_t({2, 2, 65, 70}));
        const auto back = decoded<hemispherePrnsExcludedMsg_t>(prns.encoded());
        QVERIFY(back.gpsPrns.empty());
        QCOMPARE(back.glonassPrns, std::vector<std::uint8_t>({65, 70}));
    }

    // Every message's key: device category, its id, 255.
    void keys()
    {
        // The table owns its messages through plain pointers; the loop deletes each one after its
        // checks.
        const std::vector<std::pair<std::uint32_t, msg_t*>> msgs = {
            {1, new hemisphereQueryMsg_t}, {38, new hemisphereCalcAntennaSepMsg_t}, {49, new hemisphereHeadingPrefixMsg_t},
            {87, new hemisphereResetMsg_t}, {88, new hemisphereSaveSettingsMsg_t}, {100, new hemisphereSignalGalileoMsg_t},
            {103, new hemisphereDynamicModeConfigMsg_t}};
        for (const auto& [id, m] : msgs) {
            QCOMPARE(m->type(), id);
            QCOMPARE(m->category(), 4u);
            QCOMPARE(m->reserved(), 255u);
            delete m;
        }
        // The flag message can also be used directly, with its identifier given at construction,
        // and its contents are the one flag byte.
        hemisphereFlagMsg_t bare(101);
        bare.value = true;
        QCOMPARE(bare.type(), 101u);
        QCOMPARE(bare.encoded(), bytes_t({1}));
    }

    // Looking up a signal type returns the first entry of that type, or null when there is none.
    // L1 is listed twice here, with 4 and then 9 satellites, and the lookup gives 4. Callers must
    // therefore test the pointer before using it.
    void rtkStatsOperations()
    {
        hemisphereRtkStats_t s;
        s.mask = 0x1ff;
        s.signalStats = {{hemisphere_family::SIG_TYPE_L1, hemisphere_family::SIG_QUALITY_C, 4}, {hemisphere_family::SIG_TYPE_L1, hemisphere_family::SIG_QUALITY_A, 9},
                         {hemisphere_family::SIG_TYPE_B2, hemisphere_family::SIG_QUALITY_D, 1}};
        QCOMPARE(int(s.signalStatsForType(hemisphere_family::SIG_TYPE_L1)->satCount), 4);
        QCOMPARE(int(s.signalStatsForType(hemisphere_family::SIG_TYPE_B2)->quality), int(hemisphere_family::SIG_QUALITY_D));
        QVERIFY(!s.signalStatsForType(hemisphere_family::SIG_TYPE_E6));
        s.reset();
        QCOMPARE(int(s.mask), 0);
        QVERIFY(s.signalStats.empty());
    }

    // Default construction has to leave the fields in a defined state: engine and mode values that
    // read as unknown, the automatic and append flags on, and an empty identifier marked as ASCII.
    void defaults()
    {
        const hemisphereReceiverTypeInfo_t type;
        QCOMPARE(toString(type.gpsEngine), UnknownString);
        QCOMPARE(toString(type.receiverMode), UnknownString);
        QCOMPARE(int(hemisphereSbasPrnsMsg_t().automatic), 1);
        QCOMPARE(int(hemisphereFlashDriveOpenFileMsg_t().append), 1);
        const hemisphereMessageId_t id;
        QVERIFY(id.ascii && id.id.empty());
    }

    // Identifiers order by their text alone.
    void messageIdsCompareByText()
    {
        const hemisphereMessageId_t text("99", true), binary("99", false), other("GPGGA", true);
        // Neither is less than the other, so a sorted container would treat the ASCII and the
        // binary "99" as the same key.
        QVERIFY(!(text < binary) && !(binary < text));
        // The digit 9 sorts before the letter G, whatever the ascii flags say.
        QVERIFY(binary < other);
    }

    // Leading blanks and one sign are accepted, then digits are read up to the first other
    // character, and the low 16 bits of the number are kept. So "12 34" gives 12, "-1" gives
    // 0xffff and 65537 gives 1. Text without a digit in that place gives 0, as does "- 3", where a
    // blank follows the sign.
    void blockNumbers()
    {
        const struct {
            const char* text;
            int block;
        } cases[] = {{"1", 1},     {"  42x", 42}, {"+7", 7},  {"-1", 0xffff}, {"65536", 0}, {"65537", 1},
                     {"", 0},       {"bin", 0},    {"- 3", 0}, {"12 34", 12},  {"\t5", 5}};
        for (const auto& k : cases)
            QVERIFY2(int(hemisphereBlockNumber(k.text)) == k.block, k.text);
        // The low 16 bits of a number too long for any integer type.
        unsigned low = 0;
        // Reducing after each digit keeps the same remainder as reducing the whole number, and the
        // intermediate value never exceeds 65535 * 10 + 9, so it cannot overflow. Since 65536
        // divides 10 to the power of 20, this number, one less, ends up as 65535.
        for (char c : std::string("99999999999999999999"))
            low = (low * 10 + unsigned(c - '0')) % 65536;
        QCOMPARE(unsigned(hemisphereBlockNumber("99999999999999999999")), low);
    }

    // Numbers outside an enumeration, made here by casts such as hemisphereDiffSource_t(13), must
    // give UnknownString. DIFF_TYPE_AUTO has an enumerator and still reads as unknown.
    void names()
    {
        const struct {
            QString got;
            QString want;
        } cases[] = {
            {toString(hemisphere_family::ALT_AID_SAT_COUNT), "Sat Count Threshold"},
            {toString(hemisphere_family::ALT_AID_GEOIDAL), "Always (Geoidal)"},
            {toString(hemisphere_family::DIFF_CONST_BEIDOU), "Beidou"},
            {toString(hemisphere_family::DIFF_SRC_NONE), NoneString},
            {toString(hemisphere_family::DIFF_SRC_LBAND), "L-Band"},
            {toString(hemisphere_family::DIFF_SRC_PORT_U), "Port U"},
            {toString(hemisphere_family::DIFF_SRC_SBAS), "SBAS"},
            {toString(hemisphereDiffSource_t(13)), UnknownString},
            {toString(hemisphere_family::DIFF_TYPE_NONE), NoneString},
            {toString(hemisphere_family::DIFF_TYPE_ATLAS), "Atlas"},
            {toString(hemisphere_family::DIFF_TYPE_AUTO), UnknownString},
            {toString(hemisphere_family::DIFF_TYPE_RTCM2_3), "RTCM2.3"},
            {toString(hemisphere_family::DIFF_TYPE_UNUSED), "Unused"},
            {toString(hemisphereDiffType_t(13)), UnknownString},
            {toString(hemisphere_family::DYN_MODE_HIGH), "High (Vehicle or Aircraft)"},
            {toString(hemisphere_family::ENGINE_ECLIPSE_VECTOR), "Eclipse Vector"},
            {toString(hemisphereGpsEngine_t(6)), UnknownString},
            {toString(hemisphere_family::RX_MODE_ROVER), "Rover"},
            {toString(hemisphereReceiverMode_t(8)), UnknownString},
            {toString(hemisphere_family::RTCM3_MSM4), "MSM4"},
            {toString(hemisphere_family::RTCM3_1033), "1033"},
            {toString(hemisphere_family::RTK_FIX_NONE), NoneString},
            {toString(hemisphere_family::RTK_FIX_FIXED), "Fixed"},
            {toString(hemisphere_family::SIG_QUALITY_B), "B(>18db,<=20db)"},
            {toString(hemisphere_family::SIG_TYPE_E5AB), "E5a+b"},
            {toString(hemisphereSignalType_t(12)), UnknownString},
            {hemispherePortName(hemisphere_family::PORT_A), "Port A"},
            {hemispherePortName(hemisphere_family::PORT_FLASH_DRIVE), "Flash Drive"},
            {hemispherePortName(hemispherePort_t(6)), UnknownString},
        };
        int row = 0;
        for (const auto& k : cases) {
            // The row number, counted from 0, is in the message because all rows share this one
            // check and several expect the same text.
            QVERIFY2(k.got == k.want, qPrintable(QString("row %1: %2").arg(row).arg(k.got)));
            ++row;
        }
        QCOMPARE(HEMISPHERE_PORT_NAME_D, QString("Port D"));
    }

    // The reverse of toString() for correction sources. The match is case sensitive, and a name
    // that is not found gives DIFF_SRC_COUNT, so callers have to check for that value before using
    // the result as a source.
    void diffSourceFromNames()
    {
        QCOMPARE(int(diffSourceFromString("Port A")), int(hemisphere_family::DIFF_SRC_PORT_A));
        QCOMPARE(int(diffSourceFromString("port a")), int(hemisphere_family::DIFF_SRC_COUNT));
        QCOMPARE(int(diffSourceFromString(NoneString)), int(hemisphere_family::DIFF_SRC_NONE));
        QCOMPARE(int(diffSourceFromString("L-Band")), int(hemisphere_family::DIFF_SRC_LBAND));
        // Each source from 0 to 12 must survive the way to its name and back, which also proves
        // that no two of them share a name.
        for (int v = 0; v < 13; ++v)
            QCOMPARE(int(diffSourceFromString(toString(hemisphereDiffSource_t(v)))), v);
    }

    // Of the type numbers only the vector's is pinned, to 1; the others are checked by enumerator.
    // An unlisted word gives hemisphereTypeUnknown.
    void typeWords()
    {
        QCOMPARE(int(hemisphereTypeOfWord("hemisphereVector")), int(hemisphereTypeVector));
        QCOMPARE(int(hemisphereTypeVector), 1);
        QCOMPARE(int(hemisphereTypeOfWord("hemisphereEclipse")), int(hemisphereTypeEclipse));
        QCOMPARE(int(hemisphereTypeOfWord("hemisphereV500")), int(hemisphereTypeV500));
        QCOMPARE(int(hemisphereTypeOfWord("hemisphereR623")), int(hemisphereTypeR623));
        QCOMPARE(int(hemisphereTypeOfWord("pannix")), int(hemisphereTypeUnknown));
    }

    // The four models: the same choices, their own words, names, default
    // baud rates and capability words.
    void deviceInformation()
    {
        // The capability words come in two values: the two heading receivers have 0x5B3EE and the
        // others 0x5B0EE, which differ in the bits 0x300.
        const struct {
            const deviceInfo_t* info;
            const char* type;
            const char* name;
            unsigned baud;
            int capabilities;
        } models[] = {
            {&deviceInfoHemisphereEclipse_t::instance(), "hemisphereEclipse", "Hemisphere R330", 57600, 0x5B0EE},
            {&deviceInfoHemisphereR623_t::instance(), "hemisphereR623", "Hemisphere R632", 115200, 0x5B0EE},
            {&deviceInfoHemisphereV500_t::instance(), "hemisphereV500", "Hemisphere V500", 19200, 0x5B3EE},
            {&deviceInfoHemisphereVector_t::instance(), "hemisphereVector", "Hemisphere VS1000", 115200, 0x5B3EE},
        };
        const QList<std::uint32_t> bauds = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800};
        for (const auto& m : models) {
            QCOMPARE(m.info->type(), std::string(m.type));
            // The word that names the plug-in is the type word itself, so the two must change
            // together.
            QCOMPARE(m.info->pluginWord(), std::string(m.type));
            QCOMPARE(m.info->desc(), QString(m.name));
            QCOMPARE(m.info->defaultSpeed(), m.baud);
            QCOMPARE(m.info->capabilities(), m.capabilities);
            QCOMPARE(m.info->speeds(), bauds);
            QCOMPARE(m.info->navModeNames(), QStringList({"--", "None", "Other", "DGPS", "SBAS", "Atlas-F", "Atlas-I", "RTK-F", "RTK-I"}));
            // Exactly one alarm; this check also guards the uses of index 0 below, since a failed
            // comparison leaves the test.
            QCOMPARE(m.info->alarms().size(), 1);
            QCOMPARE(m.info->alarmText(0), QString("Accuracy not suitable for navigation"));
            QVERIFY(!m.info->alarms()[0].flag);
            QVERIFY(m.info->flag());
            QCOMPARE(m.info->appMask(), 6);
            QCOMPARE(int(m.info->defaultCharSize()), 1);
            QCOMPARE(int(m.info->defaultParity()), 0);
            QCOMPARE(int(m.info->defaultStopBits()), 0);
            // One choice each for character size, parity and stop bits, unlike the nine baud
            // rates.
            QCOMPARE(m.info->charSizes().size(), 1);
            QCOMPARE(m.info->parities().size(), 1);
            QCOMPARE(m.info->stopBitsList().size(), 1);
        }
    }

    // The family replaces four of the common defaults and keeps the rest, shown by pdopLess, which
    // is compared with a plain qualitySettings_t instead of a literal.
    void qualitySettings()
    {
        hemisphereQualitySettings_t q;
        const qualitySettings_t base;
        QCOMPARE(q.snrGreater, 50.0f);
        QCOMPARE(q.snrLess, 43.0f);
        QCOMPARE(q.typeCorrYellow, 6u);
        QCOMPARE(q.typeCorrRed, 3u);
        QCOMPARE(q.pdopLess, base.pdopLess);
        // The four family fields move away from their defaults first, as otherwise a reset() that
        // did nothing would pass.
        q.snrGreater = 1, q.snrLess = 2, q.typeCorrYellow = 3, q.typeCorrRed = 4, q.pdopLess = 9;
        q.reset();
        QCOMPARE(q.snrGreater, 50.0f);
        QCOMPARE(q.snrLess, 43.0f);
        QCOMPARE(q.typeCorrYellow, 6u);
        QCOMPARE(q.typeCorrRed, 3u);
        // reset() has to restore the common fields along with the family's own four.
        QCOMPARE(q.pdopLess, base.pdopLess);
    }
};

} // namespace values_cases

using values_cases::hemisphereValuesTest;

// The macro is given the bare class name, which the using declaration above brings to file scope.
// The moc output is included after the class because Q_OBJECT is used in a source file, and that
// output needs the full class definition.
SUITE_QTEST_CLASS(hemisphereValuesTest)
#include "valuesTest.moc"
