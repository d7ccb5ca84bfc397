#ifndef DEVENGINE_TESTS_STORE_RULE_HARNESS_H
#define DEVENGINE_TESTS_STORE_RULE_HARNESS_H

// The fake family's driver against a model receiver, over a line that
// loses, repeats, holds back and reorders the receiver's answers, with
// the server's side around it: the store file written when the driver asks
// for it, the replay of that file each time the link comes up, a kill (the
// driver made again from the file alone), a relink and a power cycle of the
// receiver (back to its defaults). An answer the line holds back longer than
// the driver waits for one (setting_acks_t::answer_s) is lost: a receiver
// answers at once, and a line that holds an answer longer has lost it.
// After the faults stop and the link runs
// a while, `check` states what the user expects of the store:
//   - the receiver and the store hold, of each setting, the last value the
//     user set that the receiver took after the user set it (the
//     receiver's own value where it took none); the last value the user
//     set of each setting reached the receiver (a value replaced before
//     it went out never does);
//   - a refused value is never stored, and the user was told of the refusal;
//   - the receiver was sent no value of a setting the user did not set,
//     beyond its defaults the replay sends back;
//   - the user's values were set again at most once per link.
//
// The model receiver takes MODE (OFF, SLOW, FAST), LEVEL 0 to 6 (7 to 9
// refused) and the baud rate of ports B and C (4800 refused); it answers a
// command with a body by "[OK]<word>" or "[??]<word>", and a query (no
// body) with its value, the baud rates as one line per port.

#include "fake_receiver.h"

#include "driver_fixture.h"

#include "devengine/test_access.h"

#include "vorn/feedback.h"

#include <ZQConfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace store_rule {

using fake_rx::frame;

// The settings the schedules set: each one store key and one word.
enum slot_t : unsigned { mode, level, baud_b, baud_c, slot_count };
inline const char* const slot_names[] = {"mode", "level", "baud B", "baud C"};
inline const char* const slot_keys[] = {"fake_mode", "fake_level", "comb_baud", "comc_baud"};
inline const char* const slot_words[] = {"MODE", "LEVEL", "BAUD", "BAUD"};
inline const char* const mode_words[] = {"OFF", "SLOW", "FAST"};
// The values a schedule draws from, as the store writes them.
inline const std::vector<std::string> slot_values[] = {
    {"0", "1", "2"},
    {"0", "2", "4", "6", "7", "9"},
    {"4800", "19200", "57600", "115200"},
    {"4800", "19200", "57600", "115200"},
};
inline bool takes(unsigned slot, const std::string& value)
{
    if (slot == level)
        return std::stoul(value) <= 6;
    if (slot == baud_b || slot == baud_c)
        return value != "4800";
    return true;
}
inline const std::string defaults[] = {"0", "0", "9600", "9600"};

struct model_t {
    std::string value[slot_count] = {defaults[0], defaults[1], defaults[2], defaults[3]};
    // every value a command set, by slot (what the driver sent)
    std::vector<std::pair<unsigned, std::string>> set_commands;

    void power_cycle()
    {
        for (unsigned s = 0; s < slot_count; ++s)
            value[s] = defaults[s];
    }
    // The answers to one command as the driver wrote it.
    std::vector<std::string> command(const std::string& c)
    {
        const auto close = c.find(']');
        if (c.empty() || c[0] != '[' || close == std::string::npos)
            return {};
        const std::string word = c.substr(1, close - 1);
        std::string body = c.substr(close + 1);
        while (!body.empty() && (body.back() == '\n' || body.back() == '\r'))
            body.pop_back();
        if (word == "PING")
            return {frame("PING", "A")};
        if (body.empty())
            return query(word);
        unsigned slot = slot_count;
        std::string v;
        if (word == "MODE") {
            for (unsigned i = 0; i < 3; ++i)
                if (body == mode_words[i])
                    slot = mode, v = std::to_string(i);
        } else if (word == "LEVEL") {
            slot = level, v = body;
        } else if (word == "BAUD" && body.size() > 2 && body[1] == ',' && (body[0] == 'B' || body[0] == 'C')) {
            slot = body[0] == 'B' ? baud_b : baud_c, v = body.substr(2);
        } else {
            return {frame("OK", word)};  // the set-up's outputs, a profile save
        }
        if (slot == slot_count)
            return {frame("??", word)};
        set_commands.push_back({slot, v});
        if (!takes(slot, v))
            return {frame("??", word)};
        value[slot] = v;
        return {frame("OK", word)};
    }
    std::vector<std::string> query(const std::string& word) const
    {
        if (word == "MODE")
            return {frame("MODE", mode_words[std::stoul(value[mode])])};
        if (word == "LEVEL")
            return {frame("LEVEL", value[level])};
        if (word == "BAUD")
            return {frame("BAUD", "A,115200") + frame("BAUD", "B," + value[baud_b]) + frame("BAUD", "C," + value[baud_c])};
        return {};
    }
};

