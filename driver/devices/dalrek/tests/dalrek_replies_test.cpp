// The receiver's configuration replies and status frames through the
// device's receive path: what each reply gives the application, what it
// keeps, which query row it answers, and the settings the driver holds at
// a fixed value on the receiver.

#include "device_fixture.h"

#include "vorn/data_sat.h"
#include "vorn/data_type.h"

#include <cmath>
#include <cstring>

namespace {

using namespace dalrek_test;
using D = dalrek_device_t;
using T = vorn::dalrek_type_t;

// Finds the last message in the list with the device category and the given type code, or returns
// null when there is none. The cast trusts the code: M must be the message class that belongs to
// `type`, since nothing else checks the pair. The pointer refers to an entry of the list, so read
// it before the list is cleared.
template <class M>
const M* last_device(const vorn::msg_list_t& l, T type)
{
    const M* found = nullptr;
    // The walk does not stop at the first match. When several replies of one type are in the list,
    // the latest one is returned, so a test can feed more frames without clearing in between.
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_DEVICE && m->type() == static_cast<unsigned>(type))
            found = static_cast<const M*>(m);
    return found;
}

// Accepted replies answer their row; a missing field or an unknown word
// leaves it pending and gives nothing.
TEST_F(device_fixture, RepliesAnswerTheirRowOrLeaveItPending)
{
    // The link must be up first: replies about ports give nothing until the driver knows its own
    // port, so the PORT cases below would fail for the wrong reason.
    connect();
    // The columns are the frame's name, its body, the message type it should give, the query row
    // it should answer, and whether it is accepted. Many cases come in pairs that differ in one
    // field: DYNAMICS with FAST is refused and with HIGH accepted, and ETHCONFIG with AUTO alone
    // is refused while AUTO with its five addresses is accepted.
    const reply_case_t cases[] = {
        {"2DNAVMODE", "NEVER", t(T::vert_mode), D::row_2dnavmode, true},
        {"2DNAVMODE", "SOMETIMES", t(T::vert_mode), D::row_2dnavmode, false},
        {"3RDPARTYRTKGLONASS", "ON", t(T::rtk_glonass), D::row_3rd_party_rtk_glonass, true},
        {"DATUM", "WGS84", t(T::datum), D::row_datum, true},
        {"DATUM", "USERDATUM", t(T::datum), D::row_datum, false},
        {"DATUM", "NAD27", t(T::datum), D::row_datum, false},
        {"DYNAMICS", "USER,LOW,FAST,ON", t(T::dynamics), D::row_dynamics, false},
        {"DYNAMICS", "USER,LOW,HIGH,ON", t(T::dynamics), D::row_dynamics, true},
        {"ETHCONFIG", "AUTO", t(T::eth_config), D::row_ethconfig, false},
        {"ETHCONFIG", "AUTO,10.0.0.2,255.0.0.0,10.0.0.1,10.0.0.1,0.0.0.0", t(T::eth_config), D::row_ethconfig, true},
        {"PORT", "3,9600,8,1,NONE", t(T::port_comms), D::row_port_com1, false},
        {"PORT", "2,9600,8,1,MARK", t(T::port_comms), D::row_port_com2, false},
        {"PRDGPSTIMEOUT", "SFRTG,120", t(T::corr_age), D::row_pr_dgps_timeout_sfrtg, true},
        {"PRDGPSTIMEOUT", "WAAS,120", t(T::corr_age), D::row_pr_dgps_timeout_waas_egnos, false},
        {"NTRIPCONFIG", "caster,2101,MP,user,pw,ON,CLIENT,MOBILE,DIGEST", t(T::ntrip_config), D::row_ntrip_config, true},
        {"NTRIPCONFIG", "caster,2101,MP,user,pw,ON,CLIENT,MOBILE,AUTO", t(T::ntrip_config), D::row_ntrip_config, false},
        {"NTRIPCONFIG", "caster,2101,MP,user,pw,ON,CLIENT,WIFI,BASIC", t(T::ntrip_config), D::row_ntrip_config, false},
        {"GEOIDALMODEL", "GEOIDAL99", t(T::geoidal_model), D::row_geoidal_model, true},
        {"GEOIDALMODEL", "EGM2008", t(T::geoidal_model), D::row_geoidal_model, false},
        {"SERIALMODE", "RS422", t(T::serial_mode), D::row_serial_mode, true},
        {"MSGSTANDARD", "IEC61162,5", t(T::nmea_standard), D::row_msg_standard, false},
        {"RTKMODE", "BASERTCM1004,,3,1", t(T::diff_mode), D::row_rtk_mode, true},
        {"RTKMODE", "BASERTCM1004,,3,COM9", t(T::diff_mode), D::row_rtk_mode, false},
        {"RTKMODE", "ROVER,CMR", t(T::diff_mode), D::row_rtk_mode, false},
    };
    check_replies(cases);
}

