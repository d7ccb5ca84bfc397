#include "vorn/device.h"

#include "ZQConfig.h"
#include "vorn-wire/regular_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace vorn {

namespace {

// Opens a regular file for appending, created readable and writable by its
// owner only (logs hold what the receiver reports, credentials included).
std::FILE* open_private_append(const std::string& path)
{
    std::string why;
    int fd = vorn_wire::open_regular_file(path, O_WRONLY | O_APPEND | O_CREAT, why, nullptr, 0600);
    if (fd < 0)
        return nullptr;
    std::FILE* f = fdopen(fd, "a");
    if (!f)
        ::close(fd);
    else
        std::fseek(f, 0, SEEK_END);   // so ftell tells whether the file is new
    return f;
}

} // namespace

data_logger_t::data_logger_t(dev_controller_t* parent) : device_t(parent)
{
    csv_.set_sink([this](const std::string& line) { write_csv_line(line); }, [this] { return csv_active_; });
}

data_logger_t::~data_logger_t()
{
    stop_csv_log();
    close_channels();
    if (csv_file_)
        std::fclose(csv_file_);
}

void data_logger_t::add_log_channel(unsigned kind, const std::string& ext, unsigned option)
{
    channel_t& c = channels_[kind];
    c.ext = ext;
    c.option = option;
}

bool data_logger_t::channel_open(unsigned kind) const
{
    auto it = channels_.find(kind);
    return it != channels_.end() && it->second.file;
}

std::string data_logger_t::channel_path(unsigned kind) const
{
    auto it = channels_.find(kind);
    return it == channels_.end() ? std::string() : it->second.path;
}

void data_logger_t::set_log_filter(unsigned kind, log_filter_t filter) { channels_[kind].filter = std::move(filter); }

void data_logger_t::log_data(unsigned kind, const void* data, std::size_t n, msg_list_t& out)
{
    auto it = channels_.find(kind);
    if (it == channels_.end() || !it->second.file || n == 0)
        return;
    roll_channels(out);
    it = channels_.find(kind);
    if (!it->second.file)
        return;
    channel_t& c = it->second;
    std::string filtered;
    if (c.filter) {
        filtered.assign(static_cast<const char*>(data), n);
        c.filter(filtered);
        data = filtered.data();
        n = filtered.size();
    }
    if (std::fwrite(data, 1, n, c.file) != n || std::fflush(c.file) != 0) {
        std::cerr << "log channel " << c.path << ": write failed: " << std::strerror(errno)
                  << "; logging stopped\n";
        std::fclose(c.file);
        c.file = nullptr;
    }
}

void data_logger_t::close_channels()
{
    for (auto& kv : channels_) {
        if (kv.second.file) {
            std::fclose(kv.second.file);
            kv.second.file = nullptr;
        }
    }
}

std::string data_logger_t::ledger_path() const
{
    std::string data = get_parent() ? get_parent()->data_path() : std::string();
    if (data.empty())
        return {};
    std::string dir = data + "/hobrak";
    ::mkdir(dir.c_str(), 0700);
    dir += "/logs";
    ::mkdir(dir.c_str(), 0700);
    return dir + "/port" + std::to_string(get_port_id()) + ".files";
}