// One step of a schedule.
struct event_t {
    enum kind_t : char {
        set = 's',       // the user sets `slot` to `value`
        deliver = 'd',   // the next answer arrives
        flush = 'f',     // every answer on its way arrives, in order
        lose = 'l',      // the next answer is lost
        repeat = 'r',    // the next answer arrives twice
        swap = 'w',      // the next two answers change places
        hold = 'h',      // the next answer goes behind the others
        relink = 'k',    // the link is set up again
        down = 'o',      // the link goes down: its set-up waits for the receiver's answer (the next relink)
        kill = 'x',      // the server is killed and started again
        power = 'p',     // the receiver is power-cycled
        tick = 't',      // `dt` seconds pass: the driver's timers run
    } kind;
    unsigned slot = 0;
    std::string value;
    double dt = 0.0;
};

inline std::string describe(const event_t& e)
{
    std::ostringstream os;
    os << static_cast<char>(e.kind);
    if (e.kind == event_t::set)
        os << "(" << slot_names[e.slot] << "=" << e.value << ")";
    if (e.kind == event_t::tick)
        os << "(" << e.dt << ")";
    return os.str();
}

class harness_t {
public:
    harness_t() { start(ZQConfig{}); }
    ~harness_t() { out_.clear_and_delete(); }

    void run(const event_t& e)
    {
        if (trace_)
            std::fprintf(stderr, "%s\n", describe(e).c_str());
        switch (e.kind) {
        case event_t::set: {
            user_set_.push_back({e.slot, e.value, model_.set_commands.size()});
            told_since_[e.slot] = false;
            auto m = request(e.slot, e.value);
            std::vector<std::uint8_t> buf;
            std::unique_ptr<vorn::msg_decoder_t> dec(driver_test::encode(*m, buf));
            dev_->handle_ui_msg(*dec, out_);
            after_call();
            break;
        }
        case event_t::deliver:
            deliver_one();
            break;
        case event_t::flush:
            while (!answers_.empty())
                deliver_one();
            break;
        case event_t::lose:
            if (!answers_.empty())
                answers_.pop_front();
            break;
        case event_t::repeat:
            if (!answers_.empty()) {
                const std::string a = answers_.front().first;
                deliver_one();
                feed(a);
            }
            break;
        case event_t::swap:
            if (answers_.size() > 1)
                std::swap(answers_[0], answers_[1]);
            break;
        case event_t::hold:
            if (answers_.size() > 1) {
                answers_.push_back(answers_.front());
                answers_.pop_front();
            }
            break;
        case event_t::relink:
            relink();
            break;
        case event_t::down:
            dev_->init(out_);
            after_call();
            down_ = true;
            break;
        case event_t::kill:
            start(file_);
            break;
        case event_t::power:
            model_.power_cycle();
            ++power_cycles_on_link_;
            break;
        case event_t::tick:
            tick(e.dt);
            break;
        }
    }
    // The faults stop: every answer arrives, the timers run for a while.
    void settle()
    {
        // the rule sets lost values again once per link: a receiver that
        // lost them twice on one link gets them at the next
        if (power_cycles_on_link_ > 1 || down_)
            relink();
        for (int round = 0; round < 120; ++round) {
            while (!answers_.empty())
                deliver_one();
            tick(0.5);
        }
        while (!answers_.empty())
            deliver_one();
    }
    // What fails of the user's expectations (empty: all hold).
    std::string check() const
    {
        std::ostringstream bad;
        const auto reached = [&](const user_set_t& u, bool taken) {
            for (std::size_t j = u.from; j < model_.set_commands.size(); ++j)
                if (model_.set_commands[j].first == u.slot && model_.set_commands[j].second == u.value)
                    return !taken || takes(u.slot, u.value);
            return false;
        };
        for (unsigned s = 0; s < slot_count; ++s) {
            std::string expected;
            bool any = false;
            const user_set_t* last_set = nullptr;
            for (const user_set_t& u : user_set_)
                if (u.slot == s) {
                    last_set = &u;
                    if (reached(u, true))
                        expected = u.value, any = true;
                }
            if (last_set && !reached(*last_set, false))
                bad << slot_names[s] << ": the user's last value " << last_set->value << " never reached the receiver; ";
            const std::string* stored = file_.findText(slot_keys[s]);
            const std::string st = stored ? *stored : "-";
            if (any && (model_.value[s] != expected || st != expected))
                bad << slot_names[s] << ": the user's " << expected << ", receiver " << model_.value[s]
                    << ", store " << st << "; ";
            if (!any && stored && st != model_.value[s])
                bad << slot_names[s] << ": no value of the user's, receiver " << model_.value[s] << ", store " << st
                    << "; ";
            // the last value the user set was refused: the user was told
            const std::string last = last_set ? last_set->value : std::string();
            if (!last.empty() && !takes(s, last) && !told_since_[s])
                bad << slot_names[s] << ": the refusal of " << last << " was not told; ";
        }
        for (const auto& [slot, v] : model_.set_commands) {
            const bool users = std::any_of(user_set_.begin(), user_set_.end(),
                                           [&, s = slot, val = v](const user_set_t& u) { return u.slot == s && u.value == val; });
            if (!users && v != defaults[slot])
                bad << slot_names[slot] << ": sent " << v << ", which the user never set; ";
        }
        if (set_again_max_ > 1)
            bad << "the user's values set again " << set_again_max_ << " times on one link; ";
        return bad.str();
    }

