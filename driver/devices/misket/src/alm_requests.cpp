// One-off receiver commands of the application: restart, halt or reboot,
// self-survey, and the receiver's web-interface switch.

#include "patterns.h"

// The message type alone decides the downcast, so each case must name the class that really
// carries that type; a mismatch would read the wrong object. True means the request was taken,
// whether or not a command resulted, and false leaves it to the caller.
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
    case T::web_control:
        // Only the switch value is passed on, together with the query row that belongs to this
        // setting.
        requests::web_control(*this, static_cast<vorn::misket_web_control_t&>(msg).web_ui_enabled, row_web_control, out);
        return true;
    default:
        return false;
    }
}

// The command is built in the requests helper, which gets the device itself to work with; shutdown
// and self-survey below are forwarded in the same way.
void misket_device_t::handle_ui_restart(const vorn::misket_restart_t& m, list_t& out)
{
    requests::restart(*this, m, out);
}

void misket_device_t::handle_ui_shutdown(const vorn::misket_shutdown_t& m, list_t& out)
{
    requests::shutdown(*this, m, out);
}

void misket_device_t::handle_ui_self_survey_command(const vorn::misket_self_survey_command_t& m, list_t& out)
{
    requests::self_survey(*this, m, out);
}
