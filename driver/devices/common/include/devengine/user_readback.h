#ifndef DEVENGINE_USER_READBACK_H
#define DEVENGINE_USER_READBACK_H

// The user's requests that the store takes from the receiver's read-back:
// a request that is not a single setting (a serial port, a correction
// source, an output list, an IP setting) sends its commands and asks the
// rows that read its settings back again; what the driver stores comes
// from those answers. Once the receiver surely accepted the request
// (user_requests.h), its rows are armed: what the frame answering an armed
// row changes in the driver's save is the user's (user_settings.h), and so
// is what the frames of the same name right after it change (a listing of
// several lines, which a read may cut). A stream frame between them leaves
// the listing open; any other frame, a line the listing had already (the
// receiver answers the query once more) or a pause closes it.
//
// Nothing is armed before the acceptance, and an armed row is answered only
// by an answer that came after the row was asked again (the engine's
// `pending` says so), so an answer to a query sent before the command (the
// receiver's old value) is never the user's; a new
// link forgets it all (a receiver that restarted answers with its own
// values), and the relink's replay sends the open request again, whose
// read-back is then the user's.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devengine {

class user_readback_t {
public:
    static constexpr double armed_s = 10.0;    // an armed row's answer is awaited this long
    static constexpr double listing_s = 0.5;   // a listing stays open this long after a line
    static constexpr std::size_t max_lines = 256;
    static constexpr std::size_t max_armed = 256;

    // The rows of a request the receiver accepted at `now`, armed; the
    // request's commands went out at `sent`.
    void arm(const std::vector<unsigned>& rows, double now, double sent)
    {
        for (unsigned r : rows)
            if (armed_.size() < max_armed || armed_.count(r)) {
                armed_[r] = now + armed_s;
                double& since = sent_[r];
                since = std::max(since, sent);
            }
    }
    bool armed(unsigned row) const { return armed_.count(row) != 0; }
    // The armed rows and when the last command each reads back went out.
    template <class Fn>
    void each_armed(Fn fn) const
    {
        for (const auto& [row, until] : armed_)
            if (auto it = sent_.find(row); it != sent_.end())
                fn(row, it->second);
    }
    // Whether the next frame may be the user's (its save is taken before).
    bool watching(double now)
    {
        for (auto it = armed_.begin(); it != armed_.end();)
            if (it->second < now) {
                sent_.erase(it->first);
                it = armed_.erase(it);
            } else {
                ++it;
            }
        if (listing_open_ && now > listing_until_)
            listing_open_ = false;
        return !armed_.empty() || listing_open_;
    }
    // What a frame is to the read-back: none of it, the answer of an armed
    // row (no longer pending) that starts a listing, or a further line of
    // that listing.
    enum line_t { not_read_back, first_line, further_line };
    template <class Pending>
    line_t after_frame(unsigned frame_id, const std::string& line, bool stream, double now, Pending pending)
    {
        bool answered = false;
        for (auto it = armed_.begin(); it != armed_.end();)
            if (!pending(it->first)) {
                answered = true;
                sent_.erase(it->first);
                it = armed_.erase(it);
            } else {
                ++it;
            }
        if (answered)
            lines_.clear();
        const bool further = listing_open_ && frame_id == listing_id_ && !lines_.count(line);
        if (answered || further) {
            listing_open_ = lines_.size() < max_lines;
            listing_id_ = frame_id;
            listing_until_ = now + listing_s;
            lines_.insert(line);
            return answered ? first_line : further_line;
        }
        if (!stream)
            listing_open_ = false;
        return not_read_back;
    }
    void clear()
    {
        armed_.clear();
        sent_.clear();
        listing_open_ = false;
        lines_.clear();
    }

private:
    std::map<unsigned, double> armed_;                   // row -> until
    std::map<unsigned, double> sent_;                    // row -> its last command's sending
    bool listing_open_ = false;
    unsigned listing_id_ = 0;
    std::set<std::string> lines_;  // the listing's lines so far
    double listing_until_ = 0.0;
};

} // namespace devengine

#endif
