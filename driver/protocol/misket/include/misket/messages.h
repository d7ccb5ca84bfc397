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

#include "rxp/misket_line_views.inc"

// ---- misket words and misket-only replies ----------------------------------------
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
RXP_VIEW_MORE(rtk_mode)
    RXP_KW(mode_base_cmr, "BASECMR") RXP_KW(mode_base_cmr_plus, "BASECMRPLUS") RXP_KW(mode_base_msm3, "BASEMSM3")
    RXP_KW(mode_base_msm4, "BASEMSM4") RXP_KW(mode_base_62, "BASENCT62") RXP_KW(rover_cmr, "CMR")
    RXP_KW(rover_cmr_plus, "CMR+")
RXP_VIEW_END

// ---- misket-only views and misket layouts --------------------------------------
#define MISKET_NTRIP_STATUS                                   \
    RXP_FIELD(get_gps_week, 0, unsigned)                      \
    RXP_FIELD(get_gps_week_seconds, 1, double)                \
    RXP_FIELD(get_message, 2, std::string)
RXP_ASCII_VIEW(ntrip) MISKET_NTRIP_STATUS RXP_VIEW_END
RXP_ASCII_VIEW(ntrip_stat) MISKET_NTRIP_STATUS RXP_VIEW_END
#undef MISKET_NTRIP_STATUS
} // namespace views

#define RXP_MSG RXP_VIEW_CLASS
#include "misket/messages.def"
#undef RXP_MSG

} // namespace misket

#endif
