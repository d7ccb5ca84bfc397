#ifndef DEVENGINE_WEBUI_SCAN_H
#define DEVENGINE_WEBUI_SCAN_H

// The web-interface package check, run on a worker thread before anything
// is sent: every item in order (a file's data only after its start, no more
// bytes than its size, every file complete at the end of the package), and
// every file name one the receiver's web folder can take. The result goes
// to the main loop as a thread message.

#include "vorn/thread.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace devengine::webui {

// A name inside the receiver's web folder: not empty, no "..", no leading
// "/" or "\", no drive colon and no control characters.
inline bool valid_item_name(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == ':')
            return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

// A name for a log or report line: control characters as '?'.
inline std::string printable(const std::string& s)
{
    std::string out = s.substr(0, 80);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return out;
}

struct scan_result_t : vorn::tmsg_t {
    bool ok = false;
    std::uint32_t total_size = 0;  // the sum of the package's file sizes
    unsigned generation = 0;       // the scan it belongs to
    std::string text;              // why it failed, when not the usual text
};

// Checks a package with a reader of its own (Reader: webui_pkg_reader_t's
// operations). The check itself, check(), also runs on the caller's thread.
template <class Reader>
class scan_thread_t : public vorn::thread_t {
public:
    ~scan_thread_t() override { stop(); }

    // Stops and joins a running scan first.
    bool start(const std::string& path, unsigned listener_id)
    {
        stop();
        path_ = path;
        listener_id_ = listener_id;
        ++generation_;
        return vorn::thread_t::start();
    }
    unsigned generation() const { return generation_.load(); }

    // The sum of the file sizes, or false for a package the uploader must
    // not send. `stopped` ends the check early (as a failure).
    template <class Stopped>
    static bool check(const std::string& path, std::uint32_t& total, std::string& why, Stopped stopped)
    {
        Reader reader;
        total = 0;
        if (!reader.open(path))
            return false;
        bool in_file = false;
        std::uint64_t size = 0, done = 0, sum = 0;
        for (;;) {
            if (stopped())
                return false;
            switch (reader.get_item()) {
            case Reader::ITEM_FILE:
                if (in_file)
                    return false;
                if (!valid_item_name(reader.item_name())) {
                    why = "Failed to scan package file: invalid file name " + printable(reader.item_name());
                    return false;
                }
                size = reader.item_file_size(), done = 0, sum += size;
                in_file = size > 0;
                if (sum > UINT32_MAX / 2)
                    return false;
                break;
            case Reader::ITEM_DATA:
                done += reader.item_data_size();
                if (!in_file || done > size)
                    return false;
                in_file = done < size;
                break;
            case Reader::ITEM_END:
                if (in_file)
                    return false;  // the package ends inside a file
                total = static_cast<std::uint32_t>(sum);
                return true;
            default:
                return false;
            }
        }
    }

protected:
    void run() override
    {
        auto* r = new scan_result_t;
        r->generation = generation_.load();
        r->ok = check(path_, r->total_size, r->text, [this] { return signalled(); });
        vorn::tmsg_send(listener_id_, r);
    }

private:
    std::string path_;
    unsigned listener_id_ = 0;
    std::atomic<unsigned> generation_{0};
};

} // namespace devengine::webui

#endif