// Checks the decoded fields, where the table above checks acceptance. The list is cleared once at
// the start and then grows; this works because `last_device` picks by type and each reply here
// gives a different type.
TEST_F(device_fixture, ReplyFieldsAsTheMessageSetHoldsThem)
{
    connect();
    out.clear_and_delete();
    feed(ascii("2DNAVMODE", "NEVER"));
    const auto* vert = last_device<vorn::dalrek_vert_mode_t>(out, T::vert_mode);
    ASSERT_NE(vert, nullptr);
    EXPECT_EQ(vert->mode, 1);
    EXPECT_FALSE(vert->use_2d_height);

    // ON comes without a base type. The reply is still accepted, and the message then carries type
    // 5.
    feed(ascii("3RDPARTYRTKGLONASS", "ON"));
    ASSERT_NE(last_device<vorn::dalrek_rtk_glonass_t>(out, T::rtk_glonass), nullptr);
    EXPECT_EQ(last_device<vorn::dalrek_rtk_glonass_t>(out, T::rtk_glonass)->type, 5);

    // The body's order is port, baud, character size, stop bits, parity. So in "2,4800,7,2,ODD"
    // the 7 is the character size and the second 2 the stop bits; both differ from the common 8
    // and 1, so swapped or defaulted fields would show.
    feed(ascii("PORT", "2,4800,7,2,ODD"));
    const auto* port = last_device<vorn::dalrek_port_comms_t>(out, T::port_comms);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->port, vorn::dalrek_com2);
    EXPECT_EQ(port->char_size, vorn::CHAR_SIZE_7);
    EXPECT_EQ(port->parity, vorn::PARITY_ODD);
    EXPECT_EQ(port->stop_bits, vorn::STOP_BITS_2);
    // Besides passing the reply on, the driver keeps the settings under the port they belong to.
    EXPECT_EQ(acc::port_comms(dev).count(vorn::dalrek_com2), 1u);

    // The reply has two fields and names no source, and the message then says internal. A request,
    // by contrast, writes INTERNAL or EXTERNAL as a third field.
    feed(ascii("PRDGPSMODE", "SFRTG,ON"));
    const auto* corr = last_device<vorn::dalrek_corr_enable_t>(out, T::corr_enable);
    ASSERT_NE(corr, nullptr);
    EXPECT_EQ(corr->corr, vorn::dalrek_corr_t::starfire);
    EXPECT_EQ(corr->sf_source, vorn::dalrek_corr_enable_t::internal);
    EXPECT_FALSE(acc::queries(dev).pending(D::row_pr_dgps_mode_sfrtg));

    // The fields after the mode are an empty one, the site 3 and the port "1", which is COM1. The
    // reply stops there, and automatic scheduling is then taken as on.
    feed(ascii("RTKMODE", "BASERTCM1004,,3,1"));
    const auto* rtk = last_device<vorn::dalrek_diff_mode_t>(out, T::diff_mode);
    ASSERT_NE(rtk, nullptr);
    EXPECT_EQ(rtk->mode, vorn::dalrek_family_t::base_rtcm1004);
    EXPECT_TRUE(rtk->auto_schedule);
    EXPECT_EQ(rtk->base_output, vorn::dalrek_com1);

    // Twelve names, MP0 to MP11, are two more than the message takes. The first ten are kept, so
    // the last one held is MP9; the surplus is dropped and the reply is still accepted.
    std::string twelve = "ON";
    for (int i = 0; i < 12; ++i)
        twelve += ",MP" + std::to_string(i);
    feed(ascii("MPAUTOCONNECT", twelve));
    const auto* mp = last_device<vorn::dalrek_mp_auto_connect_t>(out, T::mp_auto_connect);
    ASSERT_NE(mp, nullptr);
    ASSERT_EQ(mp->mount_points.size(), 10u);
    EXPECT_EQ(mp->mount_points.back(), "MP9");

    // The virtual port's name comes last, after the remote address and port, the mode and the
    // local port. It also picks the query row: ETH3 here answers the row of ETH3.
    feed(ascii("ETHVCOM", "ON,10.0.0.9,5017,TCP2,5018,ETH3"));
    const auto* vcom = last_device<vorn::dalrek_eth_vcom_t>(out, T::eth_vcom);
    ASSERT_NE(vcom, nullptr);
    EXPECT_EQ(vcom->port, vorn::dalrek_eth3);
    EXPECT_EQ(vcom->mode, vorn::dalrek_family_t::tcp_keep_alive);
    EXPECT_FALSE(acc::queries(dev).pending(D::row_ethvcom_eth3));
}

