/*
 * Runs the emulated receiver. serve() takes in bytes, cuts them into lines, passes "$J" commands
 * through take_line() to command(), then lets stream() send the outputs that are due. Replies and
 * streams both leave through send(), which splits them into frames for write_frame(), where the
 * line faults act. Commands change live_; a reboot reloads it from saved_, and a factory reset
 * first restores saved_ from factory_. The receiver is understood only while baud_ equals
 * line_baud_.
 */
#include "hemisphere_stateful_receiver.h"

#include "receiver_clock.h"

#include "hemisphere/device_msg.h"
#include "hemisphere_family/family_data.h"

#include <cstdlib>
#include <thread>

namespace hobrak_test {

namespace receiver_line_detail {

using steady = std::chrono::steady_clock;

// The fields of a command line without its "$", checksum and line end.
std::vector<std::string> command_fields(const std::string& line)
{
    // The line must begin with its "$", which is dropped here unseen.
    std::string text = line.substr(1);
    const std::size_t star = text.rfind('*');
    // Only a star with exactly two characters behind it counts as a checksum; it is removed, not
    // compared.
    if (star != std::string::npos && star + 3 == text.size())
        text.resize(star);
    std::vector<std::string> f;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = text.find(',', at);
        // Empty fields are kept and the list has at least one entry, so f[0] may be used without a
        // test.
        f.push_back(text.substr(at, comma - at));
        if (comma == std::string::npos)
            return f;
        at = comma + 1;
    }
}

} // namespace receiver_line_detail

using namespace receiver_line_detail;

unsigned hemisphere_stateful_receiver_t::shipped_baud(model_t model)
{
    switch (model) {
    case model_vector:
        return hemisphere_family::model_vector.shipped_baud;
    case model_v500:
        return hemisphere_family::model_v500.shipped_baud;
    case model_plain:
        break;
    }
    return hemisphere_family::default_baud;
}

hemisphere_stateful_receiver_t::hemisphere_stateful_receiver_t(model_t model, const std::string& port)
    : model_(model)
    , port_(port)
    , baud_(shipped_baud(model))
    , line_baud_(baud_)
{
    // Reads model_ for the speeds and attitude keys, so it has to run after the initialisers; all
    // three sets of settings start out equal.
    factory_settings();
    live_ = saved_ = factory_;
}

// Null when the key is missing. The pointer leads into live_, so it must not be kept across a
// command or reboot that may erase or replace the entry.
const std::string* hemisphere_stateful_receiver_t::setting(const std::string& key) const
{
    const auto it = live_.find(key);
    return it == live_.end() ? nullptr : &it->second;
}

const std::string* hemisphere_stateful_receiver_t::saved_setting(const std::string& key) const
{
    const auto it = saved_.find(key);
    return it == saved_.end() ? nullptr : &it->second;
}

double hemisphere_stateful_receiver_t::ascii_rate(const std::string& msg_id, const std::string& port) const
{
    const std::string* rate = setting("ASC," + (port.empty() ? port_ : port) + "," + msg_id);
    // Stopped outputs are erased from the settings, so a missing key means a rate of 0.
    return rate ? std::strtod(rate->c_str(), nullptr) : 0.0;
}

double hemisphere_stateful_receiver_t::binary_rate(unsigned id, const std::string& port) const
{
    const std::string* rate = setting("BIN," + (port.empty() ? port_ : port) + "," + std::to_string(id));
    return rate ? std::strtod(rate->c_str(), nullptr) : 0.0;
}

bool hemisphere_stateful_receiver_t::rebooting() const { return steady::now() < reboot_until_; }

void hemisphere_stateful_receiver_t::use_real_time(bool on)
{
    real_time_ = on;
    // The epoch counts from this moment in either case; switching off leaves the start week and
    // second as they were.
    start_ = steady::now();
    if (on) {
        unsigned ms = 0;
        gps_clock_now(start_week_, ms);
        start_tow_ = ms / 1000.0;
    }
}

hemisphere_frames::epoch_t hemisphere_stateful_receiver_t::epoch() const { return epoch_at(steady::now()); }

