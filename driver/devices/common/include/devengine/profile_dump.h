#ifndef DEVENGINE_PROFILE_DUMP_H
#define DEVENGINE_PROFILE_DUMP_H

// The receiver's profile listing and its dump into a file on the PC. While
// a listing runs the receive path hands every frame here instead of to the
// dispatch; a listing of all profiles (no profile name) goes into the dump
// file the application opened, if one is open. Every end of a dump (done,
// failed, cut off by a re-initialisation, or timed out because the
// receiver stopped answering) is reported to the application with the
// family's dump reply (fields path, ok, message).
//
// Traits:
//   using profile_dump_reply_t = ...;               // the reply message
//   static void dump_closed(const std::string& path); // a finished file, closed

#include "vorn-wire/regular_file.h"

#include <cstdio>
#include <string>

namespace devengine {

template <class Traits>
class profile_dump_t {
public:
    using reply_t = typename Traits::profile_dump_reply_t;

    profile_dump_t() = default;
    profile_dump_t(const profile_dump_t&) = delete;
    profile_dump_t& operator=(const profile_dump_t&) = delete;
    ~profile_dump_t()
    {
        if (file_)
            std::fclose(file_);
    }

    // ---- the listing ----
    void begin_listing(const std::string& name)
    {
        listing_ = true;
        listing_name_ = name;
    }
    bool listing() const { return listing_; }
    const std::string& listing_name() const { return listing_name_; }
    void reset_listing()
    {
        listing_ = false;
        listing_name_.clear();
    }

    // ---- the dump file ----
    bool file_open() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }
    // Frames are written while the file is open and a listing of all
    // profiles runs.
    bool active() const { return file_ != nullptr && listing_ && listing_name_.empty(); }

    // Opens the file the application named. False, with the failure
    // reported, when a dump is already open or the file cannot be opened.
    template <class List>
    bool start(const std::string& path, List& out)
    {
        if (file_) {
            out.push_back(reply(path, false, "Profile dump already in progress"));
            return false;
        }
        std::string why;
        std::FILE* f = vorn_wire::fopen_regular_file(path, O_WRONLY | O_CREAT | O_TRUNC, "wb", why);
        if (!f) {
            out.push_back(reply(path, false, "Failed to open dump file"));
            return false;
        }
        file_ = f;
        path_ = path;
        return true;
    }

    // One frame of the listing into the file; a failed write ends the dump.
    template <class List>
    void write(const void* data, std::size_t size, List& out)
    {
        if (!active())
            return;
        if (std::fwrite(data, 1, size, file_) != size)
            fail(out, "Failed to write to dump file");
    }

    // The end of the listing: a running dump is closed and reported.
    template <class List>
    void end_listing(List& out)
    {
        if (active()) {
            const bool ok = std::fclose(file_) == 0;
            file_ = nullptr;
            if (ok)
                Traits::dump_closed(path_);
            out.push_back(reply(path_, ok, ok ? "Profile dump finished" : "Failed to close dump file"));
            path_.clear();
        }
        reset_listing();
    }

    // The receiver left the dump unanswered too long: it fails, and its
    // file, which cannot hold a whole profile, is removed. Nothing happens
    // without an open dump.
    template <class List>
    void time_out(List& out)
    {
        if (!file_)
            return;
        const std::string path = path_;
        fail(out, "Dump failed: the receiver did not list its settings in time");
        std::remove(path.c_str());
        reset_listing();
    }

    // A dump left open by the last connection ends as failed.
    template <class List>
    void abort(List& out)
    {
        if (file_)
            fail(out, "Dump failed; device re-initialized");
    }

private:
    static reply_t* reply(const std::string& path, bool ok, const char* text)
    {
        auto* m = new reply_t;
        m->path = path;
        m->ok = ok;
        m->message = text;
        return m;
    }
    template <class List>
    void fail(List& out, const char* text)
    {
        out.push_back(reply(path_, false, text));
        std::fclose(file_);
        file_ = nullptr;
        path_.clear();
    }

    std::FILE* file_ = nullptr;
    std::string path_;
    bool listing_ = false;
    std::string listing_name_;
};

} // namespace devengine

#endif
