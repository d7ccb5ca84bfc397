/*
 * Gives the engine's receiver template a small text protocol to run on: views read fields out of
 * frames, commands write them, and device messages carry the same values to and from the
 * application. A request enters apply_request and becomes one or more commands; the receiver's
 * read-back arrives in handle_device_msg, and what it reports is what gets saved. Mode and level
 * pass through settings_t, BAUD and LIST through port_settings_t, so handling, requesting, saving
 * and loading all have a part for both. A new frame must be added to the id enum, max_id, defs()
 * and def_count() together, and a new query also needs a row and a binding.
 */
#ifndef DEVENGINE_TESTS_FAKE_RECEIVER_H
#define DEVENGINE_TESTS_FAKE_RECEIVER_H

// A second receiver family made of nothing but what a family writes: its
// frame list, views and builders, its device messages, its traits and its
// settings table. The receiver life cycle and the settings handling all
// come from the engine.
//
// Frames: PING, OK, ?? (refusal), POS (the streamed position, the watchdog's
// input), MODE (a keyword setting: OFF, SLOW or FAST), LEVEL (a number
// setting, 0 to 9), OUTPUT, PROFILE, PROFILEEND, BAUD and LIST (a port's
// settings, fake_port_settings.h). The device messages are `mode_msg_t` and
// `level_msg_t` (the settings), `baud_msg_t` and `list_msg_t` (the ports'),
// `bad_baud_msg_t` and `dump_reply_t`.

#include "fake_port_settings.h"

#include "devengine/receiver.h"
#include "devengine/settings_shapes.h"

#include "rxp/builder.h"
#include "rxp/ascii.h"
#include "rxp/frame.h"
#include "rxp/scanner.h"
#include "rxp/table.h"

#include "vorn-decode/nmea_format.h"
#include "vorn-decode/ntrip.h"
#include "vorn/device.h"
#include "vorn/msg_codec.h"
#include "vorn/port_cfg.h"

#include <ZQConfig.h>

#include <memory>
#include <string>

