#include "vorn/log_files.h"

#include "vorn-wire/replace_file.h"
#include "vorn-wire/test_settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>

namespace vorn {

namespace {

// A ledger longer than this forgets its oldest entries (the files stay).
constexpr std::size_t max_noted = 10000;

double system_now()
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

std::string folder_of(const std::string& path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string without_trailing_slash(std::string dir)
{
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

} // namespace

double log_clock_now()
{
    static const double scale = vorn_wire::read_test_setting(vorn_wire::log_time_scale).value;
    static const double origin = system_now();
    double now = system_now();
    return scale == 1.0 ? now : origin + (now - origin) * scale;
}

log_files_t::log_files_t(clock_t clock) : clock_(std::move(clock)) {}

void log_files_t::set_ledger(const std::string& ledger)
{
    if (ledger == ledger_)
        return;
    ledger_ = ledger;
    load_ledger();
}

std::string log_files_t::stamp(int mode, double t)
{
    const char* format = nullptr;
    switch (mode) {
    case LOG_NEW_FILE_DAILY: format = "%Y%m%d"; break;
    case LOG_NEW_FILE_HOURLY: format = "%Y%m%d_%H"; break;
    case LOG_NEW_FILE_EACH_START: format = "%Y%m%d_%H%M%S"; break;
    default: return std::string();
    }
    std::time_t secs = static_cast<std::time_t>(t);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

void log_files_t::start(int mode, const std::string& directory, const std::string& base, unsigned age_seconds)
{
    mode_ = mode >= LOG_NEW_FILE_DAILY && mode <= LOG_NEW_FILE_NEVER ? mode : LOG_NEW_FILE_NEVER;
    dir_ = without_trailing_slash(directory);
    base_ = base;
    age_ = age_seconds;
    period_ = stamp(mode_, clock_());
    stem_ = dir_ + "/" + base_ + (period_.empty() ? std::string() : "_" + period_);
}

bool log_files_t::roll()
{
    if (mode_ != LOG_NEW_FILE_DAILY && mode_ != LOG_NEW_FILE_HOURLY)
        return false;
    std::string now = stamp(mode_, clock_());
    if (now == period_)
        return false;
    period_ = now;
    stem_ = dir_ + "/" + base_ + "_" + period_;
    return true;
}

void log_files_t::note(const std::string& path)
{
    if (mode_ == LOG_NEW_FILE_NEVER || std::find(noted_.begin(), noted_.end(), path) != noted_.end())
        return;
    noted_.push_back(path);
    if (noted_.size() > max_noted)
        noted_.erase(noted_.begin(), noted_.begin() + (noted_.size() - max_noted));
    save_ledger();
}

std::vector<std::string> log_files_t::clean(const std::vector<std::string>& keep)
{
    std::vector<std::string> deleted;
    const double now = clock_();
    bool changed = false;
    for (auto it = noted_.begin(); it != noted_.end();) {
        struct stat st;
        if (lstat(it->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            // gone, or no longer our regular file: forgotten, never touched
            it = noted_.erase(it);
            changed = true;
            continue;
        }
        const bool in_folder = folder_of(*it) == dir_;
        const bool kept = std::find(keep.begin(), keep.end(), *it) != keep.end();
        const bool old = age_ > 0 && now - double(st.st_mtime) >= double(age_);
        if (mode_ != LOG_NEW_FILE_NEVER && in_folder && !kept && old) {
            if (unlink(it->c_str()) == 0) {
                deleted.push_back(*it);
                it = noted_.erase(it);
                changed = true;
                continue;
            }
            std::cerr << "log file " << *it << ": cannot delete: " << std::strerror(errno) << "\n";
        }
        ++it;
    }
    if (changed)
        save_ledger();
    return deleted;
}

void log_files_t::load_ledger()
{
    noted_.clear();
    if (ledger_.empty())
        return;
    std::ifstream in(ledger_);
    std::string line;
    while (std::getline(in, line) && noted_.size() < max_noted)
        if (!line.empty() && line[0] == '/')
            noted_.push_back(line);
}

void log_files_t::save_ledger() const
{
    if (ledger_.empty())
        return;
    std::string text;
    for (auto& p : noted_)
        text += p + '\n';
    const std::string err = vorn_wire::replace_file(ledger_, text, 0600);
    if (!err.empty())
        std::cerr << "log ledger " << ledger_ << ": " << err << "\n";
}

} // namespace vorn
