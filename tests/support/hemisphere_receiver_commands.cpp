// The "$J" commands of the Hemisphere emulator: what each sets and how it
// is answered.

#include "hemisphere_stateful_receiver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hobrak_test {

namespace receiver_command_detail {

using fields_t = std::vector<std::string>;

// Empty fields keep their commas, so {"JRAIM", "", "8"} from 1 gives ",8"; a start past the end
// gives an empty text.
std::string joined(const fields_t& f, std::size_t from)
{
    std::string out;
    for (std::size_t i = from; i < f.size(); ++i)
        out += (i == from ? "" : ",") + f[i];
    return out;
}

// Tells a setting command from a query: "$JMASK," has a field but no value, so it counts as
// asking.
bool has_values(const fields_t& f, std::size_t from)
{
    for (std::size_t i = from; i < f.size(); ++i)
        if (!f[i].empty())
            return true;
    return false;
}

// Whether a field after the word starts with a digit (a value, not a
// query's name).
bool has_number(const fields_t& f)
{
    // Starts behind the word itself. "JMASK,10" has a number, while "JTAU,COG" and
    // "JSIGNAL,INCLUDE,L5" have none.
    for (std::size_t i = 1; i < f.size(); ++i)
        if (!f[i].empty() && f[i][0] >= '0' && f[i][0] <= '9')
            return true;
    return false;
}

// "FILE" is accepted as a target although it is not among the ports listed below.
bool is_port_token(const std::string& t)
{
    return t == "PORTA" || t == "PORTB" || t == "PORTC" || t == "PORTD" || t == "PORTU" || t == "FILE";
}

// The ports that get a factory speed; their order is also that of the BAUD lines in show_lines().
const char* const ports[] = {"PORTA", "PORTB", "PORTC", "PORTD", "PORTU"};

// Each gets a factory value, which is what makes its "$JMODE" query known to keyed().
const char* const receiver_modes[] = {"BASE",    "BDSOFF",  "CMRPLUS", "FIXLOC",   "FOREST",     "GLOOFF",
                                      "GLOFIX",  "GPSOFF",  "GPSONLY", "L1ONLY",   "NULLNMEA",   "TIMEKEEP",
                                      "SBASR",   "SBASNORTK", "SURETRACK", "TUNNEL", "MIXED"};

// Sets the order of the "$JSIGNAL" replies; a signal missing from this table never gets into the
// stored list.
const char* const all_signals[] = {"L1CA", "L1P", "L2C", "L2P", "L5", "QZSL1CA", "QZSL2C", "G1",
                                   "G2",   "B1",  "B2",  "B3",  "E1BC", "E5A",   "E5B"};

} // namespace receiver_command_detail

using namespace receiver_command_detail;

