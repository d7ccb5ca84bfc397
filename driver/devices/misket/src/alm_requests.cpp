// One-off receiver commands of the application: restart, halt or reboot,
// self-survey, and the receiver's web-interface switch.

#include "patterns.h"

#include "devengine/maker_commands.h"

bool misket_device_t::handle_alm_request(vorn::msg_t& msg, list_t& out)
{
    using T = vorn::misket_type_t;
    switch (static_cast<T>(msg.type())) {
    case T::restart:
        handle_ui_restart(static_cast<vorn::misket_restart_t&>(msg), out);
        return true;
    case T::shutdown:
        handle_ui_shutdown(static_cast<vorn::misket_shutdown_t&>(msg), out);
        return true;
    case T::self_survey_command:
        handle_ui_self_survey_command(static_cast<vorn::misket_self_survey_command_t&>(msg), out);
        return true;
    case T::web_control: {
        const bool enabled = static_cast<vorn::misket_web_control_t&>(msg).web_ui_enabled;
        // The receiver's own web interface, not the one of an OEM host.
        request<misket::build_web_control_t>(row_web_control, false, out, [&](misket::build_web_control_t& b) {
            b.set_enabled(enabled);
            b.set_source(misket::msg_web_control_t::source_oem);
            return true;
        });
        return true;
    }
    default:
        return false;
    }
}

namespace {
struct misket_commands_t {
    DEVENGINE_MAKER_COMMANDS(misket)
};
using commands = devengine::maker_commands_t<misket_commands_t>;
} // namespace

void misket_device_t::handle_ui_restart(const vorn::misket_restart_t& m, list_t& out)
{
    commands::restart(*this, m, out);
}

void misket_device_t::handle_ui_shutdown(const vorn::misket_shutdown_t& m, list_t& out)
{
    commands::shutdown(*this, m, out);
}

void misket_device_t::handle_ui_self_survey_command(const vorn::misket_self_survey_command_t& m, list_t& out)
{
    commands::self_survey(*this, m, out);
}