    const ZQConfig& file() const { return file_; }
    const model_t& model() const { return model_; }
    const std::vector<std::string>& sent() const { return sent_; }

private:
    static std::unique_ptr<vorn::msg_t> request(unsigned slot, const std::string& value)
    {
        if (slot == mode) {
            auto m = std::make_unique<fake_rx::mode_msg_t>();
            m->mode = static_cast<fake_rx::mode_msg_t::mode_t>(std::stoul(value));
            return m;
        }
        if (slot == level) {
            auto m = std::make_unique<fake_rx::level_msg_t>();
            m->level = static_cast<unsigned>(std::stoul(value));
            return m;
        }
        auto m = std::make_unique<fake_rx::baud_msg_t>();
        m->port = slot == baud_b ? "B" : "C";
        m->baud = static_cast<std::uint32_t>(std::stoul(value));
        return m;
    }
    // A server (again) on `file`: the driver made and its link set up.
    void start(const ZQConfig& file)
    {
        out_.clear_and_delete();
        dev_.reset();
        ctl_ = std::make_unique<driver_test::controller_t>();
        ctl_->seen = [this](const vorn::msg_list_t& l) { take_replies(l); };
        dev_ = std::make_unique<fake_rx::device_t>(ctl_.get());
        acc::test_clock_(*dev_) = clock_;
        ZQConfig general = file;
        dev_->settings_load_general(general, "");
        link_up_ = false;
        down_ = false;
        relink();
    }
    // A set-up under way (the link down) is answered; else the link is set
    // up again.
    void relink()
    {
        power_cycles_on_link_ = 0;
        set_again_on_link_ = 0;
        if (!down_) {
            dev_->init(out_);
            after_call();
        }
        down_ = false;
        feed(frame("PING", "A"));  // the set-up's answer is never lost
    }
    void deliver_one()
    {
        if (answers_.empty())
            return;
        const std::string a = answers_.front().first;
        answers_.pop_front();
        feed(a);
    }
    void feed(const std::string& b)
    {
        if (trace_)
            std::fprintf(stderr, "  <- %s", b.c_str());
        dev_->decode(1.0, static_cast<unsigned>(b.size()), reinterpret_cast<const unsigned char*>(b.data()), out_);
        after_call();
    }
    void tick(double dt)
    {
        clock_ += dt;
        const double limit = 0.9 * devengine::setting_acks_t::answer_s;
        answers_.erase(std::remove_if(answers_.begin(), answers_.end(),
                                      [&](const auto& a) { return clock_ - a.second > limit; }),
                       answers_.end());
        acc::test_clock_(*dev_) = clock_;
        devengine::test_access_t::handle_store_timer(*dev_);
        after_call();
        devengine::test_access_t::handle_query_timer(*dev_);
        after_call();
        devengine::test_access_t::settings_load_step(*dev_, out_);
        after_call();
        if (save_due_) {
            save_due_ = false;
            save();
        }
    }
    // What the server does after each call of the driver.
    void after_call()
    {
        take_replies(out_);
        out_.clear_and_delete();
        if (dev_->require_save_now())
            save();
        if (dev_->connected && !link_up_) {
            link_up_ = true;
            ZQConfig cfg = file_;
            dev_->settings_load(cfg, out_);
            after_call();
        }
        link_up_ = dev_->connected;
        if (dev_->require_save())
            save_due_ = true;
    }
    void take_replies(const vorn::msg_list_t& l)
    {
        for (const std::string& c : driver_test::commands(l)) {
            if (trace_)
                std::fprintf(stderr, "  -> %s", c.c_str());
            sent_.push_back(c);
            for (std::string& a : model_.command(c))
                answers_.push_back({std::move(a), clock_});
        }
        for (auto* m : l)
            if (m->category() == vorn::msg_t::CATEGORY_EVENT && m->type() == vorn::fb_error_t::TYPE) {
                const auto* e = static_cast<const vorn::fb_error_t*>(m);
                if (trace_)
                    std::fprintf(stderr, "  !! %s\n", e->text.c_str());
                if (e->request == 0) {
                    set_again_max_ = std::max(set_again_max_, ++set_again_on_link_);
                    continue;
                }
                for (unsigned s = 0; s < slot_count; ++s)
                    if (e->text.find(std::string("(") + slot_words[s] + ")") != std::string::npos)
                        told_since_[s] = true;
            }
    }
    void save()
    {
        ZQConfig cfg;
        dev_->settings_save(cfg);
        dev_->settings_save_general(cfg, "");
        if (trace_) {
            std::string marks;
            for (const ConfigEntry& e : cfg.entries())
                if (e.key.rfind("user_set", 0) == 0 || e.key == "comb_baud" || e.key == "comc_baud")
                    marks += " " + e.key + "=" + e.value;
            std::fprintf(stderr, "  saved:%s\n", marks.c_str());
        }
        file_ = cfg;
    }

