#ifndef DEVENGINE_DROPPED_SETTINGS_H
#define DEVENGINE_DROPPED_SETTINGS_H

// The stored settings a load left out because their text is not a value of
// their kind (a bool that is no bool word, a number that does not parse or
// does not fit its field): the store notes them as the driver reads them
// (ZQConfig::read), and the driver logs each once after its load, so a
// setting that is not sent is never missing silently.

#include "devengine/driver_log.h"

#include <ZQConfig.h>

#include <cstddef>
#include <set>
#include <string>

namespace devengine {

// The text as a log line may show it: printable ASCII, others as "?", cut
// at 40 characters.
inline std::string printable_setting_text(const std::string& text)
{
    constexpr std::size_t shown = 40;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    if (text.size() > shown)
        out += "...";
    return out;
}

// Logs the entries of `cfg` its reads refused since `from` (an index into
// ZQConfig::dropped), but for the keys in `logged` (logged by an earlier
// load of the same store); returns the new end.
inline std::size_t log_dropped_settings(const ZQConfig& cfg, const driver_log_t& log, std::size_t from = 0,
                                        const std::set<std::string>* logged = nullptr)
{
    const auto& dropped = cfg.dropped();
    for (std::size_t i = from; i < dropped.size(); ++i)
        if (!logged || !logged->count(dropped[i].key))
            log(log_warning, "stored setting " + printable_setting_text(dropped[i].key) + " dropped: \""
                             + printable_setting_text(dropped[i].value) + "\" is not a value it can take");
    return dropped.size();
}

} // namespace devengine

#endif
