// Masked records: each optional field travels exactly when its bit is set,
// and reading leaves the fields whose bits are clear as they were. Every
// mask of every masked record is tried.

#include "wire_bytes.h"

#include "hemisphere_uimsg/config_records.h"
#include "hemisphere_uimsg/messages.h"
#include "hemisphere_uimsg/status_records.h"

#include <vorn/errors.h>
#include <vorn/msg_codec.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hemi = vorn::hemisphere;
using hemi_test::bytes_t;
using hemi_test::wire_t;

namespace {

// One optional field: the mask bits that bring it (either of them), and
// its size on the wire with the values of fill A.
struct field_t {
    unsigned bits;
    // Strings count their four-byte length as well, so "SN-1" is 8 and "5.9" is 7. Changing the
    // length of a string in fill A means changing this number too.
    std::size_t size;
};

// Describes one record type to run_masked_case(). R needs a mask member and stream operators for
// the encoder and decoder. The tests fill the struct by position, so the member order matters.
template <typename R>
struct masked_case_t {
    const char* name;
    // The bits are taken to be the lowest ones without gaps, since every number from 0 to
    // 2^mask_bits - 1 is tried as a mask.
    unsigned mask_bits;        // how many mask bits the record has
    // 1 for a record with a one-byte mask and nothing else fixed, 3 for the RTK statistics with
    // their two-byte mask and the count of the signal list.
    std::size_t fixed_size;    // mask bytes and fields that always travel
    // Need not set the mask, because filled() overwrites it afterwards.
    std::function<void(R&)> fill_a;
    // Each value has to differ from fill A. If one were equal, the test could not tell a field
    // that was read from one that was left alone.
    std::function<void(R&)> fill_b;  // other values in every field
    std::vector<field_t> fields;
};

// Encodes the bare record with no message around it and returns the bytes by value, so they
// outlive the encoder.
template <typename R>
bytes_t encode_record(const R& r)
{
    vorn::msg_encoder_t enc;
    enc << r;
    return enc.buffer();
}

// Reads into the record the caller supplies instead of a new one. That is what lets the tests see
// which of the earlier values survive.
template <typename R>
void decode_record(const bytes_t& b, R& r)
{
    vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, 1, 255}, b.data(), b.size());
    dec >> r;
    // Leftover bytes mean the reader skipped a field the writer had sent. A mismatch is recorded
    // without stopping, so the caller's own checks still run and help to locate it.
    EXPECT_TRUE(dec.at_end());
}

template <typename R>
R filled(const std::function<void(R&)>& fill, unsigned mask)
{
    R r;
    fill(r);
    // Set after the fill so that the fill cannot change it. The cast goes to the record's own mask
    // type, which is a byte in some records and sixteen bits in others.
    r.mask = static_cast<decltype(r.mask)>(mask);
    return r;
}

// In two's complement, ~bits + 1 is the negated value, and only the lowest set bit survives the
// AND: 0x03 gives 0x01 and 0x40 gives 0x40.
unsigned lowest_bit(unsigned bits) { return bits & (~bits + 1); }

// For each mask, encodes fill A, checks the size, decodes the bytes over a record holding fill B,
// compares field by field and finally tries every truncated copy. The work doubles with each mask
// bit, reaching 512 masks for the RTK statistics.
template <typename R>
void run_masked_case(const masked_case_t<R>& c)
{
    SCOPED_TRACE(c.name);
    // Six bits give 0x3F. It serves both as the last mask of the loop and as the starting mask of
    // the record that is read into.
    const unsigned all = (1u << c.mask_bits) - 1;
    for (unsigned mask = 0; mask <= all; ++mask) {
        SCOPED_TRACE("mask " + std::to_string(mask));
        const R a = filled(c.fill_a, mask);
        const bytes_t bytes = encode_record(a);
        // For receiver info with mask 0x21 this comes to 1 + 8 + 4 = 13. A field with two bits is
        // added once even when both are set, because the test below only asks whether the overlap
        // is nonzero.
        std::size_t expected = c.fixed_size;
        for (const auto& f : c.fields)
            if (mask & f.bits)
                expected += f.size;
        EXPECT_EQ(bytes.size(), expected);

        // Starts with every bit set, so the mask check below fails if reading merely adds bits to
        // the old mask instead of replacing it.
        R b = filled(c.fill_b, all);
        decode_record(bytes, b);
        EXPECT_EQ(static_cast<unsigned>(b.mask), mask);
        // Field by field: present ones hold A's value, absent ones B's.
        for (const auto& f : c.fields) {
            // Fields are compared through their encoding: a copy with a single mask bit writes
            // just that field and the fixed parts. This works for any record without naming its
            // members here.
            R only = b;
            // One bit is enough to bring the field, so for the flags byte with bits 0x03 only bit
            // 0 is used.
            only.mask = static_cast<decltype(only.mask)>(lowest_bit(f.bits));
            // The two branches differ in kind, so the conditional yields a temporary, either a
            // copy of a or a new fill B. Binding it to a const reference keeps it alive to the end
            // of the loop body.
            const R& source_values = (mask & f.bits) ? a : filled(c.fill_b, 0);
            R want = source_values;
            // Both sides need the same mask, or the encodings would differ in their first bytes
            // whatever the field holds.
            want.mask = only.mask;
            EXPECT_EQ(encode_record(only), encode_record(want)) << "field of bits " << f.bits;
        }
        // Every cut of the bytes fails.
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            // A throwaway target: nothing is asserted about what a failed read leaves in it.
            R r;
            const bytes_t part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
            vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, 1, 255}, part.data(), part.size());
            EXPECT_THROW(dec >> r, vorn::decode_error) << "cut at " << cut;
        }
    }
}