// Fills factory_ only; the constructor copies it into the live and saved settings. The keys must
// be spelled as the handlers build them: "JMASK" for a whole command, "JTAU,COG" for a keyed one,
// "BAUD,PORTA" for a speed. A key present here can be queried before it was ever set.
void hemisphere_stateful_receiver_t::factory_settings()
{
    auto& s = factory_;
    for (const char* p : ports)
        s[std::string("BAUD,") + p] = std::to_string(shipped_baud(model_));
    s["JMASK"] = "5";
    s["JAGE"] = "1800";
    s["JALT"] = "NEVER";
    s["JAIR"] = "AUTO,NORM";
    s["JSMOOTH"] = "DEFAULT900,900";
    s["JTAU,COG"] = "0.00";
    s["JTAU,SPEED"] = "0.00";
    s["JRAIM"] = "10,5,1";
    s["JNMEA,BDSOFFSET"] = "0";
    s["JNMEA,GGAALLGNSS"] = "NO";
    s["JNMEA,PRECISION"] = "5";
    s["JQUERY,GUIDE"] = "YES";
    for (const char* m : receiver_modes)
        s[std::string("JMODE,") + m] = "NO";
    // Has to follow the loop, which sets every mode to NO.
    s["JMODE,SURETRACK"] = "YES";
    // Only the tracked signals are stored; signal() works out the excluded ones as the rest of
    // all_signals.
    s["JSIGNAL,INCLUDE"] = "L1CA,L2P,G1,G2,B1,B2,E1BC,E5B";
    s["JFREQ"] = "AUTO";
    s["JDIFF"] = "SBAS";
    s["JWAASPRN"] = "AUTO";
    s["JDIFFX,AVAILABLE"] = "ATLAS,RTCM3,CMR,ROX";
    s["JDIFFX,INCLUDE"] = "ATLAS,RTCM3";
    s["JDIFFX,EXCLUDE"] = "CMR,ROX";
    s["JDIFFX,GNSSOUT"] = "GPS,GLONASS";
    // The empty value still makes the key known, so asking for it is answered "JRTCM3,ANTNAME,".
    s["JRTCM3,ANTNAME"] = "";
    s["JRTCM3,INCLUDE"] = "1004,1005,1033";
    s["JRTCM3,EXCLUDE"] = "MSM4";
    s["JRTK,1"] = "51.50000000,-0.12500000,45.500";
    s["JRTK,5"] = "0";
    s["JRTK,28"] = "0";
    s["JPRN,EXCLUDE"] = "GPS,NONE,GLO,NONE";
    // Without these keys a plain receiver has no attitude settings, in line with command() and
    // keyed_word(), which turn JATT away for it.
    if (model_ != model_plain) {
        s["JATT,HTAU"] = "2.0";
        s["JATT,PTAU"] = "0.5";
        s["JATT,HRTAU"] = "2.0";
        s["JATT,HBIAS"] = "0.0";
        s["JATT,PBIAS"] = "0.0";
        s["JATT,MSEP"] = "0.500";
        s["JATT,CSEP"] = "0.499";
        for (const char* flag : {"EXACT", "GYROAID", "HIGHMP", "LEVEL", "MOVEBAS", "NEGTILT", "NMEAHE", "ROLL",
                                 "TILTAID", "FLIPBRD"})
            s[std::string("JATT,") + flag] = "NO";
    }
}

// The fallback serves only for a missing key; a value stored empty comes back empty.
std::string hemisphere_stateful_receiver_t::value_or(const std::string& key, const std::string& fallback) const
{
    const std::string* v = setting(key);
    return v ? *v : fallback;
}

// A command that names no port, or THIS, means the port it came in on.
std::string hemisphere_stateful_receiver_t::port_of(const std::string& token) const
{
    return token.empty() || token == "THIS" ? port_ : token;
}

// A query as mute_query names it: its word and its first field.
std::string hemisphere_stateful_receiver_t::query_of(const fields_t& f)
{
    // "$JATT,HTAU" gives "JATT,HTAU", and "$JMASK" gives "JMASK".
    return f.size() > 1 && !f[1].empty() ? f[0] + "," + f[1] : f[0];
}

