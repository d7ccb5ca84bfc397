/*
 * Checks the key-value format: a two-byte bitmap length, a bitmap of the keys present, then the
 * values in ascending key order. Values are added to the encoder, and build lays them out for
 * data, keyData and valueData to expose. keyValueList_t reads such a buffer back, handing out
 * successive values when a key is decoded repeatedly. The bitmap classes keyList_t and
 * keyListEncoder_t are also tested alone.
 */
#include "zqcommon/keyList.h"
#include "zqcommon/keyValueList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace zqcommon;

namespace {
using bytes = std::vector<unsigned char>;

// Before a build, or after one that failed, data is null and the result is an empty vector.
bytes built(const keyValueListEncoder_t& e)
{
    return e.data() ? bytes(e.data(), e.data() + e.size()) : bytes();
}
}

TEST(KeyValueListEncoder, LayoutIndependentOfAddOrder)
{
    keyValueListEncoder_t first, second;
    first.add(0, static_cast<unsigned char>(1));
    first.add(3, 7);
    second.add(3, 7);
    second.add(0, static_cast<unsigned char>(1));
    for (keyValueListEncoder_t* e : {&first, &second}) {
        e->build();
        // Key 0 is the top bit of the first bitmap byte, so keys 0 and 3 give 0x80 + 0x10 = 0x90.
        // The one-byte value of key 0 follows, then the int 7 in four bytes, most significant
        // first.
        EXPECT_EQ(built(*e), (bytes{0x00, 0x01, 0x90, 0x01, 0x00, 0x00, 0x00, 0x07}));
        // The key area starts after the two length bytes, and the value area after the single
        // bitmap byte, with 1 + 4 = 5 bytes.
        EXPECT_EQ(e->keyData(), e->data() + 2);
        EXPECT_EQ(e->keyDataSize(), 1u);
        EXPECT_EQ(e->valueData(), e->data() + 3);
        EXPECT_EQ(e->valueDataSize(), 5u);
    }
}

TEST(KeyValueListEncoder, BitmapAndValueForms)
{
    // Each row fills an encoder through a lambda without captures, which converts to the plain
    // function pointer. Key 8 needs a second bitmap byte although the first is zero, hence 0x00
    // 0x80. Keys 1 and 5 give 0x40 + 0x04 = 0x44, and the float of key 1 precedes both shorts of
    // key 5.
    struct {
        const char* what;
        void (*fill)(keyValueListEncoder_t&);
        bytes expected;
    } cases[] = {
        {"nothing added", [](keyValueListEncoder_t&) {}, {0x00, 0x00}},
        {"key 8 only", [](keyValueListEncoder_t& e) { e.add(8, static_cast<signed char>(-1)); },
         {0x00, 0x02, 0x00, 0x80, 0xFF}},
        {"string under key 2", [](keyValueListEncoder_t& e) { e.add(2, std::string("ab")); },
         {0x00, 0x01, 0x20, 0x00, 0x02, 0x61, 0x62}},
        {"two values under one key keep their order",
         [](keyValueListEncoder_t& e) {
             e.add(5, static_cast<short>(1));
             e.add(1, 2.0f);
             e.add(5, static_cast<short>(2));
         },
         {0x00, 0x01, 0x44, 0x40, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02}},
    };
    for (const auto& c : cases) {
        keyValueListEncoder_t e;
        EXPECT_EQ(e.data(), nullptr);
        EXPECT_EQ(e.size(), 0u);
        c.fill(e);
        e.build();
        EXPECT_EQ(built(e), c.expected) << c.what;
    }

    keyValueListEncoder_t empty;
    empty.build();
    // An empty list still has its two length bytes, but they belong to neither area.
    EXPECT_EQ(empty.keyDataSize(), 0u);
    EXPECT_EQ(empty.valueDataSize(), 0u);
}