// The OUTPUT listing: the driver's own port gives the monitor rate (from an
// on-time PVT1B interval only), another port its output block; NONE erases
// the port's list.
TEST_F(device_fixture, OutputListingsOfTheOwnAndOtherPorts)
{
    connect();  // on USB1
    struct case_t {
        const char* body;
        int rate;  // -1: no monitor rate
        bool output;
    };
    // The rate is the inverse of the interval: 1 / 0.2 s gives 5. For 0.3 s the inverse is 3.33
    // and the expected rate is 4, not the nearest whole number 3. An interval of 0 has no inverse
    // and gives no rate. COM7 is not a port the driver knows, so that line gives neither a rate
    // nor an output block.
    const case_t cases[] = {
        {"PVT1B,ONTIME,0.2,USB1", 5, false},  {"PVT1B,ONTIME,0.3,USB1", 4, false},
        {"PVT1B,ONCHANGE,,USB1", -1, false},  {"NMEAGGA,ONTIME,0.2,USB1", -1, false},
        {"PVT1B,ONTIME,0.2,2", -1, true},     {"PVT1B,ONTIME,0.2,COM7", -1, false},
        {"PVT1B,ONTIME,0,USB1", -1, false},
    };
    for (const auto& c : cases) {
        out.clear_and_delete();
        feed(ascii("OUTPUT", c.body));
        const auto* rate = last_device<vorn::dalrek_monitor_rate_t>(out, T::monitor_rate);
        // No message at all is mapped to -1, so one comparison covers both a wrong rate and a rate
        // that should not have been sent.
        EXPECT_EQ(rate ? static_cast<int>(rate->rate) : -1, c.rate) << c.body;
        EXPECT_EQ(last_device<vorn::dalrek_output_t>(out, T::output) != nullptr, c.output) << c.body;
    }
    // Two lines for COM2 make one listing. While they arrive, the stored list still has its one
    // block; the PVT1B frame below is no OUTPUT line and so ends the listing. The stored list then
    // has two blocks, not three: the line fed for COM2 in the loop above is not added to the new
    // ones.
    feed(ascii("OUTPUT", "PVT1B,ONTIME,1.0,2"));
    feed(ascii("OUTPUT", "NMEAGGA,ONCHANGE,,2"));
    ASSERT_EQ(acc::outputs(dev).count(vorn::dalrek_com2), 1u);
    EXPECT_EQ(acc::outputs(dev)[vorn::dalrek_com2].blocks.size(), 1u);  // the last whole listing, until...
    feed(pvt1b(true));                                                   // ...an input that is none of it
    EXPECT_EQ(acc::outputs(dev)[vorn::dalrek_com2].blocks.size(), 2u);  // the listing's two lines
    // NONE takes effect at once, with no other input needed to end the listing. The port's entry
    // stays with an empty list, which keeps "no outputs" apart from "never listed".
    feed(ascii("OUTPUT", "NONE,,,2"));
    ASSERT_EQ(acc::outputs(dev).count(vorn::dalrek_com2), 1u);  // listed, with nothing
    EXPECT_TRUE(acc::outputs(dev)[vorn::dalrek_com2].blocks.empty());
}