// Takes the split fields, the word first, so f must not be empty. The test faults come first
// (silence, limits, refusals), then corrections(), then the word's own handler; a command stopped
// by a fault therefore changes no setting.
void hemisphere_stateful_receiver_t::command(const fields_t& f)
{
    const std::string& word = f[0];
    // reply() looks at this word to decide whether the answer is to be held back.
    replying_to_ = word;
    // A silent word is dropped in every form. A muted one is dropped only without a number, so
    // "$JMASK" gets no answer while "$JMASK,10" still sets the mask.
    if (silent_words_.count(word) || (!has_number(f) && (muted_words_.count(word) || muted_queries_.count(query_of(f)))))
        return;
    const auto limit = limits_.find(word);
    // Only a value above the limit is refused: with a limit of 60, 60 passes and 61 does not. Text
    // that is no number reads as 0.
    const bool over = limit != limits_.end() && f.size() > 1 && !f[1].empty()
                      && std::strtod(f[1].c_str(), nullptr) > limit->second;
    // Refusal is for setting only, so queries still work. A keyed word has its values from field 2
    // on, which is why "$JTAU,COG" counts as a query.
    if ((refused_.count(word) && has_values(f, keyed_word(word) ? 2 : 1)) || over) {
        // A keyed word's refusal names the key too: "JTAU,COG,FAILED,NOT ALLOWED".
        const std::string sub = keyed_word(word) && f.size() > 1 ? f[1] + "," : std::string();
        return reply(word + "," + sub + "FAILED,NOT ALLOWED");
    }
    // True means the command was dealt with, so the branches below see only what corrections()
    // leaves over.
    if (corrections(f))
        return;
    if (word == "JASC" || word == "JBIN")
        return output(f, word == "JASC" ? "ASC" : "BIN");
    if (word == "JOFF")
        return output_off(f);
    if (word == "JSHOW")
        return show(f);
    if (word == "JBAUD")
        return baud_command(f);
    // Setting and asking get the same bare acknowledgement; the value itself is read through
    // "$JSHOW".
    if (word == "JMASK" || word == "JAGE") {
        if (has_values(f, 1))
            live_[word] = f[1];
        return acknowledge();
    }
    if (word == "JALT") {
        if (has_values(f, 1)) {
            // "$JALT,ALWAYS,45.5,GEOID" is stored as "ALWAYS_G,45.5", and without GEOID as
            // "ALWAYS,45.5". The size test also covers the use of f[2].
            const bool geoid = f.size() > 3 && f[3] == "GEOID";
            live_[word] = geoid ? "ALWAYS_G," + f[2] : joined(f, 1);
        }
        return acknowledge();
    }
    // A reboot goes back to this copy, so settings made after the last "$JSAVE" are lost with it.
    if (word == "JSAVE") {
        saved_ = live_;
        reply("Saving Configuration. Please Wait...");
        return reply("Save Complete");
    }
    // Neither is answered. "$JBOOT" returns to the saved settings, "$JRESET" to the factory ones.
    if (word == "JBOOT" || word == "JRESET")
        return reboot(word == "JRESET");
    if (word == "JT")
        return reply(std::string("JT,") + (model_ == model_plain ? "SX2g" : "VS1"));
    if (word == "JI")
        return reply("JI,311077,1,7,09122024,01/01/3000,01/01/3000,7.3Aa04,42");
    if (word == "JSYSVER")
        return reply("JSYSVER,5");
    if (word == "JRELAY")
        return relay(f);
    if (word == "JAIR")
        return air(f);
    if (word == "JSMOOTH")
        return smooth(f);
    if (word == "JRAIM")
        return raim(f);
    if (word == "JSIGNAL")
        return signal(f);
    if (word == "JFREQ" || word == "JLBEAM")
        return lband(f);
    // The drive gets the fields without the word. Its answer goes to send(), past reply(), so held
    // replies and the unknown word do not touch it.
    if (word == "JFLASH")
        return send(drive_.answer(fields_t(f.begin() + 1, f.end())));
    if (word == "JATT" && model_ != model_plain)
        return attitude(f);
    // Comes before the keyed branch, which would otherwise take JPRN, as keyed_word() lists it for
    // the sake of the refusals above.
    if (word == "JPRN")
        return exclude_prns(f);
    if (keyed_word(word))
        return keyed(f);
    if (word == "JDIFF" || word == "JWAASPRN" || word == "JPHOENIX")
        return whole(f);
    // a word the receiver does not know goes unanswered
}

// Used both to dispatch to keyed() and to find where a refused command's values begin, so a word
// added here changes both.
bool hemisphere_stateful_receiver_t::keyed_word(const std::string& word) const
{
    return word == "JTAU" || word == "JNMEA" || word == "JMODE" || word == "JQUERY" || word == "JDIFFX"
        || word == "JRTCM3" || word == "JRTK" || word == "JPRN" || (word == "JATT" && model_ != model_plain);
}