// Covers 64 masks. With all fields present the record takes 1 + 8 + 4 + 4 + 8 + 7 + 4 = 36 bytes.
TEST(HemisphereMaskedRecords, ReceiverInfo)
{
    run_masked_case<hemi::receiverInfo_t>({"receiver info", 6, 1,
                                           [](auto& r) {
                                               r.serialNumber = "SN-1";
                                               r.fleetNumber = 1;
                                               r.hardwareVersion = 2;
                                               r.productionDate = "0419";
                                               r.appVersion = "5.9";
                                               r.dspVersion = 3;
                                           },
                                           [](auto& r) {
                                               // These strings differ from fill A in length as well
                                               // as in text. That does not disturb the size check,
                                               // which is only made on the encoding of fill A.
                                               r.serialNumber = "other";
                                               r.fleetNumber = 11;
                                               r.hardwareVersion = 12;
                                               r.productionDate = "x";
                                               r.appVersion = "y";
                                               r.dspVersion = 13;
                                           },
                                           {{0x01, 8}, {0x02, 4}, {0x04, 4}, {0x08, 8}, {0x10, 7}, {0x20, 4}}});
}

// Four fields of 8, 4, 8 and 2 bytes, so the sizes alone already reveal most wrong bits. The
// frequency and the longitude share a size and are told apart by their values.
TEST(HemisphereMaskedRecords, LbandSatInfo)
{
    run_masked_case<hemi::lbandSatInfo_t>({"L-band satellite", 4, 1,
                                           [](auto& r) {
                                               r.frequency = 1545.9;
                                               r.baudRate = 1200;
                                               r.longitude = 0.5;
                                               r.satId = 7;
                                           },
                                           [](auto& r) {
                                               r.frequency = 1.0;
                                               r.baudRate = 2;
                                               r.longitude = 3.0;
                                               r.satId = 4;
                                           },
                                           {{0x01, 8}, {0x02, 4}, {0x04, 8}, {0x08, 2}}});
}

// All three fields are four bytes wide, so the size check cannot tell them apart. The distinct
// values do that: a reader that swapped ber1 and ber2 would fail the comparison of fields.
TEST(HemisphereMaskedRecords, LbandStats)
{
    run_masked_case<hemi::lbandStats_t>({"L-band statistics", 3, 1,
                                         [](auto& r) {
                                             r.agc = 100;
                                             r.ber1 = 5;
                                             r.ber2 = 6;
                                         },
                                         [](auto& r) {
                                             r.agc = 1;
                                             r.ber1 = 2;
                                             r.ber2 = 3;
                                         },
                                         {{0x01, 4}, {0x02, 4}, {0x04, 4}}});
}

// Two records with three mask bits each. In the first every field has the same size, while in the
// second the PRN is a four-byte number ahead of two doubles.
TEST(HemisphereMaskedRecords, SbasRecords)
{
    run_masked_case<hemi::sbasSatInfo_t>({"SBAS satellite", 3, 1,
                                          [](auto& r) {
                                              r.longitude = -1.0;
                                              r.elevation = 0.5;
                                              r.azimuth = 2.0;
                                          },
                                          [](auto& r) {
                                              r.longitude = 9.0;
                                              r.elevation = 8.0;
                                              r.azimuth = 7.0;
                                          },
                                          {{0x01, 8}, {0x02, 8}, {0x04, 8}}});
    run_masked_case<hemi::sbasSelectedSatInfo_t>({"SBAS selected", 3, 1,
                                                  [](auto& r) {
                                                      r.prn = 133;
                                                      r.requestedFrequency = 1575.42;
                                                      r.frequency = 1575.5;
                                                  },
                                                  [](auto& r) {
                                                      r.prn = 1;
                                                      r.requestedFrequency = 2.0;
                                                      r.frequency = 3.0;
                                                  },
                                                  {{0x01, 4}, {0x02, 8}, {0x04, 8}}});
}

