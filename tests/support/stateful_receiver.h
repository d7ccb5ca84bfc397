#ifndef HOBRAK_TEST_STATEFUL_RECEIVER_H
#define HOBRAK_TEST_STATEFUL_RECEIVER_H

// A receiver of the maker's families that keeps its settings: a command with a body sets the
// setting of its frame name and is acknowledged with OK (or refused with ??
// when told to refuse that name, or a value of it over a limit); the same
// name without a body is a query and is answered with what was last set. A
// query that names an entry of a keyed setting ("[SERIALMODE],4",
// "[ETHVCOM],,,,,ETH1", "[PRDGPSMODE]RTCM1": the maker's keyed settings,
// see query_form) sets nothing and is answered with the last body set
// whose fields match the named ones, or not at all.
// A command that changes part of a setting keeps the rest, as the receiver
// does (setting_state.h: "[NAVMEASUSE]L5,ON", "[ETHCONFIG]AUTO"), and the
// settings profiles are kept (receiver_profiles.h). OUTPUT commands of the streamed
// messages (the family table's `streamed`) set their rates, and the outputs
// of its own port that run (on time or on change) are listed to the query
// of that port ("[OUTPUT],,,", no field set: the port it arrives on, or
// "[OUTPUT],,,USB1" by its name), one line each
// ("PVT1B,ONTIME,0.200000,USB1"), as the receiver does; `serve` answers
// what arrived and streams the epochs due. It can be told to fall silent,
// to cut its next frame in two, to change its port speed, to hear
// nothing (its receive line cut: it streams and answers nothing) and to
// hold back a word's acknowledgements, to let them go later in any order
// or lose them.
//
// Port speed: the receiver's own speed (`baud`) and the speed the far side
// talks at (`line_baud`, which a test sets when it changes the server's
// side). While the two differ, what arrives is noise to the receiver (never
// answered) and what it sends is noise to the far side. A PORT command for
// the port it arrives on ("[PORT],57600,8,1,NONE") is acknowledged at the
// old speed and then followed, as the receiver does; PORT of a numbered
// port is kept per port and answered to its query ("[PORT]3"). OUTPUT
// commands for another port ("NMEAGGA,ONTIME,0.2,2") are kept per port and
// listed to its query ("[OUTPUT],,,2").
//
// The family table: `loaders_t` (its bootloader and web loader),
// `serial_ports` (its COM ports, numbered from 1, each at 115200,8,1,NONE
// at first), `streamed`
// (the names of the messages it streams at an OUTPUT rate) and `frame`
// (one such message at a time tag); the frame builders are those of
// misket_receiver.h, whose framing every family of the maker shares.

#include "held_answers.h"
#include "misket_receiver.h"
#include "receiver_clock.h"
#include "receiver_power.h"
#include "receiver_profiles.h"
#include "setting_state.h"
#include "sky_almanacs.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hobrak_test {

template <class Family>
class stateful_receiver_t : public receiver_emulator_t {
public:
    using R = misket_receiver_t;  // the frame builders

    explicit stateful_receiver_t(const std::string& port_name = "USB1") : port_(port_name)
    {
        settings_["DATUM"] = "WGS84";
        // its serial ports, as it reports them to "[PORT]N"
        for (unsigned port = 1; port <= Family::serial_ports; ++port)
            set_port_framing(port, "115200,8,1,NONE");
    }