// L1 fallback and the GST smoothing are kept by the driver: a receiver
// reporting otherwise is set back, and the stored value stays.
TEST_F(device_fixture, FixedSettingsAreSetBackOnTheReceiver)
{
    connect();
    // The reply that matches the driver's fixed value comes first, so that a stored value exists
    // and the checks below can tell whether the next report overwrites it.
    feed(ascii("L1FALLBACK", "OFF"));
    EXPECT_TRUE(acc::cache(dev).received(T::l1_fallback));
    out.clear_and_delete();
    // A report of ON has several effects at once. The OFF command goes back, the application still
    // sees what the receiver reported, the stored value remains OFF, the row stays pending so that
    // the correction is read back, and a profile save becomes due.
    feed(ascii("L1FALLBACK", "ON"));
    EXPECT_EQ(commands(out), std::vector<std::string>{"[L1FALLBACK]OFF\r\n"});
    ASSERT_NE(last_device<vorn::dalrek_l1_fallback_t>(out, T::l1_fallback), nullptr);
    EXPECT_TRUE(last_device<vorn::dalrek_l1_fallback_t>(out, T::l1_fallback)->enabled);
    EXPECT_FALSE(dev.cached<vorn::dalrek_l1_fallback_t>().enabled);
    EXPECT_TRUE(acc::queries(dev).pending(D::row_l1_fallback));
    EXPECT_TRUE(acc::profile_save_pending(dev));

    out.clear_and_delete();
    // The row is armed by hand so that the two pending checks mean something: FIX must leave it
    // pending, and SMOOTH must answer it.
    dev.add_query(D::row_std_dev_mode);
    feed(ascii("STDDEVMODE", "FIX"));
    EXPECT_EQ(commands(out), std::vector<std::string>{"[STDDEVMODE]SMOOTH\r\n"});
    EXPECT_TRUE(acc::queries(dev).pending(D::row_std_dev_mode));
    feed(ascii("STDDEVMODE", "SMOOTH"));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_std_dev_mode));
}

// The wrapped correction output reported on the driver's own port is sent
// back once; later reports are only kept.
TEST_F(device_fixture, WrappedOutputOnTheOwnPortIsEchoedOnce)
{
    connect();  // on USB1
    out.clear_and_delete();
    feed(ascii("WRAPPEDRTK", "SET,USB1"));
    // The echo repeats the reported body, port included. The same report also answers the query
    // row, so the echo does not make the driver ask again.
    EXPECT_EQ(commands(out), std::vector<std::string>{"[WRAPPEDRTK]SET,USB1\r\n"});
    EXPECT_FALSE(acc::queries(dev).pending(D::row_wrapped_rtk));
    out.clear_and_delete();
    // The same frame a second time sends no command, which keeps driver and receiver from
    // answering each other without end. The application still gets the message.
    feed(ascii("WRAPPEDRTK", "SET,USB1"));
    EXPECT_TRUE(commands(out).empty());
    EXPECT_NE(last_device<vorn::dalrek_wrapped_corr_output_t>(out, T::wrapped_corr_output), nullptr);
}

// Replies about ports wait for the driver to know its own port.
TEST_F(device_fixture, PortRepliesWaitForTheOwnPort)
{
    // What `init` itself gives goes to a list of its own, so that `out` can show whether the two
    // replies gave something. No PING answer is fed, so the driver does not yet know which port it
    // is on.
    vorn::msg_list_t l;
    dev.init(l);
    l.clear_and_delete();
    feed(ascii("PORT", "1,9600,8,1,NONE"));
    feed(ascii("OUTPUT", "PVT1B,ONTIME,0.2,2"));
    EXPECT_TRUE(out.empty());
}

// SFSTATUS1B: the tracked correction satellite goes to the application at
// once; the correction receiver's quality follows once the time is known.
TEST_F(device_fixture, CorrectionStatusGivesTheSatelliteThenTheQuality)
{
    connect();
    bytes p(36, 0);
    // The floats are copied byte by byte, because offsets 6, 14 and 18 are not multiples of four
    // and a float pointer there would be misaligned.
    auto put_f32 = [&p](std::size_t at, float v) { std::memcpy(&p[at], &v, sizeof v); };
    // The satellite number sits above bit 21: 42 << 22 is 176160768, the valid bit 1 << 21 adds
    // 2097152, and shifting the sum right by 22 gives 42 again.
    const std::uint32_t id_word = (42u << 22) | (1u << 21);  // satellite 42, valid (frame version 2)
    std::memcpy(&p[0], &id_word, sizeof id_word);
    p[5] = 9;   // locked
    // The strength is sent as four times its value: 160 in the frame must reach the application as
    // 40.
    put_f32(6, 4 * 40.0f);
    // 97.4 is 2.6 short of 100, and the next field is 2.6 itself. The checks below expect 2 for
    // both idle and error, so the fraction is cut off; rounding would give 3.
    put_f32(14, 97.4f);
    put_f32(18, 2.6f);
    const bytes frame = fixtures::bin_frame("SFSTATUS1B", p);
    out.clear_and_delete();
    feed(frame);
    const auto* stats = last_device<vorn::dalrek_corr_sat_stats_t>(out, T::corr_sat_stats);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->sat_id, 42);
    EXPECT_FLOAT_EQ(stats->signal_strength, 40.0f);
    // The time is not known yet, so no quality message may go out, although the same frame already
    // gave the satellite.
    EXPECT_TRUE(of<vorn::data_rxq_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_RXQ).empty());

    // This almanac frame makes the time known. The identical status frame is then fed again, so
    // the quality message that appears now is due to the time alone.
    feed(gps_alm1b(18));
    out.clear_and_delete();
    feed(frame);
    const auto q = of<vorn::data_rxq_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_RXQ);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_TRUE(q[0]->locked);
    EXPECT_EQ(q[0]->idle, 2);
    EXPECT_EQ(q[0]->error, 2);

    // NEWSFALMREADY: a ready set differing from the one in use
    out.clear_and_delete();
    // The row is armed by hand first, so that the last check proves the reply answered it.
    dev.add_query(D::row_new_sf_alm_ready);
    feed(ascii("NEWSFALMREADY", "New StarFire Almanac Ready - Set Number:5. In-Use - Set Number:4."));
    const auto* ready = last_device<vorn::dalrek_sf_alm_status_t>(out, T::sf_alm_status);
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->new_alm_ready);
    EXPECT_FALSE(acc::queries(dev).pending(D::row_new_sf_alm_ready));
}

