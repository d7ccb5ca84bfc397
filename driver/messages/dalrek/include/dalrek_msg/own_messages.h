#ifndef DALREK_MSG_OWN_MESSAGES_H
#define DALREK_MSG_OWN_MESSAGES_H

// The messages only the dalrek set has: logging devices and files, the
// receiver's drive and flash memory, setting the time, the
// tracking mode, the L1 fallback, the mount points of the automatic NTRIP
// connection and the correction receiver's statistics of one satellite.
// Written as the shared templates are (devmsg/msg_base.h).

#include <devmsg/msg_base.h>

#include <vorn/str_consts.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace devmsg::keys {

inline const std::string KEY_USE_L1_FALLBACK{"use_l1_fallback"};
inline const std::string KEY_LOG_AUTO_START{"log_auto_start"};
inline const std::string KEY_COM2_RS232{"com2_rs232"};
inline const std::string KEY_MP_AUTO_CONNECT_ENABLED{"mp_auto_connect_enabled"};
inline const std::string KEY_MP_AUTO_CONNECT_MOUNT_POINT{"mp_auto_connect_mount_point_"};

} // namespace devmsg::keys

namespace devmsg::dalrek_only {

DEVMSG_ONE_VALUE(l1_fallback, bool, enabled, false, key, KEY_USE_L1_FALLBACK)
DEVMSG_ONE_VALUE(log_auto_start, bool, enabled, false, key, KEY_LOG_AUTO_START)
// COM2 in RS-232 mode (false: RS-422).
DEVMSG_ONE_VALUE(serial_mode, bool, rs232, true, key, KEY_COM2_RS232)
// The USB port's mode, the family's values (F::usb_modes).
template <class F>
using usb_modes_of = typename F::usb_modes;
DEVMSG_SHARED_ENUM(usb_mode, usb_modes_of, mode_t, mode, host, key, KEY_USB_MODE)
DEVMSG_REPORT_VALUE(flash_status, std::string, text)

template <class F>
struct log_cmd_msg : message_t<log_cmd_msg<F>, F, F::type_t::log_cmd>, F::log_cmds {
    using cmd_t = typename F::log_cmds::cmd_t;
    typename F::log_device_t device{};
    cmd_t cmd{};
    DEVMSG_CONSTRUCTORS(log_cmd_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("device", m.device);
        v.e8("cmd", m.cmd);
    }
};

template <class F>
struct log_state_msg : message_t<log_state_msg<F>, F, F::type_t::log_state>, F::log_states {
    using state_t = typename F::log_states::state_t;
    typename F::log_device_t device{};
    state_t state{};
    std::string text;
    DEVMSG_CONSTRUCTORS(log_state_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("device", m.device);
        v.e8("state", m.state);
        v.field("text", m.text);
    }
};

// A text about a logging device: its drive information, or the state of
// its formatting.
template <class F, typename F::type_t Id>
struct log_text_msg : message_t<log_text_msg<F, Id>, F, Id> {
    typename F::log_device_t device{};
    std::string text;
    DEVMSG_CONSTRUCTORS(log_text_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("device", m.device);
        v.field("text", m.text);
    }
};

template <class F>
struct log_drive_format_msg : message_t<log_drive_format_msg<F>, F, F::type_t::log_drive_format>, F::fs_types {
    using fs_type_t = typename F::fs_types::fs_type_t;
    typename F::log_device_t device{};
    fs_type_t fs_type{};
    DEVMSG_CONSTRUCTORS(log_drive_format_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("device", m.device);
        v.e8("fs_type", m.fs_type);
    }
};

// Local time: the date and time, and the offset of the local time zone.
template <class F>
struct set_time_msg : message_t<set_time_msg<F>, F, F::type_t::set_time> {
    unsigned year{}, month{}, day{}, hour{}, minute{}, second{};
    unsigned offset_hours{}, offset_minutes{};
    DEVMSG_CONSTRUCTORS(set_time_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("year", m.year);
        v.field("month", m.month);
        v.field("day", m.day);
        v.field("hour", m.hour);
        v.field("minute", m.minute);
        v.field("second", m.second);
        v.field("offset_hours", m.offset_hours);
        v.field("offset_minutes", m.offset_minutes);
    }
};

template <class F>
struct tracking_mode_msg : message_t<tracking_mode_msg<F>, F, F::type_t::tracking_mode> {
    struct signal_t {
        std::string name;
        bool tracked{};
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            v.field("name", m.name);
            v.field("tracked", m.tracked);
        }
    };
    std::vector<signal_t> signals;
    DEVMSG_CONSTRUCTORS(tracking_mode_msg)
    void init() {}
    // The first entry of that signal, or null.
    const signal_t* find_signal(const std::string& name) const
    {
        const auto it = std::find_if(signals.begin(), signals.end(), [&](const signal_t& s) { return s.name == name; });
        return it == signals.end() ? nullptr : &*it;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.template list<unsigned char>("signals", m.signals);
    }
};

// The mount points the receiver connects to by itself, when enabled.
template <class F>
struct mp_auto_connect_msg : message_t<mp_auto_connect_msg<F>, F, F::type_t::mp_auto_connect> {
    // At most this many mount points are read back from the settings.
    static constexpr std::size_t max_stored = 10;
    bool enabled{};
    std::vector<std::string> mount_points;
    DEVMSG_CONSTRUCTORS(mp_auto_connect_msg)
    void init() {}
    void reset() { mount_points.clear(); }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("enabled", m.enabled);
        if (m.enabled)
            v.template list<unsigned char>("mount_points", m.mount_points);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_MP_AUTO_CONNECT_ENABLED, m.enabled);
        if (m.enabled)
            s.texts(keys::KEY_MP_AUTO_CONNECT_MOUNT_POINT, m.mount_points, max_stored);
    }
};

// The correction receiver's statistics of one satellite.
template <class F>
struct corr_sat_stats_msg : message_t<corr_sat_stats_msg<F>, F, F::type_t::corr_sat_stats> {
    int sat_id{};
    unsigned char beam{};
    // 0 to 9, see status_string().
    unsigned char tracking_status{};
    float signal_strength{};
    float good_percent{};
    float idle_percent{};
    unsigned resync_count{};
    // A further status byte of the correction receiver, carried unchanged.
    unsigned char extra_status{};
    DEVMSG_CONSTRUCTORS(corr_sat_stats_msg)
    void init() {}
    const std::string& status_string() const
    {
        static const std::string status_text[] = {"Wait for power",
                                                  "Processing disabled",
                                                  "Wait for AGC to settle",
                                                  "Start of processing",
                                                  "Signal detection",
                                                  "Signal detection failed",
                                                  "Frequency verify",
                                                  "Signal acquisition",
                                                  "AFC plus Costas pull-in",
                                                  "Locked"};
        static const std::string unknown{vorn::Unknown_str};
        return tracking_status < std::size(status_text) ? status_text[tracking_status] : unknown;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("sat_id", m.sat_id);
        v.field("beam", m.beam);
        v.field("tracking_status", m.tracking_status);
        v.field("signal_strength", m.signal_strength);
        v.field("good_percent", m.good_percent);
        v.field("idle_percent", m.idle_percent);
        v.field("resync_count", m.resync_count);
        v.field("extra_status", m.extra_status);
    }
};

} // namespace devmsg::dalrek_only

#endif
