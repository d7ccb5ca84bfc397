#ifndef DEVENGINE_RECEIVER_H
#define DEVENGINE_RECEIVER_H

// The life cycle of a receiver driver, shared by the families: the timers,
// the connect state (init, ping, connection set-up, bad-baud check), the
// query pump, the decode loop over the family's scanner with routing by
// frame kind, the frame-error and builder diagnostics, the input watchdog,
// the settings replay, the held requests, the profile-save timer, the
// profile dump's time limit, the check of the own port's outputs against
// the receiver's listing and the port hand-over to a firmware update or web upload.
//
// `receiver_t<Derived, Traits>` is the base of a family's device class
// (CRTP): the engine calls the family's handlers on Derived, and a family
// hides a default handler by declaring its own.
//
// Traits (beside what output_setup_t and profile_dump_t read):
//   using family_t;          // the protocol family (rxp::basic_* templates)
//   using device_base_t;     // the core's device class (a data logger)
//   using list_t;            // the out-list
//   using request_t;         // the base of the family's device messages
//   using type_t;            // the family's message identifiers
//   using decoder_t;         // the application's request decoder
//   using ping_builder_t, profile_save_t;  // PING; PROFILE with set_save()
//   static constexpr unsigned query_rows, port_unknown, last_request_type;
//   static constexpr unsigned max_binary_len;
//   static constexpr unsigned watched_inputs[];  // the watchdog's input kinds
//   static constexpr const char* watched_outputs[]; // the messages of those kinds
//   static constexpr unsigned profile_end_id;    // the end of a profile listing
//   static const char* const log_prefix, monitor_rate_key;
//   static std::unique_ptr<request_t> make_request(unsigned type, decoder_t&);
//   static constexpr bool polls_logfile;  // a log-file timer (on_logfile_tick)
//   static constexpr const rxp::secret_field_t (&secret_fields)[N];
//                            // the credentials masked in the raw log
//   static constexpr link_setting_t<request_t> link_settings[];
//                            // the settings that change a port or interface
//
// Derived offers (all but the first have defaults here):
//   unsigned handle_device_msg(const frame_t&, list_t&);  // input kind
//   void apply_request(request_t&, list_t&);               // a request or replayed setting
//   void reset_family_state();              // init and a new link
//   void on_init(list_t&);                  // before the ping
//   void on_connected(list_t&);             // first ping answer, before the set-up
//   void handle_nmea_msg / handle_ntrip_record / handle_antenna_list_record(list_t&);
//   void on_profile_end(list_t&);           // the listing's end frame
//   void on_forward_tick(list_t&), on_uptime_tick(list_t&), on_logfile_tick(list_t&);
//   bool profile_save_command(profile_save_t&);   // false: no save yet (flag kept)
//   void request_almanacs(list_t&);
//   bool handle_ui_direct(decoder_t&, list_t&);   // a request taken as it stands (query)
//   static busy_rule_t while_busy(unsigned type); // a request while an update runs
//   static unsigned held_key(const request_t&);   // the slot it waits in
//   void collect_stored_settings(ZQConfig&, replay_queue_t<request_t>&);
//   void save_receiver_settings(ZQConfig&);  // what the receiver reported

#include "devengine/busy_rules.h"
#include "vorn/driver_state_keys.h"
#include "devengine/command_out.h"
#include "devengine/device_identity.h"
#include "devengine/driver_log.h"
#include "devengine/dropped_settings.h"
#include "devengine/held_requests.h"
#include "devengine/input_watchdog.h"
#include "devengine/link_backoff.h"
#include "devengine/message_cache.h"
#include "devengine/output_listing.h"
#include "devengine/output_reply.h"
#include "devengine/output_setup.h"
#include "devengine/own_link.h"
#include "devengine/profile_dump.h"
#include "devengine/store_watch.h"
#include "devengine/profile_replies.h"
#include "devengine/query_table.h"
#include "devengine/raw_log_mask.h"
#include "devengine/replay_queue.h"
#include "devengine/request_text.h"
#include "devengine/setting_acks.h"
#include "devengine/settings_table.h"
#include "devengine/timing.h"
#include "devengine/user_readback.h"
#include "devengine/user_requests.h"
#include "devengine/user_settings.h"
#include "gtimer.h"

#include "rxp/builder.h"
#include "rxp/frame.h"
#include "rxp/scanner.h"
#include "rxp/secrets.h"

#include "vorn/commands.h"
#include "vorn/dev_controller.h"
#include "vorn/feedback.h"
#include "vorn/msg_codec.h"
#include "vorn/time.h"

#include <ZQConfig.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <set>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace devengine {

// The tests' way to the driver state (devengine/test_access.h).
struct test_access_t;

