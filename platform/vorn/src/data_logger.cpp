/*
 * Writes a device's data to log files, one for each open channel, and its CSV rows to a separate
 * output file. Rows arrive from csv_ through the sink set in the constructor; write_csv_line
 * passes them whole to the CSV channels and cut to the chosen fields to the output. A new
 * configuration closes the files, is stored, and opens files again if enabled. A failed write
 * closes its file, and the null FILE pointer then marks it as stopped, while an error text is kept
 * for the state queries.
 */
#include "vorn/device.h"

#include "ZQConfig.h"
#include "vorn-wire/regular_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace vorn {

namespace {

// Opens a regular file for appending, created readable and writable by its
// owner only (logs hold what the receiver reports, credentials included).
// nullptr with the reason in `why` when it cannot be opened.
std::FILE* open_private_append(const std::string& path, std::string& why)
{
    std::FILE* f = vorn_wire::fopen_regular_file(path, O_WRONLY | O_APPEND | O_CREAT, "a", why, nullptr, 0600);
    if (f)
        std::fseek(f, 0, SEEK_END);  // so ftell tells whether the file is new
    else if (why.empty())
        why = std::strerror(errno);
    return f;
}

bool bad_log_text(const std::string& s)
{
    // A NUL would end the path early in C file calls, and a newline would split the messages that
    // quote the name.
    return s.find('\0') != std::string::npos || s.find('\n') != std::string::npos;
}

// Why a base name or folder cannot name log files ("" when it can): the base
// name is a file name in the folder, never a path.
std::string log_name_refusal(const std::string& directory, const std::string& base)
{
    if (base.empty() || base == "." || base == ".." || base.find('/') != std::string::npos || bad_log_text(base))
        return "refused log file name \"" + base + "\"";
    if (directory.empty() || directory[0] != '/' || bad_log_text(directory))
        return "refused log folder \"" + directory + "\" (not an absolute path)";
    return {};
}

} // namespace

data_logger_t::data_logger_t(dev_controller_t* parent) : device_t(parent)
{
    // The second callback lets csv_ drop a row unformatted while logging is inactive or no open
    // file takes rows.
    csv_.set_sink([this](const std::string& line) { write_csv_line(line); },
                  [this] { return csv_active_ && csv_taken(); });
}

data_logger_t::~data_logger_t()
{
    // Must come before the closing calls, because it flushes the last row, which still needs the
    // open files.
    stop_csv_log();
    close_channels();
    close_csv_output();
}

// Registers or changes a channel without opening it; the file is opened by the next open_channels.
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