TEST(KeyValueListEncoder, ClearAndRebuild)
{
    keyValueListEncoder_t e;
    e.add(1, 5u);
    e.build();
    e.add(2, static_cast<unsigned char>(9)); // appears only after the next build
    // Still the first build: 2 length bytes, 1 bitmap byte and 4 for the unsigned value.
    EXPECT_EQ(e.size(), 7u);
    e.build();
    // A build lays out everything added so far, not just the additions since the last one; keys 1
    // and 2 give 0x60.
    EXPECT_EQ(built(e), (bytes{0x00, 0x01, 0x60, 0, 0, 0, 5, 9}));
    // clear forgets the added values as well as the built bytes, so the next build holds key 0
    // alone.
    e.clear();
    EXPECT_EQ(e.data(), nullptr);
    e.add(0, static_cast<unsigned char>(3));
    e.build();
    EXPECT_EQ(built(e), (bytes{0x00, 0x01, 0x80, 3}));
}

TEST(KeyValueListEncoder, UnrepresentableInputBuildsNothing)
{
    keyValueListEncoder_t e;
    e.add(keyListEncoder_t::maxKey + 1, 1); // beyond a 16-bit bitmap length
    // The build succeeds without the key that is too large and leaves a bare zero length.
    e.build();
    EXPECT_EQ(built(e), (bytes{0x00, 0x00}));

    keyValueListEncoder_t longString;
    longString.add(0, std::string(70000, 'z'));
    longString.build();
    // An overlong string value, unlike an overlarge key, leaves no buffer at all after the build.
    EXPECT_EQ(longString.data(), nullptr);
    EXPECT_EQ(longString.size(), 0u);
}

TEST(KeyValueList, RoundTripOfEveryType)
{
    keyValueListEncoder_t e;
    // The casts select the stored width. The buffer holds no type information, so a reader has to
    // decode each key with the type it was added as.
    e.add(0, static_cast<signed char>(-3));
    e.add(1, static_cast<unsigned char>(250));
    e.add(2, static_cast<short>(-30000));
    e.add(3, static_cast<unsigned short>(60000));
    e.add(4, -2000000000);
    e.add(5, 4000000000u);
    e.add(6, -(static_cast<std::int64_t>(1) << 40));
    e.add(7, static_cast<std::uint64_t>(1) << 63);
    e.add(8, 1.25f);
    e.add(9, -0.1);
    // Key 17 falls in the third bitmap byte and carries two strings, the second with a zero length
    // field and no characters.
    e.add(17, std::string("text"));
    e.add(17, std::string());
    e.build();

    keyValueList_t r(e.data(), e.size());
    EXPECT_EQ(r.getKeys(), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 17}));
    EXPECT_EQ(r.decode<signed char>(0), -3);
    EXPECT_EQ(r.decode<unsigned char>(1), 250);
    EXPECT_EQ(r.decode<short>(2), -30000);
    EXPECT_EQ(r.decode<unsigned short>(3), 60000);
    EXPECT_EQ(r.decode<int>(4), -2000000000);
    EXPECT_EQ(r.decode<unsigned>(5), 4000000000u);
    EXPECT_EQ(r.decode<std::int64_t>(6), -(static_cast<std::int64_t>(1) << 40));
    EXPECT_EQ(r.decode<std::uint64_t>(7), static_cast<std::uint64_t>(1) << 63);
    EXPECT_EQ(r.decode<float>(8), 1.25f);
    EXPECT_EQ(r.decode<double>(9), -0.1);
    EXPECT_EQ(r.decode<std::string>(17), "text");
    EXPECT_EQ(r.decode<std::string>(17), "");

    // The same values through a writer's separate key and value areas.
    keyValueList_t apart;
    // The separate areas leave out the length field, so init gets the bitmap size as an argument
    // instead.
    apart.init(e.keyData(), e.keyDataSize(), e.valueData(), e.valueDataSize());
    EXPECT_EQ(apart.decode<signed char>(0), -3);
    EXPECT_EQ(apart.decode<unsigned char>(1), 250);
}

TEST(KeyValueList, TwoValuesUnderOneKey)
{
    keyValueListEncoder_t e;
    e.add(5, static_cast<short>(1));
    e.add(5, static_cast<short>(2));
    e.build();
    keyValueList_t r;
    r.init(e.data(), e.size());
    // Decoding moves past the value it returns, so the same call made again yields the next value
    // of that key.
    EXPECT_EQ(r.decode<short>(5), 1);
    EXPECT_EQ(r.decode<short>(5), 2);
}