// "$JW,KEY,values" sets, "$JW,KEY" asks; both are answered "$>JW,KEY,values".
// A key the receiver does not know goes unanswered.
void hemisphere_stateful_receiver_t::keyed(const fields_t& f)
{
    // Without a key there is nothing to set or ask, and no answer.
    if (f.size() < 2 || f[1].empty())
        return;
    const std::string key = f[0] + "," + f[1];
    // Setting stores any key, even one with no factory value, and so makes it known to later
    // queries. "$JTAU,COG,0.50" stores "0.50" under "JTAU,COG".
    if (has_values(f, 2))
        live_[key] = joined(f, 2);
    else if (!setting(key))
        return;
    // the navigation status comes back as a plain "$JQUERY" sentence
    if (f[0] == "JQUERY")
        return send(hemisphere_frames::sentence(key + "," + live_[key]));
    // The key exists by now, set above or found, so the brackets do not add an empty entry.
    reply(key + "," + live_[key]);
}

// "$JW,values" sets, "$JW" asks; both are answered "$>JW,values".
void hemisphere_stateful_receiver_t::whole(const fields_t& f)
{
    // JPHOENIX has no factory value; until it is set, asking gives "JPHOENIX," with nothing behind
    // the comma.
    if (has_values(f, 1))
        live_[f[0]] = joined(f, 1);
    reply(f[0] + "," + value_or(f[0], ""));
}

// "$JASC,MSG,RATE[,PORT]" / "$JBIN,ID,RATE[,PORT]": rate 0 stops it.
void hemisphere_stateful_receiver_t::output(const fields_t& f, const std::string& kind)
{
    // Both the message and the rate are needed; a command without them gets no answer.
    if (f.size() < 3 || f[1].empty() || f[2].empty())
        return;
    // "$JASC,GPGGA,1" arriving on PORTA makes "ASC,PORTA,GPGGA". stream(), show_lines() and
    // output_off() take the key apart again and rely on this order and on the four-character
    // prefix.
    const std::string key = kind + "," + port_of(f.size() > 3 ? f[3] : std::string()) + "," + f[1];
    if (std::strtod(f[2].c_str(), nullptr) > 0) {
        live_[key] = f[2];
    } else {
        // Erased, not kept as 0, so that show_lines() lists just the running outputs. A rate that
        // is no number reads as 0 and stops the output as well.
        live_.erase(key);
    }
    // With the old due time gone, stream() starts the output afresh and sends its first message at
    // once.
    next_due_.erase(key);
    acknowledge();
}

// "$JOFF" stops the output of its own port, "$JOFF,PORTB" of another,
// "$JOFF,ALL" of every port.
void hemisphere_stateful_receiver_t::output_off(const fields_t& f)
{
    const std::string target = f.size() > 1 ? f[1] : std::string();
    for (auto it = live_.begin(); it != live_.end();) {
        // Only output keys begin this way; all other settings in the same map must survive.
        const bool output = it->first.compare(0, 4, "ASC,") == 0 || it->first.compare(0, 4, "BIN,") == 0;
        // In "ASC,PORTB,GPGGA" the next comma is at 9, so five characters from 4 give "PORTB".
        const std::string port = output ? it->first.substr(4, it->first.find(',', 4) - 4) : std::string();
        // erase() returns the following entry, so the loop steps on by itself only when nothing
        // was removed. An empty target becomes the receiver's own port.
        if (output && (target == "ALL" || port == port_of(target)))
            it = live_.erase(it);
        else
            ++it;
    }
    acknowledge();
}

