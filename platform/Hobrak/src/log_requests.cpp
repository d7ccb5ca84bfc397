// Logging requests of the clients. The server answers each with the state
// the device is in afterwards and why the set-up failed, never with an echo
// of the request: a folder that cannot be written shows as logging stopped.

#include "server.h"

#include "device_host.h"

#include "vorn/device.h"

namespace hobrak {

using namespace vorn_wire;

namespace {

log_config_t log_event_of(const vorn::log_cfg_t& cfg, const std::string& error)
{
    log_config_t ev;
    ev.enabled = cfg.enabled;
    ev.diagnostic = cfg.diagnostic;
    ev.directory = cfg.directory;
    ev.base_name = cfg.base_name;
    ev.new_file_mode = static_cast<std::uint8_t>(cfg.new_file_mode);
    ev.delete_age = cfg.delete_age;
    ev.error = error;
    return ev;
}

csv_output_config_t csv_event_of(const vorn::csv_output_cfg_t& cfg, const std::string& error)
{
    csv_output_config_t ev;
    ev.enabled = cfg.enabled;
    ev.path = cfg.path;
    ev.base_name = cfg.base_name;
    ev.new_file_mode = static_cast<std::uint8_t>(cfg.new_file_mode);
    ev.delete_age = cfg.delete_age;
    ev.fields = cfg.fields;
    ev.error = error;
    return ev;
}

std::string no_log_device_text(const port_entry_t& p) { return "no device on port " + std::to_string(p.id); }

} // namespace

void server_t::do_log_config(client_session_t& s, port_entry_t& p, const log_config_t& r)
{
    if (!p.host) {
        send_error(s, p.id, req_log_config, no_log_device_text(p));
        return;
    }
    if (r.enabled && (r.directory.empty() || r.directory[0] != '/')) {
        send_error(s, p.id, req_log_config, "log folder \"" + r.directory + "\" is not an absolute path");
        return;
    }
    if (r.new_file_mode > vorn::LOG_NEW_FILE_NEVER) {
        send_error(s, p.id, req_log_config, "unknown new-file mode " + std::to_string(r.new_file_mode));
        return;
    }
    vorn::log_cfg_t cfg;
    cfg.enabled = r.enabled;
    cfg.diagnostic = r.diagnostic;
    cfg.directory = r.directory;
    cfg.base_name = r.base_name;
    cfg.new_file_mode = r.new_file_mode;
    cfg.delete_age = r.delete_age;
    p.host->handle_logging_cfg(cfg);
    std::string error;
    vorn::log_cfg_t state = cfg;
    if (!p.host->log_state(state, error)) {
        // a device without log channels logs nothing
        state.enabled = false;
        if (cfg.enabled)
            error = "device \"" + p.host->name() + "\" writes no log";
    }
    broadcast_event(p.id, ev_log_config, log_event_of(state, error));
}

void server_t::do_csv_output_config(client_session_t& s, port_entry_t& p, const csv_output_config_t& r)
{
    if (!p.host) {
        send_error(s, p.id, req_csv_output_config, no_log_device_text(p));
        return;
    }
    vorn::csv_output_cfg_t cfg;
    cfg.enabled = r.enabled;
    cfg.path = r.path;
    cfg.base_name = r.base_name;
    cfg.new_file_mode = r.new_file_mode;
    cfg.delete_age = r.delete_age;
    cfg.fields = r.fields;
    p.host->handle_csv_output_cfg(cfg);
    std::string error;
    vorn::csv_output_cfg_t state = cfg;
    if (!p.host->csv_output_state(state, error)) {
        state.enabled = false;
        if (cfg.enabled)
            error = "device \"" + p.host->name() + "\" writes no CSV rows";
    }
    broadcast_event(p.id, ev_csv_output_config, csv_event_of(state, error));
}

void server_t::encode_log_states(std::vector<std::uint8_t>& out, const port_entry_t& p, bool log_too) const
{
    if (!p.host)
        return;
    std::string error;
    vorn::log_cfg_t log;
    if (log_too && p.host->log_state(log, error))
        encode_event(out, p.id, ev_log_config, log_event_of(log, error));
    vorn::csv_output_cfg_t csv;
    if (p.host->csv_output_state(csv, error))
        encode_event(out, p.id, ev_csv_output_config, csv_event_of(csv, error));
}

} // namespace hobrak