TEST(KeyValueList, MalformedBuffersReadAsEmpty)
{
    const unsigned char one[] = {0x00};
    // The length claims 5 bitmap bytes where 2 follow.
    const unsigned char bitmapTooLong[] = {0x00, 0x05, 0xFF, 0xFF};
    struct {
        const char* what;
        const unsigned char* data;
        unsigned size;
    } cases[] = {
        {"null", nullptr, 10},
        {"one byte", one, 1},
        {"bitmap length past the end", bitmapTooLong, sizeof bitmapTooLong},
    };
    // The constructor and init are both tried, since each takes an unchecked buffer. Asking
    // nextKey for what follows -1 requests the first key, and -1 in return means there is none.
    for (const auto& c : cases) {
        keyValueList_t r(c.data, c.size);
        EXPECT_EQ(r.keyList().nextKey(-1), -1) << c.what;
        EXPECT_TRUE(r.getKeys().empty()) << c.what;
        keyValueList_t viaInit;
        viaInit.init(c.data, c.size);
        EXPECT_TRUE(viaInit.getKeys().empty()) << c.what;
    }
}

TEST(KeyValueList, TruncatedValueReadsAsDefault)
{
    // Key 0 holds an int, but only two value bytes follow.
    const unsigned char data[] = {0x00, 0x01, 0x80, 0x12, 0x34};
    keyValueList_t r(data, sizeof data);
    // The bitmap is intact, so key 0 is listed even though its value is cut short.
    EXPECT_EQ(r.getKeys(), std::vector<unsigned>{0});
    EXPECT_EQ(r.decode<int>(0), 0);
    // The failed int read left both bytes in place, and a short still fits them.
    EXPECT_EQ(r.decode<short>(0), 0x1234); // nothing was consumed
}

TEST(KeyList, QueriesOnABitmap)
{
    // 0x41 sets bits 1 and 7 counted from the top; 0x01 in the third byte is key 16 + 7 = 23.
    const unsigned char bitmap[] = {0x41, 0x00, 0x01};
    keyList_t k(bitmap, sizeof bitmap);
    EXPECT_EQ(k.getKeys(), (std::vector<unsigned>{1, 7, 23}));
    // Any start below zero finds the first key, as -1 does.
    EXPECT_EQ(k.nextKey(-5), 1);
    EXPECT_EQ(k.nextKey(1), 7);
    EXPECT_EQ(k.nextKey(7), 23);
    EXPECT_EQ(k.nextKey(23), -1);
    EXPECT_TRUE(k.isSet(23));
    EXPECT_FALSE(k.isSet(22));
    // 24 is the first key past the three bytes and reads as not set.
    EXPECT_FALSE(k.isSet(24));
    EXPECT_EQ(k.maxKey(), 23);

    keyList_t empty;
    EXPECT_EQ(empty.maxKey(), -1);
    EXPECT_FALSE(empty.isSet(0));
    EXPECT_EQ(empty.nextKey(-1), -1);
}

TEST(KeyListEncoder, AddRemoveShrinks)
{
    keyListEncoder_t e;
    e.addKey(1);
    e.addKey(9);
    EXPECT_EQ(e.data(), nullptr); // not built
    EXPECT_EQ(e.size(), 0u);
    e.build();
    // Key 9 is bit 1 of the second byte, so both bytes are 0x40.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e.data()[0], 0x40);
    EXPECT_EQ(e.data()[1], 0x40);
    // Removal acts on the built bitmap at once, with no new build, and drops the trailing byte
    // that became zero.
    e.removeKey(9);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e.data()[0], 0x40);
    // A key beyond the bitmap is ignored. Removing the last key leaves size 0 and a null pointer.
    e.removeKey(100);
    e.removeKey(1);
    EXPECT_EQ(e.size(), 0u);
    EXPECT_EQ(e.data(), nullptr);
    e.addKey(0);
    e.clear();
    EXPECT_EQ(e.size(), 0u);
}
