#ifndef PANNIX_MESSAGES_H
#define PANNIX_MESSAGES_H

// One class per pannix (or torvel) message: its registration (msg_name,
// msg_info), its keyword constants and, for received messages, its view
// getters. The views are the misket line's unless this file gives the
// family's form: constellation words for CONSTCTL, its geoid models and RTK
// modes, the GGA scaling, the position flags and the modem, leap-second and
// NTRIP PPP replies.

#include <cmath>
#include <string>

#include "pannix/msg.h"
#include "rxp/view_classes.h"
#include "rxp/views_alm.h"
#include "rxp/views_config.h"
#include "rxp/views_misc.h"
#include "rxp/views_nav.h"

namespace PNX_NS {

using constel_t = rxp::constel_t;

namespace views {
using namespace rxp::views;

#include "rxp/misket_line_views.inc"

// ---- the family's words and layouts ---------------------------------------------
RXP_ASCII_VIEW(geoidal_model)
    RXP_KW(model_none, "NONE") RXP_KW(model_egm84, "EGM84") RXP_KW(model_default, "DEFAULT") RXP_KW(op_delete, "DELETE")
    RXP_FIELD(get_model, 0, std::string)
    RXP_FIELD(get_operation, 1, std::string)
RXP_VIEW_END
RXP_VIEW_MORE(gga_mode)
    RXP_KW(scale, "SCALE") RXP_KW(no_scale, "NOSCALE") RXP_KW(super_scale, "SUPERSCALE")
    RXP_FIELD(get_scaling, 2, std::string)
RXP_VIEW_END
// CONSTCTL: constellation and on/off pairs.
RXP_ASCII_VIEW(nav_meas_use)
    RXP_KW(meas_gps, "GPS") RXP_KW(meas_glonass, "GLO") RXP_KW(meas_galileo, "GAL") RXP_KW(meas_beidou, "BEI")
    RXP_KW(meas_all, "ALL")
    bool get_meas(unsigned index, std::string& name, bool& on) const
    {
        return this->get_field(2 * index, name) && this->get_on_off(2 * index + 1, on);
    }
RXP_VIEW_END
RXP_ASCII_VIEW(rtk_mode)
    RXP_KW(mode_rover, "ROVER") RXP_KW(mode_base_msm3, "BASEMSM3") RXP_KW(mode_base_msm4, "BASEMSM4")
    RXP_KW(mode_base_rtcm1, "BASERTCM1") RXP_KW(mode_base_rtcm9, "BASERTCM9") RXP_KW(mode_base_rtcm1003, "BASERTCM1003")
    RXP_KW(mode_base_rtcm1004, "BASERTCM1004") RXP_KW(rover_rtcm, "RTCM") RXP_KW(rover_rtcmv3, "RTCMV3")
    RXP_KW(base_dynamic, "DYNAMIC") RXP_KW(base_static, "STATIC") RXP_KW(base_auto, "AUTO") RXP_KW(base_manual, "MANUAL")
    RXP_RTK_MODE_GETTERS
RXP_VIEW_END

// The position message: the receiver always reports ITRF; bit 6 of the
// status marks the EGM84 geoid.
template <class F>
struct view_pvt1b : rxp::pvt1b_view_t<F> {
    using rxp::pvt1b_view_t<F>::pvt1b_view_t;
    bool is_datum_itrf() const { return true; }
    bool is_geoid_egm84() const { return (this->nav_status() & 0x40) != 0; }
    bool is_geoid_geoid99() const = delete;
    bool is_geoid_ggm02() const = delete;
};

// ---- the family's own replies ------------------------------------------------------
// IRDMSTAT: one field is the modem's own status text; a longer reply starts
// with the IMEI and the provisioning status.
RXP_ASCII_VIEW(irdmstat)
    RXP_KW(mode_unknown, "--")
    RXP_KW(status_responding, "Modem on and reponding")
    bool get_modem_status(std::string& v) const
    {
        if (this->field_count() >= 2) {
            v = status_responding;
            return true;
        }
        return this->get_field(0, v);
    }
    bool get_imei(std::string& v) const { return long_field(0, v); }
    bool get_provisioning_status(std::string& v) const { return long_field(1, v); }
private:
    bool long_field(unsigned i, std::string& v) const
    {
        if (this->field_count() >= 2 && this->get_field(i, v))
            return true;
        v = mode_unknown;
        return false;
    }
RXP_VIEW_END
// LTEMODEM: modem status, and with exactly three fields network status and RSSI.
RXP_ASCII_VIEW(lte_modem)
    RXP_FIELD(get_modem_status, 0, std::string)
    bool get_network_status(std::string& v) const { return three_field(1, v); }
    bool get_rssi(std::string& v) const { return three_field(2, v); }
private:
    bool three_field(unsigned i, std::string& v) const
    {
        if (this->field_count() == 3 && this->get_field(i, v))
            return true;
        v = "--";
        return false;
    }
RXP_VIEW_END
// LEAPSECONDS: four decimal fields, read only when all four are there.
RXP_ASCII_VIEW(leap_second)
    bool get_current_leapseconds(unsigned& v) const { return four_field(0, v); }
    bool get_future_leapseconds(unsigned& v) const { return four_field(1, v); }
    bool get_gps_week(unsigned& v) const { return four_field(2, v); }
    bool get_gps_day_of_week(unsigned& v) const { return four_field(3, v); }
private:
    bool four_field(unsigned i, unsigned& v) const { return this->field_count() == 4 && this->get_field(i, v); }
RXP_VIEW_END
RXP_ASCII_VIEW(ntrip_ppp)
    RXP_KW(mode_http, "HTTP") RXP_KW(mode_https, "HTTPS")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_protocol, 1, std::string)
RXP_VIEW_END

} // namespace views

#define RXP_MSG RXP_VIEW_CLASS
#include "pannix/messages.def"
#undef RXP_MSG

} // namespace PNX_NS

#endif
