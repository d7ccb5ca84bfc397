#ifndef HOBRAK_TEST_HEMISPHERE_STATEFUL_RECEIVER_H
#define HOBRAK_TEST_HEMISPHERE_STATEFUL_RECEIVER_H

// A Hemisphere receiver that keeps its settings, for the tests and the
// command-line emulator. It reads "$J..." command lines and answers them
// with "$>J..." replies from its own state:
//
// - a command with values sets (and is answered with the new state), the
//   same command without them queries: "$JTAU,COG,2.0" then "$JTAU,COG"
//   gives "$>JTAU,COG,2.0" ("$JQUERY,GUIDE" is answered "$JQUERY,GUIDE,YES",
//   without the ">", as the receiver does); commands without a reply of their own ($JASC,
//   $JBIN, $JOFF, $JMASK, $JAGE, $JALT) are acknowledged with "$>" and
//   reported by "$JSHOW";
// - "$JSAVE" stores the settings, "$JBOOT" reboots to the stored ones,
//   "$JRESET" reboots to the factory settings (and stores them); while it
//   reboots it hears and sends nothing;
// - "$JASC" and "$JBIN" on its own port (no port named, or its own) stream
//   GGA, GSA, GST, GSV, VTG, ZDA, "$RD1" ("D1"), the heading models'
//   PTSS1, HEHDT and HEROT, the "$PSAT" GBS (for "GPGBS"), RTKPROG, RTKSTAT
//   and SMARTBASE sentences, and blocks 1, 94 and 209 at the set rate; for
//   another port they are kept and reported only;
// - "$JBAUD" for its own port is acknowledged at the old speed and then
//   followed; the far side's speed is line_baud, and while the two differ
//   what arrives is noise and what leaves is noise;
// - "$JFLASH" is answered by a small drive of its own;
// - "$JPRN,EXCLUDE" keeps the GPS and the GLONASS list apart: a command
//   naming one constellation leaves the other's list as it was;
// - the heading models take the "$JATT" words: yes/no words only YES or
//   NO, number words only finite numbers (anything else is refused), the
//   calculated separation CSEP only read, SEARCH and TILTCAL counted.
//
// Fault hooks: fall silent for one command word, hold a word's commands
// for later, hold a word's replies back to let them go later in any order
// or lose them, leave a word's queries unanswered, fall silent
// altogether, lose power at a word's setting, refuse the settings of a
// word (or those over a limit), hold every stream while answering, hear
// nothing while streaming (its receive line cut), cut the next frame across two
// writes, trash between frames, spoil
// the checksum of the next "$BIN" block, answer the next command under an
// unknown reply word.
//
// Its clock: by default it starts at a fixed GPS time and runs ten times
// faster than real time (stream periods and reboots too), as the driver's
// timers do in the tests; on real time the frames carry the system clock's
// GPS time and the periods are unscaled.

