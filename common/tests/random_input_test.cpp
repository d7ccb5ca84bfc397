// Bounded random input for the readers of outside bytes and text: they must
// never read past what they are given (the sanitizer build checks), and must
// answer consistently.

#include "zqcommon/angle.h"
#include "zqcommon/decoder.h"
#include "zqcommon/keyValueList.h"
#include "zqcommon/latLonParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace zqcommon;

namespace {
const int rounds = 3000;

// An exactly sized heap copy, so any overread lands outside the allocation.
std::unique_ptr<unsigned char[]> exactCopy(const std::vector<unsigned char>& bytes)
{
    // At least one byte is allocated even for empty input, while the callers still pass the true
    // length of 0.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[bytes.empty() ? 1 : bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return copy;
}

std::vector<unsigned char> randomBytes(std::mt19937& random, std::size_t maxLength)
{
    // Both ends are included, so empty input comes up as well.
    std::vector<unsigned char> bytes(std::uniform_int_distribution<std::size_t>(0, maxLength)(random));
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(random());
    return bytes;
}
} // namespace

TEST(RandomInput, DecoderStaysInsideItsView)
{
    // Each test seeds its own generator with a constant, so its input does not depend on which
    // other tests ran.
    std::mt19937 random(1);
    for (int i = 0; i < rounds; ++i) {
        const std::vector<unsigned char> bytes = randomBytes(random, 40);
        const auto copy = exactCopy(bytes);
        const decoder_t d(copy.get(), static_cast<unsigned>(bytes.size()));
        // Goes two past the end: for 40 bytes the offsets run from 0 to 42, covering a start at
        // the end and beyond it.
        for (unsigned offset = 0; offset <= bytes.size() + 2; ++offset) {
            std::uint64_t u64;
            double dbl;
            short s;
            std::string text;
            // Each call reports the bytes it used, with 0 for a value that does not fit.
            const unsigned widths[] = {d.decode(offset, u64), d.decodeLE(offset, dbl), d.decode(offset, s),
                                       d.decode(offset, text), d.sizeLE<std::string>(offset)};
            for (const unsigned n : widths) {
                if (n > 0) {
                    // An eight-byte value at offset 33 of 40 bytes would end at 41, so a nonzero
                    // width there would fail.
                    EXPECT_LE(offset + n, bytes.size());
                }
            }
            EXPECT_EQ(widths[3], d.size<std::string>(offset));
            if (widths[3] > 0) {
                // A string is stored behind a two-byte length, so five characters take seven
                // bytes.
                EXPECT_EQ(widths[3], text.size() + 2);
            }
        }
    }
}

TEST(RandomInput, KeyValueListReaderStaysInsideItsBuffer)
{
    std::mt19937 random(2);
    for (int i = 0; i < rounds; ++i) {
        std::vector<unsigned char> bytes = randomBytes(random, 48);
        // Two random bytes would usually claim far more than the 48 bytes available, and the
        // reader would stop at the header. A high byte of 0 and a low byte of 0 to 7 let it reach
        // the keys and values.
        if (bytes.size() >= 2 && random() % 2) // keep the bitmap length plausible half the time
            bytes[0] = 0, bytes[1] = static_cast<unsigned char>(bytes[1] % 8);
        const auto copy = exactCopy(bytes);
        keyValueList_t r(copy.get(), static_cast<unsigned>(bytes.size()));
        const std::vector<unsigned> keys = r.getKeys();
        for (const unsigned key : keys) {
            ASSERT_TRUE(r.keyList().isSet(key));
            // The type asked for has nothing to do with what the bytes hold, and the results are
            // dropped; what counts is that no request reads outside the buffer.
            switch (random() % 5) {
            case 0: r.decode<unsigned char>(key); break;
            case 1: r.decode<int>(key); break;
            case 2: r.decode<double>(key); break;
            case 3: r.decode<std::string>(key); break;
            default: r.decode<std::int64_t>(key); break;
            }
        }
        if (!keys.empty()) {
            EXPECT_LE(keys.back(), static_cast<unsigned>(r.keyList().maxKey()));
        }
    }
}

TEST(RandomInput, CoordinateParsersStayInsideTheText)
{
    // Characters the parsers react to, plus any byte now and then.
    const std::string alphabet = "0123456789 .+-eENSW'\"\xB0:,";
    std::mt19937 random(3);
    latLonParser_t parsers[6];
    // One parser for each format value from 0 to 5, so the same text goes through all six.
    for (int f = 0; f < 6; ++f)
        parsers[f].parseFormat(static_cast<latLonParser_t::parseFormat_t>(f));
    angleParser_t angles;
    // Selects the range that the bounds check on the parsed angle relies on.
    angles.validRange(angleParser_t::minusPiToPi);
    for (int i = 0; i < rounds * 4; ++i) {
        const std::size_t length = random() % 16;
        std::string text;
        // Seven characters in eight come from the alphabet, so many texts get past the first
        // character; the eighth may be any byte.
        for (std::size_t k = 0; k < length; ++k)
            text += random() % 8 ? alphabet[random() % alphabet.size()] : static_cast<char>(random());
        // An exactly sized copy without a terminator after it.
        std::unique_ptr<char[]> bytes(new char[length + 1]);
        std::copy(text.begin(), text.end(), bytes.get());
        const std::string exact(bytes.get(), length);
        for (const latLonParser_t& p : parsers) {
            double lat = 0, lon = 0;
            const int nLat = p.parseLatitude(exact, lat);
            const int nLon = p.parseLongitude(exact, lon);
            // The length is cast to int because -1 compared with an unsigned length would turn
            // into a huge number and fail.
            ASSERT_LE(nLat, static_cast<int>(length));
            ASSERT_LE(nLon, static_cast<int>(length));
            if (nLat >= 0) {
                // Both ends are allowed, since exactly 90 degrees is a valid latitude.
                ASSERT_TRUE(lat >= -1.5707963267948966 && lat <= 1.5707963267948966) << exact;
            }
            if (nLon >= 0) {
                ASSERT_TRUE(lon >= -3.141592653589793 && lon <= 3.141592653589793) << exact;
            }
        }
        double angle = 0;
        const int n = angles.parseAngle(exact, angle);
        ASSERT_LE(n, static_cast<int>(length));
        if (n >= 0) {
            ASSERT_TRUE(angle >= -3.141592653589793 && angle <= 3.141592653589793) << exact;
        }
    }
}
