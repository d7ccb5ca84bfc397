#ifndef DEVENGINE_WEBUI_SCAN_H
#define DEVENGINE_WEBUI_SCAN_H

// The web-interface package check, run on a worker thread before anything
// is sent: every item in order (a file's data only after its start, no more
// bytes than its size, every file complete at the end of the package), and
// every file name one the receiver's web folder can take. The result goes
// to the main loop as a thread message.

#include "devengine/detached_worker.h"

#include "vorn/thread.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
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
// The worker is never waited for (detached_worker.h): stop() and the
// destructor tell it to stop and leave it behind; what it sends then is
// of an old generation, or goes to a listener no longer there.
template <class Reader>
class scan_thread_t {
public:
    scan_thread_t() = default;
    scan_thread_t(const scan_thread_t&) = delete;
    scan_thread_t& operator=(const scan_thread_t&) = delete;
    ~scan_thread_t() { stop(); }

    // Stops a running scan first; false when no thread can start.
    bool start(const std::string& path, unsigned listener_id)
    {
        stop();
        auto stop_flag = std::make_shared<std::atomic<bool>>(false);
        const unsigned gen = ++generation_;
        if (!launch_detached([path, listener_id, gen, stop_flag] { run(path, listener_id, gen, *stop_flag); }))
            return false;
        stop_ = std::move(stop_flag);
        return true;
    }
    void stop()
    {
        if (stop_)
            *stop_ = true;
        stop_.reset();
    }
    unsigned generation() const { return generation_; }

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

private:
    static void run(const std::string& path, unsigned listener_id, unsigned gen, const std::atomic<bool>& stopped)
    {
        auto* r = new scan_result_t;
        r->generation = gen;
        try {
            r->ok = check(path, r->total_size, r->text, [&stopped] { return stopped.load(); });
        } catch (const std::exception& e) {
            r->ok = false;
            r->text = std::string("Failed to scan package file: ") + e.what();
        }
        vorn::tmsg_send(listener_id, r);
    }

    std::shared_ptr<std::atomic<bool>> stop_;
    unsigned generation_ = 0;
};

} // namespace devengine::webui

#endif