// The path outlives the file: closing a channel leaves it set, so use channel_open to learn
// whether it is being written.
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
    // Rolling closes every channel and may fail to reopen this one, so the file pointer has to be
    // tested again before writing.
    it = channels_.find(kind);
    if (!it->second.file)
        return;
    channel_t& c = it->second;
    std::string filtered;
    if (c.filter) {
        // The filter works on a copy, so the caller's bytes stay as they are, and it may change
        // the length. If it leaves nothing, zero bytes are written and that counts as success.
        filtered.assign(static_cast<const char*>(data), n);
        c.filter(filtered);
        data = filtered.data();
        n = filtered.size();
    }
    if (std::fwrite(data, 1, n, c.file) != n || std::fflush(c.file) != 0) {
        // The text is built before fclose, which could overwrite errno. Only this channel stops;
        // the others go on.
        log_error_ = c.path + ": write failed: " + std::strerror(errno);
        std::cerr << "log channel " << log_error_ << "; logging stopped\n";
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

// For data path "/d", port 3 and suffix "_csv" this gives "/d/hobrak/logs/port3_csv.files".
// Without a parent or a data path it returns an empty string. The two folders are made one after
// the other, as mkdir creates a single level.
std::string data_logger_t::ledger_path(const std::string& suffix) const
{
    std::string data = get_parent() ? get_parent()->data_path() : std::string();
    if (data.empty())
        return {};
    std::string dir = data + "/hobrak";
    ::mkdir(dir.c_str(), 0700);
    dir += "/logs";
    ::mkdir(dir.c_str(), 0700);
    return dir + "/port" + std::to_string(get_port_id()) + suffix + ".files";
}

void data_logger_t::open_channels(msg_list_t& out)
{
    const std::string& base = log_cfg_.base_name;
    log_error_ = log_name_refusal(log_cfg_.directory, base);
    if (!log_error_.empty()) {
        std::cerr << "logging: " << log_error_ << "\n";
        return;
    }
    files_.set_ledger(ledger_path(""));
    files_.start(log_cfg_.new_file_mode, log_cfg_.directory, base, log_cfg_.delete_age);
    bool opened = false;
    std::vector<std::string> open_paths;
    // Bit 0 of the option marks a channel that carries the receiver's bytes. One such channel is
    // enough to keep all CSV channels closed in the loop below.
    const bool has_stream = std::any_of(channels_.begin(), channels_.end(),
                                        [](const auto& kv) { return (kv.second.option & 1u) != 0; });
    for (auto& kv : channels_) {
        channel_t& c = kv.second;
        // A device that logs its receiver's bytes writes them alone: its
        // rows go to the CSV output, started on its own.
        if (has_stream && is_csv_channel(c))
            continue;
        // With extension ".log", the stem "site.log" is kept as it is, while "site" becomes
        // "site.log".
        c.path = files_.stem();
        // a fixed file named with the channel's extension keeps its name
        if (c.path.size() < c.ext.size() || c.path.compare(c.path.size() - c.ext.size(), c.ext.size(), c.ext) != 0)
            c.path += c.ext;
        std::string why;
        c.file = open_private_append(c.path, why);
        if (!c.file) {
            std::cerr << "log channel " << c.path << ": cannot open: " << why << "\n";
            // Keeps the first failure for log_state; later ones appear on stderr alone. A failed
            // channel does not prevent the next from opening.
            if (log_error_.empty())
                log_error_ = c.path + ": " + why;
            continue;
        }
        files_.note(c.path);
        open_paths.push_back(c.path);
        // Position 0 after the seek to the end means an empty file, so the heading is not repeated
        // when an existing file is continued.
        if (is_csv_channel(c) && std::ftell(c.file) == 0)
            std::fprintf(c.file, "%s\n", csv_builder_t::header().c_str());
        opened = true;
    }
    if (!opened && log_error_.empty())
        log_error_ = "the device has no log channel";
    // Runs after the loop so that the list names every file opened in this round.
    files_.clean(open_paths);
    if (opened)
        on_new_log_files(log_cfg_.diagnostic, out);
}

void data_logger_t::roll_channels(msg_list_t& out)
{
    // files_.roll() is asked only while logging is enabled. When it says yes, all channels move to
    // new files together.
    if (!log_cfg_.enabled || !files_.roll())
        return;
    close_channels();
    open_channels(out);
}

void data_logger_t::handle_logging_cfg(const log_cfg_t& cfg, msg_list_t& out)
{
    // Read before log_cfg_ is overwritten, since the last test compares the old mode with the new
    // one.
    bool was_diag = log_cfg_.enabled && log_cfg_.diagnostic;
    close_channels();
    log_cfg_ = cfg;
    log_error_.clear();
    if (cfg.enabled)
        open_channels(out);
    // Called when diagnostic logging was on and the new configuration ends it; going from one
    // diagnostic configuration to another does not count.
    if (was_diag && !(cfg.enabled && cfg.diagnostic))
        on_diag_mode_off(out);
}

bool data_logger_t::log_state(log_cfg_t& cfg, std::string& error) const
{
    cfg = log_cfg_;
    bool open = false;
    for (const auto& kv : channels_)
        open = open || kv.second.file;
    // Reports logging as enabled only if a file is really open, so a failed open shows as off
    // together with its error. The requested setting stays in log_cfg_.
    cfg.enabled = log_cfg_.enabled && open;
    error = log_error_;
    return true;
}

void data_logger_t::handle_csv_output_cfg(const csv_output_cfg_t& cfg, msg_list_t&)
{
    // The old file is closed before csv_cfg_ changes; csv_error_ must then be empty, because
    // open_csv_output takes any text in it as a refusal.
    close_csv_output();
    csv_cfg_ = cfg;
    csv_error_.clear();
    if (cfg.enabled)
        open_csv_output();
}

bool data_logger_t::csv_output_state(csv_output_cfg_t& cfg, std::string& error) const
{
    cfg = csv_cfg_;
    cfg.enabled = csv_cfg_.enabled && csv_file_;
    error = csv_error_;
    return true;
}

void data_logger_t::close_csv_output()
{
    if (csv_file_) {
        std::fclose(csv_file_);
        csv_file_ = nullptr;
    }
}

// The CSV output takes a folder in the new-file modes 0 to 2 (files named as
// the log files, extension .csv) and one file in the fixed mode.
void data_logger_t::open_csv_output()
{
    const csv_output_cfg_t& c = csv_cfg_;
    if (c.new_file_mode < LOG_NEW_FILE_DAILY || c.new_file_mode > LOG_NEW_FILE_NEVER) {
        csv_error_ = "unknown new-file mode " + std::to_string(c.new_file_mode);
    } else if (c.new_file_mode == LOG_NEW_FILE_NEVER) {
        // In the fixed mode path names the file itself; in the other modes it is the folder and
        // base_name names the files in it.
        if (c.path.empty() || c.path[0] != '/' || bad_log_text(c.path))
            csv_error_ = "refused CSV file \"" + c.path + "\" (not an absolute path)";
    } else {
        csv_error_ = log_name_refusal(c.path, c.base_name);
        if (csv_error_.empty()) {
            csv_files_.set_ledger(ledger_path("_csv"));
            csv_files_.start(c.new_file_mode, c.path, c.base_name, c.delete_age);
        }
    }
    if (csv_error_.empty())
        open_csv_file();
    // Tested a second time because open_csv_file can set the error itself.
    if (!csv_error_.empty())
        std::cerr << "CSV output: " << csv_error_ << "\n";
}

void data_logger_t::open_csv_file()
{
    const bool fixed = csv_cfg_.new_file_mode == LOG_NEW_FILE_NEVER;
    const std::string path = fixed ? csv_cfg_.path : csv_files_.stem() + ".csv";
    std::string why;
    csv_file_ = open_private_append(path, why);
    if (!csv_file_) {
        csv_error_ = path + ": " + why;
        return;
    }
    // A fixed file is neither noted nor passed to the clean-up, which concerns the files named by
    // csv_files_.
    if (!fixed) {
        csv_files_.note(path);
        csv_files_.clean({path});
    }
    // The heading is cut with the same mask as the rows, so the columns line up.
    if (std::ftell(csv_file_) == 0)
        std::fprintf(csv_file_, "%s\n", csv_builder_t::select(csv_builder_t::header(), csv_cfg_.fields).c_str());
}

void data_logger_t::start_csv_log() { csv_active_ = true; }

void data_logger_t::stop_csv_log()
{
    // The flush has to come while csv_active_ is still true, because both the wanted test and
    // write_csv_line ignore rows once it is false.
    if (csv_active_)
        csv_.flush();
    csv_active_ = false;
}

bool data_logger_t::csv_taken() const
{
    if (csv_file_)
        return true;
    for (const auto& kv : channels_)
        if (kv.second.file && is_csv_channel(kv.second))
            return true;
    return false;
}

void data_logger_t::write_csv_line(const std::string& line)
{
    if (!csv_active_)
        return;
    std::string text = line + "\n";
    msg_list_t unused;
    // CSV channels get the full row, whatever fields the CSV output has chosen; log_data returns
    // at once for a closed channel.
    for (auto& kv : channels_)
        if (is_csv_channel(kv.second))
            log_data(kv.first, text.data(), text.size(), unused);
    // The roll is checked before writing, so the current row becomes the first in the new file. If
    // that file cannot be opened, csv_file_ stays null and the row is not written to the output.
    if (csv_file_ && csv_cfg_.new_file_mode != LOG_NEW_FILE_NEVER && csv_files_.roll()) {
        close_csv_output();
        open_csv_file();
    }
    if (!csv_file_)
        return;
    const std::string chosen = csv_builder_t::select(line, csv_cfg_.fields) + "\n";
    if (std::fputs(chosen.c_str(), csv_file_) < 0 || std::fflush(csv_file_) != 0) {
        csv_error_ = "write failed: " + std::string(std::strerror(errno));
        std::cerr << "CSV output " << csv_cfg_.path << ": " << csv_error_ << "; output stopped\n";
        close_csv_output();
    }
}

void data_logger_t::settings_reset()
{
    // Drops a half-filled row without writing it.
    csv_.clear();
}

bool data_logger_t::settings_save_general(ZQConfig& cfg, const std::string& prefix)
{
    cfg.set(prefix + "csv_output_enabled", csv_cfg_.enabled);
    cfg.set(prefix + "csv_output_path", csv_cfg_.path);
    cfg.set(prefix + "csv_output_base", csv_cfg_.base_name);
    cfg.set(prefix + "csv_output_mode", csv_cfg_.new_file_mode);
    cfg.set(prefix + "csv_output_age", csv_cfg_.delete_age);
    cfg.set(prefix + "csv_output_fields", static_cast<unsigned>(csv_cfg_.fields));
    return true;
}

bool data_logger_t::settings_load_general(ZQConfig& cfg, const std::string& prefix)
{
    // stores of earlier versions hold only the first two: one fixed file
    csv_output_cfg_t c;
    bool found = cfg.get(prefix + "csv_output_enabled", c.enabled);
    // get stands before the || so that the path is read even when the enabled key was found.
    found = cfg.get(prefix + "csv_output_path", c.path) || found;
    cfg.get(prefix + "csv_output_base", c.base_name);
    cfg.get(prefix + "csv_output_mode", c.new_file_mode);
    cfg.get(prefix + "csv_output_age", c.delete_age);
    unsigned fields = c.fields;
    if (cfg.get(prefix + "csv_output_fields", fields))
        c.fields = fields;
    // With neither of the first two keys stored, the running configuration stays as it is.
    // Otherwise it is applied at once, which closes and reopens the output.
    if (found) {
        msg_list_t unused;
        handle_csv_output_cfg(c, unused);
    }
    return found;
}

} // namespace vorn