namespace fake_rx {

// Numbered without gaps from 0, where id_none stands for no frame. family_t::max_id names the last
// entry, so an id added behind id_list has to replace it there.
enum msg_id_t : std::uint32_t {
    id_none = 0,
    id_ping,
    id_ok,
    id_refused,
    id_pos,
    id_mode,
    id_output,
    id_profile,
    id_profile_end,
    id_level,
    id_baud,
    id_list,
};

struct constants_t {
    static inline const std::string on_str = "ON", off_str = "OFF";
    static inline const std::string enable_str = "ENABLE", disable_str = "DISABLE";
    static inline const std::string log_drive_a = "A:", log_drive_b = "B:";
};

struct family_t {
    using msg_id_t = fake_rx::msg_id_t;
    using constants = constants_t;
    using sentence_t = vorn::nmeaFormat_t;
    static constexpr unsigned max_id = id_list;
    // No entry in defs() has this id, so no known frame is taken for an antenna list.
    static constexpr msg_id_t antlist_id = id_none;
    static const std::string& antlist_last_name()
    {
        // Static because a reference is returned and must stay valid after the call.
        static const std::string none;
        return none;
    }
    static const rxp::msg_def_t* defs()
    {
        // Handed out as a bare pointer, so the array is static and its length travels separately
        // in def_count().
        static const rxp::msg_def_t list[] = {
            {id_ping, "PING", false},       {id_ok, "OK", false},         {id_refused, "??", false},
            {id_pos, "POS", false},         {id_mode, "MODE", false},     {id_output, "OUTPUT", false},
            {id_profile, "PROFILE", false}, {id_profile_end, "PROFILEEND", false}, {id_level, "LEVEL", false},
            {id_baud, "BAUD", false},       {id_list, "LIST", false},
        };
        return list;
    }
    // Must match the number of rows in defs(); a larger number would let a reader run past the
    // array.
    static std::size_t def_count() { return 11; }
    static unsigned ntrip_record_type(const char* data, unsigned& len)
    {
        return static_cast<unsigned>(vorn::decodeNtripRecordType(data, len));
    }
};

using frame_t = rxp::basic_msg_t<family_t>;
// The bytes of one frame as the receiver sends it.
inline std::string frame(const std::string& name, const std::string& body) { return "[" + name + "]" + body + "\r\n"; }

// ---- views ----
struct ping_view_t : rxp::basic_ascii_msg_t<family_t>, rxp::registered_t<family_t, id_ping> {
    explicit ping_view_t(const frame_t& m) : basic_ascii_msg_t(m) {}
};
struct mode_view_t : rxp::basic_ascii_msg_t<family_t>, rxp::registered_t<family_t, id_mode> {
    explicit mode_view_t(const frame_t& m) : basic_ascii_msg_t(m) {}
};
struct level_view_t : rxp::basic_ascii_msg_t<family_t>, rxp::registered_t<family_t, id_level> {
    explicit level_view_t(const frame_t& m) : basic_ascii_msg_t(m) {}
};

// ---- builders: a body of comma-separated words ----
class cmd_t : public rxp::basic_builder_t<family_t> {
public:
    // Subclasses fix the id; the client is passed straight to the base and defaults to null in the
    // concrete commands.
    cmd_t(msg_id_t id, client_t* c) : basic_builder_t(id, false, c) {}
    std::string body;

protected:
    void build_contents() override
    {
        // A line end would close the frame early and a "[" would open another, so a body such as
        // "A,POS\r\n" is refused instead of being sent as something else.
        if (body.find_first_of("\r\n[") != std::string::npos)
            return refuse(0);
        // An empty body is legal and leaves the bare name, which is the query form: "[BAUD]".
        if (!body.empty())
            stream().put(body);
    }
};
struct ping_cmd_t : cmd_t {
    explicit ping_cmd_t(client_t* c = nullptr) : cmd_t(id_ping, c) {}
};
struct mode_cmd_t : cmd_t {
    explicit mode_cmd_t(client_t* c = nullptr) : cmd_t(id_mode, c) {}
    void set_mode(const std::string& w) { body = w; }
};
struct level_cmd_t : cmd_t {
    explicit level_cmd_t(client_t* c = nullptr) : cmd_t(id_level, c) {}
    void set_level(unsigned v) { body = std::to_string(v); }
};
// BAUD and LIST: "<port>,<value>", or the query with no body
struct port_cmd_t : cmd_t {
    using cmd_t::cmd_t;
    // The value may contain commas but the port may not, since the reading side splits at the
    // first one. "A" and "115200" give "A,115200".
    void set(const std::string& port, const std::string& value) { body = port + "," + value; }
};
struct baud_cmd_t : port_cmd_t {
    explicit baud_cmd_t(client_t* c = nullptr) : port_cmd_t(id_baud, c) {}
};
struct list_cmd_t : port_cmd_t {
    explicit list_cmd_t(client_t* c = nullptr) : port_cmd_t(id_list, c) {}
};
struct profile_cmd_t : cmd_t {
    explicit profile_cmd_t(client_t* c = nullptr) : cmd_t(id_profile, c) {}
    void set_save() { body = "SAVE"; }
};
struct output_cmd_t : cmd_t {
    explicit output_cmd_t(client_t* c = nullptr) : cmd_t(id_output, c) {}
    // Drops the method and interval as well, giving "NONE,,"; otherwise those of an earlier
    // message would stay in the body.
    void set_none() { msg = "NONE", method.clear(), interval.clear(), update(); }
    // Each setter rebuilds the whole body, so they can be called in any order. A reused command
    // keeps its earlier method and interval until they are set again.
    void set_msg(const std::string& m) { msg = m, update(); }
    void set_method(const std::string& m) { method = m, update(); }
    // std::to_string prints six decimals, so one second becomes "1.000000", as in
    // "POS,ONTIME,1.000000".
    void set_interval(double s) { interval = std::to_string(s), update(); }

private:
    // Both commas are written even for empty parts, so each part keeps its position.
    void update() { body = msg + "," + method + "," + interval; }
    std::string msg, method, interval;
};

// ---- device messages ----
enum type_t : std::uint32_t { type_mode = 1, type_bad_baud = 2, type_dump = 3, type_level = 4 };

struct mode_msg_t : vorn::msg_t {
    // Request types share one number space with type_baud (5) and type_list (6), because
    // make_request and apply_request choose by the number alone.
    static constexpr type_t id = type_mode;
    // These numbers are encoded in messages and written to the store, so reordering them would
    // change what saved settings mean.
    enum mode_t : std::uint8_t { off, slow, fast };
    mode_msg_t() : vorn::msg_t(CATEGORY_DEVICE, id) {}
    mode_t mode = off;
    void encodeContents(vorn::msg_encoder_t& e) const override { e.encodeNumber(static_cast<std::uint8_t>(mode)); }
    void decodeContents(vorn::msg_decoder_t& d) override
    {
        std::uint8_t v = 0;
        d.decodeNumber(v);
        // The number is not checked here. One outside the enum, say 7, is stopped in
        // mode_setting_t::write, which finds no word for it.
        mode = static_cast<mode_t>(v);
    }
    void set_cfg(ZQConfig& cfg, const std::string& prefix) const
    {
        cfg.set(prefix + "fake_mode", static_cast<unsigned>(mode));
    }
    bool load_cfg(ZQConfig& cfg, const std::string& prefix)
    {
        unsigned v = 0;
        // A missing key or a number above 2 returns false and leaves mode unchanged, because the
        // value is read into a local first.
        if (!cfg.read(prefix + "fake_mode", v) || v > fast)
            return false;
        mode = static_cast<mode_t>(v);
        return true;
    }
};
// A number the receiver takes from 0 to 9.
struct level_msg_t : vorn::msg_t {
    static constexpr type_t id = type_level;
    static constexpr unsigned max = 9;
    level_msg_t() : vorn::msg_t(CATEGORY_DEVICE, id) {}
    unsigned level = 0;
    void encodeContents(vorn::msg_encoder_t& e) const override { e.encodeNumber(static_cast<std::uint32_t>(level)); }
    void decodeContents(vorn::msg_decoder_t& d) override
    {
        // Read in the same 32-bit width that encodeContents writes; the two must change together.
        std::uint32_t v = 0;
        d.decodeNumber(v);
        level = v;
    }
    void set_cfg(ZQConfig& cfg, const std::string& prefix) const { cfg.set(prefix + "fake_level", level); }
    bool load_cfg(ZQConfig& cfg, const std::string& prefix)
    {
        // Reads straight into level, so after false the message may hold a number out of range and
        // must not be used.
        return cfg.get(prefix + "fake_level", level) && level <= max;
    }
};
// Carries no data; its type is the whole message.
struct bad_baud_msg_t : vorn::msg_t {
    bad_baud_msg_t() : vorn::msg_t(CATEGORY_DEVICE, type_bad_baud) {}
};
struct dump_reply_t : vorn::msg_t {
    dump_reply_t() : vorn::msg_t(CATEGORY_DEVICE, type_dump) {}
    std::string path, message;
    bool ok = false;
};

// ---- query rows and the settings table ----
enum row_t : unsigned { row_mode, row_level, row_baud, row_list, row_count };

// The table below stores the addresses of these words, so they need static lifetime.
inline const std::string word_off = "OFF", word_slow = "SLOW", word_fast = "FAST";
// One table serves both directions: read turns a word into a mode, write turns a mode into a word.
inline const devengine::keyword_row_t<mode_msg_t::mode_t> mode_words[] = {
    {&word_off, mode_msg_t::off}, {&word_slow, mode_msg_t::slow}, {&word_fast, mode_msg_t::fast}};

struct mode_setting_t : devengine::entry_t<mode_msg_t, mode_view_t, mode_cmd_t, row_mode, id_mode, true> {
    static bool read(const view_t& v, msg_t& m)
    {
        std::string w;
        // False if the field is missing or the word is not in the table: "SLOW" gives slow, while
        // "TURBO" is not accepted as a mode.
        return v.get_field(0, w) && devengine::value_of(mode_words, w, m.mode);
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const std::string* w = devengine::word_of(mode_words, m.mode);
        if (!w)
            return false;
        b.set_mode(*w);
        return true;
    }
};
// Declared early; level_setting_t::settled is a template, so levels_taken is looked up once the
// full class is known.
class device_t;
// The level: a number in its range, written to the store after the mode
// and replayed before it; each level taken is counted by the device.
struct level_setting_t : devengine::entry_t<level_msg_t, level_view_t, level_cmd_t, row_level, id_level, false> {
    // The next entry is the one that follows in settings_t, so the order of that list matters
    // here.
    static constexpr bool save_after_next = true;
    static bool read(const view_t& v, msg_t& m) { return v.get_field(0, m.level) && m.level <= msg_t::max; }
    static bool write(const msg_t& m, builder_t& b)
    {
        // The same limit as in read, applied to requests: 9 is sent, 10 is refused before a
        // command is filled in.
        if (m.level > msg_t::max)
            return false;
        b.set_level(m.level);
        return true;
    }
    template <class Dev, class List>
    static void settled(Dev& d, List&)
    {
        ++d.levels_taken;
    }
};
using settings_t = devengine::settings_table_t<level_setting_t, mode_setting_t>;

// ---- traits ----
struct traits_t {
    using family_t = fake_rx::family_t;
    using device_base_t = vorn::data_logger_t;
    using list_t = vorn::msg_list_t;
    using request_t = vorn::msg_t;
    using type_t = std::uint32_t;
    using ping_builder_t = ping_cmd_t;
    using profile_save_t = profile_cmd_t;
    // The last enumerator counts the rows before it, so the number follows along as long as new
    // rows go in front of row_count.
    static constexpr unsigned query_rows = row_count;
    // One past the indices 0, 1 and 2 of ports A, B and C, so it can't be mistaken for a real
    // port.
    static constexpr unsigned port_unknown = 3;
    // The highest type make_request knows; a request type numbered above it needs this raised.
    static constexpr unsigned last_request_type = type_list;
    static constexpr unsigned max_binary_len = 512;
    static constexpr unsigned watched_inputs[] = {0};
    static constexpr const char* watched_outputs[] = {"POS"};
    static constexpr unsigned profile_end_id = id_profile_end;
    static constexpr const char* log_prefix = "fake: ";
    static constexpr const char* monitor_rate_key = "fake_monitor_rate";
    static constexpr bool polls_logfile = false;
    // no credential of its own: a shared row stands in
    static constexpr rxp::secret_field_t secret_fields[] = {rxp::web_user_password};
    // the mode switches port C's interface (the receiver's ports are A, B, C)
    static constexpr devengine::link_setting_t<vorn::msg_t> link_settings[] = {
        devengine::link_ports<vorn::msg_t>(type_mode, 2, 2)};
    static std::unique_ptr<vorn::msg_t> make_request(unsigned type, vorn::msg_decoder_t& dec)
    {
        // An unknown type gives null and leaves the decoder unread. For a known one the message is
        // created first, since its own decodeContents knows the layout.
        std::unique_ptr<vorn::msg_t> m;
        if (type == type_mode)
            m = std::make_unique<mode_msg_t>();
        else if (type == type_level)
            m = std::make_unique<level_msg_t>();
        else if (type == type_baud)
            m = std::make_unique<baud_msg_t>();
        else if (type == type_list)
            m = std::make_unique<list_msg_t>();
        if (m)
            m->decodeContents(dec);
        return m;
    }

