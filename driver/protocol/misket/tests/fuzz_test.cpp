// Bounded random-input tests: frame decoding, the scanner over random
// chunkings, ASCII field views and every binary view on truncated payloads.
// Buffers are sized exactly, so the sanitizer build catches any read past them.

#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "misket/messages.h"

using namespace misket;
using fixtures::bytes;

namespace {

// Throws random, mutated and cut-off bytes at the decoder, the scanner and the typed views, and
// checks consumed sizes and loop limits, not decoded values. Tests build input with the helpers
// below, decode or scan it, then hand the records to exercise_views, exercise_ascii or both. All
// randomness comes from this one generator with a fixed seed, so a full run repeats itself. Each
// draw moves the shared state on, so a test run alone, or after a change to an earlier one, sees
// different input.
std::mt19937 rng(20261213);

// An empty alphabet means the full byte range. Otherwise bytes are drawn by position, so a
// character listed twice comes up twice as often.
bytes random_bytes(std::size_t n, const std::string& alphabet = "")
{
    bytes b(n);
    for (auto& c : b)
        c = alphabet.empty() ? static_cast<unsigned char>(rng() & 0xFF)
                             : static_cast<unsigned char>(alphabet[rng() % alphabet.size()]);
    return b;
}

// Joins one sample of several message kinds. The binary payloads are drawn anew on each call, so
// two calls give different streams.
bytes seed_stream()
{
    bytes s;
    auto add = [&](const bytes& b) { s.insert(s.end(), b.begin(), b.end()); };
    add(fixtures::bin_frame("PVT1B", random_bytes(58)));
    add(fixtures::bin_frame("CHNLSTATUS1B", random_bytes(40)));
    add(fixtures::ascii_frame("DATUM", "WGS84", true));
    add(fixtures::ascii_frame("ANTLIST", "Antenna names:"));
    // Both antenna names are exactly 20 characters, the length the scanner accepts as a name, and
    // they follow the ANTLIST frame directly.
    fixtures::append(s, "AAAAAAAAAAAAAAAAAAAA\r\nUSER DEFINED TYPE  2\r\n");
    fixtures::append(s, "$GPZDA,201530.00,04,07,2002,00,00*60\r\nSTR;a;b\r\nENDSOURCETABLE\r\n");
    return s;
}

void mutate(bytes& b)
{
    // Makes one to eight edits. The loop also stops once erasing has emptied the buffer, since the
    // position is taken modulo its size.
    const unsigned edits = 1 + rng() % 8;
    const std::string special = "[]$*\r\n,\"";
    for (unsigned e = 0; e < edits && !b.empty(); ++e) {
        // The position always names an existing byte, so an insertion lands before some byte and
        // never at the very end.
        const std::size_t at = rng() % b.size();
        switch (rng() % 4) {
        case 0:
            b[at] = static_cast<unsigned char>(rng());
            break;
        case 1:
            // Delimiters are written on purpose: a plain random byte would seldom hit one, and
            // they decide where frames, fields and checksums begin and end.
            b[at] = static_cast<unsigned char>(special[rng() % special.size()]);
            break;
        case 2:
            b.erase(b.begin() + static_cast<long>(at));
            break;
        default:
            b.insert(b.begin() + static_cast<long>(at), static_cast<unsigned char>(rng()));
            break;
        }
    }
}

template <class View>
void exercise_plain(const msg_t& m)
{
    View v(m);
    (void)v.header_len(), (void)v.gps_week(), (void)v.gps_week_sec(), (void)v.bin_len();
}

// Folds over the comma operator, so the getters run from left to right and their results are
// dropped, whatever their types.
template <class... Getters>
void call_all(const Getters&... g) { (g(), ...); }

// Puts each view on the same record without looking at its message name, so a PVT1B body is also
// read as an almanac or a loader reply. The getters are called without asking is_valid() first,
// which makes short bodies part of the test.
void exercise_views(const msg_t& m)
{
    {
        msg_pvt1b_t v(m);
        call_all([&] { return v.latitude(); }, [&] { return v.longitude(); }, [&] { return v.velocity_up(); },
                 [&] { return v.set_delta_up(); }, [&] { return v.constel_use_count(); });
        std::uint8_t add;
        // A record without the added status byte leaves the argument unset, so the value is not
        // read afterwards.
        v.get_add_nav_status(add);
        msg_pvt1b_t::sat_use_iter_t it(v);
        for (it.start(); it.is_valid(); it.next())
            (void)it.pos_sats(), (void)it.vel_sats();
    }
    {
        msg_mbrtk1b_t v(m);
        call_all([&] { return v.heading(); }, [&] { return v.base_delta_pos_latency(); });
        msg_pseudorangestatsb_t p(m);
        call_all([&] { return p.stddev_alt_error(); });
        msg_meas1b_t me(m);
        (void)me.num_sat_blocks();
    }
    {
        msg_chnlstatus1b_t v(m);
        msg_chnlstatus1b_t::sat_iter_t it(v);
        // A walk that stopped advancing would hang the test, so the satellites are counted and the
        // loop gives up at 10000.
        unsigned guard = 0;
        for (it.start(); it.is_valid() && guard < 10000; it.next(), ++guard) {
            (void)it.elevation(), (void)it.azimuth();
            // Built inside the loop because a channel walk belongs to the satellite the outer
            // iterator stands on.
            msg_chnlstatus1b_t::channel_iter_t ch(it);
            for (ch.start(); ch.is_valid(); ch.next())
                (void)ch.cn0(), (void)ch.code_type();
        }
        // A fatal assertion leaves only this helper: the views below are skipped, while the
        // calling test goes on.
        ASSERT_LT(guard, 10000u);
    }
    {
        msg_alm1b_t v(m);
        // The almanac views are all built on the same body, whatever constellation its first byte
        // names.
        msg_alm1b_t::gps_alm_t g(v);
        msg_alm1b_t::gps_alm_t::alm_t a(g);
        for (a.begin(); a.is_valid(); a.next())
            (void)a.af0(), (void)a.af1(), (void)a.sqrt_a(), (void)a.i0();
        (void)msg_alm1b_t::gps_alm_t::iono_utc_t(g).future_leap_seconds();
        msg_alm1b_t::glonass_alm_t r(v);
        msg_alm1b_t::glonass_alm_t::alm_t ra(r);
        for (ra.begin(); ra.is_valid(); ra.next())
            (void)ra.lambda(), (void)ra.T(), (void)ra.dot_delta_T();
        msg_alm1b_t::sbas_alm_t s(v);
        msg_alm1b_t::sbas_alm_t::alm_t sa(s);
        for (sa.begin(); sa.is_valid(); sa.next())
            (void)sa.sat_id();
        msg_ephem1b_t e(m);
        msg_ephem1b_t::gps_ephem_t ge(e);
        call_all([&] { return ge.sub1_af0(); }, [&] { return ge.sub2_m0(); }, [&] { return ge.sub3_i_dot(); },
                 [&] { return ge.sub2_sqroot_a(); }, [&] { return ge.word(3, 10); });
    }
    {
        msg_sfstatus1b_t v(m);
        msg_sfstatus1b_t::sat_iter_t it(v);
        for (it.start(); it.is_valid(); it.next())
            (void)it.signal_strength(), (void)it.sf_enabled();
        (void)v.extern_hub_id();
        msg_sf_sat_list_1b_t l(m);
        msg_sf_sat_list_1b_t::sat_iter_t li(l);
        for (li.start(); li.is_valid(); li.next())
            (void)li.longitude();
        msg_point_radius_data_b_t pr(m);
        // Covers each index a uint8_t can hold, most of them past the end of the body. The counter
        // is wider because a uint8_t would wrap at 255 and never reach 256.
        for (unsigned i = 0; i < 256; ++i)
            (void)msg_point_radius_data_b_t::block_t(pr, static_cast<std::uint8_t>(i)).lat_rad();
        msg_packb_t pk(m);
        (void)pk.payload_len(), (void)pk.port();
        msg_echo_dgps_b_t ec(m);
        (void)ec.corr_body_len();
        msg_new_sf_alm_ready_b_t nr(m);
        (void)nr.current_almanac_number_of_entries();
        msg_web_load_b_t w(m);
        (void)w.error_msg(), (void)w.address();
        msg_bootload_b_t b(m);
        (void)b.payload_len(), (void)b.address();
    }
}

void exercise_ascii(const msg_t& m)
{
    ascii_msg_t a(m);
    // Runs one index past the last field on purpose: there get_field has to fail and fieldAt has
    // to return null.
    for (unsigned i = 0; i <= a.field_count(); ++i) {
        std::string s;
        int si;
        unsigned u;
        float f;
        double d;
        bool b;
        a.get_field(i, s), a.get_field(i, si), a.get_field(i, u), a.get_field(i, f), a.get_field(i, d);
        a.get_on_off(i, b), a.get_enable_disable(i, b), a.get_ip_addr(i, u);
        if (const auto* fld = a.fieldAt(i)) {
            // log_drive_split cuts the drive off the field it is given, so it works on a copy and
            // the record's own field stays whole.
            rxp::field_t copy = *fld;
            ascii_msg_t::log_drive_split(copy, s);
        }
    }
    double x;
    msg_ref_stn_pos_t(m).get_lat(x);
    msg_self_survey_status_1a_t(m).get_longitude(x);
    std::string pin;
    msg_btset_t(m).get_pin(pin);
    float pct;
    msg_txrx_info_a_t(m).get_percent(0, pct);
}

} // namespace