template <class Derived, class Traits>
class receiver_t : public Traits::device_base_t,
                   public rxp::basic_msg_client_t<typename Traits::family_t>,
                   public rxp::basic_builder_client_t<typename Traits::family_t> {
public:
    using family_t = typename Traits::family_t;
    using list_t = typename Traits::list_t;
    using request_t = typename Traits::request_t;
    using traits_t = Traits;
    using frame_t = rxp::basic_msg_t<family_t>;
    using builder_t = rxp::basic_builder_t<family_t>;
    using scanner_t = rxp::basic_scanner_t<family_t>;
    using output_setup = output_setup_t<Traits>;
    using requests_t = user_requests_t<request_t>;
    // a line of a read-back: its frame and what it names
    struct line_key_t {
        unsigned id;
        std::string field;
        bool operator<(const line_key_t& o) const { return id != o.id ? id < o.id : field < o.field; }
    };
    static constexpr unsigned query_rows = Traits::query_rows;
    static constexpr unsigned port_unknown = Traits::port_unknown;

    explicit receiver_t(vorn::dev_controller_t* controller)
        : Traits::device_base_t(controller), timing(timing_t::from_environment()),
          driver_log(Traits::log_prefix, [controller](unsigned level, const std::string& text) {
              if (controller)
                  controller->log(level, text);
          })
    {
        scanner.setMaxBinaryLen(Traits::max_binary_len);
        scanner.setMessageClient(this);
        // Channel 0 is the raw log decode writes: no family logs a
        // credential its receiver reports in clear.
        this->set_log_filter(0, [this](std::string& bytes) { raw_mask.filter(bytes); });
        query_timer.connect(this, &receiver_t::handle_query_timer);
        forward_timer.connect(this, &receiver_t::handle_forward_timer);
        input_timer.connect(this, &receiver_t::handle_input_timer);
        profile_timer.connect(this, &receiver_t::handle_profile_timer);
        dump_timer.connect(this, &receiver_t::handle_dump_timer);
        settings_load_timer.connect(this, &receiver_t::handle_settings_load_timer);
        uptime_timer.connect(this, &receiver_t::handle_uptime_timer);
        logfile_timer.connect(this, &receiver_t::handle_logfile_timer);
        store_timer.connect(this, &receiver_t::handle_store_timer);
        own_outputs_timer.connect(this, &receiver_t::handle_own_outputs_timer);
        for (const char* msg : Traits::watched_outputs)
            own_outputs_.watch(msg);
    }
    ~receiver_t() override { settings_load_cancel(); }

    // ---- device slots ----------------------------------------------------
    void init(list_t& out) override
    {
        if (update_active_)
            return;
        profile_dump.abort(out);
        dump_timer.stop();
        reset_state();
        settings_load_cancel();
        store_watch.rebase(save_into());
        store_timer.start(timing.ms(store_check_ms));
        this->general_alarm_flag(0, true);
        self().on_init(out);
        if constexpr (Traits::polls_logfile)
            logfile_timer.start(timing.logfile_ms);
        uptime_timer.start(timing.uptime_ms);
        input_timer.start(timing.input_ms);
        forward_timer.start(timing.forward_ms);
        profile_timer.start(timing.profile_ms);
        push_ping(out);
    }

    void query(list_t& out) override
    {
        if (!this->connected)
            return;
        queries.mark_all();
        query_iter(out);  // sends nothing while a job owns the port
    }

    unsigned decode(double tstamp, unsigned len, const unsigned char* data, list_t& out) override
    {
        raw_mask.begin(data, len);
        scanner.setData(data, len);
        // The kinds of input the read carried, their times set once at its end.
        input_seen_t seen;
        while (scanner.dataUsedSize() < len) {
            scanner.findNextMessage();
            if (scanner.messageSize() == 0)
                break;
            switch (scanner.messageType()) {
            case rxp::scan_frame:
                route_frame(tstamp, seen, out);
                break;
            case rxp::scan_nmea:
                self().handle_nmea_msg(out);
                break;
            case rxp::scan_ntrip:
                self().handle_ntrip_record(out);
                break;
            case rxp::scan_antenna:
                self().handle_antenna_list_record(out);
                break;
            default:
                continue;  // no input: it neither is nor closes a listing
            }
            own_outputs_.input_end();
            output_listing_.input_end();
        }
        seen.stamp(this->input_times, tstamp);
        const unsigned used = scanner.dataUsedSize();
        this->data_cache.add(out);
        if (used)
            this->log_data(0, data, used, out);
        raw_mask.end(data, len, used);
        return used;
    }

    void handle_ui_msg(vorn::msg_decoder_t& dec, list_t& out) override
    {
        if (dec.type() > Traits::last_request_type)
            return;
        if (self().handle_ui_direct(dec, out))
            return;
        std::unique_ptr<request_t> m = Traits::make_request(dec.type(), dec);
        if (!m)
            return;
        if (update_active_) {
            switch (Derived::while_busy(dec.type())) {
            case busy_rule_t::hold: {
                // The port carries an update: the setting waits for its end.
                const unsigned key = Derived::held_key(*m);
                held_requests.hold(key, std::move(m));
                return;
            }
            case busy_rule_t::refuse:
                driver_log(log_warning, "request " + std::to_string(dec.type())
                                            + " refused: a firmware update or upload owns the port");
                return;
            case busy_rule_t::apply:
                break;
            }
        }
        apply_user_request(*m, out);
    }

    bool settings_load(ZQConfig& cfg, list_t& out) override
    {
        settings_load_cancel();
        self().collect_stored_settings(cfg, settings_load_msgs);
        requests_.replay_into(settings_load_msgs, &Derived::held_key, [this](const request_t& m) { return copy_request(m); });
        // the server hands the store of the general load on to this one
        log_dropped_settings(cfg, driver_log, 0, &general_dropped_keys);
        settings_load_timer.start(timing.settings_load_ms);
        settings_load_iter(out);
        return true;
    }

    // The device window's settings changed, or what the driver would store
    // did since the last check (written by the server soon after).
    bool require_save() override { return general_settings_dirty || store_watch.take_due(); }
    // The receiver accepted a setting the user made: written at once.
    bool require_save_now() override { return std::exchange(user_setting_due_, false); }

    // What the receiver reported, with the values the user set over it
    // (a receiver's later answer never replaces the user's value), and the
    // user's requests still open (user_requests.h).
    bool settings_save(ZQConfig& cfg) final
    {
        self().save_receiver_settings(cfg);
        user_settings_.overlay(cfg);
        requests_.save(cfg, [](const request_t& m) { return request_text(m); });
        std::string rows;
        for (unsigned row : user_rows_asked_)
            rows += (rows.empty() ? "" : ",") + std::to_string(row);
        if (rows.empty())
            cfg.remove(user_rows_key);
        else
            cfg.setText(user_rows_key, rows);
        // the words whose answers a driver started on this store holds in doubt
        std::set<std::string> words;
        const auto word = [&](const std::string& w) {
            if (words.size() < setting_acks_t::max_waiting && w.size() <= 32
                && w.find_first_of(" \t\r\n") == std::string::npos)
                words.insert(w);
        };
        for (const auto& r : requests_.open())
            for (const std::string& w : r.names)
                word(w);
        // (not those of the driver's own commands alone: the link's set-up
        // and the almanac requests would write the store again and again)
        setting_acks_.each_word(word, own_token);
        std::string text;
        for (const std::string& w : words)
            text += (text.empty() ? "" : " ") + w;
        if (text.empty())
            cfg.remove(user_words_key);
        else
            cfg.setText(user_words_key, text);
        std::string echoing;
        for (unsigned id = 0; id < echo_ids_.size(); ++id)
            if (const std::string* name = echo_ids_[id] ? frame_t::id_to_name(static_cast<typename family_t::msg_id_t>(id)) : nullptr)
                echoing += (echoing.empty() ? "" : " ") + *name;
        if (echoing.empty())
            cfg.remove(echo_frames_key);
        else
            cfg.setText(echo_frames_key, echoing);
        return true;
    }

    bool settings_save_general(ZQConfig& cfg, const std::string& prefix) override
    {
        cfg.set(prefix + Traits::monitor_rate_key, monitor_rate);
        Traits::device_base_t::settings_save_general(cfg, prefix);
        general_settings_dirty = false;
        return true;
    }

    bool settings_load_general(ZQConfig& cfg, const std::string& prefix) override
    {
        unsigned rate = 0;
        const std::size_t from = cfg.dropped().size();
        const bool found = cfg.read(prefix + Traits::monitor_rate_key, rate);
        general_dropped_keys.clear();
        for (std::size_t i = from; i < cfg.dropped().size(); ++i)
            general_dropped_keys.insert(cfg.dropped()[i].key);
        log_dropped_settings(cfg, driver_log, from);
        // A stored rate the monitor-rate request would refuse (0 among them)
        // keeps the current one.
        if (found && output_setup::valid_monitor_rate(rate))
            monitor_rate = rate;
        user_settings_.load(cfg);
        load_open_requests(cfg);
        load_user_rows(cfg);
        if (const std::string* text = cfg.findText(user_words_key)) {
            std::size_t at = 0;
            while (at < text->size() && started_words_.size() < setting_acks_t::max_waiting) {
                std::size_t end = text->find(' ', at);
                if (end == std::string::npos)
                    end = text->size();
                if (end > at && end - at <= 32)
                    started_words_.insert(text->substr(at, end - at));
                at = end + 1;
            }
        }
        load_echo_frames(cfg);
        const bool core = Traits::device_base_t::settings_load_general(cfg, prefix);
        if (found || core)
            general_settings_dirty = false;
        return found || core;
    }

    void on_new_log_files(bool diagnostic, list_t& out) override
    {
        self().on_new_log_files_family(out);
        if (diagnostic)
            output_setup::diagnostics_on(self(), out);
    }
    void on_diag_mode_off(list_t& out) override { output_setup::diagnostics_off(self(), out); }

    // ---- scanner and builder diagnostics ---------------------------------
    void msg_client_ascii_missing_lf(const std::string& name) override
    {
        frame_error(name, "ascii device message " + name + " missing linefeed");
    }
    void msg_client_bin_missing_cr(const std::string& name) override
    {
        frame_error(name, "binary device message " + name + " missing carriage return");
    }
    void msg_client_bin_missing_lf(const std::string& name) override
    {
        frame_error(name, "binary device message " + name + " missing linefeed");
    }
    void msg_client_bin_len_tiny(const std::string& name, std::uint32_t len) override
    {
        frame_error(name, "binary device message " + name + " with tiny length " + std::to_string(len));
    }
    void msg_client_bin_len_huge(const std::string& name, std::uint32_t len) override
    {
        frame_error(name, "binary device message " + name + " with huge length " + std::to_string(len));
    }
    void msg_client_bin_no_checksum(const std::string& name) override
    {
        frame_error(name, "binary device message " + name + " with no checksum");
    }
    void msg_client_bad_checksum(const std::string& name, std::uint16_t got, std::uint16_t computed) override
    {
        frame_error(name, "device message " + name + " with checksum " + std::to_string(got)
                              + " does not match computed sum " + std::to_string(computed));
    }
    void msg_builder_client_bad_msg_id(unsigned id) override
    {
        driver_log(log_error, "bad message ID in builder: " + std::to_string(id));
    }
    void msg_builder_client_overflow(unsigned id) override
    {
        driver_log(log_error, "buffer overflow while building message with ID " + std::to_string(id));
    }
    void msg_builder_client_bad_text(unsigned id, unsigned field) override
    {
        driver_log(log_warning, "refused text in field " + std::to_string(field) + " of command with ID " + std::to_string(id));
    }

    // ---- the message cache: settings the receiver reported (received) and
    // status items kept for the snapshot and the identity (cache valid) ----
    using type_t = typename Traits::type_t;
    using cache_t = message_cache_t<type_t, request_t>;
    using derived_t = Derived;
    using setting_row = setting_row_t<receiver_t>;
    bool received_valid(type_t t) const { return cache.received(t); }
    void set_received_valid(type_t t, bool on) { cache.set_received(t, on); }
    bool cache_valid(type_t t) const { return cache.cache_valid(t); }
    void set_cache_valid(type_t t, bool on) { cache.set_cache_valid(t, on); }
    template <class M>
    M& cached()
    {
        return cache.template get<M>();
    }

    // ---- the engine's operations, open to the family's handlers -----------
    // Builds one command and hands it to the port; a command the builder
    // refuses writes nothing (false).
    // A command sent for a request of the user's is named for its
    // acceptance (user_readback.h). Every command that sets something waits
    // for its acknowledgement, whoever sends it (setting_acks.h): one the
    // driver sends of its own (the link's set-up, an almanac request, a
    // profile save, a handler's correction) decides nothing, but an answer
    // of its word may be its own. A question (what the query paths send,
    // or a command with no body) is answered by its reply, not by an
    // acknowledgement.
    bool push_cmd_dev(builder_t& b, list_t& out)
    {
        const bool sent = push_built(b, out);
        if (!sent)
            return false;
        const std::string* name = frame_t::id_to_name(b.msg_id());
        if (!name)
            return true;
        const auto* w = static_cast<const vorn::cmd_device_write_t*>(out.back());
        const char* text = reinterpret_cast<const char*>(w->buf);
        if (user_request_) {
            user_cmds_.push_back(*name);
            user_fields_.push_back(command_field(text, w->len));
            user_bodies_.push_back({b.msg_id(), command_body(text, w->len)});
        } else if (replaying_) {
            if (replay_cmds_.size() < setting_acks_t::max_waiting)
                replay_cmds_.push_back(*name);
        } else if (!asking_ && sets_something(text, w->len)) {
            setting_acks_.expect(*name, rule_clock(), own_token);
        }
        return true;
    }
    // What the driver asked of its own port (output_setup_t keeps it).
    own_output_check_t& own_outputs() { return own_outputs_; }
    // A switch of profile: the receiver loads the profile it names, so a
    // switch sent again after a later setting would undo that setting. A
    // user's switch is decided by the receiver's report of the profile in
    // use (`profile_reported`), never sent again on its link; that report
    // (row `use_row`) is asked ahead of every other pending row.
    bool push_profile_switch(builder_t& b, unsigned use_row, list_t& out)
    {
        if (!push_cmd_dev(b, out))
            return false;
        user_by_report_ = user_request_;
        queries.add_first(use_row);
        if (!update_active_ && !query_timer.is_active())
            query_timer.start(timing.query_ms);
        return true;
    }
    // A change of the receiver's stored profiles (a save as, a delete): its
    // listing shows profiles, never the command, so no read-back closes it.
    // A user's change is decided by the receiver's next report of its
    // profiles (`profile_reported`), never sent again on its link.
    bool push_profile_change(builder_t& b, list_t& out)
    {
        if (!push_cmd_dev(b, out))
            return false;
        user_by_report_ = user_request_;
        return true;
    }
    // The receiver reported the profile in use or a profile of its listing:
    // the user's switches and profile changes sent on this link are decided.
    void profile_reported()
    {
        if (requests_.reported())
            user_setting_due_ = true;
    }

    // A setting request: the builder set by `set` (false: the value is
    // outside the accepted ones and nothing changes), its command sent, the
    // setting's row asked for again and, with `save`, a profile save due.
    // A command the builder refuses is not sent and asks for no save; the
    // re-armed row brings the receiver's unchanged setting back.
    template <class B, class Set>
    bool request(unsigned row, bool save, list_t& out, Set set)
    {
        B b(this);
        if (!set(b))
            return false;
        return send_request(b, row, save, out);
    }
    // The same for a command already set.
    bool send_request(builder_t& b, unsigned row, bool save, list_t& out)
    {
        const bool sent = push_cmd_dev(b, out);
        add_query(row);
        if (save && sent)
            profile_save_pending = true;
        return sent;
    }

    // A reply of the shared pattern: `fill` reads the view into a new
    // message; on success it is appended, cached and its row cleared,
    // otherwise the row stays pending and the reply is logged.
    template <class Msg, class View, class Fill>
    bool settle(const frame_t& m, unsigned row, list_t& out, Fill fill)
    {
        const View v(m);
        auto msg = std::make_unique<Msg>();
        if (!fill(v, *msg)) {
            reply_unreadable(row, View::msg_name);
            return false;
        }
        cache.store(*msg);
        remove_query(row);
        out.push_back(msg.release());
        return true;
    }

    // Query rows: a builder's query form, one set up by `set`, or a free
    // function of the family's query table.
    template <class B>
    void query_simple(list_t& out)
    {
        B b(this);
        push_query(b, out);
    }
    template <class B, class Set>
    void send_cmd(list_t& out, Set set)
    {
        B b(this);
        set(b);
        push_cmd_dev(b, out);
    }
    template <void (*Fn)(Derived&, list_t&)>
    void query_with(list_t& out)
    {
        asking_t asking{asking_};
        Fn(self(), out);
    }

    // The monitor rate is read from the receiver's listing of the active
    // port's outputs (asked only once that port is known).
    void query_monitor_rate(list_t& out)
    {
        if (active_port == port_unknown)
            return;
        typename Traits::output_builder_t b(this);
        push_query(b, out);
    }
    // The outputs of one port, by the family's port names.
    void query_output(unsigned port, list_t& out)
    {
        const std::string* name = Derived::port_to_string(port);
        if (!name)
            return;
        typename Traits::output_builder_t b(this);
        b.set_port(*name);
        push_query(b, out);
    }
    template <unsigned Port>
    void query_output_port(list_t& out)
    {
        query_output(Port, out);
    }

    // The application's monitor rate: a rate the driver accepts is kept (a
    // general setting to save), set up at once on a link that is up, and
    // its row asked again; any other rate is ignored.
    void apply_monitor_rate(unsigned hz, unsigned row, list_t& out)
    {
        if (!valid_monitor_rate(hz))
            return;
        monitor_rate = hz;
        general_settings_dirty = true;
        if (this->connected)
            output_setup::monitor(self(), monitor_rate, out);
        add_query(row);
    }

    // One line of the receiver's OUTPUT listing: the port's output row is
    // answered; for the active port a PVT1B interval gives the monitor rate
    // (its row answered), for another port the line goes to the
    // application; `outputs` keeps each port's list for the settings save,
    // replaced once the port's listing is whole (output_listing.h).
    template <class OutputMsg, class RateMsg, class View>
    void settle_output(const View& v, std::map<unsigned, OutputMsg>& outputs, unsigned monitor_row,
                       const std::string& none_word, list_t& out)
    {
        if (active_port == port_unknown)
            return;
        output_listing_.unreadable_line();  // a line of a listing, read or not
        std::string port_name, name;
        if (!v.get_port(port_name) || !v.get_msg_name(name))
            return;
        const unsigned port = Derived::port_from_string(port_name);
        if (port == port_unknown)
            return;
        const bool none = name == none_word;
        if (port == active_port)
            note_own_listing(v, name, none);
        typename OutputMsg::block_t block;
        if (!read_output_block<Traits>(v, name, none, block))
            return;
        output_listing_.line(outputs, port, none, block);
        remove_query(Derived::port_to_output_query_idx(port));
        if (port == active_port) {
            unsigned hz = 0;
            if (!none && name == "PVT1B" && static_cast<unsigned>(block.method) == ontime_method<Traits>()
                && monitor_rate_of_interval(block.interval, hz)) {
                auto* msg = new RateMsg;
                msg->rate = static_cast<decltype(msg->rate)>(hz);
                out.push_back(msg);
                remove_query(monitor_row);
                cache.store(*msg);
            }
        } else {
            auto* msg = new OutputMsg;
            msg->port = static_cast<decltype(msg->port)>(port);
            if (!none)
                msg->blocks.push_back(block);
            out.push_back(msg);
        }
    }

    // The generated handlers of a settings-table entry S.
    template <class S>
    void query_setting(list_t& out)
    {
        typename S::builder_t b(this);
        push_query(b, out);
    }
    // A reply of a table's setting (the row's descriptor, setting_row.h):
    // read into a new message, which is appended, cached and its row
    // cleared, then the row's own step; a reply that does not read is
    // logged and its row left pending. (One function for every row, kept
    // out of the family's frame dispatch.)
    template <class S>
    void settle_setting(const frame_t& m, list_t& out)
    {
        static constexpr setting_row r = setting_row_of<S, Derived, false, true>();
        settle_setting_row(r, m, out);
    }
    [[gnu::noinline]] void settle_setting_row(const setting_row& r, const frame_t& m, list_t& out)
    {
        std::unique_ptr<request_t> msg = r.read(m);
        if (!msg) {
            reply_unreadable(r.row, *r.reply_name);
            return;
        }
        r.keep(cache, *msg);
        remove_query(r.row);
        out.push_back(msg.release());
        if (r.settled)
            r.settled(self(), out);
    }
    // The request of a table's setting. The request of a stored setting
    // waits for the receiver's acknowledgement: once accepted, the value
    // set is the driver's copy (and so the store's) without waiting for the
    // query's answer. A request of the user's is then the user's value,
    // written at once.
    template <class S>
    void apply_setting(const typename S::msg_t& m, list_t& out)
    {
        static constexpr setting_row r = setting_row_of<S, Derived, true, false>();
        apply_setting_row(r, m, out);
    }
    [[gnu::noinline]] void apply_setting_row(const setting_row& r, const request_t& m, list_t& out)
    {
        r.command(self(), m, out, r);
    }
    // The row's command, built from the request (`written` false: the
    // value is outside the accepted ones, nothing is sent or asked).
    void send_setting(const setting_row& r, builder_t& b, bool written, const request_t& m, list_t& out)
    {
        if (!written)
            return;
        const std::string* name = frame_t::id_to_name(b.msg_id());
        const bool sent = send_request(b, r.row, r.profile_save, out);
        if (!r.stored || !sent || !name)
            return;
        const std::shared_ptr<const request_t> value = r.copy(m);
        const auto keep = r.keep;
        if (user_request_) {
            // the request's rule takes it (apply_user_request)
            user_setting_path_ = true;
            user_take_ = [this, value, type = r.type, keep](unsigned) { take_user_value(*value, type, keep); };
        } else {
            expect_stored(*name, ++stored_token_, [this, value, keep] { keep(cache, *value); });
            replay_cmds_.clear();  // waits already
        }
    }
    // The user's value accepted: the keys the driver's save writes for it
    // (none for a setting the family does not store) become the user's,
    // and the store is due at once.
    void take_user_value(const request_t& m, type_t type, void (*keep)(cache_t&, const request_t&))
    {
        ZQConfig before, after;
        cache.set_received(type, false);
        self().save_receiver_settings(before);
        keep(cache, m);
        self().save_receiver_settings(after);
        user_settings_.take_changed(before, after);
        user_setting_due_ = true;
    }

    // A row a request of the user's asks again goes ahead of the other
    // pending rows: a link's first round of them takes longer than an
    // accepted request waits for its read-back.
    void add_query(unsigned row)
    {
        if (user_request_) {
            user_rows_.push_back(row);
            ask_first(row);
            return;
        }
        queries.add(row);
        if (!update_active_ && !query_timer.is_active())
            query_timer.start(timing.query_ms);
    }
    void ask_first(unsigned row)
    {
        queries.add_first(row);
        if (!update_active_ && !query_timer.is_active())
            query_timer.start(timing.query_ms);
    }
    void remove_query(unsigned row) { queries.remove(row); }
    // Whether the rows first .. last were all answered (or given up) since
    // they were last asked: a table read row by row is whole again.
    bool rows_answered(unsigned first, unsigned last) const
    {
        for (unsigned row = first; row <= last; ++row)
            if (queries.pending(row))
                return false;
        return true;
    }
    // The driver changed a port's outputs: its listing is asked again, and
    // a listing asked before the change (still to come) does not answer it.
    void requery_port_outputs(unsigned port)
    {
        const unsigned row = Derived::port_to_output_query_idx(port);
        add_query(row);
        queries.add_changed(row);
    }
    // The application's query of one message type: the rows the family's
    // table lists for it are asked again (none for a type not listed).
    template <std::size_t N>
    void add_queries_of_type(const query_rows_t (&table)[N], unsigned type)
    {
        for (const auto& e : table)
            if (e.type == type)
                for (unsigned row : e.rows)
                    add_query(row);
    }
    // The application's query message: type 0 makes every row pending,
    // `ping_type` (the active port) is asked with the family's ping `Ping`
    // at once, and any other type re-arms its rows of `table`.
    template <class Ping, std::size_t N>
    void query_of_type(unsigned type, unsigned ping_type, const query_rows_t (&table)[N], list_t& out)
    {
        if (type == 0)
            query(out);
        else if (type == ping_type)
            query_simple<Ping>(out);
        else
            add_queries_of_type(table, type);
    }
    void query_iter(list_t& out)
    {
        if (update_active_)
            return;  // the rows stay pending until the job has ended
        asking_t asking{asking_};
        const bool pending = queries.step(self(), out, rule_clock(), timing.query_resend_s);
        if (pending && !query_timer.is_active())
            query_timer.start(timing.query_ms);
        else if (!pending && query_timer.is_active())
            query_timer.stop();
    }

    // The reply of a row could not be read (a missing field, an unknown
    // keyword) or the receiver refused it: one log line per row and minute;
    // the row stays pending, up to the query table's bound of unreadable
    // replies in a row, then it is no longer asked for.
    void reply_unreadable(unsigned row, const std::string& frame)
    {
        driver_log.limited("row" + std::to_string(row), vorn::gettstamp_sys(), 60.0, log_warning,
                    "reply " + frame + " to query row " + std::to_string(row) + " could not be read");
        if (queries.reply_unreadable(row))
            driver_log(log_warning, "query row " + std::to_string(row) + " no longer asked: "
                                        + std::to_string(queries.max_unreadable) + " replies could not be read");
    }
    // A reply that names no row it could be read for: one log line per
    // frame name and minute.
    void reply_unreadable(const std::string& frame)
    {
        driver_log.limited("frame-unreadable" + frame, vorn::gettstamp_sys(), 60.0, log_warning,
                           "reply " + frame + " could not be read");
    }
    void command_refused(const std::string& name)
    {
        driver_log.limited("nak" + name, vorn::gettstamp_sys(), 60.0, log_warning, "receiver refused " + name);
    }

    // The receiver answered a ping on `port`. On the first answer the link
    // comes up: the family's own step, the output set-up, the bad-baud
    // check and the requests held for it. False for a port the driver does
    // not know.
    bool ping_answered(unsigned port, list_t& out)
    {
        active_port = port;
        if (port == port_unknown)
            return false;
        named_port_ = port;
        // An answer to the ping of a relink that an update overtook: the
        // link comes up once the job has given the port back.
        if (update_active_)
            return true;
        if (!this->connected) {
            this->connected = true;
            stream_since_link_up_ = false;
            // the streams have the silence limit from now: checked when it ends
            const double up = vorn::gettstamp_sys();
            link_up_s_ = up;
            input_timer.start(next_check_ms(true, up + timing.input_silence_s, up, timing.input_ms));
            ping_pace_.answered();
            self().on_connected(out);
            // a receiver that answers but streams nothing stays in alarm
            if (!silence_.silent())
                this->general_alarm_flag(0, false);
            output_setup::connection(self(), monitor_rate, out);
            own_outputs_timer.start(timing.ms(own_outputs_period_ms));
            this->csv_builder().clear();  // no half row of an earlier link
            this->start_csv_log();
            output_setup::check_bad_baud(self(), out);
            apply_held_requests(out);
        }
        return true;
    }

    // A request for one of the receiver's ports: held under `key` while the
    // active port is unknown, dropped for the active port itself (the driver
    // never changes its own link); otherwise the port's name.
    template <class Msg>
    const std::string* port_request(const Msg& m, unsigned key)
    {
        const unsigned port = static_cast<unsigned>(m.port);
        const std::string* name = Derived::port_to_string(port);
        if (!name)
            return nullptr;
        if (active_port == port_unknown) {
            hold(key, std::make_unique<Msg>(m));
            return nullptr;
        }
        return port == active_port ? nullptr : name;
    }

    // The application's output list for another port of the receiver, or
    // all that port's outputs off: sent (held under `key` while the active
    // port is unknown, dropped for the active port), the port's output row
    // asked again and a profile save due. `Other` is the other request of
    // a port's outputs (the off of a list, the list of an off): the store
    // keeps a port's outputs as its off and then its list, and a replay
    // under way sends neither after the user's request of that port.
    template <class Other, class Msg>
    void request_port_outputs(const Msg& m, unsigned key, list_t& out)
    {
        if (const std::string* name = port_request(m, key)) {
            drop_stored_port_outputs<Msg, Other>(static_cast<unsigned>(m.port));
            output_setup::port_outputs(self(), *name, m.blocks, out);
            port_outputs_changed(static_cast<unsigned>(m.port));
        }
    }
    template <class Other, class Msg>
    void request_port_off(const Msg& m, unsigned key, list_t& out)
    {
        if (const std::string* name = port_request(m, key)) {
            drop_stored_port_outputs<Msg, Other>(static_cast<unsigned>(m.port));
            output_setup::port_off(self(), *name, out);
            port_outputs_changed(static_cast<unsigned>(m.port));
        }
    }

    // The application's profile command (the message set's commands:
    // delete, list, active name, save, save as, use) as the receiver's
    // PROFILE or USEPROFILE command; `switching` is set by a switch of
    // profile, whose report (row `use_row`) is asked first. False for a
    // command the set does not have.
    template <class UseBuilder, class Msg>
    bool request_profile(const Msg& m, bool& switching, unsigned use_row, list_t& out)
    {
        typename Traits::profile_save_t b(this);
        switch (m.cmd) {
        case Msg::delete_profile:
            b.set_delete(m.name);
            push_profile_change(b, out);
            return true;
        case Msg::list:
            return true;  // the re-armed listing row answers it
        case Msg::active_name:
            b.set_list_name();
            break;
        case Msg::save:
            b.set_save();
            break;
        case Msg::save_as:
            b.set_save_as(m.name);
            push_profile_change(b, out);
            return true;
        case Msg::use: {
            UseBuilder u(this);
            u.set_name(m.name);
            push_profile_switch(u, use_row, out);
            switching = true;
            return true;
        }
        default:
            return false;
        }
        push_cmd_dev(b, out);
        return true;
    }

    // The receiver's USEPROFILE reply (Msg: the family's profile message;
    // its listing and use rows): a receiver on no profile saves its
    // settings as "DEFAULT" and selects that profile, and is asked again;
    // a switch the application asked for has every row asked again.
    template <class Msg, class UseBuilder, class View>
    void settle_profile_in_use(const View& v, bool& switching, unsigned list_row, unsigned use_row, list_t& out)
    {
        std::string name;
        const bool named = profile_in_use<Msg>(self(), v, View::name_none, switching, name, out, [&] {
            typename Traits::profile_save_t save(this);
            save.set_save_as("DEFAULT");
            push_cmd_dev(save, out);
            UseBuilder use(this);
            use.set_name("DEFAULT");
            push_cmd_dev(use, out);
            add_query(list_row);
            add_query(use_row);
        });
        if (named)
            remove_query(use_row);
    }

    // The receiver's PING reply names the port it answers on: the port goes
    // to the application (Msg) and the requests that waited for it go. An
    // answer on a port the driver does not know is dropped.
    template <class Msg, class View>
    void settle_ping(const View& v, list_t& out)
    {
        std::string name;
        if (!v.get_port(name))
            return;
        if (!ping_answered(Derived::port_from_string(name), out))
            return;
        auto* msg = new Msg;
        msg->port = static_cast<decltype(msg->port)>(active_port);
        out.push_back(msg);
        apply_held_requests(out);
    }

    // The receiver's VERSION reply: one component's version, kept in
    // `versions` for the identity and passed on (Msg); its row answered.
    template <class Msg, class View>
    void settle_version(const View& v, std::map<std::string, std::string>& versions, unsigned row, list_t& out)
    {
        auto msg = std::make_unique<Msg>();
        if (!v.get_component(msg->component) || !v.get_version(msg->version))
            return;
        versions[msg->component] = msg->version;
        remove_query(row);
        out.push_back(msg.release());
    }

    // The receiver's PRODUCTINFO reply: the model and the serial number
    // (the field after it, so a reply with a serial number has both),
    // cached as `type` for the identity and the snapshot and passed on
    // (Msg); its row answered.
    template <class Msg, class View>
    void settle_product_info(const View& v, type_t type, unsigned row, list_t& out)
    {
        auto msg = std::make_unique<Msg>();
        if (!v.get_model(msg->model) || !v.get_serial(msg->serial))
            return;
        cache.store(*msg, false);
        set_cache_valid(type, true);
        remove_query(row);
        out.push_back(msg.release());
    }

    // A profile dump into the file the application names: the receiver
    // lists its active settings into it (refused while one runs or when the
    // file cannot be made). The path comes from the application, which
    // reaches the server only through its socket for the same user: the
    // file is opened as that user. A receiver silent for profile_dump_ms
    // (before the listing or within it) fails the dump.
    void request_profile_dump(const std::string& path, list_t& out)
    {
        if (!profile_dump.start(path, out))
            return;
        dump_timer.start(timing.profile_dump_ms);
        typename Traits::profile_save_t b(this);
        b.set_output(std::string());
        push_cmd_dev(b, out);
    }

    // Holds a request until the active port is known.
    void hold(unsigned key, std::unique_ptr<request_t> m) { held_requests.hold(key, std::move(m)); }
    void apply_held_requests(list_t& out)
    {
        if (update_active_ || active_port == port_unknown)
            return;
        const std::uint64_t before = requests_.last_id();
        for (auto& m : held_requests.take_all())
            apply_user_request(*m, out);
        requests_.ahead(before);
    }

    // While the port carries a firmware update or web upload, settings
    // requests wait and one-off commands are refused (`while_busy`); the
    // updater and the web uploader set this flag.
    void set_update_active(bool on)
    {
        update_active_ = on;
        if (on) {
            settings_load_cancel();
            query_timer.stop(), logfile_timer.stop(), profile_timer.stop(), uptime_timer.stop(), input_timer.stop();
            forward_timer.stop(), own_outputs_timer.stop();
            this->stop_csv_log();
        }
    }
    bool update_active() const { return update_active_; }
    // The receiver port an update would run over: the active one, or while
    // the link is set up again the one the receiver last named (none before
    // it ever named one).
    unsigned update_port() const { return active_port != port_unknown ? active_port : named_port_; }
    // The receiver port at the other end of a serial link whose PC side
    // changes: the active one on a link that is up, and while an update
    // owns the port the one it runs over (the update may have begun while
    // the link was being set up again); none otherwise.
    unsigned serial_link_port() const
    {
        if (update_active_)
            return update_port();
        return this->connected ? active_port : port_unknown;
    }
    // The job has ended: the port is the driver's again. The input
    // watchdog's next tick re-initialises the link (ping, output set-up,
    // queries, held settings) and restarts every timer, whether or not the
    // receiver's streams went on during the job.
    void finish_update()
    {
        update_active_ = false;
        this->connected = false;
        relink_due_ = true;
        input_timer.start(timing.input_ms);
    }
    // A profile save still due goes to the receiver now (before a halt).
    void save_profile_now() { handle_profile_timer(); }
    static bool valid_monitor_rate(unsigned hz) { return output_setup::valid_monitor_rate(hz); }

    // ---- defaults of the family's handlers --------------------------------
    void reset_family_state() {}
    void on_init(list_t&) {}
    void on_connected(list_t&) {}
    void handle_nmea_msg(list_t&) {}
    void handle_ntrip_record(list_t&) {}
    void handle_antenna_list_record(list_t&) {}
    void on_profile_end(list_t&) {}
    void on_forward_tick(list_t&) {}
    void on_uptime_tick(list_t&) {}
    void on_logfile_tick(list_t&) {}
    bool profile_save_command(typename Traits::profile_save_t& b)
    {
        b.set_save();
        return true;
    }
    void on_new_log_files_family(list_t&) {}
    void request_almanacs(list_t&) {}
    // A stored setting's turn in the replay: applied as a request.
    void replay_setting(request_t& m, list_t& out) { self().apply_request(m, out); }
    bool handle_ui_direct(vorn::msg_decoder_t&, list_t&) { return false; }
    static busy_rule_t while_busy(unsigned) { return busy_rule_t::hold; }
    static unsigned held_key(const request_t& m) { return m.type(); }

protected:
    // ---- state (tests read it through test_access_t) ----------------------
    friend struct test_access_t;
    template <class...>
    friend struct settings_table_t;
    bool general_settings_dirty = false;
    // the settings the last general load dropped and logged
    std::set<std::string> general_dropped_keys;
    bool profile_save_pending = false;
    unsigned active_port = port_unknown;
    // The port the receiver last named; a relink forgets the active port
    // until the ping is answered again, not which port the link runs over.
    unsigned named_port_ = port_unknown;
    unsigned monitor_rate = 1;
    profile_dump_t<Traits> profile_dump;
    cache_t cache;
    query_table_t<Derived, list_t> queries{query_rows};
    timing_t timing;
    driver_log_t driver_log;

    Derived& self() { return static_cast<Derived&>(*this); }
    void send(list_t& out) { this->handle_dev_msgs(out); }
    // A request of the application (or one it made that waited, or an open
    // one sent again: `resend`). One that sets something is open until the
    // receiver's answer decides it (user_requests.h), in the store at once.
    // On a link that is not up it is not sent (the receiver, away, silent
    // or at another speed, may not hear it, and no answer of it could be
    // counted on): it waits for the link's replay.
    void apply_user_request(request_t& m, list_t& out, std::uint64_t resend = 0)
    {
        list_t made;
        apply_user_request_into(m, made, resend);
        out.append(made);
    }
    void apply_user_request_into(request_t& m, list_t& out, std::uint64_t resend)
    {
        if (!resend) {
            // a replay under way does not send its stored value of the slot after it
            const unsigned slot = Derived::held_key(m);
            settings_load_msgs.drop_stored(
                [&](const request_t& q) { return q.type() == m.type() && Derived::held_key(q) == slot; });
        }
        struct scope_t {
            bool& on;
            ~scope_t() { on = false; }
        } scope{user_request_};
        user_request_ = true;
        user_setting_path_ = false;
        user_by_report_ = false;
        user_take_ = nullptr;
        user_cmds_.clear();
        user_fields_.clear();
        user_bodies_.clear();
        user_rows_.clear();
        self().apply_request(m, out);
        for (unsigned row : user_rows_)
            if (row < query_rows)
                user_rows_asked_.insert(row);
        if (user_cmds_.empty() || (!user_setting_path_ && user_rows_.empty())) {
            if (resend)
                requests_.close(resend);  // it sends nothing now
            expect_own_user_cmds();
            return;
        }
        typename requests_t::request_t* r = resend ? requests_.find(resend) : nullptr;
        if (!r) {
            r = requests_.sent(Derived::held_key(m), copy_request(m));
            if (!r) {
                expect_own_user_cmds();
                return;
            }
            // the replay does not send an earlier one of its slot after it
            const auto earlier = requests_.others_of(r->slot, r->id);
            settings_load_msgs.drop_user([&](std::uint64_t id) { return earlier.count(id) != 0; });
        }
        if (!this->connected) {
            drop_receiver_writes(out);
            requests_.overtaken(*r);
            user_setting_due_ = true;
            return;
        }
        std::vector<unsigned> rows;
        if (!user_setting_path_)
            rows = user_rows_;
        const double now = rule_clock();
        requests_.sending(*r, user_cmds_, std::move(rows), std::move(user_take_), now);
        r->by_report = user_by_report_;
        r->fields = user_fields_;
        r->lines.clear();
        for (std::size_t i = 0; i < user_bodies_.size() && i < user_fields_.size(); ++i) {
            typename requests_t::request_t::line_t l{user_bodies_[i].first, user_fields_[i], user_bodies_[i].second, {}};
            if (auto it = last_lines_.find({l.frame, l.field}); it != last_lines_.end())
                l.held = it->second;
            r->lines.push_back(std::move(l));
        }
        for (const std::string& name : user_cmds_)
            if (!setting_acks_.expect(name, now, r->id))
                requests_.in_doubt(*r);
        user_setting_due_ = true;
    }
    // The commands of a request of the user's that no rule decides (a
    // restart, one not kept): they wait as the driver's own.
    void expect_own_user_cmds()
    {
        const double now = rule_clock();
        for (std::size_t i = 0; i < user_cmds_.size() && i < user_bodies_.size(); ++i)
            if (!user_bodies_[i].second.empty() && user_bodies_[i].second[0] != '*')
                setting_acks_.expect(user_cmds_[i], now, own_token);
    }
    // A request's copy, through its wire form (null if it has none).
    std::unique_ptr<request_t> copy_request(const request_t& m)
    {
        try {
            vorn::msg_encoder_t enc;
            enc.encodeMsg(m);
            vorn::msg_decoder_t dec(enc.data(), enc.count());
            return Traits::make_request(m.type(), dec);
        } catch (const std::exception& e) {
            driver_log(log_warning, "request " + std::to_string(m.type()) + " not kept for a relink: " + e.what());
            return nullptr;
        }
    }
    // A request in the store: its wire form in hexadecimal digits.
    static std::string request_text(const request_t& m) { return request_wire_text(m); }
    // The request a stored text holds; null (and a log line) when it does
    // not read as one of the family's requests.
    std::unique_ptr<request_t> request_of_text(const std::string& text)
    {
        std::vector<std::uint8_t> bytes;
        if (!request_wire_bytes(text, bytes))
            return nullptr;
        try {
            vorn::msg_decoder_t dec(bytes.data(), bytes.size());
            if (dec.category() != vorn::msg_t::CATEGORY_DEVICE || dec.type() == 0
                || dec.type() > Traits::last_request_type)
                return nullptr;
            return Traits::make_request(dec.type(), dec);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    // The user's open requests a store holds (a driver started on it sends
    // them with the replay); one that does not read is dropped and logged.
    void load_open_requests(const ZQConfig& cfg)
    {
        std::vector<std::string> dropped;
        requests_.load(
            cfg, [this](const std::string& text) { return request_of_text(text); },
            [](const request_t& m) { return Derived::held_key(m); }, dropped);
        for (const std::string& key : dropped)
            driver_log(log_warning, "stored setting " + key + " dropped: not a request of this receiver");
    }
    // What a command names: its first field when it has several ("B" of
    // "[BAUD]B,115200": the port), or nothing.
    static std::string command_field(const char* text, std::size_t len)
    {
        const char* close = static_cast<const char*>(std::memchr(text, ']', len));
        if (!close)
            return {};
        const std::size_t at = static_cast<std::size_t>(close - text) + 1;
        const char* comma = static_cast<const char*>(std::memchr(text + at, ',', len - at));
        return comma ? std::string(text + at, comma) : std::string();
    }
    // The first field of a frame's body (all of it when it has one).
    static std::string first_field(const frame_t& m)
    {
        const char* body = reinterpret_cast<const char*>(m.body());
        const char* comma = static_cast<const char*>(std::memchr(body, ',', m.body_len()));
        return std::string(body, comma ? comma : body + m.body_len());
    }
    // A listing that answers an armed row takes the lines that name what
    // the commands of the requests accepted and not read back yet name (a
    // port's line, not another port's, nor that of a port read back
    // before); a command that names nothing takes every line.
    void listing_fields()
    {
        readback_fields_.clear();
        for (const auto& r : requests_.open())
            if (r.state == requests_t::state_t::accepted)
                for (const std::string& f : r.fields)
                    if (readback_fields_.size() < max_line_keys)
                        readback_fields_.insert(f);
    }
    // The rows that read back what the user set, from a store.
    void load_user_rows(const ZQConfig& cfg)
    {
        const std::string* text = cfg.findText(user_rows_key);
        if (!text)
            return;
        std::size_t at = 0;
        while (at < text->size()) {
            std::size_t end = text->find(',', at);
            if (end == std::string::npos)
                end = text->size();
            const std::string n = text->substr(at, end - at);
            if (n.empty() || n.size() > 6 || n.find_first_not_of("0123456789") != std::string::npos
                || std::stoul(n) >= query_rows) {
                driver_log(log_warning, std::string("stored setting ") + user_rows_key + " dropped: " + *text);
                user_rows_asked_.clear();
                return;
            }
            user_rows_asked_.insert(static_cast<unsigned>(std::stoul(n)));
            at = end + 1;
        }
    }
    // A frame that answers an armed row (or continues its listing): the
    // keys its line writes are the user's, written at once. Only a line
    // naming what the request names counts (a port's line, not another
    // port's). Which keys a line writes is learnt from what such lines
    // changed in the driver's save (its first answer after a start always
    // changes it): an answer that arrives after the driver's copy already
    // holds its value still makes that value the user's. A frame of a
    // stream (known by its name once seen as one) answers no row and
    // writes no setting: it is handled with no save taken around it.
    unsigned handle_user_readback(const frame_t& m, list_t& out)
    {
        const unsigned id = m.msg_id();
        if (id < stream_ids_.size() && stream_ids_[id])
            return self().handle_device_msg(m, out);
        const double now = rule_clock();
        const bool watching = readback_.watching(now);
        const bool plain = id < plain_ids_.size() && plain_ids_[id];
        if (!watching && plain)
            return self().handle_device_msg(m, out);
        line_key_t at{id, first_field(m)};
        const std::string body = frame_body(m);
        if (last_lines_.size() < max_line_keys || last_lines_.count(at))
            last_lines_[at] = body;
        if (!requests_.empty())
            learn_echo(at, body);
        if (!watching && (line_keys_.count(at) || line_keys_.size() >= max_line_keys))
            return self().handle_device_msg(m, out);
        // an armed row not asked since the request's commands went out is
        // answered by an answer to an earlier query: the receiver's old value
        std::vector<unsigned> unasked;
        readback_.each_armed([&](unsigned row, double since) {
            if (queries.last_sent(row) < since)
                unasked.push_back(row);
        });
        ZQConfig before, after;
        self().save_receiver_settings(before);
        const unsigned kind = self().handle_device_msg(m, out);
        for (unsigned row : unasked)
            if (!queries.pending(row))
                ask_first(row);
        if (watched(kind) && id < stream_ids_.size()) {
            stream_ids_[id] = true;
            return kind;
        }
        if (plain) {
            // a frame that writes no setting: it may close a listing all the same
            const std::string line(reinterpret_cast<const char*>(m.data()), m.size());
            readback_.after_frame(id, line, false, now, [this](unsigned r) { return queries.pending(r); });
            return kind;
        }
        self().save_receiver_settings(after);
        learn_line(at, before, after);
        if (!watching)
            return kind;
        const std::string line(reinterpret_cast<const char*>(m.data()), m.size());
        const auto read = readback_.after_frame(id, line, false, now, [this](unsigned r) { return queries.pending(r); });
        if (read != user_readback_t::not_read_back) {
            if (read == user_readback_t::first_line)
                listing_fields();
            if ((readback_fields_.count({}) || readback_fields_.count(at.field)) && !readback_in_doubt(at, body)) {
                ZQConfig base = after;
                if (auto it = line_keys_.find(at); it != line_keys_.end())
                    for (const std::string& key : it->second)
                        base.remove(key);
                user_settings_.take_changed(before, after);
                user_settings_.take_changed(base, after);
            }
            user_setting_due_ = true;
            requests_.read_back(at.field, [this](unsigned r) { return queries.pending(r); });
        }
        return kind;
    }
    // A read-back line that does not show an accepted request's command
    // while that command names what the line names: the receiver may have
    // lost the value right after taking it (a power cycle). What the line
    // shows tells it only of a frame whose lines read as its commands
    // (seen so once): of a frame not yet known either way the line is in
    // doubt too; of a frame whose lines do not read as its commands, only
    // a line that shows what the driver held when the request went out (or
    // held none of). The request goes out again, twice at most; then the
    // line is taken, and a frame whose line showed no command of a request
    // sent three times is one whose lines do not read as its commands.
    bool readback_in_doubt(const line_key_t& at, const std::string& body)
    {
        const bool echoes = at.id < echo_ids_.size() && echo_ids_[at.id];
        const bool plain = at.id < plain_line_ids_.size() && plain_line_ids_[at.id];
        bool doubt = false;
        for (auto& r : requests_.open()) {
            if (r.state != requests_t::state_t::accepted)
                continue;
            bool names = false, shown = false, unchanged = !plain;
            for (const auto& l : r.lines)
                if (l.frame == at.id && l.field == at.field) {
                    names = true;
                    shown = shown || l.command == body;
                    unchanged = unchanged || !l.held || *l.held == body;
                }
            if (!names || shown || !unchanged)
                continue;
            if (r.readback_doubts >= 2) {
                if (!echoes && at.id < plain_line_ids_.size())
                    plain_line_ids_[at.id] = true;
                continue;
            }
            ++r.readback_doubts;
            requests_.unread(r.id);
            doubt = true;
        }
        return doubt;
    }
    // A line that reads as the command of an open request of the user's
    // that names what it names: the lines of its frame read as commands
    // (kept in the store with its next save: a driver started after a kill
    // knows it).
    void learn_echo(const line_key_t& at, const std::string& body)
    {
        if (at.id >= echo_ids_.size() || echo_ids_[at.id])
            return;
        for (const auto& r : requests_.open())
            for (const auto& l : r.lines)
                if (l.frame == at.id && l.field == at.field && l.command == body)
                    echo_ids_[at.id] = true;
    }
    // The frames a store names as those whose lines read as commands; a
    // name the family does not know is passed over.
    void load_echo_frames(const ZQConfig& cfg)
    {
        const std::string* text = cfg.findText(echo_frames_key);
        for (std::size_t at = 0; text && at < text->size();) {
            std::size_t end = text->find(' ', at);
            if (end == std::string::npos)
                end = text->size();
            const std::string name = text->substr(at, end - at);
            const auto id = static_cast<unsigned>(frame_t::name_to_id(name));
            if (id != 0 && id < echo_ids_.size())
                echo_ids_[id] = true;
            else if (!name.empty())
                driver_log(log_warning, "stored " + std::string(echo_frames_key) + ": no frame named \"" + name + "\", dropped");
            at = end + 1;
        }
    }
    static std::string frame_body(const frame_t& m)
    {
        const char* b = reinterpret_cast<const char*>(m.body());
        std::size_t n = m.body_len();
        while (n && (b[n - 1] == '\r' || b[n - 1] == '\n'))
            --n;
        return std::string(b, n);
    }
    // A command with a body (a checksum or the line end right after its
    // word: none) sets something; one with none asks.
    static bool sets_something(const char* text, std::size_t len)
    {
        const char* close = static_cast<const char*>(std::memchr(text, ']', len));
        if (!close || close + 1 >= text + len)
            return false;
        return close[1] != '\r' && close[1] != '\n' && close[1] != '*';
    }
    // A question the query paths send: no acknowledgement answers it.
    template <class B>
    bool push_query(B& b, list_t& out)
    {
        asking_t asking{asking_};
        return push_cmd_dev(b, out);
    }
    // A command's text after its word, without its line end.
    static std::string command_body(const char* text, std::size_t len)
    {
        const char* close = static_cast<const char*>(std::memchr(text, ']', len));
        if (!close)
            return {};
        std::size_t at = static_cast<std::size_t>(close - text) + 1;
        while (len > at && (text[len - 1] == '\r' || text[len - 1] == '\n'))
            --len;
        return std::string(text + at, len - at);
    }
    // The keys (not of a numbered table: their places move) a line of
    // frame `at.id` naming `at.field` changed.
    void learn_line(const line_key_t& at, const ZQConfig& before, const ZQConfig& after)
    {
        if (line_keys_.size() >= max_line_keys && !line_keys_.count(at))
            return;
        const bool first_of_frame = std::none_of(line_keys_.begin(), line_keys_.end(),
                                                 [&](const auto& e) { return e.first.id == at.id; });
        std::set<std::string>& keys = line_keys_[at];
        numbered_key_t numbered;
        for (const ConfigEntry& e : after.entries()) {
            const std::string* was = before.findText(e.key);
            if ((!was || *was != e.value) && !split_numbered(e.key, numbered) && keys.size() < max_line_keys)
                keys.insert(e.key);
        }
        // the first frame of its name changed nothing: it writes no setting
        if (first_of_frame && keys.empty() && before.serialize() == after.serialize() && at.id < plain_ids_.size())
            plain_ids_[at.id] = true;
    }

    // The family's start, from its constructor's body: its log channels
    // (raw files `raw_extension`), the state of a new link, its query rows.
    void start_family(const char* raw_extension)
    {
        start_family_logs(self(), raw_extension);
        self().reset_family_state();
        self().bind_query_rows();
    }

    void settings_load_cancel()
    {
        settings_load_timer.stop();
        settings_load_msgs.clear();
    }

    scanner_t scanner;
    // The raw log's mask (channel 0), held across input the server drops.
    raw_log_mask_t<std::extent_v<std::remove_reference_t<decltype(Traits::secret_fields)>>> raw_mask{Traits::secret_fields};
    replay_queue_t<request_t> settings_load_msgs;

private:
    template <class M>
    static bool names_port(const request_t& q, unsigned port)
    {
        return q.type() == static_cast<unsigned>(M::id) && static_cast<unsigned>(static_cast<const M&>(q).port) == port;
    }
    template <class A, class B>
    void drop_stored_port_outputs(unsigned port)
    {
        if (user_request_)
            settings_load_msgs.drop_stored(
                [port](const request_t& q) { return names_port<A>(q, port) || names_port<B>(q, port); });
    }
    void port_outputs_changed(unsigned port)
    {
        requery_port_outputs(port);
        profile_save_pending = true;
    }
    void push_ping(list_t& out)
    {
        typename Traits::ping_builder_t ping(this);
        push_query(ping, out);
    }
    void reset_state()
    {
        general_settings_dirty = false;
        this->connected = false;
        profile_save_pending = false;
        profile_dump.reset_listing();
        scanner.resetState();
        active_port = port_unknown;
        this->data_cache.reset();
        cache.clear_cache_valid();
        cache.clear_received();
        driver_log.reset_limits();
        queries.forget_sends();
        setting_acks_.new_link(rule_clock());
        // the answers the last run's commands may still get
        for (const std::string& w : started_words_)
            setting_acks_.doubt(w, rule_clock() + setting_acks_t::answer_s);
        started_words_.clear();
        readback_.clear();
        readback_fields_.clear();
        requests_.link_lost();
        set_again_done_ = false;
        lost_asked_again_ = false;
        own_outputs_timer.stop();
        own_outputs_.clear();  // the set-up turns the port's output off first
        output_listing_.clear();
        self().reset_family_state();
    }

    void route_frame(double tstamp, input_seen_t& seen, list_t& out)
    {
        const frame_t* m = scanner.frameMessage();
        if (!m)
            return;
        if (profile_dump.listing()) {
            // A listing runs: frames go to the dump file, nothing is dispatched.
            if (m->msg_id() == Traits::profile_end_id)
                self().on_profile_end(out);
            else
                profile_dump.write(m->data(), m->size(), out);
            // The dump's time limit counts from the receiver's last frame.
            if (profile_dump.file_open())
                dump_timer.start(timing.profile_dump_ms);
            else
                dump_timer.stop();
            return;
        }
        const unsigned kind = handle_user_readback(*m, out);
        take_acknowledgement(*m, out);
        seen.add(kind, this->input_times, tstamp);
        if (!watched(kind))
            return;
        stream_since_link_up_ = true;
        backoff_.succeeded();
        if (silence_.end() && this->connected)
            this->general_alarm_flag(0, false);
    }
    // An acknowledgement goes to its own command when it can be told
    // apart (setting_acks.h): a stored setting's accepted value is the
    // driver's copy at once, a user's request is decided by the rule
    // (user_requests.h).
    void take_acknowledgement(const frame_t& m, list_t& out)
    {
        if (m.msg_id() == ack_ids_[0] || m.msg_id() == ack_ids_[1])
            match_acknowledgement(m, out, m.msg_id() == ack_ids_[0]);
    }
    // Out of line: most frames are no acknowledgement, and the frame loop
    // stays as small as it was.
    [[gnu::noinline]] void match_acknowledgement(const frame_t& m, list_t& out, bool ok)
    {
        const std::string cmd = setting_acks_t::named(reinterpret_cast<const char*>(m.body()), m.body_len());
        const double now = rule_clock();
        expire_answers(now);
        setting_acks_t::answer_t a = setting_acks_.answer(cmd, now);
        if (!a.matched)
            return;
        if (auto* r = requests_.find(a.token)) {
            decide(*r, a.certain, ok, cmd, out);
        } else if (a.certain && ok && a.take) {
            a.take();
            store_watch.check(save_into());
        }
        // what waits goes at the next check, not now: an answer the line
        // repeats comes right after its original and must find nothing
        // of its word waiting
    }
    // One answer of the user's request `r`: told apart, it counts towards
    // the acceptance or refuses it; otherwise the request is in doubt and
    // goes out again once its words are quiet.
    void decide(typename requests_t::request_t& r, bool certain, bool ok, const std::string& cmd, list_t& out)
    {
        if (!certain) {
            requests_.in_doubt(r);
        } else {
            switch (requests_.answered(r, ok)) {
            case requests_t::outcome_t::open:
                break;
            case requests_t::outcome_t::refused:
                tell_user(r.msg->type(), "The receiver refused the setting (" + cmd + "): it keeps its earlier value",
                          out);
                requests_.close(r.id);
                user_setting_due_ = true;
                return;
            case requests_t::outcome_t::accepted:
                if (r.take) {
                    r.take(r.slot);
                    requests_.accept(r);  // r is gone now
                    store_watch.check(save_into());
                } else {
                    readback_.arm(r.rows, rule_clock(), r.sent_at);
                    for (unsigned row : r.rows)
                        if (!queries.pending(row))
                            ask_first(row);
                    requests_.accept(r);
                }
                user_setting_due_ = true;
                return;
            }
        }
        requests_.settle(r, setting_acks_.waits(r.id));
    }
    // The commands whose answers never came: their requests are in doubt.
    void expire_answers(double now)
    {
        for (std::uint64_t token : setting_acks_.expire(now))
            if (auto* r = requests_.find(token)) {
                requests_.in_doubt(*r);
                requests_.settle(*r, setting_acks_.waits(token));
            }
    }
    // An open request in doubt goes out again, as the user's, once none of
    // its words waits for an answer (one at a time, the oldest first).
    void resend_open(list_t& out)
    {
        if (!this->connected || update_active_ || active_port == port_unknown || !settings_load_msgs.empty())
            return;
        // one the receiver's report decides is not sent again: the report is asked
        for (const auto& r : requests_.open())
            if (r.by_report && r.state == requests_t::state_t::unsure)
                for (unsigned row : r.rows)
                    if (!queries.pending(row))
                        add_query(row);
        const double now = rule_clock();
        for (std::size_t n = 0; n < requests_t::max_open; ++n) {
            auto* r = requests_.next_resend([&](const typename requests_t::request_t& o) {
                return std::all_of(o.names.begin(), o.names.end(),
                                   [&](const std::string& w) { return setting_acks_.quiet(w, now); });
            });
            if (!r)
                return;
            // accepted with no answer in doubt: its read-back is what never came
            const char* why = r->state == requests_t::state_t::lost  ? "a new link came before it was decided"
                              : !r->doubt && r->accepted >= r->commands ? "its read-back never came"
                                                                         : "its answer was not told apart";
            driver_log(log_info, "request " + std::to_string(r->msg->type()) + " of the user's sent again: " + why);
            const std::uint64_t id = r->id;
            if (auto copy = copy_request(*r->msg))
                apply_user_request(*copy, out, id);
            if (auto* still = requests_.find(id); still && still->state != requests_t::state_t::sent)
                requests_.close(id);  // it could not go out: not sent again and again
        }
    }
    // The device window's line for a setting of the user's (a refusal, a
    // setting made again).
    void tell_user(std::uint32_t request, const std::string& text, list_t& out)
    {
        driver_log(log_warning, text);
        out.push_back(new vorn::fb_error_t(request, text));
    }
    static bool watched(unsigned kind)
    {
        for (unsigned w : Traits::watched_inputs)
            if (w == kind)
                return true;
        return false;
    }

    void frame_error(const std::string& name, const std::string& text)
    {
        driver_log.limited("frame" + name, vorn::gettstamp_sys(), 60.0, log_warning, text);
    }

    // One stored setting per tick. A setting that would change the port or
    // interface the driver talks through (Traits::link_settings) is passed
    // over: replayed, it would cut the link it arrives on.
    void settings_load_iter(list_t& out)
    {
        bool user = false;
        std::uint64_t id = 0;
        // an open request of the user's waits while a command of its words
        // waits for its answer (the replay's own, sent just before), so
        // that its own answer is told apart
        if (const auto* r = requests_.find(settings_load_msgs.next_id()))
            for (const std::string& w : r->names)
                if (setting_acks_.expects(w))
                    return;
        while (auto m = settings_load_msgs.take(&user, &id)) {
            if (changes_own_link(Traits::link_settings, *m, active_port)) {
                driver_log(log_info, "stored setting " + std::to_string(m->type())
                                         + " not replayed: it changes the link to the receiver");
                continue;
            }
            if (user) {
                apply_user_request(*m, out, id);
            } else {
                // the replay's commands wait for their answers too, so that
                // none is taken for a user's command of the same word
                replaying_ = true;
                replay_cmds_.clear();
                self().replay_setting(*m, out);
                replaying_ = false;
                const std::uint64_t token = ++stored_token_;  // one for the item's lines
                for (const std::string& name : replay_cmds_)
                    expect_stored(name, token);
            }
            break;
        }
        if (settings_load_msgs.empty())
            settings_load_timer.stop();
    }

    // A stored setting's command waits for its answer, and its word goes
    // to the store at once: a driver started on it after a kill holds the
    // answer still on its way in doubt. (A word already busy is no
    // exception: what made it busy, a repeated answer or a command sent
    // before the relink, may be in memory only.)
    void expect_stored(const std::string& name, std::uint64_t token, std::function<void()> take = {})
    {
        user_setting_due_ = true;
        setting_acks_.expect(name, rule_clock(), token, std::move(take));
    }

    // ---- timers -----------------------------------------------------------
    void handle_query_timer()
    {
        if (!this->connected) {
            query_timer.stop();
            return;
        }
        list_t out;
        query_iter(out);
        send(out);
    }
    void handle_uptime_timer()
    {
        if (!this->connected)
            return;
        list_t out;
        self().on_uptime_tick(out);
        send(out);
    }
    void handle_logfile_timer()
    {
        if (!this->connected)
            return;
        list_t out;
        self().on_logfile_tick(out);
        send(out);
    }
    // What the driver would store now, compared with the last check: a
    // change asks the server for a save. The user's open requests whose
    // answers never came go out again, and a receiver that lost the
    // user's values has them set again.
    void handle_store_timer()
    {
        list_t out;
        const double now = rule_clock();
        expire_answers(now);
        readback_.watching(now);
        for (const auto& r : requests_.open())
            if (r.state == requests_t::state_t::accepted
                && std::none_of(r.rows.begin(), r.rows.end(), [&](unsigned row) { return readback_.armed(row); }))
                requests_.unread(r.id);  // its read-back never came: sent again
        resend_open(out);
        set_again_if_lost(out);
        recheck_user_rows(now);
        store_watch.check(save_into());
        send(out);
    }
    // The rows that read back what the user set are asked again once a
    // period while nothing of the user's is open: a receiver that lost
    // the user's values (a power cycle with its streams flowing) shows it.
    void recheck_user_rows(double now)
    {
        if (now < next_recheck_ && now > next_recheck_ - 2 * recheck_s())
            return;
        next_recheck_ = now + recheck_s();
        if (!this->connected || update_active_ || !requests_.empty() || user_settings_.empty())
            return;
        for (unsigned row : user_rows_asked_)
            add_query(row);
    }
    double recheck_s() const { return timing.ms(user_recheck_ms) / 1000.0; }
    // The receiver reports a value of its own where the user set one, and
    // nothing of the user's or the replay's is open or waits for an answer
    // (the driver's own commands may): it lost the
    // user's values (a power cycle). They are set again, once per link,
    // and the device window says so. A report that differs may answer a
    // query asked before the user's value was taken (its answer shows the
    // old value and proves no loss): the rows that read the user's values
    // are first asked again, and only their answers to those queries,
    // still differing, have the values set again (rows still unanswered
    // after the longest answer time are not waited for).
    void set_again_if_lost(list_t& out)
    {
        if (set_again_done_ || !this->connected || update_active_ || active_port == port_unknown
            || user_settings_.empty() || !requests_.empty() || setting_acks_.waits_but(own_token)
            || !settings_load_msgs.empty()) {
            lost_asked_again_ = false;
            return;
        }
        ZQConfig reported;
        self().save_receiver_settings(reported);
        const std::vector<std::string> lost = user_settings_.differing(reported);
        if (lost.empty()) {
            lost_asked_again_ = false;
            return;
        }
        const double now = rule_clock();
        if (!lost_asked_again_) {
            lost_asked_again_ = true;
            lost_asked_at_ = now;
            for (unsigned row : user_rows_asked_) {
                add_query(row);
                queries.add_changed(row);
            }
            return;
        }
        if (now - lost_asked_at_ <= setting_acks_t::answer_s)
            for (unsigned row : user_rows_asked_)
                if (queries.pending(row))
                    return;
        lost_asked_again_ = false;
        set_again_done_ = true;
        tell_user(0, lost_values_notice(lost), out);
        ZQConfig mine;
        user_settings_.overlay(mine);
        replay_queue_t<request_t> again;
        self().collect_stored_settings(mine, again);
        bool user = false;
        while (auto m = again.take(&user))
            settings_load_msgs.push(std::move(m), true);
        settings_load_timer.start(timing.settings_load_ms);
        settings_load_iter(out);
    }
    auto save_into()
    {
        return [this](ZQConfig& cfg) { settings_save(cfg); };
    }
    void handle_forward_timer()
    {
        if (!this->connected)
            return;
        list_t out;
        self().on_forward_tick(out);
        send(out);
    }
    // The watchdog: a watched stream missing or older than the silence
    // limit has the link set up again. The next check is due just after
    // the moment the oldest stream would pass the limit, so a silence is
    // seen when it does (a link that comes up is first checked when its
    // streams have had the whole limit, see ping_answered). On a link that
    // is up, a stream last seen before it came up (the silence that had it
    // set up again) counts from its coming up: the new link's streams have
    // the whole limit, however long the set-up took.
    void handle_input_timer()
    {
        const double now = vorn::gettstamp_sys();
        const double since = this->connected ? link_up_s_ : 0.0;
        const double deadline = input_deadline(this->input_times, Traits::watched_inputs, since, timing.input_silence_s);
        const bool lost = now > deadline;
        list_t out;
        if (!lost && !relink_due_) {
            // The streams flow but the ping's answer never came (the
            // receiver was silent when it went out, or never hears the
            // driver): ask again at the serial settings that carry the
            // streams, once a period at most and less often after a few.
            if (!this->connected && !update_active_ && ping_pace_.may_ping(now, driver_log, timing.scaler())) {
                push_ping(out);
                send(out);
            }
            input_timer.start(next_check_ms(this->connected, deadline, now, timing.input_ms));
            return;
        }
        // A link that was up and went silent is worth one line and the
        // "No communication" alarm until its streams flow again; the
        // attempts to set it up again meanwhile, and a receiver that stays
        // away, are quiet.
        if (lost && this->connected && !update_active_) {
            silence_.begin(driver_log, timing.input_silence_s);
            if (!stream_since_link_up_ && backoff_.failed(now, driver_log, timing.scaler()) > now)
                drop_link();
        }
        if (!relink_due_ && !backoff_.may_set_up(now)) {
            input_timer.start(timing.input_ms);
            return;  // a receiver that answers but streams nothing waits its turn
        }
        relink_due_ = false;
        init(out);
        send(out);
    }
    // The link is down until the next set-up: nothing is asked meanwhile.
    void drop_link()
    {
        this->connected = false;
        query_timer.stop();
        own_outputs_timer.stop();
        settings_load_cancel();
        this->general_alarm_flag(0, true);
    }
    // The own port's outputs against the receiver's listing: the listing
    // asked for ("[OUTPUT],,,", no field set: the port the command arrives
    // on), and the outputs it lacks asked again, once a check.
    void handle_own_outputs_timer()
    {
        if (!this->connected || update_active_ || active_port == port_unknown)
            return;
        const double now = vorn::gettstamp_sys(), period = timing.ms(own_outputs_period_ms) / 1000.0;
        std::vector<own_output_check_t::output_t> lacking;
        const auto step = own_outputs_.step(now, period, driver_log, lacking);
        if (step == own_output_check_t::step_t::idle)
            return;
        list_t out;
        for (const auto& o : lacking)
            output_setup::reask(self(), o, out);
        query_monitor_rate(out);  // the same listing
        own_outputs_.listing_asked(now);
        send(out);
    }
    // A line of the receiver's listing of the driver's own port.
    template <class View>
    void note_own_listing(const View& v, const std::string& name, bool none)
    {
        if (none) {
            own_outputs_.listed_none();
            return;
        }
        std::string method;
        double interval = 0.0;
        if (!v.get_method(method) || (method == *Traits::method_ontime && !v.get_interval(interval))) {
            own_outputs_.listing_line();  // a line of the listing all the same
            return;
        }
        own_outputs_.listed(name, method, output_setup::own_value(method, interval));
    }
    void handle_profile_timer()
    {
        if (!this->connected || !profile_save_pending)
            return;
        list_t out;
        typename Traits::profile_save_t b(this);
        if (!self().profile_save_command(b))
            return;  // saved once the family can name the profile
        push_cmd_dev(b, out);
        send(out);
        profile_save_pending = false;
    }
    void handle_dump_timer()
    {
        dump_timer.stop();
        list_t out;
        profile_dump.time_out(out);
        send(out);
    }
    void handle_settings_load_timer()
    {
        if (!this->connected) {
            settings_load_cancel();
            return;
        }
        list_t out;
        settings_load_iter(out);
        send(out);
    }

    gtimer_t<receiver_t> query_timer, forward_timer, input_timer, profile_timer, settings_load_timer, uptime_timer,
        logfile_timer, dump_timer, store_timer, own_outputs_timer;
    // the own port's outputs: what was asked, the listing, the check's period
    own_output_check_t own_outputs_;
    // the output listing being read, kept in `outputs` once whole
    output_listing_t output_listing_;
    static constexpr unsigned own_outputs_period_ms = 2000;
    store_watch_t store_watch;
    held_requests_t<unsigned, request_t> held_requests;
    bool update_active_ = false;
    bool relink_due_ = false;
    // A watched stream flowed since the link last came up.
    bool stream_since_link_up_ = false;
    double link_up_s_ = 0.0;  // when the ping's answer last brought the link up
    link_backoff_t backoff_;
    ping_pace_t ping_pace_;  // pings unanswered while the streams flow
    setting_acks_t setting_acks_;
    // The values the user set, kept over the receiver's answers in the
    // store; a request of the user's is being applied; one was accepted.
    user_settings_t user_settings_;
    bool user_request_ = false;
    bool user_by_report_ = false;  // the user's request now sent is decided by a report
    bool user_setting_due_ = false;
    // Of the user's request being applied: a single setting took it, the
    // commands it sent and the rows it asked again; the rows armed.
    bool user_setting_path_ = false;
    std::vector<std::string> user_cmds_;
    std::vector<std::string> user_fields_;  // what each names (command_field)
    std::vector<std::pair<unsigned, std::string>> user_bodies_;  // each one's frame and text
    // the last line of each frame and what it names (not a stream's)
    std::map<line_key_t, std::string> last_lines_;
    std::vector<unsigned> user_rows_;
    user_readback_t readback_;
    // the user's requests the receiver's answer has not decided yet
    requests_t requests_;
    // the value a single setting of the user's request sets, once accepted
    std::function<void(unsigned)> user_take_;
    // what the lines of the read-back's listing that are the user's name
    // ("" among them: every line)
    std::set<std::string> readback_fields_;
    std::map<line_key_t, std::set<std::string>> line_keys_;  // the keys each writes
    static constexpr std::size_t max_line_keys = 256;
    // the stored settings of the replay, each its own token
    std::uint64_t stored_token_ = std::uint64_t(1) << 62;
    // the user's values were set again on this link
    bool set_again_done_ = false;
    // a report differed from the user's values: its rows are asked again
    bool lost_asked_again_ = false;
    double lost_asked_at_ = 0.0;
    // a stored setting of the replay is being sent
    bool replaying_ = false;
    std::vector<std::string> replay_cmds_;  // its commands not waiting yet
    static constexpr std::uint64_t own_token = setting_acks_t::own_token;
    // a query path is sending (nested)
    unsigned asking_ = 0;
    struct asking_t {
        unsigned& depth;
        explicit asking_t(unsigned& d) : depth(d) { ++depth; }
        ~asking_t() { --depth; }
        asking_t(const asking_t&) = delete;
        asking_t& operator=(const asking_t&) = delete;
    };
    // the rows that read back the user's settings, asked again each period
    std::set<unsigned> user_rows_asked_;
    static constexpr const char* user_rows_key = vorn::driver_state_keys::readback_rows;
    static constexpr const char* user_words_key = vorn::driver_state_keys::words_in_doubt;
    static constexpr const char* echo_frames_key = vorn::driver_state_keys::echoing_frames;
    std::set<std::string> started_words_;  // from the store, until the first link
    double next_recheck_ = 0.0;
    // the frame names seen as a watched stream (no read-back of a row)
    std::vector<bool> stream_ids_ = std::vector<bool>(family_t::max_id + 1, false);
    // the frame names whose read-back lines read as the user's commands
    std::vector<bool> echo_ids_ = std::vector<bool>(family_t::max_id + 1, false);
    // the frames whose lines showed no command of a request sent three times
    std::vector<bool> plain_line_ids_ = std::vector<bool>(family_t::max_id + 1, false);
    // the frame names whose first frame changed nothing in the save
    std::vector<bool> plain_ids_ = std::vector<bool>(family_t::max_id + 1, false);
    // the acknowledgements' frames: accepted, refused
    const typename family_t::msg_id_t ack_ids_[2] = {frame_t::name_to_id(*Traits::acks[0]),
                                                     frame_t::name_to_id(*Traits::acks[1])};
    // the engine's clock: the system's, or a test's own (not negative)
    double test_clock_ = -1.0;
    double rule_clock() const { return test_clock_ >= 0.0 ? test_clock_ : vorn::gettstamp_sys(); }
    silence_t silence_;  // the watched streams stopped on a link that was up
};

} // namespace devengine

#endif