    using profile_dump_reply_t = dump_reply_t;
    static void dump_closed(const std::string&) {}

    using output_builder_t = output_cmd_t;
    using port_cfg_t = vorn::port_cfg_t;
    using bad_baud_t = bad_baud_msg_t;
    static constexpr unsigned bad_baud_below = 38400;
    static inline const std::string off_word = "OFF", onchange_word = "ONCHANGE", ontime_word = "ONTIME";
    // The method constants and the table below hold the same addresses, so a method is identified
    // by its pointer as well as by its text.
    static inline const std::string* const method_off = &off_word;
    static inline const std::string* const method_onchange = &onchange_word;
    static inline const std::string* const method_ontime = &ontime_word;
    static inline const std::string* const output_methods[] = {method_off, method_onchange, method_ontime};
    static inline const std::string ok_word = "OK", nak_word = "??";
    static inline const std::string* const acks[] = {&ok_word, &nak_word};
    static constexpr const char* on_change[] = {"MODE"};
    static constexpr const char* monitor_at_rate[] = {"POS"};
    static constexpr const char* monitor_at_1s[] = {"STATUS"};
    static constexpr unsigned monitor_rates[] = {1, 2, 5};
    static constexpr const char* diagnostics_on[] = {"DIAG"};
    static constexpr const char* diagnostics_off[] = {"DIAG"};
};

// ---- the device: the family's own handlers only ----
class device_t : public devengine::receiver_t<device_t, traits_t> {
public:
    explicit device_t(vorn::dev_controller_t* c) : receiver_t(c)
    {
        input_device = true;
        // Binds the rows of the table's settings. The two port rows have no entry there and are
        // bound by hand below, with commands whose default body is empty and therefore a query.
        settings_t::bind(*this);
        queries.bind(row_baud, &device_t::query_simple<baud_cmd_t>);
        queries.bind(row_list, &device_t::query_simple<list_cmd_t>);
    }
    const vorn::deviceInfo_t& deviceInfo() const override
    {
        static const vorn::deviceInfo_t info;
        return info;
    }
    void save_receiver_settings(ZQConfig& cfg)
    {
        // Both halves are needed: the table knows nothing of the ports, and ports holds no mode or
        // level.
        settings_t::save(*this, cfg);
        ports.save(cfg);
    }