// Identity and NTRIP state replies.
TEST_F(device_fixture, IdentityAndNtripStateReplies)
{
    connect();
    out.clear_and_delete();
    // Versions are kept by component name, so the second NAV reply replaces the first one in the
    // driver. The application still gets both as separate messages.
    feed(ascii("VERSION", "NAV,2.1.15"));
    feed(ascii("VERSION", "NAV,2.2.0"));
    EXPECT_EQ(acc::version_components(dev)["NAV"], "2.2.0");
    EXPECT_EQ(of<vorn::dalrek_fw_version_t>(out, vorn::msg_t::CATEGORY_DEVICE, t(T::fw_version)).size(), 2u);

    // An empty model before the comma does not spoil the reply: the serial number is taken, and
    // the model is left empty.
    feed(ascii("PRODUCTINFO", ",SN1234"));
    const auto* info = last_device<vorn::dalrek_product_info_t>(out, T::product_info);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->serial, "SN1234");
    EXPECT_TRUE(info->model.empty());
    std::string serial;
    EXPECT_TRUE(dev.get_serial_number(serial));
    EXPECT_EQ(serial, "SN1234");

    struct ntrip_case_t {
        const char* frame;
        const char* body;
        int mode;  // -1: no state message
        bool timed;
    };
    // The time is made known before the cases run, as some bodies carry a week and seconds that
    // must become a time stamp.
    feed(gps_alm1b(18));
    // Empty week and seconds are accepted and give a stamp of 0. A body without its third field,
    // the text, gives no message. The NTRIPCLIENT and NTRIPSERVER frames carry a bare state, and
    // the mode tells the application which side it belongs to.
    const ntrip_case_t cases[] = {
        {"NTRIP", ",,Connecting", vorn::dalrek_ntrip_state_t::message, false},
        {"NTRIP", "2300,345.0,Connected", vorn::dalrek_ntrip_state_t::message, true},
        {"NTRIP", "2300,345.0", -1, false},
        {"NTRIPCLIENT", "CONNECTED", vorn::dalrek_ntrip_state_t::client_state, false},
        {"NTRIPSERVER", "IDLE", vorn::dalrek_ntrip_state_t::server_state, false},
    };
    for (const auto& c : cases) {
        out.clear_and_delete();
        feed(ascii(c.frame, c.body));
        const auto* st = last_device<vorn::dalrek_ntrip_state_t>(out, T::ntrip_state);
        // The assertion covers both directions, a missing message and an unwanted one; the fields
        // are read only when a message is there.
        ASSERT_EQ(st != nullptr, c.mode >= 0) << c.frame << " " << c.body;
        if (st) {
            EXPECT_EQ(st->mode, c.mode) << c.body;
            EXPECT_EQ(st->tstamp != 0, c.timed) << c.body;
        }
    }
    EXPECT_FALSE(acc::queries(dev).pending(D::row_ntrip_client));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_ntrip_server));
    out.clear_and_delete();
    // Here a colon, not a comma, separates the time from the text, and the stamp must still be
    // found.
    feed(ascii("NTRIPSTAT", "2300,345.5:Connected to caster"));
    const auto* act = last_device<vorn::dalrek_ntrip_activity_t>(out, T::ntrip_activity);
    ASSERT_NE(act, nullptr);
    EXPECT_NE(act->tstamp, 0.0);
}

} // namespace