    // The port the receiver names in its PING answer (USB1, COM1, ...).
    void set_port_name(const std::string& name) { port_ = name; }
    void set(const std::string& name, const std::string& body)
    {
        settings_[name] = body;
        if (name == "USEPROFILE")
            profiles_.use(body);
        auto& bodies = bodies_[name];
        for (auto it = bodies.begin(); it != bodies.end(); ++it)
            if (*it == body) {
                bodies.erase(it);
                break;
            }
        if (bodies.size() >= max_bodies)
            bodies.erase(bodies.begin());
        bodies.push_back(body);
    }
    const std::string* setting(const std::string& name) const
    {
        auto it = settings_.find(name);
        return it == settings_.end() ? nullptr : &it->second;
    }
    // A numbered port's framing ("115200,8,1,NONE"), as its PORT query
    // reports it.
    void set_port_framing(unsigned number, const std::string& framing) { ports_[number] = framing; }
    // A query that carries a word ("[BTSET]ADDR", "[ANTLIST]LAST200"; an
    // empty body for a query answered in several frames) is answered with
    // these whole frames, and sets nothing.
    void answer_to(const std::string& name, const std::string& body, const std::string& frames)
    {
        scripted_[name + '\n' + body] = frames;
    }
    // The antenna list as the misket and pannix lines give it: the list
    // frame, then one 20-character name a line, unframed, the last of them
    // the one that ends every list.
    void answer_antenna_list(const std::vector<std::string>& names)
    {
        std::string frames = R::ascii("ANTLIST", "Antenna names:");
        for (const std::string& name : names)
            frames += name + "\r\n";
        answer_to("ANTLIST", "", frames);
    }
    void refuse(const std::string& name) { refused_.insert(name); }
    // A command of `name` whose value (its first field) is over `limit` is
    // refused, as a receiver refuses a value outside its own range.
    void refuse_above(const std::string& name, double limit) { limits_[name] = limit; }
    // Queries of `name` go unanswered (its commands are still taken and
    // acknowledged), as when the receiver's answer is long in coming. For
    // PORT, the queries of its numbered ports.
    void mute_query(const std::string& name, bool on) { on ? void(muted_.insert(name)) : void(muted_.erase(name)); }
    void accept(const std::string& name) { refused_.erase(name); }
    void fall_silent(bool on) { silent_ = on; }
    // Falls silent (as fall_silent(true)) right after it acknowledges the
    // next command `name`: nothing it would send after that acknowledgement
    // (the answer to the query that follows) gets out.
    void fall_silent_after_acknowledging(const std::string& name) { silent_after_ = name; }
    // Switched off as a command that sets a word arrives (receiver_power.h).
    receiver_power_t& power() { return power_; }
    // Answers every command but streams nothing, whatever is set up.
    void hold_streams(bool on) { streams_held_ = on; }
    // Its receive line is cut: what the far side sends is recorded but
    // never reaches it (no command is taken or answered); the streams it
    // was set up for go on.
    void hear_nothing(bool on) { deaf_ = on; }
    // One stream stops until the driver sets it up again.
    void stop_stream(const std::string& msg) { streams_.erase(msg); }
    // The next `times` OUTPUT commands of its own port for `msg` are lost
    // on the line: not taken, not answered (their bytes stay in received()).
    void lose_next_output(const std::string& msg, unsigned times = 1)
    {
        lost_output_ = msg;
        lost_times_ = times;
    }
    void cut_next_frame() { cut_next_ = true; }
    // The acknowledgements and refusals of `word` ("[OK]NAVELEVMASK",
    // "[??]NAVELEVMASK") are held back in the order they were made, the
    // commands taken as ever, until release_answers.
    void hold_answers(const std::string& word) { held_.hold(word); }
    std::size_t held_answers() const { return held_.size(); }
    // Sends the held answers in the order given (indexes into those held,
    // oldest first; an answer not named is lost) and answers at once again.
    void release_answers(const std::vector<std::size_t>& order)
    {
        for (const std::string& frame : held_.release(order))
            send(frame);
    }
    double position_interval() const { return interval("PVT1B"); }
    double interval(const std::string& msg) const
    {
        auto it = streams_.find(msg);
        return it == streams_.end() ? 0 : it->second.interval;
    }

    // The receiver's clock. By default (the tests) it starts at a fixed time
    // (GPS week 2300) and its stream periods run ten times faster, as the
    // driver's do in the tests. On real time the frames carry the GPS week
    // and time of week of the system clock and the periods are the driver's.
    void use_real_time(bool on) { real_time_ = on; }
    bool real_time() const { return real_time_; }
    // Answers "[OUTPUT]ALM1B,ONCE" with its GPS almanac (18 leap seconds)
    // and GLONASS almanac, of whole healthy constellations dated by its
    // clock (sky_almanacs.h), as a receiver does; the tests write almanacs
    // themselves when they want them.
    void answer_almanacs(bool on) { almanacs_ = on; }
    // Streams the frames of a receiver under open sky (DOPs, satellites
    // used and tracked with their look angles; misket_receiver.h's _sky
    // frames) instead of the tests' plain ones.
    void stream_sky(bool on) { sky_ = on; }

    // The receiver's port speed, and the speed of the far side.
    unsigned baud() const { return baud_; }
    void set_baud(unsigned b) { baud_ = b; }
    unsigned line_baud() const { return line_baud_; }
    void set_line_baud(unsigned b) { line_baud_ = b; }
    bool speeds_match() const { return baud_ == line_baud_; }
    // What port (by its receiver name, "2" for COM2) outputs of msg:
    // "ONTIME,0.200000", "ONCHANGE", ...; null when it does not.
    const std::string* port_output(const std::string& port, const std::string& msg) const
    {
        auto p = port_outputs_.find(port);
        if (p == port_outputs_.end())
            return nullptr;
        auto it = p->second.find(msg);
        return it == p->second.end() ? nullptr : &it->second;
    }
    // The framing a numbered port was given ("38400,8,2,EVEN"), null if none.
    const std::string* port_framing(unsigned number) const
    {
        auto it = ports_.find(number);
        return it == ports_.end() ? nullptr : &it->second;
    }

