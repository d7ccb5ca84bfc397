#ifndef DEVENGINE_STORE_WATCH_H
#define DEVENGINE_STORE_WATCH_H

// Whether a driver's settings store is due to be written: every check
// period the driver's save is run into a scratch store and its text
// compared with the text of the last check. A change makes the driver ask
// the server for a save (require_save), which the server writes a moment
// later, atomically; so a crash of the server loses at most the last
// seconds of settings instead of everything since the start. Comparing the
// text catches every change, whichever handler made it.

#include <ZQConfig.h>

#include <string>
#include <utility>

namespace devengine {

// The period of the check, before the driver's time scale.
inline constexpr unsigned store_check_ms = 1000;

class store_watch_t {
public:
    // The text `save` writes now becomes the one later checks compare with
    // (a new link: what the driver holds is not yet anything to store).
    template <class Save>
    void rebase(Save&& save)
    {
        last_ = text_of(std::forward<Save>(save));
        due_ = false;
    }
    // Runs `save` into a scratch store; true when its text differs from
    // the last check's (a save is then due until take_due).
    template <class Save>
    bool check(Save&& save)
    {
        std::string text = text_of(std::forward<Save>(save));
        if (text == last_)
            return false;
        last_ = std::move(text);
        due_ = true;
        return true;
    }
    // Whether a save is due; asking clears it (the server's save that
    // follows writes whatever the driver holds by then).
    bool take_due() { return std::exchange(due_, false); }

private:
    template <class Save>
    static std::string text_of(Save&& save)
    {
        ZQConfig scratch;
        save(scratch);
        return scratch.serialize();
    }

    std::string last_;
    bool due_ = false;
};

} // namespace devengine

#endif