TEST(RandomInput, FrameDecodeStaysInsideItsBuffer)
{
    // Built once and shared by all rounds; each round edits its own copy.
    const bytes seed = seed_stream();
    for (int round = 0; round < 4000; ++round) {
        // Rounds 0, 3, 6 and so on use up to 199 bytes of delimiters mixed with letters that can
        // spell OK or PVT1B. The others start from the seed stream.
        bytes in = (round % 3 == 0) ? random_bytes(rng() % 200, "[]$*\r\n,AOKPVT1B0123456789") : seed;
        if (round % 3 != 0) {
            // Dropping up to 59 bytes starts decoding at varying offsets. The first frame alone is
            // longer than that, so the erase stays in range.
            in.erase(in.begin(), in.begin() + static_cast<long>(rng() % 60));
            mutate(in);
        }
        // Edits can leave spare capacity in the vector, where an overread would go unnoticed. A
        // fresh copy normally allocates just what it holds.
        bytes exact(in);
        msg_t m;
        const unsigned used = m.decode(exact.data(), static_cast<unsigned>(exact.size()), (round & 1) ? 2048 : 0, nullptr);
        ASSERT_LE(used, exact.size());
        if (m.valid()) {
            // For a valid record the bytes consumed are the record itself, and its body must end
            // inside the buffer.
            ASSERT_EQ(used, m.size());
            ASSERT_LE(m.body() + m.body_len(), exact.data() + exact.size());
            exercise_views(m);
            exercise_ascii(m);
        }
    }
}

