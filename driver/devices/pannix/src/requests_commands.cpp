// One-off receiver commands of the application: restart, halt or reboot,
// self-survey, and the switch to a newly received correction almanac. They
// change no setting: no row, no profile save (a halt sends a save still due
// first). While a job owns the port they are refused.

#include "device.h"

#include "maker_commands.h"

#include "devengine/maker_requests.h"

namespace {

using commands = devengine::maker_requests_t<family_requests::commands_t>;

} // namespace

void FAM_DEVICE::handle_ui_restart(const FAM_MSG(restart)& m, list_t& out)
{
    commands::restart(*this, m, out);
}

void FAM_DEVICE::handle_ui_shutdown(const FAM_MSG(shutdown)& m, list_t& out)
{
    commands::shutdown(*this, m, out);
}

void FAM_DEVICE::handle_ui_self_survey_command(const FAM_MSG(self_survey_command)& m, list_t& out)
{
    commands::self_survey(*this, m, out);
}

void FAM_DEVICE::handle_ui_use_new_sf_alm(list_t& out)
{
    commands::use_new_sf_alm(*this, out);
}
