#ifndef DEVENGINE_OWN_LISTING_H
#define DEVENGINE_OWN_LISTING_H

// When a receiver's listing of its own port's outputs is whole. The
// listing comes as a burst of lines with no end marker of its own, and on a
// loaded machine (or a slow line) its lines may come long after it was
// asked for: no fixed wait tells when the last one came. The bytes do: the
// lines of one listing come together, and the first input after them that
// is no line of a listing (a stream's frame, another reply) closes it. Only
// a closed listing is held against what was asked.
//
// A listing is asked for again when no line of it came in a period (the
// query or its answer lost); the lines that come then may answer either
// ask, so what was asked is held against the earlier of the two. A listing
// asked for while another one's lines are coming may have been cleared
// halfway by the driver: it is held against nothing, and the one after it
// closes whole. Lines that come when no listing is asked for are left.

#include <cstddef>
#include <functional>
#include <utility>

namespace devengine {

class own_listing_t {
public:
    // How many listings asked for while one was coming are counted.
    static constexpr unsigned max_open = 8;

    // A new link: nothing asked, nothing coming (the watcher stays).
    void clear()
    {
        std::function<void(bool)> watcher = std::move(on_close_);
        *this = own_listing_t();
        on_close_ = std::move(watcher);
    }
    // `f` runs each time the lines of a listing close, told whether the
    // listing is whole.
    void on_close(std::function<void(bool whole)> f) { on_close_ = std::move(f); }

    // A listing was asked for at `now`, after `asks` asks of outputs.
    void asked(double now, unsigned long asks)
    {
        if (open_ == 0) {
            open_ = 1;
            asks_at_ = asks;
        } else if (lines_) {
            if (open_ < max_open)
                ++open_;
        }
        // else asked again with no line of the last: the earlier count kept
        whole_ = false;
        asked_at_ = now;
    }
    // The input being read is a line of a listing: true when a listing
    // was asked for (its close is to come).
    bool line()
    {
        line_now_ = true;
        if (open_)
            lines_ = true;
        return lines_;
    }
    // The end of one input (a frame or a sentence): one that was no line of
    // the listing closes the listing whose lines came before it.
    void input_end()
    {
        if (line_now_) {
            line_now_ = false;
            return;
        }
        if (!lines_)
            return;
        lines_ = false;
        const bool whole = --open_ == 0;
        whole_ = whole_ || whole;
        if (on_close_)
            on_close_(whole);
    }

    // Whether a listing is to be asked for at `now`: none asked (or the
    // last one held already), or no line of the last one in `period`.
    bool due(double now, double period) const
    {
        if (open_ == 0)
            return !whole_;
        return !lines_ && now - asked_at_ >= period;
    }
    // A whole listing not held yet: true once, with the asks of outputs
    // there were when it was asked for.
    bool take(unsigned long& asks_at)
    {
        if (!whole_)
            return false;
        whole_ = false;
        asks_at = asks_at_;
        return true;
    }

private:
    // listings asked for whose lines have not closed yet
    unsigned open_ = 0;
    // a line came since the last close; the input being read is one
    bool lines_ = false, line_now_ = false;
    // the last listing closed whole and is not held yet
    bool whole_ = false;
    unsigned long asks_at_ = 0;
    double asked_at_ = 0.0;
    std::function<void(bool)> on_close_;
};

} // namespace devengine

#endif