// "$JSHOW" lists the configuration line by line; "$JSHOW,THISPORT",
// "$JSHOW,CONF" and the sub-commands of single lines answer one line.
void hemisphere_stateful_receiver_t::show(const fields_t& f)
{
    const std::string sub = f.size() > 1 ? f[1] : std::string();
    // All lines go out in one send(), which splits them into frames again.
    if (sub.empty())
        return send(show_lines());
    if (sub == "THISPORT")
        return reply("JSHOW,THISPORT," + port_);
    const std::string alt = value_or("JALT", "NEVER");
    if (sub == "CONF") {
        const std::string air = value_or("JAIR", "AUTO,NORM");
        // With the factory settings this gives "JSHOW,CONF,N,0.0,10.0,5,AIR,NORM,1800,SBAS". Of
        // JAIR only the part behind the comma is shown, so "MAN,LOW" appears as LOW.
        return reply("JSHOW,CONF," + std::string(alt == "NEVER" ? "N" : "Y") + ",0.0,10.0," + value_or("JMASK", "5")
                     + ",AIR," + air.substr(air.find(',') + 1) + "," + value_or("JAGE", "1800") + ","
                     + value_or("JDIFF", "SBAS"));
    }
    // The name shown is the setting's key without its J: MASK reads JMASK.
    if (sub == "MASK" || sub == "AGE")
        return reply("JSHOW," + sub + "," + value_or("J" + sub, ""));
    // Any other sub-command falls through and gets no answer.
    if (sub == "ALT")
        return reply("JSHOW,ALT," + alt);
}

std::string hemisphere_stateful_receiver_t::show_lines() const
{
    using hemisphere_frames::reply;
    // The using declaration hides the member reply(), so the calls below only build text and
    // nothing is sent from here.
    std::string out;
    for (const char* p : ports)
        out += reply("JSHOW,BAUD," + value_or(std::string("BAUD,") + p, std::to_string(shipped_baud(model_))) + "," + p);
    for (const auto& [key, rate] : live_) {
        const bool ascii = key.compare(0, 4, "ASC,") == 0;
        if (!ascii && key.compare(0, 4, "BIN,") != 0)
            continue;
        // The stored key is turned round: "ASC,PORTA,GPGGA" with rate 1 is listed as
        // "JSHOW,ASC,GPGGA,1,PORTA".
        const std::size_t comma = key.find(',', 4);
        out += reply("JSHOW," + key.substr(0, 3) + "," + key.substr(comma + 1) + "," + rate + ","
                     + key.substr(4, comma - 4));
    }
    out += reply("JSHOW,DIFF," + value_or("JDIFF", "SBAS"));
    out += reply("JSHOW,ALT," + value_or("JALT", "NEVER"));
    out += reply("JSHOW,LIMIT,10.0");
    out += reply("JSHOW,MASK," + value_or("JMASK", "5"));
    out += reply("JSHOW,AGE," + value_or("JAGE", "1800"));
    return out;
}

// "$JBAUD,RATE[,PORT][,SAVE]" sets, "$JBAUD[,PORT]" asks. Its own port's
// new speed follows the acknowledgement.
void hemisphere_stateful_receiver_t::baud_command(const fields_t& f)
{
    // Fields are told apart by what they are, not by position, so the port may come first or stand
    // alone.
    std::string rate, port, save;
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (is_port_token(f[i]))
            port = f[i];
        else if (f[i] == "SAVE")
            save = f[i];
        else if (!f[i].empty())
            rate = f[i];
    }
    port = port_of(port);
    const std::string key = "BAUD," + port;
    if (rate.empty())
        return reply("JBAUD," + value_or(key, std::to_string(shipped_baud(model_))) + "," + port);
    const unsigned r = static_cast<unsigned>(std::strtoul(rate.c_str(), nullptr, 10));
    // A speed of 0, or one that is no number, changes nothing and gets no answer.
    if (r == 0)
        return;
    // Stored as printed from the number, so leading zeros are gone.
    live_[key] = std::to_string(r);
    // SAVE keeps this one speed only; other unsaved settings stay unsaved.
    if (!save.empty())
        saved_[key] = live_[key];
    reply("JBAUD," + live_[key] + "," + port);
    // Must come after the reply: send() compares baud_ with line_baud_, and with the new speed
    // already in force the acknowledgement would go out as noise.
    if (port == port_)
        baud_ = r;
}