hemisphere_frames::epoch_t hemisphere_stateful_receiver_t::epoch_at(std::chrono::steady_clock::time_point t) const
{
    hemisphere_frames::epoch_t e;
    // scale() makes the receiver's clock run faster or slower than the real one.
    const double elapsed = std::chrono::duration<double>(t - start_).count() * scale();
    const double tow = start_tow_ + elapsed;
    e.week = start_week_ + static_cast<unsigned>(tow / 604800.0);
    // Carries whole weeks over: 604805 seconds become the next week and second 5.
    e.tow = tow - (e.week - start_week_) * 604800.0;
    // a slow drift, so positions change from epoch to epoch
    e.latitude += elapsed * 1e-6;
    e.longitude += elapsed * 1e-6;
    return e;
}

void hemisphere_stateful_receiver_t::serve(int ms)
{
    pump(ms);
    const std::string& got = received();
    if (deaf() || hears_nothing_ || baud_ != line_baud_) {
        // Marked as read, so these bytes are not taken for commands once the receiver listens
        // again.
        parsed_ = got.size();  // nobody listens, it is noise at the wrong speed, or it never arrives
        stream();
        return;
    }
    for (;;) {
        const std::size_t start = got.find('$', parsed_);
        if (start == std::string::npos) {
            parsed_ = got.size();
            break;
        }
        const std::size_t end = got.find('\n', start);
        if (end == std::string::npos) {
            parsed_ = start;  // the rest of the line is on its way
            break;
        }
        // Moved on before the command runs, so no line is carried out twice.
        parsed_ = end + 1;
        std::string line = got.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines that do not start with "$J" are skipped. False from take_line() means the power
        // was cut, and the remaining input is dropped.
        if (line.size() > 2 && line[1] == 'J' && !take_line(command_fields(line))) {
            parsed_ = got.size();
            break;
        }
        if (rebooting()) {
            parsed_ = got.size();  // what came with the reboot command is lost with it
            break;
        }
    }
    stream();
}

bool hemisphere_stateful_receiver_t::take_line(const fields_t& f)
{
    // Asked before the command is held or run, so a command that meets the cut has no effect.
    if (power_.cut_at(f[0], f.size() > 1 && !f[1].empty()))
        return false;
    if (held_words_.count(f[0]))
        held_.push_back(f);
    else
        command(f);
    return true;
}

void hemisphere_stateful_receiver_t::release_held()
{
    // The words are cleared and the list is moved aside before anything runs; the commands are
    // then carried out in the order they came.
    held_words_.clear();
    const std::vector<fields_t> held = std::move(held_);
    held_.clear();
    for (const fields_t& f : held)
        command(f);
}

void hemisphere_stateful_receiver_t::release_replies(const std::vector<std::size_t>& order)
{
    // These were framed when they were held, so they go to send() and not through reply() again.
    for (const std::string& frame : held_replies_.release(order))
        send(frame);
}

void hemisphere_stateful_receiver_t::reply(const std::string& body)
{
    if (held_replies_.holds(replying_to_) && !deaf()) {
        // Kept with its checksum already added; release_replies() sends it later in the order the
        // test asks for.
        held_replies_.keep(hemisphere_frames::reply(body));
        return;
    }
    if (unknown_word_) {
        // Works for one reply only. The word is replaced and the rest kept: "JMASK,5" becomes
        // "JXYZZY,5", and a body without a comma becomes the bare word.
        unknown_word_ = false;
        send(hemisphere_frames::reply("JXYZZY" + body.substr(body.find(',') == std::string::npos
                                                                 ? body.size() : body.find(','))));
        return;
    }
    send(hemisphere_frames::reply(body));
}

void hemisphere_stateful_receiver_t::send(const std::string& frames)
{
    if (frames.empty() || deaf() || !is_open())
        return;
    if (baud_ != line_baud_) {
        write(std::string(frames.size(), '\xff'));  // what the far side hears at the wrong speed
        return;
    }
    // frame by frame as the formats' scanner splits them, so the faults act
    // on whole frames (the pieces of a spoilt block go out as one)
    hemisphere::deviceMsgScanner_t scanner(reinterpret_cast<const hemisphere::uint8*>(frames.data()),
                                           static_cast<unsigned>(frames.size()));
    // Follows the scanner through the text, so each message's size must be added, spoilt or not,
    // for the next piece to be cut at the right place.
    std::size_t at = 0;
    std::string pending_trash;
    while (const hemisphere::deviceMsg_t* msg = scanner.nextMessage()) {
        const bool trash = msg->type() == hemisphere::deviceMsgTrash || msg->state() != hemisphere::deviceMsgComplete;
        // Spoilt bytes go out before the good frame behind them, which keeps the order of the
        // stream.
        if (!trash && !pending_trash.empty()) {
            write_frame(pending_trash);
            pending_trash.clear();
        }
        if (trash)
            pending_trash.append(frames, at, msg->size());
        else
            write_frame(frames.substr(at, msg->size()));
        at += msg->size();
    }
    // Spoilt bytes at the very end have no good frame after them to push them out.
    if (!pending_trash.empty())
        write_frame(pending_trash);
}

