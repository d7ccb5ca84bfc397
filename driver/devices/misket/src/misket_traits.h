#ifndef MISKET_TRAITS_H
#define MISKET_TRAITS_H

// What the driver engine needs to know of the misket family: its message
// types and the lists the engine's pieces walk.

#include "misket/builders.h"
#include "misket/messages.h"
#include "misket/msg.h"
#include "misket/secrets.h"
#include "misket_family/family_data.h"
#include "misket_msg/device_info.h"
#include "misket_msg/messages.h"
#include "vorn/msg_codec.h"
#include "devengine/maker_frames.h"
#include "devengine/maker_requests.h"
#include "devengine/maker_traits.h"
#include "devengine/own_link.h"
#include "devengine/sat_tracking.h"
#include "devengine/sat_use.h"

#include <string>

struct misket_traits_t : devengine::maker_traits_t<misket::msg_output_t> {
    // the protocol types of the requests the maker's families share
    DEVENGINE_MAKER_COMMANDS(misket)
    // ---- life cycle ----
    DEVENGINE_MAKER_PROTOCOL_TYPES(misket)
    using type_t = vorn::misket_type_t;
    // the identity slots' types
    using device_info_t = vorn::deviceInfoMisket_t;
    using product_info_t = vorn::misket_product_info_t;
    // the replies the maker's families answer alike, and what they give
    // the application (maker_frames.h)
    DEVENGINE_MAKER_REPLY_FRAMES(misket)
    using version_msg_t = vorn::misket_firmware_version_t;
    using profile_list_msg_t = vorn::misket_profile_list_t;
    static constexpr unsigned query_rows = 107;
    // The active port before the receiver named it, and for a name the
    // driver does not know.
    static constexpr unsigned port_unknown = 19;
    static constexpr unsigned last_request_type = 106;
    // The watchdog re-initialises when PVT1B (0) or CHNLSTATUS1B (1) stops.
    static constexpr unsigned watched_inputs[] = {0, 1};
    static constexpr const char* watched_outputs[] = {"PVT1B", "CHNLSTATUS1B"};
    static constexpr const char* log_prefix = "misket: ";
    static constexpr const char* monitor_rate_key = "misket_monitor_data_rate";
    static constexpr bool polls_logfile = false;
    // The settings that change a port or interface: the USB mode (both USB
    // ports), the Bluetooth adapter, the Ethernet interface (every virtual
    // port), and a virtual or serial port's own settings.
    static constexpr devengine::link_setting_t<vorn::msg_t> link_settings[] = {
        devengine::link_ports<vorn::msg_t>(type_t::usb_mode, vorn::misket_usb1, vorn::misket_usb2),
        devengine::link_ports<vorn::msg_t>(type_t::bluetooth_state, vorn::misket_bluetooth, vorn::misket_bluetooth),
        devengine::link_ports<vorn::msg_t>(type_t::bluetooth_pin, vorn::misket_bluetooth, vorn::misket_bluetooth),
        devengine::link_ports<vorn::msg_t>(type_t::ethernet_config, vorn::misket_eth1, vorn::misket_eth8),
        devengine::link_named_port<vorn::misket_ethernet_vcom_t, vorn::msg_t>(type_t::ethernet_vcom),
        devengine::link_named_port<vorn::misket_serial_port_config_t, vorn::msg_t>(type_t::serial_port_config),
        devengine::link_named_port<vorn::misket_serial_rs232_mode_t, vorn::msg_t>(type_t::serial_rs232_mode),
    };
    static std::unique_ptr<vorn::msg_t> make_request(unsigned type, vorn::msg_decoder_t& dec)
    {
        return vorn::misket_make_msg(type, dec);
    }

    // ---- profile dump ----
    using profile_dump_reply_t = vorn::misket_profile_dump_t;

    // ---- output set-up ----
    using bad_baud_t = vorn::misket_bad_baud_t;
    // The monitor output needs at least this serial rate.
    static constexpr unsigned bad_baud_below = misket_family::minimum_baud;
    static constexpr const char* on_change[] = {"NTRIPSTAT", "NEWSFALMREADYB"};
    static constexpr const char* monitor_at_rate[] = {"PVT1B", "NMEADTM", "NMEAGGA", "NMEAPNCTGGA", "MBRTK1B"};
    static constexpr const char* monitor_at_1s[] = {"CHNLSTATUS1B", "PSEUDORANGESTATSB", "SFSTATUS1B",
                                                    "NMEAPNCTGST",  "NMEAPNCTMDE",       "NMEAGBS",
                                                    "MEAS1B",       "MEAS3B",            "TXRXINFOA"};
    static constexpr const char* diagnostics_on[] = {
        "A2DA",      "CODENAVSTATUS1B", "DBA",       "ECHODGPSB",        "NAVCONFIG1B", "NAVSTATUSA",
        "STACKINFOA", "OSCFREQB",       "OSCMODELB", "PANICA",           "PHASENAVSTATUS1B", "RTKSTATUS1B",
        "RTKSTATUS2B", "SFDATA1B",      "STAT1000A", "WAASDATAB"};
    static constexpr const char* diagnostics_off[] = {
        "A2DA",        "CODENAVSTATUS1B", "DBA",         "ECHODGPSB", "NAVSTATUSA", "PANICA",
        "NAVCONFIG1B", "PHASENAVSTATUS1B", "OSCFREQB",   "OSCMODELB", "RTKSTATUS1B", "RTKSTATUS2B",
        "SFDATA1B",    "STAT1000A",       "STACKINFOA", "WAASDATAB"};

    // ---- used satellites of PVT1B: mask, id of bit 0 ----
    // Rows: GPS, GLONASS, Galileo, BeiDou (the used-in-solution flags).
    static constexpr devengine::sat_use_row_t sat_use_rows[] = {{1, 1}, {2, 65}, {4, 174}, {8, 139}};

    // ---- tracking records of CHNLSTATUS1B ----
    // Groups: 0 GPS (with SBAS), 1 GLONASS, 2 Galileo, 3 BeiDou.
    static constexpr unsigned track_groups = 4;
    static constexpr devengine::track_range_t track_ranges[] = {
        {1, 37, 0, 0}, {38, 61, 1, 27}, {62, 97, 2, 112}, {120, 138, 0, -87}, {139, 173, 3, 77}};
    static constexpr int signal_slots[32] = {0, 1, -1, 0, 1, 1, 1, -1, -1, -1, -1, 0, 1, 0, 1, 0,
                                             1, 0, -1, -1, -1, -1, 0, 0, -1, -1, 0, 1, 0, 1, 0, 0};
};

#endif
