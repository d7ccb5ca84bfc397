// Typed views of binary and ASCII replies, read from byte fixtures.

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"
#include "misket/messages.h"

using namespace misket;
using fixtures::bytes;

namespace {

// Keeps the frame bytes alive with the decoded record.
struct decoded_t {
    // The record's body pointer leads into this buffer. Moving a decoded_t keeps the vector's heap
    // block and so the pointer, whereas a copy would leave the record tied to the source's bytes.
    bytes frame;
    msg_t msg;
};

decoded_t decoded(bytes frame)
{
    decoded_t d{std::move(frame), msg_t()};
    // Decodes only after the frame has moved into d, so that the record refers to the bytes
    // returned with it.
    const unsigned n = d.msg.decode(d.frame.data(), static_cast<unsigned>(d.frame.size()), 0, nullptr);
    EXPECT_EQ(n, d.frame.size());
    EXPECT_TRUE(d.msg.valid());
    return d;
}
// Both helpers also check that decoding took the whole frame and gave a valid record, so a faulty
// fixture shows up before any view is read.
decoded_t bin(const std::string& name, const bytes& payload) { return decoded(fixtures::bin_frame(name, payload)); }
decoded_t ascii(const std::string& name, const std::string& body) { return decoded(fixtures::ascii_frame(name, body)); }

// Writes the low byte first: 0x1234 with width 2 becomes 34 12. The caller must have sized the
// buffer to at least off + width, as nothing is checked here.
void put_le(bytes& b, std::size_t off, std::uint64_t v, unsigned width)
{
    for (unsigned i = 0; i < width; ++i)
        b[off + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Radians per raw angle unit of 1/32768 arc second; 32768 * 3600 = 117964800 units make one
// degree.
constexpr double arcsec_unit = 1.0 / 32768.0 / 3600.0 * msg_t::D2R;

} // namespace

TEST(Pvt1b, LengthsAnglesAndSatelliteBlocks)
{
    // 50 bytes is the shortest valid payload. Its mask at offset 49 is zero, so neither satellite
    // blocks nor a status byte follow.
    bytes p(50, 0);
    auto d = bin("PVT1B", p);
    msg_pvt1b_t v(d.msg);
    EXPECT_TRUE(v.is_valid());
    std::uint8_t add = 0;
    EXPECT_FALSE(v.get_add_nav_status(add));
    // The temporary record lives to the end of the full expression, so the view can be read inside
    // it.
    EXPECT_FALSE(msg_pvt1b_t(bin("PVT1B", bytes(49, 0)).msg).is_valid());

    // The top bit of this byte is bit 35, the sign. The raw value -2^35 is about -291.3 degrees,
    // which shows that the view scales the number without limiting it to real latitudes.
    p[4] = 0x80; // most negative 36-bit latitude
    p[14] = p[15] = p[16] = 0xFF; // geoid separation -1 unit
    // Reads as 0x000400, which is 1024 units of 1/1024 m/s; the geoid separation above has the
    // same scale in metres.
    p[26] = 0x00, p[27] = 0x04, p[28] = 0x00; // velocity north +1 m/s
    // The height is a signed 32-bit count of millimetres, so -12345 reads back as -12.345 m.
    put_le(p, 10, static_cast<std::uint32_t>(-12345), 4);
    d = bin("PVT1B", p);
    msg_pvt1b_t a(d.msg);
    EXPECT_EQ(a.latitude_raw(), -(1LL << 35));
    EXPECT_DOUBLE_EQ(a.latitude(), -(1LL << 35) * arcsec_unit);
    EXPECT_DOUBLE_EQ(a.geoid_separation(), -1.0 / 1024.0);
    EXPECT_DOUBLE_EQ(a.velocity_north(), 1.0);
    EXPECT_DOUBLE_EQ(a.ellipsoidal_height(), -12.345);
    // Three 0xFF bytes have to come out as -1, not 16777215: the 24-bit sign is extended.
    EXPECT_EQ(msg_pvt1b_t::decode_s24(&p[14]), -1);

    p[1] = p[2] = p[3] = p[4] = 0xFF;
    // The four bytes before give 32 of the 36 latitude bits; the missing four sit in the upper
    // half of this one. With all of them set the value is -1.
    p[9] = 0xF0;
    d = bin("PVT1B", p);
    EXPECT_EQ(msg_pvt1b_t(d.msg).latitude_raw(), -1);

    // Mask 0x25: blocks for bits 1 and 4 at 50 and 58; bit 0x20 only moves the status byte.
    bytes q(50 + 3 * 8 + 1, 0);
    // Three bits are set, so three 8-byte blocks are counted and the status byte moves to 50 + 3 *
    // 8 = 74, the last byte of the payload.
    q[49] = 0x25;
    // Each block holds two 32-bit words, and the position satellites are the first of them.
    put_le(q, 50, 0x11111111, 4), put_le(q, 54, 0x22222222, 4);
    put_le(q, 58, 0x33333333, 4), put_le(q, 62, 0x44444444, 4);
    q[74] = 0x13;
    d = bin("PVT1B", q);
    msg_pvt1b_t s(d.msg);
    EXPECT_EQ(s.constel_use_count(), 3u);
    ASSERT_TRUE(s.get_add_nav_status(add));
    EXPECT_EQ(add, 0x13);
    EXPECT_TRUE(msg_pvt1b_t::add_nav_doppler(add) && msg_pvt1b_t::add_nav_mbrtk(add) && msg_pvt1b_t::add_nav_rapid_recovery(add));
    std::vector<std::pair<unsigned, std::uint32_t>> blocks;
    msg_pvt1b_t::sat_use_iter_t it(s);
    for (it.start(); it.is_valid(); it.next())
        blocks.emplace_back(it.constel_mask(), it.pos_sats());
    // The walk yields two blocks although three are counted: the one for 0x20 takes up space but
    // is not handed out.
    EXPECT_EQ(blocks, (std::vector<std::pair<unsigned, std::uint32_t>>{{1, 0x11111111}, {4, 0x33333333}}));
}

TEST(ChnlStatus1b, SatelliteWalkStopsBeforeACutBlock)
{
    bytes p = {0x84, 1, 7, 0, 0, 0, 0x4A, 0x83, 0x82};
    // satellite 5, one channel, elevation 45, azimuth 270
    const std::uint16_t elaz = 45 | (270 << 7);
    // The packed angle is 45 + 270 * 128 = 34605, or 0x872D, stored as 2D 87. Elevation takes the
    // low seven bits and azimuth the rest.
    bytes sat1 = {5, 1, static_cast<unsigned char>(elaz & 0xFF), static_cast<unsigned char>(elaz >> 8), 0, 0x0C, 0, 160, 0, 0};
    bytes sat2 = {9, 2, 0, 0, 0, 0, 0, 0}; // promises two channels, holds less than one
    p.insert(p.end(), sat1.begin(), sat1.end());
    p.insert(p.end(), sat2.begin(), sat2.end());
    p.resize(p.size() - 4); // cut inside sat2's channels, keep its fixed bytes
    auto d = bin("CHNLSTATUS1B", p);
    msg_chnlstatus1b_t v(d.msg);
    ASSERT_TRUE(v.is_valid());
    EXPECT_TRUE(v.coop_tracking());
    EXPECT_DOUBLE_EQ(v.sf_cn0(), 1.0);
    EXPECT_EQ(v.num_sats_visible(), 10);
    EXPECT_EQ(v.start_type(), 1);
    EXPECT_EQ(v.num_sats(), 2);
    msg_chnlstatus1b_t::sat_iter_t it(v);
    std::vector<unsigned> prns, channels;
    // Visits satellite 9 too, because its four fixed bytes are complete. Its channel walk then
    // finds no whole channel and yields nothing, so the promised count is never trusted over the
    // length.
    for (it.start(); it.is_valid(); it.next()) {
        prns.push_back(it.prn());
        msg_chnlstatus1b_t::channel_iter_t ch(it);
        for (ch.start(); ch.is_valid(); ch.next())
            channels.push_back(it.prn());
        if (it.prn() == 5) {
            EXPECT_DOUBLE_EQ(it.elevation(), 45 * msg_t::D2R);
            EXPECT_DOUBLE_EQ(it.azimuth(), 270 * msg_t::D2R);
            // The loop above has run the iterator to its end, so it is rewound before the first
            // channel is read.
            ch.start();
            EXPECT_EQ(ch.code_type(), 3);
            EXPECT_DOUBLE_EQ(ch.cn0(), 40.0);
        }
    }
    EXPECT_EQ(prns, (std::vector<unsigned>{5, 9}));
    // One entry per channel: satellite 5 adds its single channel, satellite 9 none.
    EXPECT_EQ(channels, (std::vector<unsigned>{5}));
}

TEST(Alm1b, GpsGlonassSbasAndUndecodedWalks)
{
    // One byte less than the 854 a GPS almanac needs makes the view invalid.
    EXPECT_FALSE(msg_alm1b_t::gps_alm_t(msg_alm1b_t(bin("ALM1B", bytes(853, 0)).msg)).is_valid());
    bytes g(854, 0);
    // page 0: SV 7, eccentricity 0x0200
    g[1 + 13 + 0] = 7, g[1 + 13 + 1] = 0x02, g[1 + 13 + 2] = 0x00;
    // Byte 18 of the block that starts at 1 + 805, which is payload offset 824.
    g[1 + 805 + 18] = 18; // leap seconds
    auto d = bin("ALM1B", g);
    msg_alm1b_t v(d.msg);
    constel_t c;
    ASSERT_TRUE(v.get_constellation(c));
    EXPECT_EQ(c, rxp::constel_gps);
    msg_alm1b_t::gps_alm_t gps(v);
    ASSERT_TRUE(gps.is_valid());
    msg_alm1b_t::gps_alm_t::alm_t page(gps);
    unsigned pages = 0;
    for (page.begin(); page.is_valid(); page.next()) {
        if (pages == 0) {
            EXPECT_EQ(page.get_sat_id(), 7);
            // The two bytes 02 00 are read high byte first as 512 and scaled by 2^-21.
            EXPECT_DOUBLE_EQ(page.eccentricity(), 512.0 / 2097152.0);
        }
        ++pages;
    }
    // Pages left at zero are walked as well; the iterator does not skip empty ones.
    EXPECT_EQ(pages, 32u);
    EXPECT_EQ(msg_alm1b_t::gps_alm_t::iono_utc_t(gps).leap_seconds(), 18);

    // 601 is the constellation byte, 24 leading bytes and 576 more, which is 24 bytes for each of
    // the 24 slots.
    bytes r(601, 0);
    r[0] = 3;
    const unsigned rec = 1 + 24;
    put_le(r, rec, 1u << 27, 4);                  // C set, ln clear
    put_le(r, rec + 4, 1u, 4);                   // w1 bits 0-2 = 1
    d = bin("ALM1B", r);
    msg_alm1b_t gv(d.msg);
    msg_alm1b_t::glonass_alm_t glo(gv);
    ASSERT_TRUE(glo.is_valid());
    msg_alm1b_t::glonass_alm_t::alm_t slot(glo);
    std::vector<unsigned> ids;
    for (slot.begin(); slot.is_valid(); slot.next()) {
        if (slot.sat_id() == 1) {
            EXPECT_TRUE(slot.healthy());
            // The 1 in w1 lands at bit 12 of the raw value, giving 4096, which is scaled by 2^-20.
            EXPECT_DOUBLE_EQ(slot.epsilon(), 4096.0 / 1048576.0);
        }
        ids.push_back(slot.sat_id());
    }
    ASSERT_EQ(ids.size(), 24u);
    EXPECT_EQ(ids.front(), 1u);
    EXPECT_EQ(ids.back(), 24u);

    bytes sb = {2, 5, 0xC1, 0x07};
    sb.resize(2 + 22 + 10, 0); // promises five records, holds one whole and part of a second
    // Gives the cut second record an id of its own, so it would be noticed if the walk returned
    // it.
    sb[2 + 22] = 0xC2;
    d = bin("ALM1B", sb);
    msg_alm1b_t sv(d.msg);
    msg_alm1b_t::sbas_alm_t sbas(sv);
    msg_alm1b_t::sbas_alm_t::alm_t sa(sbas);
    std::vector<unsigned> sbas_ids;
    for (sa.begin(); sa.is_valid(); sa.next()) {
        sbas_ids.push_back(sa.sat_id());
        // The record holds 0x07, but bit 0 is not part of the health value, which leaves 0x06.
        EXPECT_EQ(sa.health(), 0x06);
    }
    EXPECT_EQ(sbas_ids, std::vector<unsigned>{0xC1});

    // Galileo and BeiDou walks finish (they decode nothing).
    bytes ga(700, 0);
    ga[0] = 1;
    d = bin("ALM1B", ga);
    msg_alm1b_t gav(d.msg);
    // A braced list in a range-for needs one element type, so this compiles only while both names
    // stand for the same class.
    for (auto view : {msg_alm1b_t::galileo_alm_t(gav), msg_alm1b_t::beidou_alm_t(gav)}) {
        EXPECT_TRUE(view.is_valid());
        msg_alm1b_t::galileo_alm_t::alm_t w(view);
        unsigned steps = 0;
        // The step limit keeps the test finite should the walk ever fail to end.
        for (w.begin(); w.is_valid() && steps < 100; w.next())
            ++steps;
        EXPECT_EQ(steps, 0u);
    }
}

TEST(Ephem1b, GpsSubframeFields)
{
    // Constellation, PRN, then 72 bytes: words 3 to 10 of three subframes with three data bytes
    // each, 3 * 8 * 3.
    bytes p(1 + 1 + 72, 0);
    p[0] = 0;
    p[1] = 12; // PRN
    // subframe 1 word 3: byte 1 = L2 codes 2, URA index 15
    p[2 + 1] = 0x2F;
    auto d = bin("EPHEM1B", p);
    msg_ephem1b_t v(d.msg);
    msg_ephem1b_t::gps_ephem_t e(v);
    ASSERT_TRUE(e.is_valid());
    EXPECT_EQ(e.prn(), 12);
    EXPECT_TRUE(e.sub1_ca_on_l2());
    EXPECT_FALSE(e.sub1_p_on_l2());
    EXPECT_EQ(e.sub1_ura_index(), 15u);
    // Index 15 carries no accuracy figure, and the view reports 0.0 for it. A caller must not take
    // that zero for a perfect range.
    EXPECT_DOUBLE_EQ(e.sub1_ura(), 0.0);
    // Now the URA index is 1, which the view turns into 2.8 metres.
    p[2 + 1] = 0x01;
    d = bin("EPHEM1B", p);
    msg_ephem1b_t v2(d.msg);
    EXPECT_DOUBLE_EQ(msg_ephem1b_t::gps_ephem_t(v2).sub1_ura(), 2.8);
    EXPECT_EQ(e.word(1, 2), nullptr);
    EXPECT_EQ(e.word(1, 11), nullptr);
    EXPECT_NE(e.word(3, 10), nullptr);
    // 73 bytes is one short of the 74 a GPS ephemeris takes.
    EXPECT_FALSE(msg_ephem1b_t::gps_ephem_t(msg_ephem1b_t(bin("EPHEM1B", bytes(73, 0)).msg)).is_valid());
}

TEST(CorrectionViews, RecordWalksAndLoaderReplies)
{
    // 71 bytes end before the optional hub id. The byte appended further down is the 72nd and
    // makes the id valid.
    bytes st(71, 0);
    st[0] = 2;
    auto d = bin("SFSTATUS1B", st);
    msg_sfstatus1b_t s(d.msg);
    EXPECT_FALSE(s.extern_hub_id_valid());
    unsigned n = 0;
    msg_sfstatus1b_t::sat_iter_t it(s);
    for (it.start(); it.is_valid(); it.next())
        ++n;
    EXPECT_EQ(n, 2u);
    st.push_back(0x5A);
    d = bin("SFSTATUS1B", st);
    msg_sfstatus1b_t s2(d.msg);
    ASSERT_TRUE(s2.extern_hub_id_valid());
    EXPECT_EQ(s2.extern_hub_id(), 0x5A);

    // The first byte promises three records, but the 29 bytes after it hold two of 12 and a rest
    // of 5, so the walk ends at two.
    bytes list(1 + 12 * 2 + 5, 0);
    list[0] = 3;
    d = bin("SFSATLIST1B", list);
    msg_sf_sat_list_1b_t l(d.msg);
    n = 0;
    msg_sf_sat_list_1b_t::sat_iter_t li(l);
    for (li.start(); li.is_valid(); li.next())
        ++n;
    EXPECT_EQ(n, 2u);

    bytes pr = {1, 0, 0, 0, 0, 0, 0, 0};
    // The top two bits of the first word make both angles negative and the lower 14 hold the
    // radius, 100. Angles count in 1/360 degree: 720 is 2 degrees and 360 is 1.
    put_le(pr, 2, 0xC000 + 100, 2), put_le(pr, 4, 720, 2), put_le(pr, 6, 360, 2);
    d = bin("POINTRADIUSDATAB", pr);
    msg_point_radius_data_b_t prv(d.msg);
    msg_point_radius_data_b_t::block_t b0(prv, 0);
    ASSERT_TRUE(b0.is_valid());
    EXPECT_EQ(b0.radius(), 100u);
    EXPECT_DOUBLE_EQ(b0.lat_rad(), -2.0 * msg_t::D2R);
    EXPECT_DOUBLE_EQ(b0.lon_rad(), -1.0 * msg_t::D2R);
    // The payload ends after the first block, so index 1 has to be refused.
    EXPECT_FALSE(msg_point_radius_data_b_t::block_t(prv, 1).is_valid());

    // The first two bytes are the body length, low byte first, and count themselves: 14 here and
    // 15 in the next frame.
    d = decoded(fixtures::raw_bin_frame("WEBLOADB", {14, 0, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'n', 'o'}));
    msg_web_load_b_t w(d.msg);
    ASSERT_TRUE(w.is_valid());
    EXPECT_EQ(w.type(), 9);
    EXPECT_EQ(w.pass(), 1);
    // Here the pass byte is 1 and the text has no closing zero, and the message is empty. The next
    // frame has pass 0 and a closing zero, and gives its text.
    EXPECT_EQ(w.error_msg(), "");
    d = decoded(fixtures::raw_bin_frame("WEBLOADB", {15, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'b', 'a', 0}));
    EXPECT_EQ(msg_web_load_b_t(d.msg).error_msg(), "ba");

    // Nine bytes stop inside the four-byte address, so the view is invalid; ten are enough.
    d = decoded(fixtures::raw_bin_frame("BOOTLOADB", {9, 0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(msg_bootload_b_t(d.msg).is_valid());
    d = decoded(fixtures::raw_bin_frame("BOOTLOADB", {10, 0, 3, 1, 2, 0, 0x78, 0x56, 0x34, 0x12}));
    msg_bootload_b_t bl(d.msg);
    ASSERT_TRUE(bl.is_valid());
    EXPECT_EQ(bl.count(), 2u);
    EXPECT_EQ(bl.address(), 0x12345678u);
    // The length comes from the frame, not from the count field: 10 bytes are all header, so the
    // payload is 0 even though count says 2.
    EXPECT_EQ(bl.payload_len(), 0u);
}

TEST(AsciiFields, SplittingAndConversions)
{
    // Blanks around a field are trimmed, an empty field between commas still counts, and a quoted
    // comma does not split.
    auto d = ascii("OK", " A , B,, \"x, y\" ,C");
    ascii_msg_t v(d.msg);
    ASSERT_EQ(v.field_count(), 5u);
    std::vector<std::string> f(5);
    for (unsigned i = 0; i < 5; ++i)
        ASSERT_TRUE(v.get_field(i, f[i]));
    EXPECT_EQ(f, (std::vector<std::string>{"A", "B", "", "x, y", "C"}));
    EXPECT_FALSE(v.get_field(5, f[0]));
    EXPECT_EQ(v.fieldAt(5), nullptr);

    // A trailing comma opens no further field, and an empty body has none at all.
    EXPECT_EQ(ascii_msg_t(ascii("OK", "A,B,").msg).field_count(), 2u);
    EXPECT_EQ(ascii_msg_t(ascii("OK", "").msg).field_count(), 0u);
    // A quote that is never closed takes the rest of the body, commas included.
    auto open = ascii("OK", "A,\"rest, of it");
    ascii_msg_t o(open.msg);
    ASSERT_EQ(o.field_count(), 2u);
    std::string rest;
    o.get_field(1, rest);
    EXPECT_EQ(rest, "rest, of it");

    auto words = ascii("OK", "on,ON,enable,DISABLE,x1,10.1.2.3,10.1.2,256.1.1.1,10.1.2.3x,1.2.3.4.5,-7,2.5");
    ascii_msg_t w(words.msg);
    bool b = false;
    // The keywords are case-sensitive, so "on" is refused where "ON" is accepted.
    EXPECT_FALSE(w.get_on_off(0, b));
    EXPECT_TRUE(w.get_on_off(1, b) && b);
    EXPECT_TRUE(w.get_enable_disable(2, b) && b);
    EXPECT_TRUE(w.get_enable_disable(3, b) && !b);
    unsigned u = 0;
    EXPECT_FALSE(w.get_field(4, u));
    EXPECT_TRUE(w.get_ip_addr(5, u));
    EXPECT_EQ(u, (10u << 24) + (1u << 16) + (2u << 8) + 3u);
    EXPECT_FALSE(w.get_ip_addr(6, u));
    EXPECT_FALSE(w.get_ip_addr(7, u));
    // Anything behind four good octets is ignored, so this text and the five-part one after it
    // both convert. Three octets or a value of 256 fail.
    EXPECT_TRUE(w.get_ip_addr(8, u));
    EXPECT_TRUE(w.get_ip_addr(9, u));
    int i = 0;
    EXPECT_TRUE(w.get_field(10, i));
    EXPECT_EQ(i, -7);
    double x = 0;
    EXPECT_TRUE(w.get_field(11, x));
    EXPECT_EQ(x, 2.5);

    auto drive = ascii("OK", " B: file.log");
    ascii_msg_t dv(drive.msg);
    // Copied because the split changes the field it is given: the drive moves to the string, colon
    // included, and the field keeps only the file name.
    rxp::field_t fld = *dv.fieldAt(0);
    std::string letter;
    ascii_msg_t::log_drive_split(fld, letter);
    EXPECT_EQ(letter, "B:");
    EXPECT_EQ(fld.str(), "file.log");
}

TEST(AsciiViews, StatusAndSettingReplies)
{
    auto nak = ascii("??", "DATUM,Invalid");
    std::string s;
    EXPECT_TRUE(msg_nak_t(nak.msg).get_id(s));
    // The first field of a refusal is the name of the refused command, which can be turned back
    // into a message id.
    EXPECT_EQ(msg_t::name_to_id(s), msg_id_datum);

    double lat = 0;
    auto ss = ascii("SELFSURVEYSTATUS1A", "100,-45,30,0,45,30,0,12.5,10,3600,60");
    msg_self_survey_status_1a_t sv(ss.msg);
    ASSERT_TRUE(sv.get_latitude(lat));
    // The minus sign of the degrees covers the minutes too: -45 and 30 give -45.5, not -44.5.
    EXPECT_DOUBLE_EQ(lat, -45.5 * msg_t::D2R);
    ASSERT_TRUE(sv.get_longitude(lat));
    EXPECT_DOUBLE_EQ(lat, 45.5 * msg_t::D2R);

    auto tx = ascii("TXRXINFOA", "12.5%,7.25");
    float pct = 0;
    // The percent sign is optional, so "12.5%" and "7.25" both convert.
    EXPECT_TRUE(msg_txrx_info_a_t(tx.msg).get_percent(0, pct));
    EXPECT_FLOAT_EQ(pct, 12.5f);
    EXPECT_TRUE(msg_txrx_info_a_t(tx.msg).get_percent(1, pct));
    EXPECT_FLOAT_EQ(pct, 7.25f);

    // True with an empty string means the receiver has no PIN, while false means the reply was not
    // understood. Callers have to keep the two apart.
    const std::vector<std::pair<std::string, std::pair<bool, std::string>>> pins = {
        {"No Pin", {true, ""}}, {"PIN Deleted", {true, ""}}, {"BT AUTH # 4711", {true, "4711"}}, {"Pin 4711", {false, ""}}};
    for (const auto& p : pins) {
        auto bt = ascii("BTSET", p.first);
        std::string pin = "unchanged";
        EXPECT_EQ(msg_btset_t(bt.msg).get_pin(pin), p.second.first) << p.first;
        if (p.second.first) {
            EXPECT_EQ(pin, p.second.second);
        }
    }
    std::string version = "x";
    // An empty body counts as an empty version, not as a failure.
    EXPECT_TRUE(msg_wifi_version_t(ascii("WIFIVERSION", "").msg).get_version(version));
    EXPECT_EQ(version, "");

    bool positive = true;
    EXPECT_TRUE(msg_1pps_t(ascii("1PPS", "NEGATIVE,100").msg).get_positive(positive));
    EXPECT_FALSE(positive);
    // The lower-case word is not recognised, so the call fails instead of yielding a value.
    EXPECT_FALSE(msg_1pps_t(ascii("1PPS", "positive").msg).get_positive(positive));
    bool defined = true;
    EXPECT_TRUE(msg_define_sf_sat_t(ascii("DEFINESFSAT", "DELETE,1,1545.0").msg).get_defined(defined));
    EXPECT_FALSE(defined);

    auto ref = ascii("REFSTNPOS", "-0,30,0,10,30,0,5.5");
    msg_ref_stn_pos_t rv(ref.msg);
    double a = 0;
    ASSERT_TRUE(rv.get_lat(a));
    // The sign must survive a degree field of "-0": as a plain integer it would be lost and the
    // result would be +0.5.
    EXPECT_DOUBLE_EQ(a, -0.5 * msg_t::D2R);
    ASSERT_TRUE(rv.get_lon(a));
    EXPECT_DOUBLE_EQ(a, 10.5 * msg_t::D2R);

    auto h = ascii("ANTENNAHEIGHT", "ON,1,2,3,OFF,5,6,7");
    double hv = 0;
    // The reply holds two groups of four fields, and true picks the first height of the second
    // group, 5.
    EXPECT_TRUE(msg_ant_height_t(h.msg).get_height(true, hv));
    EXPECT_EQ(hv, 5.0);
    unsigned id = 0;
    // Index 0 is the first satellite id; the mode word in front of it is not counted.
    EXPECT_TRUE(msg_sbas_list_t(ascii("SBASLIST", "USER,120,133").msg).get_id(id, 0));
    EXPECT_EQ(id, 120u);

    auto port = ascii("PORT", "1,115200,8,1");
    msg_port_t pv(port.msg);
    unsigned baud = 0;
    std::string parity;
    EXPECT_TRUE(pv.get_baud(baud));
    EXPECT_EQ(baud, 115200u);
    // This reply has only four fields, so the parity is missing and the call fails while the baud
    // rate can still be read.
    EXPECT_FALSE(pv.get_parity(parity));

    auto eth = ascii("ETHCONFIG", "MANUAL,192.168.1.10.7,255.255.256.0");
    msg_ethconfig_t ev(eth.msg);
    unsigned ip = 0;
    // The fifth part of the address is ignored and the first four give 0xC0A8010A, but 256 in the
    // netmask is refused.
    EXPECT_TRUE(ev.get_ip_address(ip));
    EXPECT_EQ(ip, 0xC0A8010Au);
    EXPECT_FALSE(ev.get_netmask(ip));

    double ta = 0, tb = 0, tc = 0;
    int ie = 0;
    auto datum = ascii("DATUM", "USERDATUM,6378137,7,x");
    // Fields are converted in order and the last one fails, yet the first two outputs have already
    // been written. After a false result the arguments may therefore be partly changed.
    EXPECT_FALSE(msg_datum_t(datum.msg).get_ellipsoid(ta, ie, tc));
    EXPECT_EQ(ta, 6378137.0);
    EXPECT_EQ(ie, 7);
    (void)tb;
}
