#ifndef DEVENGINE_FW_SCAN_H
#define DEVENGINE_FW_SCAN_H

// The firmware package scan: on a worker thread, finds every requested
// component in its package file (its offset, size, length and set-up
// values) and checks the package whole before the receiver is touched.
//
// The main loop reads percent() and finished() while the worker runs, and
// success(), get_desc() and the components' information only after
// wait() (the worker has ended and been joined).

#include "devengine/fw_package.h"

#include "vorn/text.h"
#include "vorn/thread.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace devengine::fwu {

// What the scan needs of a component and what it finds for it (Package:
// the package generation, fw_package.h).
template <class Package>
struct scan_item_t {
    std::string filename;
    std::string base_name;
    typename Package::component_t type{};
    unsigned file_index = 0;
    bool has_info = false;
    typename Package::info_t info;
};

// Whole percent of `done` of `total`; a total of 0 is 0 %.
inline unsigned scan_percent(std::uint64_t done, std::uint64_t total)
{
    if (total == 0)
        return 0;
    const std::uint64_t p = done * 100 / total;
    return p > 100 ? 100u : static_cast<unsigned>(p);
}

template <class Package>
class scan_thread_t : public vorn::thread_t {
public:
    using item_t = scan_item_t<Package>;
    using info_t = typename Package::info_t;

    scan_thread_t() = default;
    ~scan_thread_t() override { stop(); }

    // Scans the items (which the caller leaves alone until wait()); false
    // when the thread does not start.
    bool start(std::vector<item_t*> items)
    {
        stop();
        items_ = std::move(items);
        infos_.clear(), scanned_.clear();
        pct_ = 0, result_ = 0, finished_ = false;
        grand_total_ = done_size_ = 0;
        return vorn::thread_t::start();
    }
    // The worker has ended (a failed start counts as ended).
    bool finished() const { return finished_.load(); }
    // Joins the worker; after it the result and the items may be read.
    void wait() { stop(); }
    unsigned percent() const { return pct_.load(); }
    // Ended with every component found; a stopped scan is no success.
    bool success() const { return result_.load() > 0; }

    // The whole scan on the calling thread (for tools and tests).
    bool run_here(std::vector<item_t*> items)
    {
        items_ = std::move(items);
        infos_.clear(), scanned_.clear();
        pct_ = 0, result_ = 0, grand_total_ = done_size_ = 0;
        run();
        return success();
    }

protected:
    void run() override
    {
        scan_all();
        finished_ = true;
    }

private:
    void scan_all()
    {
        for (item_t* c : items_) {
            if (signalled())
                return;
            if (infos_.count(c->filename))
                continue;
            auto& list = infos_[c->filename];
            typename Package::scan_t scan;
            if (!scan.open(c->filename, &list)) {
                fail("Failed to open " + c->base_name);
                return;
            }
            grand_total_ += scan.total_size();
            scan.close();
        }
        for (item_t* c : items_) {
            if (signalled() || !scan_component(*c))
                return;
        }
        if (!signalled() && result_ == 0)
            result_ = 1;
    }

    bool scan_component(item_t& c)
    {
        auto& list = infos_[c.filename];
        if (scanned_.count(c.filename) == 0) {
            scanned_[c.filename] = true;
            typename Package::scan_t scan;
            if (!scan.open(c.filename, &list))
                return fail("Failed to open " + c.base_name);
            std::uint32_t file_total = scan.total_size();
            for (;;) {
                if (signalled())
                    return false;
                const int r = scan.scan_iter();
                if (r < 0)
                    return fail("Error reading " + c.base_name);
                if (r == 0)
                    break;
                pct_ = scan_percent(done_size_ + static_cast<std::uint64_t>(r), grand_total_);
            }
            done_size_ += file_total;
            scan.close();
            if (!consistent(list, file_total))
                return fail("Inconsistent firmware package " + c.base_name);
        }
        c.has_info = false;
        if (c.file_index < list.size() && list[c.file_index].type == c.type) {
            c.info = list[c.file_index];
            c.has_info = true;
        }
        if (!c.has_info || static_cast<unsigned>(c.type) > Package::last_type) {
            std::ostringstream& d = clear_desc();
            d << "Failed to find firmware for " << c.type;
            result_ = -1;
            return false;
        }
        return true;
    }

    // Every component lies inside its file and has data.
    static bool consistent(const std::vector<info_t>& list, std::uint32_t file_total)
    {
        for (const auto& i : list) {
            if (Package::weight(i) == 0 || i.length == 0 || static_cast<std::uint64_t>(i.offset) + i.length > file_total)
                return false;
        }
        return true;
    }

    bool fail(const std::string& text)
    {
        clear_desc() << text;
        result_ = -1;
        return false;
    }

    std::vector<item_t*> items_;
    std::map<std::string, std::vector<info_t>> infos_;
    std::map<std::string, bool> scanned_;
    std::atomic<unsigned> pct_{0};
    std::atomic<int> result_{0};
    std::atomic<bool> finished_{false};
    std::uint64_t grand_total_ = 0;
    std::uint64_t done_size_ = 0;
};

} // namespace devengine::fwu

#endif