    unsigned handle_device_msg(const frame_t& m, list_t& out)
    {
        // POS returns 0 and touches no setting; the other frames return 1, even when their body
        // was not understood.
        if (m.msg_id() == id_pos)
            return 0;
        if (m.msg_id() == id_ping) {
            std::string port;
            // A ping answer without a port field reports nothing. With one, "B" becomes 1 and an
            // unlisted name such as "D" becomes port_unknown.
            if (ping_view_t(m).get_field(0, port))
                ping_answered(port == "A" ? 0u : port == "B" ? 1u : port == "C" ? 2u : traits_t::port_unknown, out);
        } else if (m.msg_id() == id_refused) {
            // The refusal frame is not searched for a command name; it is put down to MODE
            // whichever command came before it.
            command_refused("MODE");
        } else if (m.msg_id() == id_baud || m.msg_id() == id_list) {
            const std::string body(reinterpret_cast<const char*>(m.body()), m.body_len());
            const bool baud = m.msg_id() == id_baud;
            // The query is dropped once a line has been understood, so "D,9600" leaves it
            // outstanding. Further lines of a LIST answer are still stored as they arrive.
            if (baud ? ports.baud_line(body) : ports.list_line(body))
                remove_query(baud ? row_baud : row_list);
        } else {
            settings_t::reply(*this, m, out);
        }
        return 1;
    }
    void apply_request(vorn::msg_t& m, list_t& out)
    {
        // The type is compared before the static_cast, which makes no check of its own.
        if (m.type() == type_baud) {
            const auto& b = static_cast<const baud_msg_t&>(m);
            send_cmd<baud_cmd_t>(out, [&](baud_cmd_t& c) { c.set(b.port, std::to_string(b.baud)); });
            // The requested rate is not put into ports; the query fetches what the receiver really
            // took, and that is what gets saved.
            add_query(row_baud);
        } else if (m.type() == type_list) {
            const auto& l = static_cast<const list_msg_t&>(m);
            // NONE has to go first because the lines after it add to the list. POS and MODE for
            // port A send "A,NONE", "A,POS", "A,MODE"; an empty request sends just the first and
            // so clears the port.
            send_cmd<list_cmd_t>(out, [&](list_cmd_t& c) { c.set(l.port, "NONE"); });
            for (const std::string& msg : l.msgs)
                send_cmd<list_cmd_t>(out, [&](list_cmd_t& c) { c.set(l.port, msg); });
            add_query(row_list);
        } else {
            settings_t::request(*this, m, out);
        }
    }
    void collect_stored_settings(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q)
    {
        // Mode and level are queued ahead of the ports' requests; the ports themselves add baud
        // rates first, then output lists.
        settings_t::load(cfg, q);
        port_settings_t::load(cfg, q);
    }
    // A port's request waits (and is kept for a relink) under its type and port.
    static unsigned held_key(const vorn::msg_t& m)
    {
        // The type fills the part above the low byte and the port letter the byte itself: BAUD on
        // A is 5 * 256 + 65 = 1345, LIST on B is 6 * 256 + 66 = 1602. Requests for different ports
        // thus don't replace one another, and plain types stay below 256. The unsigned char cast
        // keeps a negative char from sliding into another type's range.
        if (m.type() == type_baud)
            return type_baud * 256 + static_cast<unsigned char>(static_cast<const baud_msg_t&>(m).port[0]);
        if (m.type() == type_list)
            return type_list * 256 + static_cast<unsigned char>(static_cast<const list_msg_t&>(m).port[0]);
        return m.type();
    }

    unsigned levels_taken = 0;
    // Filled from the receiver's BAUD and LIST lines, not from requests or the store, so saving
    // writes what was reported.
    port_settings_t ports;
};

} // namespace fake_rx

#endif
