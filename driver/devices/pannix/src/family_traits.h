#ifndef PANNIX_DRIVER_FAMILY_TRAITS_H
#define PANNIX_DRIVER_FAMILY_TRAITS_H

// What the driver engine needs to know of the pannix family (and of the
// torvel family, built from the same sources): its message types and the
// lists the engine's pieces walk.

#include "family.h"

#include "devengine/maker_frames.h"
#include "devengine/maker_traits.h"
#include "devengine/own_link.h"
#include "devengine/sat_tracking.h"
#include "devengine/sat_use.h"
#include "vorn/msg_codec.h"

#include <array>
#include <memory>
#include <string>

// The query rows by name, in table order (query_rows.def).
enum family_row_t : unsigned {
#define ROW(name, query) row_##name,
#define TORVEL_ROW(name, query) FAM_TORVEL_ONLY(row_##name, )
#include "query_rows.def"
#undef ROW
#undef TORVEL_ROW
    row_count
};

struct family_traits_t : devengine::maker_traits_t<fam::msg_output_t> {
    // ---- life cycle ----
    DEVENGINE_MAKER_PROTOCOL_TYPES(fam)
    using type_t = famv::type_t;
    // the identity slots' types
    using device_info_t = famv::device_info_t;
    using product_info_t = FAM_MSG(product_info);
    // the replies the maker's families answer alike, and what they give
    // the application (maker_frames.h)
    DEVENGINE_MAKER_REPLY_FRAMES(fam)
    using version_msg_t = FAM_MSG(firmware_version);
    using profile_list_msg_t = FAM_MSG(profile_list);
    using active_port_msg_t = FAM_MSG(active_port);
    using output_msg_t = FAM_MSG(output);
    using monitor_rate_msg_t = FAM_MSG(monitor_rate);
    static constexpr unsigned query_rows = row_count;
    // Ports 0-13 are COM1-COM4, USB1, USB2, ETH1-ETH8; 14 is none (the
    // active port before the receiver named it).
    static constexpr unsigned port_unknown = 14;
    // Types above this one are not handled, although the set runs further.
    static constexpr unsigned last_request_type = 93;
    // The watchdog re-initialises when PVT1B (0) or CHNLSTATUS1B (1) stops.
    static constexpr unsigned watched_inputs[] = {0, 1};
    static constexpr const char* watched_outputs[] = {"PVT1B", "CHNLSTATUS1B"};
    static constexpr const char* log_prefix = family_texts.log_prefix;
    static constexpr const char* monitor_rate_key = family_texts.monitor_rate_key;
    static constexpr bool polls_logfile = false;
    // The settings that change a port or interface: the USB mode (USB1, the
    // device port), the Ethernet interface (every virtual port), and a
    // virtual or serial port's own settings.
    static constexpr devengine::link_setting_t<vorn::msg_t> link_settings[] = {
        devengine::link_ports<vorn::msg_t>(type_t::usb_mode, vorn::PNX_N(port_t)::usb1, vorn::PNX_N(port_t)::usb1),
        devengine::link_ports<vorn::msg_t>(type_t::ethernet_config, vorn::PNX_N(port_t)::eth1, vorn::PNX_N(port_t)::eth8),
        devengine::link_named_port<FAM_MSG(ethernet_vcom), vorn::msg_t>(type_t::ethernet_vcom),
        devengine::link_named_port<FAM_MSG(serial_port_config), vorn::msg_t>(type_t::serial_port_config),
        devengine::link_named_port<FAM_MSG(serial_rs232_mode), vorn::msg_t>(type_t::serial_rs232_mode),
    };
    static std::unique_ptr<vorn::msg_t> make_request(unsigned type, vorn::msg_decoder_t& dec)
    {
        return vorn::PNX_N(make_msg)(type, dec);
    }

    // ---- profile dump ----
    using profile_dump_reply_t = FAM_MSG(profile_dump);

    // ---- output set-up ----
    using bad_baud_t = FAM_MSG(bad_baud);
    // The monitor output needs at least this serial rate.
    static constexpr unsigned bad_baud_below = pannix_family::minimum_baud;
    // The message set numbers its output methods 0 off, 1 at an interval.
    static inline const std::string* const output_methods[] = {method_off, method_ontime};
    static constexpr std::array<const char*, 0> on_change{};
    static constexpr const char* monitor_at_rate[] = {"PVT1B", "NMEADTM", "NMEAGGA", "NMEAPNCTGGA"};
    static constexpr const char* monitor_at_1s[] = {"CHNLSTATUS1B", "NMEAPNCTGST", "NMEAGST",   "NMEAPNCTMDE",
                                                    "NMEAGBS",      "TXRXINFOA"};
    static constexpr const char* diagnostics_on[] = {
        "A2DA",       "CODENAVSTATUS1B", "DBA",       "ECHODGPSB", "NAVCONFIG1B",      "NAVSTATUSA",
        "STACKINFOA", "OSCFREQB",        "OSCMODELB", "PANICA",    "PHASENAVSTATUS1B", "RTKSTATUS1B",
        "RTKSTATUS2B", "SFDATA1B",       "STAT1000A", "WAASDATAB"};
    static constexpr const auto& diagnostics_off = diagnostics_on;

    // ---- used satellites of PVT1B: mask, id of bit 0 ----
    // GPS, GLONASS, Galileo, BeiDou.
    static constexpr devengine::sat_use_row_t sat_use_rows[] = {{1, 1}, {2, 65}, {4, 174}, {8, 139}};

    // ---- tracking records of CHNLSTATUS1B ----
    // Groups: 0 GPS (with SBAS), 1 GLONASS, 2 Galileo, 3 BeiDou.
    static constexpr unsigned track_groups = 4;
    static constexpr devengine::track_range_t track_ranges[] = {
        {1, 37, 0, 0}, {38, 61, 1, 27}, {62, 97, 2, 112}, {120, 138, 0, -87}, {139, 173, 3, 77}};
    // Slot 1 for 1, 4, 5, 6, 12, 14, 16, 21, 27, 29, 33, 36, 40, 41; skipped
    // for 2, 7-10, 18-20, 24, 25, 34, 42, 43 and above 45; slot 0 otherwise.
    static constexpr int signal_slots[46] = {0, 1, -1, 0, 1, 1, 1, -1, -1, -1, -1, 0, 1, 0, 1, 0, 1, 0, -1, -1, -1, 1, 0,
                                             0, -1, -1, 0, 1, 0, 1, 0, 0, 0, 1, -1, 0, 1, 0, 0, 0, 1, 1, -1, -1, 0, 0};
};

#endif
