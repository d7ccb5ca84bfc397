#ifndef MISKET_MESSAGES_H
#define MISKET_MESSAGES_H

// One class per misket message: its registration (msg_name, msg_info), its
// keyword constants and, for received messages, its view getters. The classes
// are made from the message list; their views are the engine's shared ones
// (rxp/views_config.h) unless this file gives the misket form.

#include <cmath>
#include <string>

#include "misket/msg.h"
#include "rxp/view_classes.h"
#include "rxp/views_alm.h"
#include "rxp/views_config.h"
#include "rxp/views_misc.h"
#include "rxp/views_nav.h"

namespace misket {

using constel_t = rxp::constel_t;

namespace views {
using namespace rxp::views;

// ---- binary views of the misket layout -----------------------------------------
template <class F> using view_meas1b = rxp::meas_view_t<F>;
template <class F> using view_meas3b = rxp::meas_view_t<F>;
template <class F> using view_starfire_alm1b = rxp::starfire_alm1b_view_t<F>;
template <class F> using view_new_sf_alm_ready_b = rxp::new_sf_alm_ready_view_t<F>;
template <class F> using view_sfstatus1b = rxp::sfstatus1b_view_t<F>;
template <class F> using view_web_load_b = rxp::web_load_b_view_t<F, 4>;

// ---- misket words on shared getters ----------------------------------------------
RXP_VIEW_MORE(a2da)
    static constexpr double OSC_TEMP_SCALE = 228.44024169921875;
RXP_VIEW_END
RXP_VIEW_MORE(version)
    RXP_KW(component_pioboot1, "PIOBOOT1") RXP_KW(component_pioboot2, "PIOBOOT2") RXP_KW(component_mtest, "MTEST")
    RXP_KW(component_stm8, "STM8") RXP_KW(component_piomfg, "PIOMFG") RXP_KW(component_gnssmfg, "GNSSMFG")
    RXP_KW(component_oceantide, "OCEANTIDE") RXP_KW(component_globalgeoidgrid, "GLOBALGEOIDGRID")
    RXP_KW(component_globalplatsboundary, "GLOBALPLATESBOUNDARY") RXP_KW(component_geoid99, "GEOID99")
    RXP_KW(component_ggm02, "GGM02")
RXP_VIEW_END
RXP_VIEW_MORE(profile) RXP_KW(op_listname, "LISTNAME") RXP_KW(op_numcmds, "NUMCMDS") RXP_KW(op_save, "SAVE") RXP_VIEW_END
RXP_VIEW_MORE(btset) RXP_KW(cmd_clearmap, "CLEARMAP") RXP_VIEW_END
RXP_VIEW_MORE(bootload_a) RXP_KW(action_mtest, "MTEST") RXP_VIEW_END
RXP_VIEW_MORE(geoidal_model) RXP_KW(model_egm2008, "EGM2008") RXP_VIEW_END
RXP_VIEW_MORE(nav_meas_use)
    RXP_KW(meas_l2cl, "L2CL") RXP_KW(meas_l2cx, "L2CX") RXP_KW(meas_l5q, "L5Q") RXP_KW(meas_l5x, "L5X")
    RXP_KW(meas_g1c, "G1C") RXP_KW(meas_g1p, "G1P") RXP_KW(meas_g2c, "G2C") RXP_KW(meas_g2p, "G2P")
    RXP_KW(meas_e1b, "E1B") RXP_KW(meas_e1x, "E1X") RXP_KW(meas_e5ab, "E5AB") RXP_KW(meas_e5aq, "E5AQ")
    RXP_KW(meas_e5bq, "E5BQ") RXP_KW(meas_b1cd, "B1CD") RXP_KW(meas_b1cp, "B1CP") RXP_KW(meas_b1i, "B1I")
    RXP_KW(meas_b2ai, "B2AI") RXP_KW(meas_b2aq, "B2AQ") RXP_KW(meas_b2i, "B2I") RXP_KW(meas_ql1ca, "QL1CA")
    RXP_KW(meas_ql2cl, "QL2CL") RXP_KW(meas_ql2cx, "QL2CX") RXP_KW(meas_ql5q, "QL5Q") RXP_KW(meas_ql5x, "QL5X")
RXP_VIEW_END
RXP_VIEW_MORE(ntrip_config) RXP_KW(device_wifi, "WIFI") RXP_VIEW_END
RXP_VIEW_MORE(ntrip_server) RXP_KW(cmd_reconnect, "RECONNECT") RXP_VIEW_END
RXP_VIEW_MORE(output) RXP_KW(zod_62, "ZOD62") RXP_VIEW_END
RXP_VIEW_MORE(rtk_mode)
    RXP_KW(mode_base_cmr, "BASECMR") RXP_KW(mode_base_cmr_plus, "BASECMRPLUS") RXP_KW(mode_base_msm3, "BASEMSM3")
    RXP_KW(mode_base_msm4, "BASEMSM4") RXP_KW(mode_base_62, "BASENCT62") RXP_KW(rover_cmr, "CMR")
    RXP_KW(rover_cmr_plus, "CMR+")
RXP_VIEW_END
RXP_VIEW_MORE(self_survey)
    RXP_KW(op_start, "START") RXP_KW(op_stop, "STOP") RXP_KW(op_quick_start, "QUICK-START") RXP_KW(op_cancel, "CANCEL")
RXP_VIEW_END
RXP_VIEW_MORE(use_profile) RXP_KW(name_all, "ALL") RXP_VIEW_END

// ---- misket-only views and misket layouts --------------------------------------
#define MISKET_NTRIP_STATUS                                   \
    RXP_FIELD(get_gps_week, 0, unsigned)                      \
    RXP_FIELD(get_gps_week_seconds, 1, double)                \
    RXP_FIELD(get_message, 2, std::string)
RXP_ASCII_VIEW(ntrip) MISKET_NTRIP_STATUS RXP_VIEW_END
RXP_ASCII_VIEW(ntrip_stat) MISKET_NTRIP_STATUS RXP_VIEW_END
#undef MISKET_NTRIP_STATUS
RXP_ASCII_VIEW(self_survey_status_1a)
    RXP_FIELD(get_gps_week_sec, 0, double)
    bool get_latitude(double& v) const { return dms(1, v); }
    bool get_longitude(double& v) const { return dms(4, v); }
    RXP_FIELD(get_height, 7, double)
    RXP_FIELD(get_num_samples, 8, unsigned)
    RXP_FIELD(get_duration, 9, unsigned)
    RXP_FIELD(get_elapsed, 10, unsigned)
private:
    bool dms(unsigned first, double& v) const
    {
        double deg, min, sec;
        if (!this->get_field(first, deg) || !this->get_field(first + 1, min) || !this->get_field(first + 2, sec))
            return false;
        const double r = (std::fabs(deg) + min / 60.0 + sec / 3600.0) * F::constants::D2R;
        v = deg < 0 ? -r : r;
        return true;
    }
RXP_VIEW_END
RXP_ASCII_VIEW(wifi_version)
    bool get_version(std::string& v) const
    {
        v.assign(reinterpret_cast<const char*>(this->body()), this->body_len());
        return true;
    }
RXP_VIEW_END
RXP_ASCII_VIEW(ant_list)
    RXP_KW(msg_firstResponse, "Antenna names:") RXP_KW(msg_lastResponse, "USER DEFINED TYPE  2")
    static constexpr unsigned antennaNameLength = 20;
    RXP_FIELD(get_name, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(wifi_client)
    RXP_KW(action_scan, "SCAN") RXP_KW(action_connect, "CONNECT") RXP_KW(action_disconnect, "DISCONNECT")
    RXP_KW(action_add, "ADD") RXP_KW(action_remove, "REMOVE") RXP_KW(action_remove_all, "REMOVEALL") RXP_KW(action_list, "LIST")
    RXP_KW(scanning_start, "Scan Result") RXP_KW(scanning_header_delimiter, "|--------------+-------+------+------|")
    RXP_KW(scanning_end, "|------------------------------------|")
    RXP_KW(status_connected, "Connected") RXP_KW(status_disconnected, "Not Connected")
    static constexpr char status_delimiter = ' ';
    static constexpr char scanning_delimiter = '|';
    RXP_FIELD(get_response, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(ant_height)
    bool get_state(bool second, bool& v) const { return this->get_on_off(second ? 4 : 0, v); }
    bool get_height(bool second, double& v) const { return this->get_field(second ? 5 : 1, v); }
    bool get_slant_range(bool second, double& v) const { return this->get_field(second ? 6 : 2, v); }
    bool get_radius(bool second, double& v) const { return this->get_field(second ? 7 : 3, v); }
RXP_VIEW_END
RXP_ASCII_VIEW(ant_info)
    bool get_name(bool second, std::string& v) const { return this->get_field(second ? 3 : 0, v); }
    bool get_serial(bool second, std::string& v) const { return this->get_field(second ? 4 : 1, v); }
    bool get_setup_id(bool second, unsigned& v) const { return this->get_field(second ? 5 : 2, v); }
RXP_VIEW_END
RXP_ASCII_VIEW(ant_dual_mode)
    RXP_KW(mode_default, "DEFAULT") RXP_KW(mode_sfonly, "SFONLY")
    RXP_FIELD(get_mode, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(serial_mode)
    RXP_KW(mode_rs232, "RS232") RXP_KW(mode_rs422, "RS422")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_port, 1, unsigned)
RXP_VIEW_END
RXP_ASCII_VIEW(sf_corr_select)
    RXP_KW(selection_default, "DEFAULT") RXP_KW(selection_secondary, "SECONDARY")
    RXP_FIELD(get_selection, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(starfire_alt_sat)
    RXP_KW(mode_manual, "MANUAL") RXP_KW(mode_auto, "AUTO")
    RXP_ON_OFF(get_state, 0)
    RXP_FIELD(get_sat_id, 1, int)
    RXP_FIELD(get_mode, 2, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(wifi_config) RXP_IP_CONFIG RXP_VIEW_END
RXP_ASCII_VIEW(wifi_control)
    RXP_KW(state_enable, "ENABLE") RXP_KW(state_disable, "DISABLE") RXP_KW(state_reset, "RESET") RXP_KW(role_client, "CLIENT")
    RXP_KW(role_ap, "ACCESSPOINT") RXP_KW(band_2_4, "2.4") RXP_KW(band_5, "5.0")
    RXP_FIELD(get_state, 0, std::string)
    RXP_FIELD(get_role, 1, std::string)
    RXP_FIELD(get_band, 2, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(wifi_passkey)
    RXP_FIELD(get_type, 0, std::string)
    RXP_FIELD(get_passkey, 1, std::string)
RXP_VIEW_END

} // namespace views

#define RXP_MSG RXP_VIEW_CLASS
#include "misket/messages.def"
#undef RXP_MSG

} // namespace misket

#endif