// The flags byte travels for either of bits 0 and 1; the base
// constellations (bit 6) come before the satellite count (bit 2).
TEST(HemisphereMaskedRecords, RtkFixProgress)
{
    // Seven bits but six entries, because 0x03 stands for one shared byte. The entries are listed
    // in wire order, though the size sum would be the same in any order.
    run_masked_case<hemi::rtkFixProgress_t>({"RTK fix progress", 7, 1,
                                             [](auto& r) {
                                                 r.flags = 1;
                                                 r.baseConstellations = 3;
                                                 r.satCount = 9;
                                                 r.sum1 = 1.0;
                                                 r.sum2 = 2.0;
                                                 r.sum3 = 3.0;
                                             },
                                             [](auto& r) {
                                                 r.flags = 2;
                                                 r.baseConstellations = 1;
                                                 r.satCount = 4;
                                                 r.sum1 = -1.0;
                                                 r.sum2 = -2.0;
                                                 r.sum3 = -3.0;
                                             },
                                             {{0x03, 1}, {0x40, 1}, {0x04, 1}, {0x08, 8}, {0x10, 8}, {0x20, 8}}});
    hemi::rtkFixProgress_t r;
    // Three of the fields are one byte wide, so a writer and reader that agreed on the wrong bit
    // could still pass the round trip. Exact bytes settle it: bit 6 alone gives 0x40 followed by
    // the constellations.
    r.mask = 0x40;
    r.baseConstellations = 2;
    EXPECT_EQ(encode_record(r), bytes_t(wire_t().u8(0x40).u8(2)));
    // Bit 1 without bit 0. The field comparison above only ever uses the lowest bit, so this
    // checks separately that bit 1 alone brings the flags value. The constellations keep their 2
    // but no longer travel.
    r.mask = 2;
    r.flags = 2;
    EXPECT_EQ(encode_record(r), bytes_t(wire_t().u8(2).u8(2)));
}

// Sixteen-bit mask; the signal list always travels (empty here).
TEST(HemisphereMaskedRecords, RtkStats)
{
    // Nine bits make 512 masks. The fixed 3 bytes are the two-byte mask and a zero count for the
    // signals, which neither fill touches. With every field present the size is 32.
    run_masked_case<hemi::rtkStats_t>({"RTK statistics", 9, 3,
                                       [](auto& r) {
                                           r.slipFlags = 1;
                                           r.fixMode = hemi::RTK_FIX_FIXED;
                                           r.diffType = hemi::DIFF_TYPE_CMR;
                                           // Has a bit set in each half of the u16, so losing the
                                           // high byte on the way would change the value.
                                           r.accuracyStatus = 0x101;
                                           r.diffAge = 2;
                                           r.baseDistance = 10.0;
                                           r.horizontalAccuracy = 0.01;
                                           r.scintillation = 4;
                                       },
                                       [](auto& r) {
                                           r.slipFlags = 2;
                                           r.fixMode = hemi::RTK_FIX_FLOAT;
                                           r.diffType = hemi::DIFF_TYPE_ROX;
                                           r.accuracyStatus = 0x0F0;
                                           r.diffAge = 20;
                                           r.baseDistance = 99.0;
                                           r.horizontalAccuracy = 0.5;
                                           r.scintillation = 40;
                                       },
                                       {{0x003, 1},
                                        {0x004, 1},
                                        {0x008, 1},
                                        {0x010, 2},
                                        {0x020, 4},
                                        {0x040, 8},
                                        {0x080, 8},
                                        {0x100, 4}}});
}

TEST(HemisphereMaskedRecords, RaimAndLbandSelection)
{
    // Three doubles again, so only the values tell the fields apart.
    run_masked_case<hemi::raimSettings_t>({"RAIM", 3, 1,
                                           [](auto& r) {
                                               r.hpr = 10.0;
                                               r.outsideHprProbability = 0.1;
                                               r.falseAlarmProbability = 0.01;
                                           },
                                           [](auto& r) {
                                               // Marker values that merely have to differ from fill
                                               // A. A probability of 2.0 or 3.0 is not meant as a
                                               // real setting.
                                               r.hpr = 1.0;
                                               r.outsideHprProbability = 2.0;
                                               r.falseAlarmProbability = 3.0;
                                           },
                                           {{0x01, 8}, {0x02, 8}, {0x04, 8}}});
    run_masked_case<hemi::lbandSelectedSatInfo_t>({"L-band selection", 6, 1,
                                                   [](auto& r) {
                                                       r.requestedFrequency = 1545.9;
                                                       r.frequency = 1545.8;
                                                       r.baudRate = 1200;
                                                       r.longitude = 0.3;
                                                       // A flag has only two values, so the two fills must
                                                       // hold opposite ones for the leftover check to mean
                                                       // anything.
                                                       r.autoMode = true;
                                                       r.satId = 98;
                                                   },
                                                   [](auto& r) {
                                                       r.requestedFrequency = 1.0;
                                                       r.frequency = 2.0;
                                                       r.baudRate = 3;
                                                       r.longitude = 4.0;
                                                       r.autoMode = false;
                                                       r.satId = 5;
                                                   },
                                                   {{0x01, 8}, {0x02, 8}, {0x04, 4}, {0x08, 8}, {0x10, 1}, {0x20, 2}}});
}

