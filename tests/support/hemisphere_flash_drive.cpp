/*
 * Emulates a receiver's USB flash drive: it turns the fields of a command into reply frames and
 * keeps the plugged state, the file names and the one open file between calls. Commands other than
 * the connection ones get only a DISCONNECTED reply until plug(true) is called. Opening and
 * closing share the open name, so at most one file is open at a time.
 */
#include "hemisphere_flash_drive.h"

#include "hemisphere_frames.h"

#include <algorithm>
#include <cstdio>

namespace hobrak_test {

namespace flash_drive_detail {
using hemisphere_frames::reply;
const std::string drive_root = "mass_storage:\\";
} // namespace flash_drive_detail

using namespace flash_drive_detail;

std::string hemisphere_flash_drive_t::plug(bool on)
{
    if (on == plugged_)
        return {};
    plugged_ = on;
    // Unplugging drops the open file without a CLOSE reply; its name stays in files_ and is listed
    // again after replugging.
    if (!on)
        open_.clear();
    return notify_ ? reply(on ? "JFLASH,CONNECTED" : "JFLASH,DISCONNECTED") : std::string();
}

std::string hemisphere_flash_drive_t::answer(const std::vector<std::string>& f)
{
    const std::string cmd = f.empty() ? std::string() : f[0];
    const std::string sub = f.size() > 1 ? f[1] : std::string();
    if (cmd == "NOTIFY" && sub == "CONNECT") {
        // answered with the state: an echo of the words would read as a
        // file of a listing ("NOTIFY")
        notify_ = f.size() > 2 && f[2] == "1";
    }
    if (cmd == "QUERYCONNECT" || cmd == "NOTIFY")
        return reply(plugged_ ? "JFLASH,CONNECTED" : "JFLASH,DISCONNECTED");
    // Must follow the connection commands, which are answered without a drive too.
    if (!plugged_)
        return reply("JFLASH,DISCONNECTED");
    if (cmd == "FREESPACE")
        return reply("JFLASH,FREESPACE," + std::to_string(free_) + " bytes");
    if (cmd == "DIR") {
        std::string out;
        for (const std::string& name : files_)
            out += reply("JFLASH," + name);
        return out;
    }
    if (cmd != "FILE")
        return {};
    if (sub == "CLOSE")
        return close();
    if (sub == "OPEN") {
        char name[16];
        // Each OPEN uses up a number, so 7 gives LOG0007.BIN and the next gives LOG0008.BIN.
        std::snprintf(name, sizeof name, "LOG%04u.BIN", next_log_++);
        return open(name);
    }
    if (sub == "NAME" && f.size() > 2)
        return open(f[2]);
    if (sub == "NAME")
        return reply(open_.empty() ? "JFLASH,NO FILE OPEN" : "JFLASH," + drive_root + open_);
    return {};
}

std::string hemisphere_flash_drive_t::open(const std::string& name)
{
    std::string out;
    // A file still open is closed first, and its CLOSE reply precedes the OPEN reply in the
    // returned text.
    if (!open_.empty())
        out = close();
    open_ = name;
    if (std::find(files_.begin(), files_.end(), name) == files_.end())
        files_.push_back(name);
    return out + reply("JFLASH,OPEN " + drive_root + name);
}

std::string hemisphere_flash_drive_t::close()
{
    if (open_.empty())
        return reply("JFLASH,NO FILE OPEN");
    // Copied because the reply needs the name after open_ is cleared.
    const std::string name = open_;
    open_.clear();
    return reply("JFLASH,CLOSE " + drive_root + name);
}

} // namespace hobrak_test