// "$JAIR,AUTO" lets the receiver choose (reported AUTO,NORM); "$JAIR,LOW",
// NORM or HIGH fixes the tolerance by hand.
void hemisphere_stateful_receiver_t::air(const fields_t& f)
{
    // "$JAIR,LOW" is stored as "MAN,LOW"; show() relies on there being a comma.
    if (has_values(f, 1))
        live_["JAIR"] = f[1] == "AUTO" ? std::string("AUTO,NORM") : "MAN," + f[1];
    reply("JAIR," + value_or("JAIR", "AUTO,NORM"));
}

// "$JSMOOTH,LONG900" (or SHORT300, DEFAULT900, or seconds) sets the
// carrier smoothing; reported with its seconds.
void hemisphere_stateful_receiver_t::smooth(const fields_t& f)
{
    if (has_values(f, 1)) {
        const std::string& c = f[1];
        // The seconds are taken from the first digit on: LONG900 gives "LONG900,900", "300" gives
        // "300,300", and a word without digits counts as 900.
        const std::size_t digits = c.find_first_of("0123456789");
        live_["JSMOOTH"] = c + "," + (digits == std::string::npos ? std::string("900") : c.substr(digits));
    }
    reply("JSMOOTH," + value_or("JSMOOTH", "DEFAULT900,900"));
}

// "$JRAIM,radius,outside,false-alarms": each field given replaces its value.
void hemisphere_stateful_receiver_t::raim(const fields_t& f)
{
    // Starts from the stored values and lays the given ones over them: after "10,5,1", "$JRAIM,,8"
    // leaves "10,8,1".
    fields_t now = {"10", "5", "1"};
    const std::string old = value_or("JRAIM", "10,5,1");
    for (std::size_t i = 0, at = 0; i < 3; ++i) {
        const std::size_t comma = old.find(',', at);
        now[i] = old.substr(at, comma - at);
        // At the end of the text the start stays at its size, where substr() gives an empty text;
        // a start beyond that would throw.
        at = comma == std::string::npos ? old.size() : comma + 1;
    }
    // Fields after the third are ignored.
    for (std::size_t i = 1; i < f.size() && i <= 3; ++i)
        if (!f[i].empty())
            now[i - 1] = f[i];
    live_["JRAIM"] = joined(now, 0);
    reply("JRAIM," + live_["JRAIM"]);
}

// "$JSIGNAL,INCLUDE,sig..." tracks the signals, "$JSIGNAL,EXCLUDE,sig..."
// stops them; "$JSIGNAL,INCLUDE" / "$JSIGNAL,EXCLUDE" list them.
void hemisphere_stateful_receiver_t::signal(const fields_t& f)
{
    if (f.size() < 2 || (f[1] != "INCLUDE" && f[1] != "EXCLUDE"))
        return;
    std::set<std::string> on;
    const std::string list = value_or("JSIGNAL,INCLUDE", "");
    for (std::size_t at = 0; at < list.size();) {
        // The last name has no comma behind it and ends with the list; the start then passes the
        // size and the loop stops.
        const std::size_t comma = std::min(list.find(',', at), list.size());
        on.insert(list.substr(at, comma - at));
        at = comma + 1;
    }
    // insert() and erase() return different types, so both are cast to void to fit one conditional
    // expression.
    for (std::size_t i = 2; i < f.size(); ++i)
        f[1] == "INCLUDE" ? static_cast<void>(on.insert(f[i])) : static_cast<void>(on.erase(f[i]));
    fields_t included, excluded;
    // Walking the table, not the set, gives a fixed order and drops names the receiver does not
    // have.
    for (const char* s : all_signals)
        (on.count(s) ? included : excluded).push_back(s);
    live_["JSIGNAL,INCLUDE"] = joined(included, 0);
    // After the factory settings, "$JSIGNAL,EXCLUDE,B1" is answered
    // "JSIGNAL,EXCLUDE,L1P,L2C,L5,QZSL1CA,QZSL2C,B1,B3,E5A".
    reply("JSIGNAL," + f[1] + "," + joined(f[1] == "INCLUDE" ? included : excluded, 0));
}