// Reading empties both port lists first, so lists whose bits are clear
// come out empty.
TEST(HemisphereMaskedRecords, RtkTransmitStatusEmptiesPortLists)
{
    // Input bytes with the list sizes expected after reading. This record cannot go through
    // run_masked_case(), which expects an absent field to keep its earlier value, whereas an
    // absent port list is emptied.
    struct row_t {
        unsigned mask;
        bytes_t bytes;
        std::size_t ready;
        std::size_t transmitting;
    };
    const row_t rows[] = {
        {1, wire_t().u8(1).u32(12), 0, 0},
        {2, wire_t().u8(2).u8(1).u8(3), 1, 0},
        {4, wire_t().u8(4).u8(2).u8(0).u8(4), 0, 2},
        {0, wire_t().u8(0), 0, 0},
    };
    for (const auto& r : rows) {
        hemi::rtkTransmitStatus_t s;
        // Every field starts out filled, so a list that ends up empty was emptied by the read and
        // was not empty to begin with.
        s.secondsToTransmit = 99;
        s.portsReady = {hemi::PORT_A, hemi::PORT_B};
        s.portsTransmitting = {hemi::PORT_C};
        decode_record(r.bytes, s);
        EXPECT_EQ(s.mask, r.mask);
        EXPECT_EQ(s.portsReady.size(), r.ready) << r.mask;
        EXPECT_EQ(s.portsTransmitting.size(), r.transmitting) << r.mask;
        // The seconds follow the usual rule: without bit 0 the earlier 99 stays, even in the rows
        // where both lists are cleared.
        EXPECT_EQ(s.secondsToTransmit, (r.mask & 1) ? 12u : 99u);
        // Writing the record back must give the input again. For mask 2 that is 2, 1, 3: the mask,
        // a count of one and the port.
        EXPECT_EQ(encode_record(s), r.bytes);
    }
}

// Conditional fields outside masked records.
TEST(HemisphereMaskedRecords, ConditionalMessageFields)
{
    // Here a flag or a small mask in the message itself decides what follows, so each row builds
    // its own message and only the length of its contents is compared.
    struct row_t {
        const char* name;
        std::function<bytes_t()> encode;
        std::size_t size;
    };
    const row_t rows[] = {
        {"diff source and type, mask 2",
         [] {
             // One mask byte and one byte for the type. With mask 0, in the next row, the mask
             // byte is all that remains.
             hemi::diffSourceTypeMsg_t m;
             m.mask = 2;
             return hemi_test::contentsOf(m);
         },
         2},
        {"diff source and type, mask 0", [] { return hemi_test::contentsOf(hemi::diffSourceTypeMsg_t()); }, 1},
        {"PRNs excluded, flags 3, empty lists",
         [] {
             // The flags byte plus a zero count for each list: a requested list is sent even when
             // it is empty.
             hemi::prnsExcludedMsg_t m;
             m.flags = 3;
             return hemi_test::contentsOf(m);
         },
         3},
        {"PRNs excluded, flags 0, lists ignored",
         [] {
             // The flags stay at their default, so the filled GPS list must add nothing to the
             // single flags byte.
             hemi::prnsExcludedMsg_t m;
             m.gpsPrns = {1, 2};
             return hemi_test::contentsOf(m);
         },
         1},
        {"RTK reference, current position",
         [] {
             // Only the flag travels. The row after this keeps the default, false, and so carries
             // three doubles as well: 1 + 3 * 8 = 25.
             hemi::rtkRefPositionMsg_t m;
             m.useCurrentPosition = true;
             return hemi_test::contentsOf(m);
         },
         1},
        {"RTK reference, given position", [] { return hemi_test::contentsOf(hemi::rtkRefPositionMsg_t()); }, 25},
        {"L-band select, automatic",
         [] {
             // One byte again, against 1 + 8 + 4 = 13 for the default, manual form in the last
             // row, where the frequency and the baud rate follow.
             hemi::lbandSatSelectMsg_t m;
             m.automatic = true;
             return hemi_test::contentsOf(m);
         },
         1},
        {"L-band select, manual", [] { return hemi_test::contentsOf(hemi::lbandSatSelectMsg_t()); }, 13},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.encode().size(), r.size) << r.name;
}

} // namespace
