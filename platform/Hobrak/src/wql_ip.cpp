// The correction service's IP-server configuration: read from the file a
// client names, kept in the data folder, reported to every client.

#include "server.h"

#include "file_util.h"
#include "log.h"

#include <sys/stat.h>

namespace hobrak {

using namespace vorn_wire;

namespace {
// Reads and parses a configuration file; an empty string or the reason.
std::string read_wql_ip_file(const std::string& path, std::string& text, wql_ip_config_t& config)
{
    struct stat st {};
    if (path.empty())
        return "no file named";
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return path + ": not a readable file";
    if (static_cast<std::size_t>(st.st_size) > max_wql_ip_config_size)
        return path + ": file larger than " + std::to_string(max_wql_ip_config_size) + " bytes";
    if (!read_file(path, text, max_wql_ip_config_size))
        return path + ": cannot be read";
    std::string why;
    if (!parse_wql_ip_config(text, config, &why))
        return path + ": " + why;
    return {};
}
} // namespace

std::string server_t::wql_ip_kept_path() const
{
    return opt_.data_dir + "/hobrak/wql_ip.cfg";
}

void server_t::restore_wql_ip_config()
{
    const std::string kept = wql_ip_kept_path();
    struct stat st {};
    if (::stat(kept.c_str(), &st) != 0)
        return;
    std::string text;
    const std::string err = read_wql_ip_file(kept, text, wql_ip_.config);
    if (!err.empty()) {
        log(log_warning, "correction-server configuration not restored: %s", err.c_str());
        return;
    }
    wql_ip_.path = kept;
    wql_ip_loaded_ = true;
}

void server_t::read_wql_ip_config(client_session_t& s, const std::string& path)
{
    // Parsed whole before anything changes: a bad file leaves the kept copy
    // and the configuration in use as they were.
    std::string text;
    wql_ip_config_t config;
    std::string err = read_wql_ip_file(path, text, config);
    if (err.empty() && path != wql_ip_kept_path())
        err = write_file_atomic(wql_ip_kept_path(), text);
    if (!err.empty()) {
        send_error(s, route_server, req_correction_file, err);
        return;
    }
    wql_ip_.path = path;
    wql_ip_.config = std::move(config);
    wql_ip_loaded_ = true;
    log(log_info, "correction-server configuration %s (%s, %zu servers) loaded", path.c_str(),
        wql_ip_.config.config_id.c_str(), wql_ip_.config.servers.size());
    broadcast_event(route_server, ev_wql_ip_config, wql_ip_);
}

void server_t::report_wql_ip_config(client_session_t& s)
{
    if (wql_ip_loaded_)
        send_event(s, route_server, ev_wql_ip_config, wql_ip_);
}

} // namespace hobrak