#include "hemisphere_flash_drive.h"
#include "hemisphere_frames.h"
#include "held_answers.h"
#include "receiver_emulator.h"
#include "receiver_power.h"

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hobrak_test {

class hemisphere_stateful_receiver_t : public receiver_emulator_t {
public:
    // The heading receivers stream the heading sentences and records.
    enum model_t { model_plain, model_vector, model_v500 };

    explicit hemisphere_stateful_receiver_t(model_t model = model_plain, const std::string& port = "PORTA");
    // The speed the model ships with on every port (the model table's, the
    // family's default for the plain receiver): where a new receiver starts.
    static unsigned shipped_baud(model_t model);

    // ---- state ----
    // Settings by key: "JTAU,COG", "JMODE,TUNNEL", "JAIR", "JMASK",
    // "ASC,PORTA,GPGGA" (a rate), "BIN,PORTB,209", "BAUD,PORTA".
    const std::string* setting(const std::string& key) const;
    const std::string* saved_setting(const std::string& key) const;
    void set(const std::string& key, const std::string& value) { live_[key] = value; }
    const std::string& port_name() const { return port_; }
    // Rate in Hz of a stream on a port (its own when empty); 0 when off.
    double ascii_rate(const std::string& msg_id, const std::string& port = {}) const;
    double binary_rate(unsigned id, const std::string& port = {}) const;
    unsigned reboots() const { return reboots_; }
    // How often a heading search ("SEARCH") or tilt calibration ("TILTCAL") was forced.
    unsigned forced(const std::string& word) const;
    bool rebooting() const;
    hemisphere_flash_drive_t& drive() { return drive_; }
    // Plugs or unplugs the drive, telling the far side when asked to.
    void plug_drive(bool on) { send(drive_.plug(on)); }

    // ---- port speed ----
    unsigned baud() const { return baud_; }
    unsigned line_baud() const { return line_baud_; }
    void set_line_baud(unsigned b) { line_baud_ = b; }

    // ---- clock ----
    void use_real_time(bool on);
    bool real_time() const { return real_time_; }
    // The receiver's GPS time now.
    hemisphere_frames::epoch_t epoch() const;
    // Its GPS time at steady-clock time t.
    hemisphere_frames::epoch_t epoch_at(std::chrono::steady_clock::time_point t) const;

    // ---- faults ----
    void silence_word(const std::string& word) { silent_words_.insert(word); }
    void answer_word(const std::string& word) { silent_words_.erase(word); }
    void refuse(const std::string& word) { refused_.insert(word); }
    void accept(const std::string& word) { refused_.erase(word); }
    // A setting of `word` whose first value is over `limit` is refused, as
    // a receiver refuses a value outside its range.
    void refuse_above(const std::string& word, double limit) { limits_[word] = limit; }
    // The commands of `word` that carry no number (its queries) go
    // unanswered and change nothing.
    void mute_queries(const std::string& word, bool on)
    {
        on ? void(muted_words_.insert(word)) : void(muted_words_.erase(word));
    }
    // One query of a word, named by its word and first field ("JSHOW",
    // "JSHOW,CONF"), goes unanswered; the word's other queries are
    // answered as ever.
    void mute_query(const std::string& query, bool on)
    {
        on ? void(muted_queries_.insert(query)) : void(muted_queries_.erase(query));
    }
    // The replies to the commands of `word` (taken as ever) are held back
    // in the order they were made, until release_replies.
    void hold_replies(const std::string& word) { held_replies_.hold(word); }
    std::size_t held_replies() const { return held_replies_.size(); }
    // Sends the held replies in the order given (indexes into those held,
    // oldest first; a reply not named is lost) and replies at once again.
    void release_replies(const std::vector<std::size_t>& order);
    // The next frame (the next one starting with `prefix`, when given) goes
    // out in two writes 30 ms apart; held, its second half waits for
    // release_cut(), so a reader can be caught between the two.
    void cut_next_frame(const std::string& prefix = {}, bool held = false)
    {
        cut_next_ = true;
        cut_held_ = held;
        cut_prefix_ = prefix;
    }
    // Whether a held cut's second half is still waiting.
    bool cut_waiting() const { return !cut_rest_.empty(); }
    void release_cut()
    {
        write(cut_rest_);
        cut_rest_.clear();
    }
    // The frame the last cut fell in.
    const std::string& last_cut_frame() const { return last_cut_; }
    void trash_between_frames(bool on) { trash_ = on; }
    // Answers every command but streams nothing, whatever is set up.
    void hold_streams(bool on) { streams_held_ = on; }
    // Its receive line is cut: what arrives is recorded but never heard (no
    // command is taken or answered); its streams go on.
    void hear_nothing(bool on) { hears_nothing_ = on; }
    void bad_checksum_next_bin() { bad_bin_ = true; }
    // Hears and sends nothing (switched off, its port left open).
    void fall_silent(bool on) { silent_ = on; }
    // Switched off as a command that sets a word arrives (receiver_power.h).
    receiver_power_t& power() { return power_; }
    // The commands of `word` wait unanswered until release_held, which
    // answers them from the state of that moment (a query on its way
    // while the receiver restarts).
    void hold_word(const std::string& word) { held_words_.insert(word); }
    void release_held();
    void unknown_word_next_reply() { unknown_word_ = true; }

    // Answers the commands that arrived within ms and writes the frames due.
    void serve(int ms);

private:
    using fields_t = std::vector<std::string>;

    // Whether the receiver hears and streams nothing now (off, silent, rebooting).
    bool deaf() const { return silent_ || power_.off() || rebooting(); }
    // One command line; false when the receiver lost its power at it.
    bool take_line(const fields_t& f);

    // the command line's dispatch (hemisphere_receiver_commands.cpp)
    void command(const fields_t& f);
    bool keyed_word(const std::string& word) const;
    void keyed(const fields_t& f);
    void whole(const fields_t& f);
    void output(const fields_t& f, const std::string& kind);
    void output_off(const fields_t& f);
    void show(const fields_t& f);
    std::string show_lines() const;
    void baud_command(const fields_t& f);
    static std::string query_of(const fields_t& f);
    void air(const fields_t& f);
    void smooth(const fields_t& f);
    void raim(const fields_t& f);
    void signal(const fields_t& f);
    void lband(const fields_t& f);
    void relay(const fields_t& f);
    // the heading settings and the excluded satellites (hemisphere_attitude_commands.cpp)
    void attitude(const fields_t& f);
    void exclude_prns(const fields_t& f);
    void reboot(bool factory);
    std::string value_or(const std::string& key, const std::string& fallback) const;
    // corrections, RTK, SBAS, RTCM 3 (hemisphere_corrections_commands.cpp)
    bool corrections(const fields_t& f);
    void psat_output(const fields_t& f);
    void diff_command(const fields_t& f);
    void diffx_source_type(const fields_t& f);
    std::string diff_type_in_use() const;
    void diffx_command(const fields_t& f);
    void rtk_command(const fields_t& f);
    void phoenix_command(const fields_t& f);
    void geo_command(const fields_t& f);
    void rtcm3_command(const fields_t& f);
    std::string corrections_output(const std::string& id, const hemisphere_frames::epoch_t& e) const;
    std::string port_of(const std::string& token) const;

    // the line and the streams (hemisphere_stateful_receiver.cpp)
    void reply(const std::string& body);
    void acknowledge() { reply(std::string()); }
    void send(const std::string& frames);
    void write_frame(const std::string& frame);
    void stream();
    void factory_settings();
    double scale() const { return real_time_ ? 1.0 : 10.0; }

    model_t model_;
    std::string port_;
    std::map<std::string, std::string> live_, saved_, factory_;
    std::map<std::string, std::chrono::steady_clock::time_point> next_due_;
    hemisphere_flash_drive_t drive_;
    std::set<std::string> silent_words_, refused_, held_words_;
    std::map<std::string, double> limits_;
    std::set<std::string> muted_words_, muted_queries_;
    held_answers_t held_replies_;
    std::string replying_to_;  // the word of the command being answered
    std::vector<fields_t> held_;
    receiver_power_t power_;
    bool silent_ = false;
    std::map<std::string, unsigned> forced_;
    std::string last_cut_;
    std::size_t parsed_ = 0;
    unsigned baud_, line_baud_;
    unsigned reboots_ = 0;
    std::chrono::steady_clock::time_point reboot_until_{};
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double start_tow_ = 345600.0;
    unsigned start_week_ = 2300;
    bool real_time_ = false;
    std::string cut_prefix_, cut_rest_;
    bool cut_held_ = false;
    bool cut_next_ = false, trash_ = false, bad_bin_ = false, unknown_word_ = false, streams_held_ = false;
    bool hears_nothing_ = false;
};

} // namespace hobrak_test

#endif
