/*
 * Supplies the word lists, field specs and hand-written bodies behind the command builders that
 * the header declares. The shared implementation is included under the same two switches as in the
 * header, so that the definitions match the declarations.
 */
#include "pannix/builders.h"

#include <cmath>

namespace PNX_NS {

#define WORDS RXP_WORDS
namespace {
using S = msg_t; // shared constants
// The entries are addresses of constants, which are valid even before the constants themselves are
// constructed in another source file.
WORDS(ports, &S::port_name_com1, &S::port_name_com2, &S::port_name_com3, &S::port_name_com4, &S::port_name_usb1,
      &S::port_name_usb2, &S::port_name_eth1, &S::port_name_eth2, &S::port_name_eth3, &S::port_name_eth4,
      &S::port_name_eth5, &S::port_name_eth6, &S::port_name_eth7, &S::port_name_eth8)
using MG = msg_geoidal_model_t;
WORDS(geoid_models, &MG::model_none, &MG::model_egm84, &MG::model_default)
using MR = msg_rtk_mode_t;
WORDS(rtk_modes, &MR::mode_rover, &MR::mode_base_msm3, &MR::mode_base_msm4, &MR::mode_base_rtcm1,
      &MR::mode_base_rtcm9, &MR::mode_base_rtcm1003, &MR::mode_base_rtcm1004)
WORDS(rover_formats, &MR::rover_rtcm, &MR::rover_rtcmv3)
using MM = msg_nav_meas_use_t;
WORDS(meas_names, &MM::meas_gps, &MM::meas_glonass, &MM::meas_galileo, &MM::meas_beidou, &MM::meas_all)
using MGG = msg_gga_mode_t;
WORDS(gga_scalings, &MGG::scale, &MGG::no_scale, &MGG::super_scale)
} // namespace

#define RXP_NO_NTRIP_COMMANDS
#define RXP_OWN_GGA_MODE
#include "rxp/misket_line_builders_impl.inc"
#undef RXP_NO_NTRIP_COMMANDS
#undef RXP_OWN_GGA_MODE
#undef WORDS

// One spec for each slot, in the order of the setters: mode 0, quality 1, scaling 2.
const build_gga_mode_t::specs_t build_gga_mode_t::specs = {
    {{K, always, gga_modes}, {K, always, gga_quals}, {K, always, gga_scalings}}};
const build_lte_modem_t::specs_t build_lte_modem_t::specs = {{{fk::text}}};
const build_ntrip_ppp_t::specs_t build_ntrip_ppp_t::specs = {{{fk::text}, {fk::text}}};

// ---- LTEMODEM --------------------------------------------------------------------
void build_lte_modem_t::build_contents()
{
    // "ON" has two characters and is written; an unset, empty or one-character mode leaves the
    // body empty.
    if (slot(0).set && slot(0).text.size() >= 2)
        write_fields(stream(), 0, 1);
}

// ---- NTRIP_PPP -------------------------------------------------------------------
void build_ntrip_ppp_t::build_contents()
{
    // A protocol set without a mode is dropped too.
    if (!slot(0).set || slot(0).text.empty())
        return;
    // The last argument counts fields: "ON" with "HTTP" writes both, OFF only the first.
    write_fields(stream(), 0, slot(0).text == S::off_str ? 1 : 2);
}

} // namespace PNX_NS