    std::unique_ptr<driver_test::controller_t> ctl_;
    std::unique_ptr<fake_rx::device_t> dev_;
    vorn::msg_list_t out_;
    model_t model_;
    std::deque<std::pair<std::string, double>> answers_;  // the receiver's answers on their way, and when
    ZQConfig file_;                    // the server's store file
    bool link_up_ = false, save_due_ = false;
    bool down_ = false;  // a set-up waits for the receiver's answer
    double clock_ = 1000.0;
    struct user_set_t {
        unsigned slot;
        std::string value;
        std::size_t from;  // the receiver's commands before it
    };
    std::vector<user_set_t> user_set_;
    bool told_since_[slot_count] = {};
    unsigned power_cycles_on_link_ = 0, set_again_on_link_ = 0, set_again_max_ = 0;
    std::vector<std::string> sent_;
    // STORE_RULE_TRACE set: every event, command and answer on stderr
    const bool trace_ = std::getenv("STORE_RULE_TRACE") != nullptr;
};

// A random schedule: user settings among faults.
inline std::vector<event_t> random_schedule(std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    const auto pick = [&](unsigned n) { return static_cast<unsigned>(rng() % n); };
    std::vector<event_t> events;
    const unsigned length = 10 + pick(50);
    unsigned sets = 0;
    for (unsigned i = 0; i < length; ++i) {
        const unsigned r = pick(100);
        event_t e{event_t::deliver, 0, {}, 0.0};
        if (r < 18 && sets < 12) {
            e.kind = event_t::set;
            e.slot = pick(slot_count);
            e.value = slot_values[e.slot][pick(static_cast<unsigned>(slot_values[e.slot].size()))];
            ++sets;
        } else if (r < 50) {
            e.kind = event_t::deliver;
        } else if (r < 57) {
            e.kind = event_t::lose;
        } else if (r < 62) {
            e.kind = event_t::repeat;
        } else if (r < 68) {
            e.kind = event_t::swap;
        } else if (r < 73) {
            e.kind = event_t::hold;
        } else if (r < 75) {
            e.kind = event_t::relink;
        } else if (r < 77) {
            e.kind = event_t::down;
        } else if (r < 81) {
            e.kind = event_t::kill;
        } else if (r < 85) {
            e.kind = event_t::power;
        } else {
            e.kind = event_t::tick;
            e.dt = 0.05 * pick(80);
        }
        events.push_back(e);
    }
    return events;
}

} // namespace store_rule

#endif