void hemisphere_stateful_receiver_t::write_frame(const std::string& frame)
{
    if (trash_)
        write("\x01\xfe#junk~");
    // Cuts the next frame that starts with cut_prefix_; others pass whole and leave the cut
    // waiting. An empty prefix matches any frame.
    if (!cut_next_ || frame.compare(0, cut_prefix_.size(), cut_prefix_) != 0) {
        write(frame);
        return;
    }
    cut_next_ = false;
    last_cut_ = frame;
    write(frame.substr(0, frame.size() / 2));
    if (cut_held_) {
        // The second half stays here unsent.
        cut_rest_ = frame.substr(frame.size() / 2);
        return;
    }
    // The pause lets the far side read the first half before the rest arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    write(frame.substr(frame.size() / 2));
}

void hemisphere_stateful_receiver_t::stream()
{
    if (deaf() || streams_held_)
        return;
    // Each output keeps its own grid of epochs on the receiver's clock, as a
    // receiver's does: a serve that comes late sends the epochs that fell
    // due meanwhile, each of its own time (at most catch_up of them; a
    // longer pause starts the grid again from the present).
    constexpr int catch_up = 5;
    const steady::time_point now = steady::now();
    const bool heading = model_ != model_plain;
    std::string out;
    // Both prefixes have the same length, so ascii.size() also cuts the id out of a binary key
    // below.
    const std::string ascii = "ASC," + port_ + ",", binary = "BIN," + port_ + ",";
    for (const auto& [key, rate_text] : live_) {
        const bool is_ascii = key.compare(0, ascii.size(), ascii) == 0;
        if (!is_ascii && key.compare(0, binary.size(), binary) != 0)
            continue;
        const double rate = std::strtod(rate_text.c_str(), nullptr);
        if (!(rate > 0))
            continue;
        // Rate 5 gives a period of 200 ms at scale 1 and 20 ms at scale 10.
        const auto period = std::chrono::microseconds(static_cast<long long>(1e6 / rate / scale()));
        auto& due = next_due_[key];
        // A new entry holds the empty time point and starts now. At 200 ms, being more than a
        // second behind starts again as well.
        if (due == steady::time_point{} || now - due > catch_up * period)
            due = now;
        const std::string id = key.substr(ascii.size());
        for (int n = 0; n < catch_up && due <= now; ++n, due += period) {
            const hemisphere_frames::epoch_t e = epoch_at(due);
            if (is_ascii) {
                // corrections_output() is asked first; an id it gives nothing for goes to the
                // ordinary sentences.
                const std::string corrections = corrections_output(id, e);
                out += corrections.empty() ? hemisphere_frames::ascii_output(id, e, heading) : corrections;
            } else {
                const std::string block = hemisphere_frames::binary_output(std::atoi(id.c_str()), e, bad_bin_);
                // Stays set until a block was really built, so an id that gives nothing does not
                // use up the one bad checksum.
                bad_bin_ = bad_bin_ && block.empty();
                out += block;
            }
        }
    }
    send(out);
}

void hemisphere_stateful_receiver_t::reboot(bool factory)
{
    // A factory reset overwrites the saved settings too, so a later plain reboot does not bring
    // them back.
    if (factory)
        saved_ = factory_;
    live_ = saved_;
    // Due times from before the reboot would otherwise be carried on; each output starts a new
    // grid.
    next_due_.clear();
    ++reboots_;
    // half a second of the receiver's clock
    reboot_until_ = steady::now() + std::chrono::milliseconds(static_cast<int>(500 / scale()));
    // The port returns to its saved speed. line_baud_ is left alone, so the far side may have to
    // change its own speed to be heard.
    const std::string* b = setting("BAUD," + port_);
    if (b)
        baud_ = static_cast<unsigned>(std::strtoul(b->c_str(), nullptr, 10));
}

} // namespace hobrak_test