    void clear_received()
    {
        receiver_emulator_t::clear_received();
        parsed_ = 0;
    }
    typename Family::loaders_t& loaders() { return loaders_; }

    // Answers the commands that arrived within ms and writes the epochs due.
    void serve(int ms)
    {
        pump(ms);
        const std::string& got = received();
        if (!speeds_match() || deaf_) {
            parsed_ = got.size();  // noise at the wrong speed, or never heard
            stream();
            return;
        }
        for (;;) {
            if (power_.off()) {
                parsed_ = got.size();
                return;
            }
            const std::size_t open = got.find('[', parsed_);
            if (open == std::string::npos)
                break;
            const std::size_t close = got.find(']', open);
            const std::size_t end = got.find("\r\n", open);
            if (close == std::string::npos || end == std::string::npos || close > end)
                break;  // the rest of the command is still on its way
            const std::string name = got.substr(open + 1, close - open - 1);
            if (Family::loaders_t::takes(name)) {
                const std::size_t n = Family::loaders_t::frame_length(got, close + 1);
                if (n == 0)
                    break;
                parsed_ = close + 1 + n;
                if (!silent_)
                    write(loaders_.binary(name, got.substr(close + 1, n)));
                continue;
            }
            parsed_ = end + 2;
            const std::string body = got.substr(close + 1, end - close - 1);
            if (power_.cut_at(name, !body.empty()))
                continue;
            answer(name, body);
        }
        stream();
    }

private:
    struct stream_t {
        double interval = 0;  // seconds, unscaled
        std::chrono::steady_clock::time_point next{};
    };

