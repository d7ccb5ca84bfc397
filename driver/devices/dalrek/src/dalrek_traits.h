#ifndef DALREK_TRAITS_H
#define DALREK_TRAITS_H

// What the driver engine needs to know of the dalrek family: its message
// types and the lists the engine's pieces walk.

#include "dalrek/builders.h"
#include "dalrek/messages.h"
#include "dalrek/msg.h"
#include "dalrek/secrets.h"
#include "dalrek_family/family_data.h"
#include "dalrek_msg/device_info.h"
#include "dalrek_msg/messages.h"
#include "devengine/maker_frames.h"
#include "devengine/maker_requests.h"
#include "devengine/maker_traits.h"
#include "devengine/own_link.h"
#include "devengine/sat_tracking.h"
#include "devengine/sat_use.h"
#include "vorn/msg_codec.h"

#include <memory>
#include <string>

struct dalrek_traits_t : devengine::maker_traits_t<dalrek::msg_output_t> {
    // the protocol types of the requests the maker's families share
    DEVENGINE_MAKER_COMMANDS(dalrek)
    // ---- life cycle ----
    DEVENGINE_MAKER_PROTOCOL_TYPES(dalrek)
    using type_t = vorn::dalrek_type_t;
    // the identity slots' types
    using device_info_t = vorn::deviceInfoDalrek_t;
    using product_info_t = vorn::dalrek_product_info_t;
    // the replies the maker's families answer alike, and what they give
    // the application (maker_frames.h)
    DEVENGINE_MAKER_REPLY_FRAMES(dalrek)
    using version_msg_t = vorn::dalrek_fw_version_t;
    using profile_list_msg_t = vorn::dalrek_profile_list_t;
    using active_port_msg_t = vorn::dalrek_active_port_t;
    using output_msg_t = vorn::dalrek_output_t;
    using monitor_rate_msg_t = vorn::dalrek_monitor_rate_t;
    static constexpr unsigned query_rows = 93;
    // The active port before the receiver named it, and for a name the
    // driver does not know.
    static constexpr unsigned port_unknown = 11;
    static constexpr unsigned last_request_type = 108;
    // The watchdog re-initialises when PVT1B (0), CHNLSTATUS1B (1) or
    // SFSTATUS1B (2) stops.
    static constexpr unsigned watched_inputs[] = {0, 1, 2};
    static constexpr const char* watched_outputs[] = {"PVT1B", "CHNLSTATUS1B", "SFSTATUS1B"};
    static constexpr const char* log_prefix = "dalrek:  ";
    static constexpr const char* monitor_rate_key = "dalrek_monitor_data_rate";
    // The receiver's logging state is polled every 2 s (LOGFILE).
    static constexpr bool polls_logfile = true;
    // The settings that change a port or interface: the USB mode, the
    // Bluetooth adapter, the Ethernet interface (every virtual port), a
    // virtual or serial port's own settings and COM2's RS-232/RS-422 mode.
    static constexpr devengine::link_setting_t<vorn::msg_t> link_settings[] = {
        devengine::link_ports<vorn::msg_t>(type_t::usb_mode, vorn::dalrek_usb, vorn::dalrek_usb),
        devengine::link_ports<vorn::msg_t>(type_t::bluetooth_state, vorn::dalrek_bluetooth, vorn::dalrek_bluetooth),
        devengine::link_ports<vorn::msg_t>(type_t::bluetooth_pin, vorn::dalrek_bluetooth, vorn::dalrek_bluetooth),
        devengine::link_ports<vorn::msg_t>(type_t::eth_config, vorn::dalrek_eth1, vorn::dalrek_eth4),
        devengine::link_ports<vorn::msg_t>(type_t::serial_mode, vorn::dalrek_com2, vorn::dalrek_com2),
        devengine::link_named_port<vorn::dalrek_eth_vcom_t, vorn::msg_t>(type_t::eth_vcom),
        devengine::link_named_port<vorn::dalrek_port_comms_t, vorn::msg_t>(type_t::port_comms),
    };
    static std::unique_ptr<vorn::msg_t> make_request(unsigned type, vorn::msg_decoder_t& dec)
    {
        return vorn::dalrek_make_msg(type, dec);
    }

    // ---- profile dump ----
    using profile_dump_reply_t = vorn::dalrek_profile_dump_t;

    // ---- output set-up ----
    using bad_baud_t = vorn::dalrek_bad_baud_t;
    // The monitor output needs at least this serial rate.
    static constexpr unsigned bad_baud_below = dalrek_family::minimum_baud;
    static constexpr const char* on_change[] = {"NTRIPSTAT"};
    static constexpr const char* monitor_at_rate[] = {"PVT1B", "NMEADTM", "NMEAGGA", "NMEAPNCTGGA", "MBRTK1B"};
    static constexpr const char* monitor_at_1s[] = {"CHNLSTATUS1B", "PSEUDORANGESTATSB", "SFSTATUS1B",
                                                    "NMEAPNCTGST",  "NMEAPNCTMDE",       "NMEAGBS",
                                                    "MEAS1B",       "TXRXINFOA"};
    // Both in the receiver's documented order.
    static constexpr const char* diagnostics_on[] = {
        "A2DA",     "NAVSTATUSA",  "ECHODGPSB",   "PANICA",           "WAASDATAB",       "STAT1000A",
        "SFDATA1B", "DBA",         "RTKSTATUS1B", "RTKSTATUS2B",      "PHASENAVSTATUS1B", "CODENAVSTATUS1B",
        "NAVCONFIG1B", "STACKINFOA", "OSCFREQB",  "OSCMODELB"};
    static constexpr const auto& diagnostics_off = diagnostics_on;

    // ---- used satellites of PVT1B: mask, id of bit 0 (GPS, GLONASS) ----
    static constexpr devengine::sat_use_row_t sat_use_rows[] = {{1, 1}, {2, 65}};

    // ---- tracking records of CHNLSTATUS1B ----
    // Groups: 0 GPS (with SBAS), 1 GLONASS.
    static constexpr unsigned track_groups = 2;
    static constexpr devengine::track_range_t track_ranges[] = {{1, 37, 0, 0}, {38, 61, 1, 27}, {120, 138, 0, -87}};
    // Signal slot by code type: 0 for 0, 3, 11, 13, 15, 17, 26; 1 for 1, 4,
    // 5, 6, 12, 14, 16, 27.
    static constexpr int signal_slots[32] = {0,  1, -1, 0, 1,  1,  1, -1, -1, -1, -1, 0, 1,  0,  1,  0,
                                             1,  0, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, -1, -1, -1, -1};
};

#endif