TEST(RandomInput, ScannerOverRandomChunkingsAlwaysProgresses)
{
    for (int round = 0; round < 300; ++round) {
        bytes stream = seed_stream();
        mutate(stream);
        bytes extra = random_bytes(rng() % 300, "[]$*\r\nSTR;ENDSOURCETABLE");
        stream.insert(stream.end(), extra.begin(), extra.end());
        msgScanner_t s;
        s.setMaxBinaryLen(2048);
        bytes pending;
        std::size_t pos = 0;
        while (pos < stream.size()) {
            // Chunks are 1 to 97 bytes, capped by what is left of the stream.
            const std::size_t n = std::min<std::size_t>(1 + rng() % 97, stream.size() - pos);
            pending.insert(pending.end(), stream.begin() + static_cast<long>(pos), stream.begin() + static_cast<long>(pos + n));
            pos += n;
            bytes window(pending);
            s.setData(window.data(), static_cast<unsigned>(window.size()));
            unsigned calls = 0;
            // Drains the window: size 0 means the scanner waits for more bytes, and a fully used
            // window has nothing left to give.
            do {
                s.findNextMessage();
                ASSERT_LE(s.dataUsedSize(), window.size());
                if (const msg_t* f = s.misketMessage()) {
                    exercise_views(*f);
                    exercise_ascii(*f);
                }
                // At most 4095 bytes stay pending and 97 are added, so a scanner that uses at
                // least one byte per call stays far below this cap.
                ASSERT_LT(++calls, 100000u);
            } while (s.messageSize() != 0 && s.dataUsedSize() < window.size());
            pending.erase(pending.begin(), pending.begin() + s.dataUsedSize());
            // Nothing waits without bound: a window beyond every limit always moves.
            ASSERT_LT(pending.size(), 4096u);
        }
    }
}

TEST(RandomInput, BinaryViewsOnEveryTruncatedPayload)
{
    const char* names[] = {"PVT1B", "MBRTK1B", "PSEUDORANGESTATSB", "MEAS1B", "CHNLSTATUS1B", "ALM1B", "EPHEM1B",
                           "SFSTATUS1B", "SFSATLIST1B", "POINTRADIUSDATAB", "PACKB", "ECHODGPSB", "NEWSFALMREADYB",
                           "WEBLOADB", "BOOTLOADB"};
    for (const char* name : names) {
        // One payload per name, so every length tested is a prefix of the same bytes.
        const bytes full = random_bytes(1000);
        // Tries each length up to 120, where the fixed parts and first records end, then steps by
        // 37 up to 971.
        for (std::size_t len = 0; len <= full.size(); len += (len < 120 ? 1 : 37)) {
            bytes payload(full.begin(), full.begin() + static_cast<long>(len));
            // The first byte selects the constellation; cycling it through 0 to 4 reaches the
            // branches a random byte would rarely hit. An empty payload has no such byte.
            if (!payload.empty() && (std::string(name) == "ALM1B" || std::string(name) == "EPHEM1B"))
                payload[0] = static_cast<unsigned char>(len % 5);
            bytes frame = fixtures::bin_frame(name, payload);
            msg_t m;
            // The frame itself is complete even when the payload is cut, so decoding must take all
            // of it and the shortage is left to the views.
            ASSERT_EQ(m.decode(frame.data(), static_cast<unsigned>(frame.size()), 0, nullptr), frame.size()) << name;
            exercise_views(m);
        }
    }
}

TEST(RandomInput, AsciiViewsOnRandomBodies)
{
    for (int round = 0; round < 3000; ++round) {
        // The alphabet has no CR, LF or bracket, so a body cannot end its frame early.
        bytes body = random_bytes(rng() % 80, " ,\"-+.0123456789eEONFDISABLEx%:AB\t");
        bytes frame = fixtures::text("[REFSTNPOS]");
        frame.insert(frame.end(), body.begin(), body.end());
        fixtures::append(frame, "\r\n");
        msg_t m;
        m.decode(frame.data(), static_cast<unsigned>(frame.size()), 0, nullptr);
        if (m.valid())
            exercise_ascii(m);
    }
}
