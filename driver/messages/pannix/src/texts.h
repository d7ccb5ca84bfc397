#ifndef PANNIX_MSG_SRC_TEXTS_H
#define PANNIX_MSG_SRC_TEXTS_H

// The text tables of the pannix (or torvel) enumerations in the settings
// store: the family's own and those of the misket line.

#include "pannix_msg/settings.h"

#include <devmsg/enum_text.h>

#include <iterator>

#include <vorn/serial_types.h>

namespace vorn {

template <class E>
struct pnx_texts {};

DEVMSG_TEXTS(pnx_texts, PNX_N(port_t), Unknown_str, PNX_N(port_t)::no_port, "COM1", "COM2", "COM3", "COM4", "USB1", "USB2",
             "ETH1", "ETH2", "ETH3", "ETH4", "ETH5", "ETH6", "ETH7", "ETH8")
static_assert(std::size(pnx_texts<PNX_N(port_t)>::names) == PNX_N(family_t)::port_count, "a settings word per port");
DEVMSG_TEXTS(pnx_texts, PNX_N(diff_mode_t)::mode_t, "rover_rtcm", 0, "rover_rtcm", "base_rtcm1", "base_rtcm9",
             "base_rtcm1003", "base_rtcm1004", "base_msm3", "base_msm4")
static_assert(std::size(pnx_texts<PNX_N(diff_mode_t)::mode_t>::names) == PNX_N(family_t)::diff_mode_count,
              "a settings word per differential mode");
DEVMSG_TEXTS(pnx_texts, PNX_N(geoidal_model_t)::model_t, "none", 0, "none", "egm84", "default")
DEVMSG_TEXTS(pnx_texts, PNX_N(output_t)::method_t, "off", 0, "off", "interval")
// The receiver has three scalings; the third is kept as "super_scaled" so
// that it survives a save and load. Other values write as "scaled".
DEVMSG_TEXTS(pnx_texts, PNX_N(gga_mode_t)::corrections_scaling_t, "scaled", 0, "unscaled", "scaled", "super_scaled")

// The virtual-port mode: a text that names no mode leaves the mode as it was.
template <>
struct pnx_texts<PNX_N(ethernet_vcom_t)::mode_t> {
    using E = PNX_N(ethernet_vcom_t)::mode_t;
    static constexpr const char* names[] = {"udp_restrict", "tcp_regular"};
    static std::string write(E v) { return names[v == E::tcp_regular ? 1 : 0]; }
    static void read(const std::string& text, E& v)
    {
        if (text == names[0])
            v = E::udp_restrict;
        else if (text == names[1])
            v = E::tcp_regular;
    }
};

#define DEVMSG_LINE_TEXTS pnx_texts
#define DEVMSG_LINE_MSG(name) PNX_N(name##_t)
#include <devmsg/misket_line_texts.inc>
#undef DEVMSG_LINE_MSG
#undef DEVMSG_LINE_TEXTS

} // namespace vorn

#endif