// The L-band satellites in view: their frequency (MHz) and longitude.
namespace {
struct lband_beam_t {
    double mhz;
    int longitude;
};
// The first entry is the one automatic tuning reports in lband().
const lband_beam_t lband_beams[] = {{1545.5300, -98}, {1539.8825, 25}};

// A manual frequency as the receiver takes it: kHz, within the L-band the
// correction satellites send on (1525 to 1560 MHz).
bool lband_frequency_khz(const std::string& text)
{
    char* end = nullptr;
    const double khz = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "1545530" passes, "1545530x" fails at its end and "1545.53"
    // fails the range.
    return !text.empty() && end && *end == '\0' && khz >= 1525000.0 && khz <= 1560000.0;
}

// Compared as text, so "01200" is not taken.
bool lband_baud(const std::string& text)
{
    return text == "600" || text == "1200" || text == "2400" || text == "4800";
}

// The beam on a frequency, or the one nearest to it.
const lband_beam_t& beam_near(double mhz)
{
    // Only a strictly nearer beam replaces the current best, so a tie goes to the earlier entry.
    // For 1540 MHz the second beam wins, 0.1175 MHz away.
    const lband_beam_t* best = &lband_beams[0];
    for (const auto& b : lband_beams)
        if (std::fabs(b.mhz - mhz) < std::fabs(best->mhz - mhz))
            best = &b;
    return *best;
}
} // namespace

// "$JFREQ,0" tunes automatically, "$JFREQ,kHz,baud" by hand, "$JFREQ"
// reports the selection with the longitude of the satellite on its
// frequency; "$JLBEAM" lists the L-band satellites.
void hemisphere_stateful_receiver_t::lband(const fields_t& f)
{
    if (f[0] == "JLBEAM") {
        // One reply for each beam, not one list.
        for (const auto& b : lband_beams) {
            char text[64];
            std::snprintf(text, sizeof text, "JLBEAM,%.4f,%d,0,1200", b.mhz, b.longitude);
            reply(text);
        }
        return;
    }
    if (has_values(f, 1)) {
        if (f[1] == "0") {
            live_["JFREQ"] = "AUTO";
        } else if (!lband_frequency_khz(f[1]) || f.size() < 3 || !lband_baud(f[2])) {
            // a frequency outside the L-band in kHz (one in MHz among them)
            // or a missing or odd bit rate: refused, the selection kept
            return reply("JFREQ,FAILED,INVALID FREQUENCY");
        } else {
            // Kept as text in kHz with the bit rate, for example "1545530,1200"; the report below
            // takes it apart again.
            live_["JFREQ"] = f[1] + "," + f[2];
        }
    }
    // Setting and asking meet here, so an accepted "$JFREQ" is answered with the new selection
    // under the word JLBEAM.
    const std::string sel = value_or("JFREQ", "AUTO");
    char text[96];
    if (sel == "AUTO") {
        const lband_beam_t& b = lband_beams[0];
        std::snprintf(text, sizeof text, "JLBEAM,SENT %.4f,USED %.4f,BAUD 1200,GEO %d,AUTO", b.mhz, b.mhz, b.longitude);
        return reply(text);
    }
    // strtod() stops at the comma, so "1545530,1200" reads as 1545530 kHz, or 1545.53 MHz.
    const double mhz = std::strtod(sel.c_str(), nullptr) / 1000.0;
    std::snprintf(text, sizeof text, "JLBEAM,SENT %.4f,USED %.4f,BAUD %s,GEO %d", mhz, mhz,
                  sel.substr(sel.find(',') + 1).c_str(), beam_near(mhz).longitude);
    reply(text);
}

// "$JRELAY,PORT,text": the internal board behind the port answers "$JVERSION".
void hemisphere_stateful_receiver_t::relay(const fields_t& f)
{
    // Any other relayed text gets no answer, and the port named is not looked at.
    if (f.size() > 2 && f[2] == "$JVERSION")
        reply(model_ == model_v500 ? "JVERSION,V500,1.2" : model_ == model_vector ? "JVERSION,VS330,1.4"
                                                                                   : "JVERSION,A101,2.0");
}

} // namespace hobrak_test