void data_logger_t::open_channels(msg_list_t& out)
{
    // the base name is a file name in the log folder, never a path
    const std::string& base = log_cfg_.base_name;
    auto bad = [](const std::string& s) {
        return s.find('\0') != std::string::npos || s.find('\n') != std::string::npos;
    };
    if (base.empty() || base == "." || base == ".." || base.find('/') != std::string::npos || bad(base)) {
        std::cerr << "logging: refused log file name \"" << base << "\"\n";
        return;
    }
    if (log_cfg_.directory.empty() || log_cfg_.directory[0] != '/' || bad(log_cfg_.directory)) {
        std::cerr << "logging: refused log folder \"" << log_cfg_.directory << "\" (not an absolute path)\n";
        return;
    }
    files_.set_ledger(ledger_path());
    files_.start(log_cfg_.new_file_mode, log_cfg_.directory, base, log_cfg_.delete_age);
    bool opened = false;
    std::vector<std::string> open_paths;
    for (auto& kv : channels_) {
        channel_t& c = kv.second;
        bool raw = (c.option & 1) != 0;
        if (raw && !log_cfg_.diagnostic)
            continue;
        c.path = files_.stem();
        // a fixed file named with the channel's extension keeps its name
        if (c.path.size() < c.ext.size() || c.path.compare(c.path.size() - c.ext.size(), c.ext.size(), c.ext) != 0)
            c.path += c.ext;
        c.file = open_private_append(c.path);
        if (!c.file) {
            std::cerr << "log channel " << c.path << ": cannot open: " << std::strerror(errno) << "\n";
            continue;
        }
        files_.note(c.path);
        open_paths.push_back(c.path);
        if (c.ext == ".csv" && std::ftell(c.file) == 0)
            std::fprintf(c.file, "%s\n", csv_builder_t::header().c_str());
        opened = true;
    }
    files_.clean(open_paths);
    if (opened)
        on_new_log_files(log_cfg_.diagnostic, out);
}

void data_logger_t::roll_channels(msg_list_t& out)
{
    if (!log_cfg_.enabled || !files_.roll())
        return;
    close_channels();
    open_channels(out);
}

void data_logger_t::handle_logging_cfg(const log_cfg_t& cfg, msg_list_t& out)
{
    bool was_diag = log_cfg_.enabled && log_cfg_.diagnostic;
    close_channels();
    log_cfg_ = cfg;
    if (cfg.enabled && !cfg.directory.empty())
        open_channels(out);
    if (was_diag && !(cfg.enabled && cfg.diagnostic))
        on_diag_mode_off(out);
}

void data_logger_t::handle_csv_output_cfg(const csv_output_cfg_t& cfg, msg_list_t&)
{
    if (csv_file_) {
        std::fclose(csv_file_);
        csv_file_ = nullptr;
    }
    csv_cfg_ = cfg;
    if (cfg.enabled && !cfg.path.empty()) {
        csv_file_ = open_private_append(cfg.path);
        if (!csv_file_)
            std::cerr << "CSV output " << cfg.path << ": cannot open: " << std::strerror(errno) << "\n";
        else if (std::ftell(csv_file_) == 0)
            std::fprintf(csv_file_, "%s\n", csv_builder_t::header().c_str());
    }
}

void data_logger_t::start_csv_log() { csv_active_ = true; }

void data_logger_t::stop_csv_log()
{
    if (csv_active_)
        csv_.flush();
    csv_active_ = false;
}

void data_logger_t::write_csv_line(const std::string& line)
{
    if (!csv_active_)
        return;
    std::string text = line + "\n";
    msg_list_t unused;
    for (auto& kv : channels_)
        if (kv.second.ext == ".csv")
            log_data(kv.first, text.data(), text.size(), unused);
    if (csv_file_ && (std::fputs(text.c_str(), csv_file_) < 0 || std::fflush(csv_file_) != 0)) {
        std::cerr << "CSV output " << csv_cfg_.path << ": write failed; output stopped\n";
        std::fclose(csv_file_);
        csv_file_ = nullptr;
    }
}

void data_logger_t::settings_reset()
{
    csv_.clear();
}

bool data_logger_t::settings_save_general(ZQConfig& cfg, const std::string& prefix)
{
    cfg.set(prefix + "csv_output_enabled", csv_cfg_.enabled);
    cfg.set(prefix + "csv_output_path", csv_cfg_.path);
    return true;
}

bool data_logger_t::settings_load_general(ZQConfig& cfg, const std::string& prefix)
{
    csv_output_cfg_t c = csv_cfg_;
    bool found = cfg.get(prefix + "csv_output_enabled", c.enabled);
    found = cfg.get(prefix + "csv_output_path", c.path) || found;
    if (found) {
        msg_list_t unused;
        handle_csv_output_cfg(c, unused);
    }
    return found;
}

} // namespace vorn
