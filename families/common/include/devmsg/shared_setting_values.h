#ifndef DEVMSG_SHARED_SETTING_VALUES_H
#define DEVMSG_SHARED_SETTING_VALUES_H

// The setting values the maker's families carry alike in their device
// messages (one byte each): positioning (datums, dynamics, the vertical
// mode), the network (Ethernet source, Wi-Fi), NTRIP, the corrections, RTK,
// the self-survey, the output, the monitor rates, the shutdown, the
// firmware and the web interface's upload. Where a value decides whether a
// later field travels, the rule is here too.
//
// Each set is a class template over a class of one family's own (the
// driver's family traits, the application's proxy class). The values are
// written once here, yet each family on either side names types of its own:
// family libraries loaded into one program (dalrek's and pannix's, or the
// pannix and torvel builds of one source) never define the same function
// on the same type, such as a text overload. The driver's message templates
// take these sets as bases, so the values stay the messages' members; the
// application's per-family names alias the nested enumerations.
// Header-only, no dependencies.

namespace devmsg {

// The two antennas of a dual-antenna receiver, as the antenna messages
// index them.
template <class Family>
struct antennas {
    enum antenna_t : unsigned char { antenna1 = 0, antenna2 = 1 };
    static constexpr unsigned count = antenna2 + 1;
};

// How the antennas are aligned with the vehicle: lateral, longitudinal, or
// at the user's angle (only this mode carries the angle).
template <class Family>
struct antenna_alignments {
    enum mode_t : unsigned char { lat = 0, lon = 1, user = 2 };
};

// The datum positions are given in.
template <class Family>
struct output_datums {
    enum output_datum_t : unsigned char { default_datum = 0, wgs84 = 1, gda94 = 2, user = 3 };
};

template <class Family>
struct dynamic_modes {
    enum mode_t : unsigned char { static_mode = 0, low = 1, medium = 2, high = 3 };
};

template <class Family>
struct vertical_modes {
    enum mode_t : unsigned char { auto_mode = 0, mode_3d = 1, mode_2d = 2 };
};

// The datum and geoid the navigation solution reports; the navigation mode
// and source carry the receiver's numbers, none named.
template <class Family>
struct nav_datums {
    enum datum_t : unsigned char { wgs84 = 0, itrf2020 = 1, non_default = 2 };
    enum geoid_t : unsigned char { none = 0, ggm02 = 1, geoid99 = 2 };
    enum nav_mode_t : unsigned char {};
    enum nav_source_t : unsigned char {};
};

// Where the Ethernet settings come from: the COM1 cable or Wi-Fi.
template <class Family>
struct ethernet_sources {
    enum ethernet_config_source_t : unsigned char { ethernet = 0, wifi = 1 };
};

// The Wi-Fi module: what a control asks of it, and its role.
template <class Family>
struct wifi_controls {
    enum state_t : unsigned char { enable = 0, disable = 1, reset_state = 2 };
    enum role_t : unsigned char { client = 0, access_point = 1 };
};

// What the Wi-Fi client is asked to do.
// The access point's name travels with connect, add and remove, its passkey
// with connect and add; both found by argument-dependent lookup on the
// action.
template <class Family>
struct wifi_client_actions {
    enum action_t : unsigned char { scan = 0, connect = 1, disconnect = 2, add = 3, remove = 4, remove_all = 5, list = 6 };
    friend constexpr bool carries_ssid(action_t a) { return a == connect || a == add || a == remove; }
    friend constexpr bool carries_passkey(action_t a) { return a == connect || a == add; }
};

// A passkey travels unless the network is open; found by argument-dependent
// lookup on the security.
template <class Family>
struct wifi_securities {
    enum security_t : unsigned char { open = 0, wpa1 = 1, wpa2 = 2 };
    friend constexpr bool carries_passkey(security_t s) { return s != open; }
};

// An NTRIP connection made at start-up, and how it logs in.
template <class Family>
struct ntrip_settings {
    enum auto_conn_t : unsigned char { off = 0, client = 1, server = 2 };
    enum authentication_t : unsigned char { basic = 0, digest = 1 };
};

// What an NTRIP state report is about: a message, the client's state, the
// server's state.
template <class Family>
struct ntrip_state_modes {
    enum mode_t : unsigned char { message = 0, client_state = 1, server_state = 2 };
};

// A correction source the receiver enables and ages: RTCM, SBAS, or the
// maker's StarFire service (WQL, RTG); only StarFire's enable message carries
// where its corrections come from.
template <class Family>
struct correction_types {
    enum class corr_t : unsigned char { rtcm = 0, sbas = 1, starfire = 2 };
};

// Where StarFire corrections come from: internal, over the air from the
// L-band satellite (OTA); external, over the Internet through the
// receiver's NTRIP client (OTI).
template <class Family>
struct starfire_sources {
    enum sf_source_t : unsigned char { internal = 0, external = 1 };
};

// When the receiver takes a new StarFire almanac: automatically (at the
// hours and minutes the message carries) or when told.
template <class Family>
struct sf_alm_switch_modes {
    enum mode_t : unsigned char { auto_mode = 0, manual = 1 };
};

// The corrections: the RTCM 2 version (2.2 or 2.3), the correction network
// first used, which correction stream, the RTG signals used.
template <class Family>
struct rtcm_versions {
    enum mode_t : unsigned char { disabled = 0, rtcm23 = 1 };
};

template <class Family>
struct net_priorities {
    enum priority_t : unsigned char { default_priority = 0, net1 = 1, net2 = 2 };
};

template <class Family>
struct correction_selections {
    enum selection_t : unsigned char { default_selection = 0, secondary = 1 };
};

template <class Family>
struct rtg_use_modes {
    enum mode_t : unsigned char { gps = 0, gnss = 1, both = 2 };
};

// RTK: the fix kept, the multipath environment, the third-party GLONASS
// corrections (their state and the maker of the base receiver).
template <class Family>
struct rtk_fix_modes {
    enum mode_t : unsigned char { fixed = 0, float_mode = 1 };
};

template <class Family>
struct rtk_multipaths {
    enum mode_t : unsigned char { open_sky = 0, survey = 1, high = 2, urban = 3 };
};

template <class Family>
struct rtk_glonass_values {
    enum state_t : unsigned char { off = 0, on = 1, auto_state = 2 };
    enum type_t : unsigned char { novatel = 0, trimble = 1, javad = 2, topcon = 3, leica = 4, unknown = 5 };
};

// The GGA sentence: its precision, the quality it reports, and whether the
// correction age is scaled.
template <class Family>
struct gga_values {
    enum mode_t : unsigned char { high = 0, low = 1 };
    enum quality_t : unsigned char { unknown = 0, diff_sps = 1, rtk = 2 };
    enum corrections_scaling_t : unsigned char { unscaled = 0, scaled = 1, super_scaled = 2 };
};

// The output: the NMEA standard and the talker identifier forced on the
// sentences; the USB port as a serial port or a drive.
template <class Family>
struct nmea_standards {
    enum std_t : unsigned char { v3_0 = 0, v4_10 = 1 };
};

template <class Family>
struct talker_ids {
    enum mode_t : unsigned char { off = 0, gp = 1, gl = 2 };
};

template <class Family>
struct usb_modes {
    enum mode_t : unsigned char { serial_port = 0, drive = 1 };
};

// What a Bluetooth command asks of the module: reset it, drop the
// connection, drop it and forget the paired devices.
template <class Family>
struct bluetooth_commands {
    enum cmd_t : unsigned char { reset_module = 0, disconnect = 1, clear_map = 2 };
};

// The base's self-survey: start it (quick start, from the position the
// receiver has) or stop it.
template <class Family>
struct self_survey_commands {
    enum cmd_t : unsigned char { quick_start = 0, stop = 1 };
};

// The user's own correction satellite: define it (its id and frequency
// travel with the definition only) or remove it. Found by argument-dependent
// lookup on the operation.
template <class Family>
struct user_sat_operations {
    enum op_t : unsigned char { define = 0, remove = 1 };
    friend constexpr bool carries_satellite(op_t op) { return op == define; }
};

// What a shutdown asks: halt the receiver or start it again, after the
// delay the message carries.
template <class Family>
struct shutdown_commands {
    enum cmd_t : unsigned char { halt = 0, reboot = 1 };
};

// The monitor rates the receiver takes, in Hz: a rate's value is its
// frequency. The receiver starts at 1 Hz.
template <class Family>
struct monitor_rates {
    enum rate_t : unsigned char { hz1 = 1, hz2 = 2, hz5 = 5, hz10 = 10, hz20 = 20, hz25 = 25, hz50 = 50, hz100 = 100 };
    static constexpr rate_t rates[] = {hz1, hz2, hz5, hz10, hz20, hz25, hz50, hz100};
    static constexpr rate_t default_rate = hz1;
};

// A firmware component of the misket, pannix and torvel receivers, as the
// firmware messages carry it; fw_all stands for the whole package. Its
// names are quintar_firmware_component_names.
template <class Family>
struct quintar_firmware_components {
    enum component_t : unsigned char {
        fw_boot1 = 0, fw_boot2 = 1, fw_nav = 2, fw_mtest = 3, fw_pioboot1 = 4, fw_pioboot2 = 5,
        fw_pioapp = 6, fw_bluetooth = 7, fw_stm8 = 8, fw_mfg_piob = 9, fw_mfg_gnss = 10, fw_ocean_tide = 11,
        fw_global_geoid_grid = 12, fw_gpb = 13, fw_geoid99 = 14, fw_ggm02 = 15, fw_all = 16,
    };
    static constexpr unsigned count = fw_all + 1;
};

inline constexpr const char* quintar_firmware_component_names[] = {
    "BOOT1", "BOOT2", "NAV", "MTEST", "PIOBOOT1", "PIOBOOT2", "PIOAPP", "BLUETOOTH", "STM8", "MFG PIOB",
    "MFG GNSS", "OCEAN TIDE", "GLOBAL GEOID GRID", "GPB", "GEOID99", "GGM02", "ALL",
};
static_assert(sizeof quintar_firmware_component_names / sizeof quintar_firmware_component_names[0] ==
                  quintar_firmware_components<void>::count,
              "a name for every firmware component");

// A firmware component's update, and the web interface's upload.
template <class Family>
struct firmware_statuses {
    enum status_t : unsigned char { not_started = 0, in_progress = 1, done = 2, failed = 3 };
};

// The web interface's upload: start it (the package's path travels with
// the start only) or cancel it. Found by argument-dependent lookup on the
// command.
template <class Family>
struct webui_upload_commands {
    enum cmd_t : unsigned char { start = 0, cancel = 1 };
    friend constexpr bool carries_path(cmd_t cmd) { return cmd == start; }
};

template <class Family>
struct webui_upload_states {
    enum state_t : unsigned char { failed = 0, in_progress = 1, complete = 2 };
};

} // namespace devmsg

#endif
