#ifndef DEVENGINE_FW_SCAN_H
#define DEVENGINE_FW_SCAN_H

// The firmware package scan: on a worker thread, finds every requested
// component in its package file (its offset, size, length and set-up
// values) and checks the package whole before the receiver is touched.
//
// The main loop reads percent() and finished() while the worker runs, and
// success(), get_desc() and the components' information once it has
// finished (wait() copies the information into the caller's items).

#include "devengine/detached_worker.h"
#include "devengine/fw_package.h"

#include "vorn/text.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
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

// One scan's work and results, shared by the worker and its owner: the
// worker has its own copies of the items, so an owner that went away
// leaves it nothing to write into.
template <class Package>
struct scan_job_t {
    using item_t = scan_item_t<Package>;
    using info_t = typename Package::info_t;

    std::vector<item_t> items;
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    std::atomic<unsigned> pct{0};
    std::atomic<unsigned> at{0};  // the item whose file is being read
    int result = 0;    // 1 every component found, -1 failed (read after finished)
    std::string desc;  // why it failed

    void run()
    {
        try {
            scan_all();
        } catch (const std::exception& e) {
            fail(std::string("Failed to scan firmware package: ") + e.what());
        }
        finished = true;
    }

private:
    bool stopped() const { return stop.load(); }

    void scan_all()
    {
        for (item_t& c : items) {
            if (stopped())
                return;
            at = static_cast<unsigned>(&c - items.data());
            if (infos_.count(c.filename))
                continue;
            auto& list = infos_[c.filename];
            typename Package::scan_t scan;
            if (!scan.open(c.filename, &list)) {
                fail("Failed to open " + c.base_name);
                return;
            }
            grand_total_ += scan.total_size();
            scan.close();
        }
        for (item_t& c : items) {
            if (stopped() || !scan_component(c))
                return;
        }
        if (!stopped() && result == 0)
            result = 1;
    }

    bool scan_component(item_t& c)
    {
        auto& list = infos_[c.filename];
        at = static_cast<unsigned>(&c - items.data());
        if (scanned_.count(c.filename) == 0) {
            scanned_[c.filename] = true;
            typename Package::scan_t scan;
            if (!scan.open(c.filename, &list))
                return fail("Failed to open " + c.base_name);
            std::uint32_t file_total = scan.total_size();
            for (;;) {
                if (stopped())
                    return false;
                const int r = scan.scan_iter();
                if (r < 0)
                    return fail("Error reading " + c.base_name + (scan.error().empty() ? "" : ": " + scan.error()));
                if (r == 0)
                    break;
                pct = scan_percent(done_size_ + static_cast<std::uint64_t>(r), grand_total_);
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
            std::ostringstream d;
            d << "Failed to find firmware for " << c.type;
            return fail(d.str());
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
        desc = text;
        result = -1;
        return false;
    }

    std::map<std::string, std::vector<info_t>> infos_;
    std::map<std::string, bool> scanned_;
    std::uint64_t grand_total_ = 0;
    std::uint64_t done_size_ = 0;
};

// The scan on a worker the owner never waits for (detached_worker.h): a
// stop, a new start or the destructor tell a running worker to stop and
// leave it behind.
template <class Package>
class scan_thread_t {
public:
    using item_t = scan_item_t<Package>;
    using job_t = scan_job_t<Package>;

    scan_thread_t() = default;
    scan_thread_t(const scan_thread_t&) = delete;
    scan_thread_t& operator=(const scan_thread_t&) = delete;
    ~scan_thread_t() { stop(); }

    // Scans the items (which the caller leaves alone until wait()); false
    // when the thread does not start.
    bool start(std::vector<item_t*> items)
    {
        stop();
        items_ = std::move(items);
        auto job = std::make_shared<job_t>();
        for (item_t* c : items_)
            job->items.push_back(*c);
        if (!launch_detached([job] { job->run(); }))
            return false;
        job_ = std::move(job);
        return true;
    }
    // The worker has ended (no worker counts as ended).
    bool finished() const { return !job_ || job_->finished.load(); }
    // The worker stops at its next step and is left behind; nothing it
    // finds reaches the items any more.
    void stop()
    {
        if (job_)
            job_->stop = true;
        job_.reset();
        items_.clear();
    }
    // After finished(): the items get what the scan found.
    void wait()
    {
        if (!job_ || !job_->finished.load())
            return;
        for (std::size_t i = 0; i < items_.size() && i < job_->items.size(); ++i)
            *items_[i] = job_->items[i];
    }
    unsigned percent() const { return job_ ? job_->pct.load() : 0u; }
    // The file the worker reads now (its base name), empty when none runs.
    std::string current_file() const
    {
        const unsigned i = job_ ? job_->at.load() : 0u;
        return i < items_.size() ? items_[i]->base_name : std::string();
    }
    // Ended with every component found; a stopped scan is no success.
    bool success() const { return job_ && job_->finished.load() && job_->result > 0; }
    std::string get_desc() const { return job_ && job_->finished.load() ? job_->desc : std::string(); }

    // The whole scan on the calling thread (for tools and tests).
    bool run_here(std::vector<item_t*> items)
    {
        stop();
        items_ = std::move(items);
        job_ = std::make_shared<job_t>();
        for (item_t* c : items_)
            job_->items.push_back(*c);
        job_->run();
        wait();
        return success();
    }

private:
    std::vector<item_t*> items_;
    std::shared_ptr<job_t> job_;
};

} // namespace devengine::fwu

#endif
