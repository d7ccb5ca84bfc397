// The Hemisphere emulator's "$JATT" heading settings (heading models only)
// and its "$JPRN,EXCLUDE" satellite lists.

#include "hemisphere_stateful_receiver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace hobrak_test {

namespace attitude_command_detail {

using fields_t = std::vector<std::string>;

// Words that take only YES or NO; attitude() refuses any other value, and refuses to set a word
// found in neither table.
const char* const attitude_flag_words[] = {"EXACT", "FLIPBRD", "GYROAID", "HIGHMP", "LEVEL",
                                           "MOVEBAS", "NEGTILT", "NMEAHE", "ROLL", "TILTAID"};
const char* const attitude_number_words[] = {"HBIAS", "PBIAS", "HTAU", "HRTAU", "PTAU", "MSEP"};

template <std::size_t N>
bool attitude_listed(const char* const (&words)[N], const std::string& w)
{
    return std::find_if(std::begin(words), std::end(words), [&](const char* x) { return w == x; }) != std::end(words);
}

// Only a non-empty field counts as a value, so "$JATT,HTAU," with its trailing empty field is
// still a question.
bool attitude_has_value(const fields_t& f, std::size_t from)
{
    for (std::size_t i = from; i < f.size(); ++i)
        if (!f[i].empty())
            return true;
    return false;
}

bool finite_number(const std::string& text)
{
    // Without this test an empty text would pass: strtod would leave end on the terminator and
    // return 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be read, so "1.5x" fails; isfinite turns down "inf" and "nan", which
    // strtod accepts.
    return end && *end == '\0' && std::isfinite(v);
}

// A satellite number of the list: 1 to 255, decimal digits only.
bool prn_number(const std::string& text)
{
    // Checking the digits first keeps out the signs and spaces strtoul would take, and three
    // digits cannot overflow. "007" passes as 7, while "0" and "256" fail the range below.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long n = std::strtoul(text.c_str(), nullptr, 10);
    return n >= 1 && n <= 255;
}

// "3,7" or "NONE" from an ascending list.
std::string prn_text(std::vector<unsigned long> prns)
{
    if (prns.empty())
        return "NONE";
    // unique drops only neighbouring duplicates, so the sort must come first: 7,3,7 becomes "3,7".
    std::sort(prns.begin(), prns.end());
    prns.erase(std::unique(prns.begin(), prns.end()), prns.end());
    std::string out;
    for (unsigned long p : prns)
        out += (out.empty() ? "" : ",") + std::to_string(p);
    return out;
}

// The stored "GPS,...,GLO,..." split into its two lists.
std::pair<std::string, std::string> prn_lists(const std::string& stored)
{
    // For "GPS,3,7,GLO,NONE" the mark is at 7, so the lists are the 3 characters from 4, "3,7",
    // and the rest from 12, "NONE".
    const std::size_t glo = stored.find(",GLO,");
    if (stored.rfind("GPS,", 0) != 0 || glo == std::string::npos)
        return {"NONE", "NONE"};
    return {stored.substr(4, glo - 4), stored.substr(glo + 5)};
}

} // namespace attitude_command_detail

using namespace attitude_command_detail;

// How often attitude() took the word SEARCH or TILTCAL; 0 when it never came.
unsigned hemisphere_stateful_receiver_t::forced(const std::string& word) const
{
    const auto it = forced_.find(word);
    return it == forced_.end() ? 0 : it->second;
}

// "$JATT,WORD,value" sets, "$JATT,WORD" asks; both are answered
// "$>JATT,WORD,value". A value the word does not take is refused.
void hemisphere_stateful_receiver_t::attitude(const fields_t& f)
{
    if (f.size() < 2 || f[1].empty())
        return;
    const std::string& word = f[1];
    if (word == "SEARCH" || word == "TILTCAL") {
        ++forced_[word];
        return acknowledge();
    }
    const std::string key = "JATT," + word;
    if (attitude_has_value(f, 2)) {
        const std::string& v = f[2];
        // Exactly one value is allowed: "$JATT,HTAU,1,2" is refused even though both are numbers.
        const bool ok = f.size() == 3
            && ((attitude_listed(attitude_flag_words, word) && (v == "YES" || v == "NO"))
                || (attitude_listed(attitude_number_words, word) && finite_number(v)));
        if (!ok)
            return reply(key + ",FAILED,NOT ALLOWED");
        // A question about a word with no setting gets no answer at all, not a refusal.
        live_[key] = v;
    } else if (!setting(key)) {
        return;
    }
    reply(key + "," + live_[key]);
}

// "$JPRN,EXCLUDE[,GPS,prn...|NONE][,GLO,prn...|NONE]" replaces the named
// lists; "$JPRN,EXCLUDE" asks. Both are answered with the two lists.
void hemisphere_stateful_receiver_t::exclude_prns(const fields_t& f)
{
    if (f.size() < 2 || f[1] != "EXCLUDE")
        return;
    const std::string key = "JPRN,EXCLUDE";
    // Work starts from the stored lists, so one the command does not name keeps its satellites.
    const std::pair<std::string, std::string> stored = prn_lists(value_or(key, "GPS,NONE,GLO,NONE"));
    std::string gps = stored.first, glo = stored.second;
    std::string* list = nullptr;
    std::vector<unsigned long> prns;
    bool named = false, none = false;
    // Ends the list being read. A bare "GPS" followed by "GLO" changes nothing in the GPS list;
    // NONE leaves prns empty, which prn_text writes as "NONE".
    const auto close = [&] {
        if (list && (named || none))
            *list = prn_text(prns);
        prns.clear();
        named = none = false;
    };
    for (std::size_t i = 2; i < f.size(); ++i) {
        const std::string& t = f[i];
        if (t == "GPS" || t == "GLO") {
            close();
            list = t == "GPS" ? &gps : &glo;
        } else if (list && t == "NONE" && !named) {
            // NONE and numbers shut each other out within one list, so "GPS,3,NONE" and
            // "GPS,NONE,3" are both refused.
            none = true;
        } else if (list && !none && prn_number(t)) {
            prns.push_back(std::strtoul(t.c_str(), nullptr, 10));
            named = true;
        } else {
            // Only local copies have changed so far, so a refusal leaves the stored lists whole.
            return reply(key + ",FAILED,NOT ALLOWED");
        }
    }
    // No further name follows the last list, so it is ended here.
    close();
    live_[key] = "GPS," + gps + ",GLO," + glo;
    reply("JPRN,EXCLUDE," + live_[key]);
}

} // namespace hobrak_test
