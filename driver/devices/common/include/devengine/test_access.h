#ifndef DEVENGINE_TEST_ACCESS_H
#define DEVENGINE_TEST_ACCESS_H

// For tests only: the driver state a test reads or sets up, one accessor
// per member (the engine's and a family's), so the state itself stays
// out of the device classes' public interface. Each device class names
// test_access_t its friend.
//
//   using acc = devengine::test_access_t;
//   EXPECT_TRUE(acc::queries(dev).pending(row));
//   acc::timing(dev).settings_load_ms = 1;

namespace devengine {

struct test_access_t {
#define DEVENGINE_TEST_ACCESS(member)                                                              \
    template <class D>                                                                             \
    static auto& member(D& d)                                                                      \
    {                                                                                              \
        return d.member;                                                                           \
    }
    // the engine's state
    DEVENGINE_TEST_ACCESS(general_settings_dirty)
    DEVENGINE_TEST_ACCESS(profile_save_pending)
    DEVENGINE_TEST_ACCESS(active_port)
    DEVENGINE_TEST_ACCESS(monitor_rate)
    DEVENGINE_TEST_ACCESS(profile_dump)
    DEVENGINE_TEST_ACCESS(cache)
    DEVENGINE_TEST_ACCESS(queries)
    DEVENGINE_TEST_ACCESS(timing)
    DEVENGINE_TEST_ACCESS(driver_log)
    // the families' state
    DEVENGINE_TEST_ACCESS(requery_pending)
    DEVENGINE_TEST_ACCESS(uptime_text)
    DEVENGINE_TEST_ACCESS(gps2utc)
    DEVENGINE_TEST_ACCESS(version_components)
    DEVENGINE_TEST_ACCESS(outputs)
    DEVENGINE_TEST_ACCESS(ethernet_configs)
    DEVENGINE_TEST_ACCESS(ntrip_table_active)
    DEVENGINE_TEST_ACCESS(ant_list_expected)
    DEVENGINE_TEST_ACCESS(ant_list_received)
    DEVENGINE_TEST_ACCESS(correction_enables)
    DEVENGINE_TEST_ACCESS(correction_max_ages)
    DEVENGINE_TEST_ACCESS(sf_sat_list_time)
    DEVENGINE_TEST_ACCESS(ethernet_vcoms)
    DEVENGINE_TEST_ACCESS(fw_updater)
    DEVENGINE_TEST_ACCESS(webui_uploader)
    DEVENGINE_TEST_ACCESS(constellation_used)
    DEVENGINE_TEST_ACCESS(serial_port_configs)
    DEVENGINE_TEST_ACCESS(serial_rs232_modes)
    DEVENGINE_TEST_ACCESS(profile_name)
    DEVENGINE_TEST_ACCESS(profile_switch_pending)
    DEVENGINE_TEST_ACCESS(corr_enables)
    DEVENGINE_TEST_ACCESS(corr_ages)
    DEVENGINE_TEST_ACCESS(port_comms)
    DEVENGINE_TEST_ACCESS(eth_vcoms)
    DEVENGINE_TEST_ACCESS(settings_load_msgs)
    DEVENGINE_TEST_ACCESS(gps2utc_known)
    DEVENGINE_TEST_ACCESS(ant_list_wanted)
    DEVENGINE_TEST_ACCESS(query_timer)
    DEVENGINE_TEST_ACCESS(save_timer)
    DEVENGINE_TEST_ACCESS(pendingQueries)
    DEVENGINE_TEST_ACCESS(userValues)
    DEVENGINE_TEST_ACCESS(test_clock_)
    DEVENGINE_TEST_ACCESS(requests_)
    DEVENGINE_TEST_ACCESS(setting_acks_)
    DEVENGINE_TEST_ACCESS(readback_)
    DEVENGINE_TEST_ACCESS(link_up_s_)
#undef DEVENGINE_TEST_ACCESS
    // timer callbacks, run at once
    template <class D>
    static void handle_input_timer(D& d)
    {
        d.handle_input_timer();
    }
    template <class D>
    static void handle_profile_timer(D& d)
    {
        d.handle_profile_timer();
    }
    template <class D>
    static void handle_store_timer(D& d)
    {
        d.handle_store_timer();
    }
    template <class D>
    static void handle_query_timer(D& d)
    {
        d.handle_query_timer();
    }
    template <class D>
    static void handle_dump_timer(D& d)
    {
        d.handle_dump_timer();
    }
    // a request as the settings replay hands it over (no decoding, no job rule)
    template <class D, class M, class L>
    static void apply_request(D& d, M& m, L& out)
    {
        d.apply_request(m, out);
    }
    // the replay's next step, as its timer runs it
    template <class D, class L>
    static void settings_load_step(D& d, L& out)
    {
        d.settings_load_iter(out);
    }
    // the stored settings a load would queue, without the load's first step
    template <class D, class Cfg, class Queue>
    static void collect_stored_settings(D& d, Cfg& cfg, Queue& q)
    {
        d.collect_stored_settings(cfg, q);
    }
};

} // namespace devengine

#endif