    void send(const std::string& frame)
    {
        if (silent_ || loaders_.rebooting())
            return;
        if (!speeds_match()) {
            // a wrong speed turns every byte into noise that frames nothing
            write(std::string(frame.size(), '\xff'));
            return;
        }
        if (cut_next_) {
            cut_next_ = false;
            write(frame.substr(0, frame.size() / 2));
            return;
        }
        write(frame);
        if (!silent_after_.empty() && frame == R::ascii("OK", silent_after_)) {
            silent_after_.clear();
            silent_ = true;
        }
    }
    void answer(const std::string& name, const std::string& body)
    {
        if (name == "PING")
            return send(R::ascii("PING", port_));
        if (std::string reply; loaders_.ascii(name, body, reply))
            return send(reply);
        if (name == "OUTPUT")
            return output(body);
        if (name == "PORT")
            return port(body);
        // an entry set since answers its query before a scripted answer
        if (!body.empty() && query_form(name, body))
            if (const std::string* entry = keyed_entry(name, body))
                return send(R::ascii(name, *entry));
        if (auto it = scripted_.find(name + '\n' + body); it != scripted_.end())
            return send(it->second);
        if (body.empty()) {
            if (muted_.count(name))
                return;
            auto it = settings_.find(name);
            if (it != settings_.end())
                send(R::ascii(name, it->second));
            return;
        }
        if (query_form(name, body))
            return;
        if (refused_.count(name) || out_of_range(name, body))
            return acknowledge(name, false);
        if (name == "PROFILE")
            return profile(body);
        set(name, setting_state::after_command(name, setting(name), body));
        acknowledge(name, true);
    }
    // "[OK]name" or "[??]name", or held back (hold_answers).
    void acknowledge(const std::string& name, bool ok)
    {
        const std::string frame = R::ascii(ok ? "OK" : "??", name);
        if (held_.holds(name) && !silent_ && !power_.off())
            held_.keep(frame);
        else
            send(frame);
    }
    bool out_of_range(const std::string& name, const std::string& body) const
    {
        auto it = limits_.find(name);
        return it != limits_.end() && std::strtod(body.c_str(), nullptr) > it->second;
    }
    // The profile commands it keeps; any other (a profile's dump) is
    // acknowledged and changes nothing.
    void profile(const std::string& body)
    {
        std::vector<std::string> listing;
        bool acknowledged = true;
        profiles_.command(body, listing, acknowledged);
        std::string out;
        for (const std::string& entry : listing)
            out += R::ascii("PROFILE", entry);
        if (acknowledged)
            out += R::ascii("OK", "PROFILE");
        if (!out.empty())
            send(out);
    }
    // The queries of one entry of a keyed setting, as the maker's drivers
    // send them: the key in its field, every field before it empty and none
    // after it ("[SERIALMODE],4", "[ETHVCOM],,,,,ETH1", "[PRDGPSMODE]RTCM1").
    static bool query_form(const std::string& name, const std::string& body)
    {
        struct keyed_query_t {
            const char* name;
            std::size_t key_field;
            const char* word;  // the one key word, null: any
        };
        static const keyed_query_t keyed_queries[] = {
            {"SERIALMODE", 1, nullptr},    {"ETHVCOM", 5, nullptr}, {"PRDGPSMODE", 0, nullptr},
            {"PRDGPSTIMEOUT", 0, nullptr}, {"FSDRIVE", 0, nullptr}, {"BTSET", 0, "ADDR"},
            {"BTSET", 0, "PIN"},
        };
        const auto fields = fields_of(body);
        for (const auto& q : keyed_queries) {
            if (name != q.name || fields.size() != q.key_field + 1 || fields.back().empty())
                continue;
            bool before_empty = true;
            for (std::size_t i = 0; i < q.key_field; ++i)
                before_empty = before_empty && fields[i].empty();
            if (before_empty && (!q.word || fields.back() == q.word))
                return true;
        }
        return false;
    }
    // The last body set of `name` whose fields hold the query's non-empty
    // fields (a field matches its word alone or followed by a space).
    const std::string* keyed_entry(const std::string& name, const std::string& query) const
    {
        auto it = bodies_.find(name);
        if (it == bodies_.end())
            return nullptr;
        const auto wanted = fields_of(query);
        for (auto b = it->second.rbegin(); b != it->second.rend(); ++b) {
            const auto have = fields_of(*b);
            bool match = true;
            for (std::size_t i = 0; i < wanted.size() && match; ++i)
                match = wanted[i].empty()
                        || (i < have.size() && have[i].compare(0, wanted[i].size(), wanted[i]) == 0
                            && (have[i].size() == wanted[i].size() || have[i][wanted[i].size()] == ' '));
            if (match)
                return &*b;
        }
        return nullptr;
    }
    static std::vector<std::string> fields_of(const std::string& body) { return setting_state::split_fields(body); }
    // "PVT1B,ONTIME,0.2" on the driver's own port sets a stream's rate; any
    // other method of it, or NONE, stops it. With a port named in the
    // fourth field the command is about that port's output list; with no
    // message it asks for the own port's list.
    void output(const std::string& body)
    {
        if (const std::size_t third = nth_comma(body, 3); third != std::string::npos && third + 1 < body.size())
            return port_output_command(body.substr(0, third), body.substr(third + 1));
        const std::string msg = body.substr(0, body.find(','));
        if (msg.empty())
            return list_outputs(own_outputs_, port_);
        if (lost_times_ && msg == lost_output_) {
            --lost_times_;
            return;
        }
        if (msg == "NONE")
            streams_.clear();
        else if (body.compare(msg.size(), 8, ",ONTIME,") == 0 && Family::streamed(msg))
            streams_[msg].interval = std::strtod(body.c_str() + msg.size() + 8, nullptr);
        else
            streams_.erase(msg);
        keep_output(own_outputs_, body.substr(0, nth_comma(body, 3)));
        send(R::ascii("OK", "OUTPUT"));
        if (almanacs_ && msg == "ALM1B" && body.compare(msg.size(), 6, ",ONCE,") == 0) {
            // dated now, even when no stream has run yet to move the clock
            if (real_time_)
                gps_clock_now(week_, ms_);
            send(sky_almanacs::gps(week_, ms_) + sky_almanacs::glonass(week_, ms_));
        }
    }
    // ",,,N" asks for port N's list (answered message by message, "NONE"
    // for an empty list); "NONE,,,N" empties it; "MSG,OFF,,N" drops a
    // message; any other method sets it.
    void port_output_command(const std::string& fields, const std::string& port)
    {
        const std::string msg = fields.substr(0, fields.find(','));
        if (msg.empty() && port == port_)
            return list_outputs(own_outputs_, port);  // its own port named
        auto& list = port_outputs_[port];
        if (msg.empty())
            return list_outputs(list, port);
        if (msg == "NONE")
            list.clear();
        else if (fields.compare(msg.size(), 5, ",OFF,") == 0)
            list.erase(msg);
        else
            list[msg] = fields.substr(msg.size() + 1);
        send(R::ascii("OK", "OUTPUT"));
    }
    using output_list_t = std::map<std::string, std::string>;
    // A port's list, message by message ("NONE" for an empty list).
    void list_outputs(const output_list_t& list, const std::string& port)
    {
        std::string out;
        for (const auto& [name, setting] : list)
            out += R::ascii("OUTPUT", name + "," + setting + "," + port);
        send(list.empty() ? R::ascii("OUTPUT", "NONE,,," + port) : out);
    }
    // An own port's command ("MSG,ONTIME,0.2"): NONE empties the list, a
    // method that runs the message (on time, on change) sets it, OFF drops
    // it; ONCE, or no method, leaves it as it was.
    static void keep_output(output_list_t& list, const std::string& fields)
    {
        const auto f = fields_of(fields);
        const std::string msg = f.empty() ? "" : f[0], method = f.size() > 1 ? f[1] : "";
        if (msg == "NONE")
            list.clear();
        else if (method == "OFF")
            list.erase(msg);
        else if ((method == "ONTIME" || method == "ONCHANGE") && (list.size() < max_bodies || list.count(msg)))
            list[msg] = method + "," + (f.size() > 2 ? f[2] : "");
    }
    static std::size_t nth_comma(const std::string& s, int n)
    {
        std::size_t at = std::string::npos;
        for (int i = 0; i < n; ++i)
            if ((at = s.find(',', at + 1)) == std::string::npos)
                break;
        return at;
    }
    // "[PORT]N" (or "[PORT]N,,,,") asks for port N; "[PORT]N,framing" sets it; "[PORT],framing"
    // sets the port the command arrived on, after the acknowledgement. A
    // limit (refuse_above) is on the port's number.
    void port(const std::string& body)
    {
        const std::size_t comma = body.find(',');
        const std::string number = body.substr(0, comma);
        // the query form may carry the empty framing fields ("[PORT]2,,,,")
        if (comma == std::string::npos || body.find_first_not_of(',', comma) == std::string::npos) {
            if (muted_.count("PORT"))
                return;
            if (auto it = ports_.find(number_of(number)); it != ports_.end())
                send(R::ascii("PORT", number + "," + it->second));
            return;
        }
        if (refused_.count("PORT") || out_of_range("PORT", body))
            return acknowledge("PORT", false);
        const std::string framing = body.substr(comma + 1);
        acknowledge("PORT", true);
        if (number.empty())
            baud_ = number_of(framing);
        else
            ports_[number_of(number)] = framing;
    }
    static unsigned number_of(const std::string& text)
    {
        return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
    }
    void stream()
    {
        if (silent_ || streams_held_)
            return;
        const auto now = std::chrono::steady_clock::now();
        std::string out;
        for (auto& [msg, s] : streams_) {
            if (!(s.interval > 0) || now < s.next)
                continue;
            // the driver's periods run ten times faster in the tests
            const double scale = real_time_ ? 1.0 : 10.0;
            s.next = now + std::chrono::milliseconds(static_cast<int>(s.interval * 1000 / scale));
            if (real_time_)
                gps_clock_now(week_, ms_);
            else if (msg == "PVT1B")
                ms_ += static_cast<unsigned>(s.interval * 1000);
            out += Family::frame(msg, ms_, week_, sky_);
        }
        if (!out.empty())
            send(out);
    }

