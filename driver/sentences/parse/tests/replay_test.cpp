// Replays a recorded NMEA log (GPS, GLONASS, Galileo and BeiDou talkers,
// RMC and ZDA dates, 10 Hz headings, proprietary sentences, a bad checksum,
// truncated lines and line noise) through the parser and compares every
// record with the reviewed text in replay.golden.

#include "nmea_parse/gnss_decoders.h"
#include "nmea_parse/marine_decoders.h"
#include "parse_helper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

using namespace vorn;

namespace {
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(Replay, RecordedLogGivesTheReviewedRecords)
{
    const std::string log = readFile(REPLAY_DATA_DIR "/replay.nmea");
    ASSERT_FALSE(log.empty());

    nmeaParser_t parser;
    parser.hdtDecoder().setGeneratesRot(1);
    msg_list_t out;
    unsigned rejected = 0;
    // Lines as a scanner hands them over: up to and including each LF; the
    // bytes after the last LF form a last, unterminated line.
    for (std::size_t start = 0; start < log.size();) {
        const std::size_t lf = log.find('\n', start);
        const std::size_t end = lf == std::string::npos ? log.size() : lf + 1;
        if (!vorn_test::feedLine(parser, log.substr(start, end - start), out))
            ++rejected;
        start = end;
    }
    // The bad checksum, the noise, the empty line and the unterminated tail.
    EXPECT_EQ(rejected, 4u);

    std::ostringstream text;
    vorn_test::printRecords(out, text);
    const std::string golden = readFile(REPLAY_DATA_DIR "/replay.golden");
    if (text.str() != golden) {
        std::ofstream(std::string(::testing::TempDir()) + "replay.actual") << text.str();
        ADD_FAILURE() << "records differ from replay.golden; actual text written to " << ::testing::TempDir()
                      << "replay.actual";
    }
}
