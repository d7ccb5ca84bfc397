// The application's requests that the family's own handlers take (those
// the settings table does not generate), by message type.

#include "device.h"
#include "settings_table.h"

namespace {

using T = famv::type_t;

// The multi-base incline of the pannix receivers: the same command as
// torvel's, but no row reports it and no profile save follows.
#if !FAM_IS_TORVEL
using incline_s = devengine::incline_entry_t<FAM_MSG(mbrtk_incline), fam::msg_incline_constr_t,
                                             fam::build_incline_constr_t, row_count, fam::msg_id_incline_constr, false>;
#endif

} // namespace

bool FAM_DEVICE::apply_own_request(vorn::msg_t& m, list_t& out)
{
#define FAM_CASE(stem)                                                                                                 \
    case T::stem:                                                                                                      \
        handle_ui_##stem(static_cast<FAM_MSG(stem)&>(m), out);                                                         \
        return true;
    switch (static_cast<T>(m.type())) {
        FAM_CASE(lte_modem)
        FAM_CASE(rtg_use_mode)
        FAM_CASE(correction_enable)
        FAM_CASE(correction_max_age)
        FAM_CASE(correction_sat_select)
        FAM_CASE(ethernet_config)
        FAM_CASE(ethernet_vcom)
        FAM_CASE(serial_port_config)
        FAM_CASE(serial_rs232_mode)
        FAM_CASE(restart)
        FAM_CASE(shutdown)
        FAM_CASE(self_survey_command)
        FAM_CASE(firmware_update)
        FAM_CASE(webui_upload_cmd)
    case T::use_new_sf_alm:
        handle_ui_use_new_sf_alm(out);
        return true;
#if !FAM_IS_TORVEL
    case T::mbrtk_incline:
        apply_setting<incline_s>(static_cast<FAM_MSG(mbrtk_incline)&>(m), out);
        return true;
#endif
    default:
        return false;
    }
#undef FAM_CASE
}