    std::string port_;
    typename Family::loaders_t loaders_;
    std::map<std::string, std::string> settings_;
    // Every body set per name, oldest first, for the keyed queries.
    static constexpr std::size_t max_bodies = 64;
    std::map<std::string, std::vector<std::string>> bodies_;
    std::map<std::string, std::string> scripted_;
    receiver_profiles_t profiles_;
    std::map<unsigned, std::string> ports_;
    std::map<std::string, std::map<std::string, std::string>> port_outputs_;
    output_list_t own_outputs_;
    std::string lost_output_;
    unsigned lost_times_ = 0;
    std::set<std::string> refused_, muted_;
    held_answers_t held_;  // acknowledgements held back
    std::map<std::string, double> limits_;
    std::map<std::string, stream_t> streams_;
    std::size_t parsed_ = 0;
    bool silent_ = false;
    std::string silent_after_;  // falls silent after acknowledging this command
    bool streams_held_ = false;
    bool deaf_ = false;
    receiver_power_t power_;
    bool cut_next_ = false;
    unsigned baud_ = 115200, line_baud_ = 115200;
    unsigned ms_ = 345000;
    unsigned week_ = 2300;
    bool real_time_ = false;
    bool almanacs_ = false;
    bool sky_ = false;
};

} // namespace hobrak_test

#endif
