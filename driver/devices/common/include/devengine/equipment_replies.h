#ifndef DEVENGINE_EQUIPMENT_REPLIES_H
#define DEVENGINE_EQUIPMENT_REPLIES_H

// Replies about the receiver's equipment that the maker's families take
// alike: Bluetooth (BTSET), the source of the web interface (WEBCONTROL),
// the self-survey status and the wrapped corrections of PACKB. The device
// is the family's class (its rows, cache and command path); the messages
// are the family's instances of the shared message templates.

#include "vorn/data_misc.h"

#include <memory>
#include <string>

namespace devengine {

// The query rows a BTSET reply answers.
struct bluetooth_rows_t {
    unsigned addr, pin, state;
};

// BTSET answers the PIN, the address or the state query, tried in that
// order; a reply that is none of them is dropped. The PIN and the state are
// settings (kept and marked received); the address is only reported. With
// Bluetooth on, its address and PIN are asked for again.
template <class PinMsg, class AddrMsg, class StateMsg, class Dev, class View, class List>
void bluetooth_reply(Dev& d, const View& v, const bluetooth_rows_t& rows, List& out)
{
    std::string text;
    if (v.get_pin(text)) {
        auto pin = std::make_unique<PinMsg>();
        pin->pin = text;
        d.template cached<PinMsg>() = *pin;
        d.set_received_valid(PinMsg::id, true);
        d.remove_query(rows.pin);
        out.push_back(pin.release());
        return;
    }
    if (v.get_address(text)) {
        auto addr = std::make_unique<AddrMsg>();
        addr->address = text;
        d.remove_query(rows.addr);
        out.push_back(addr.release());
        return;
    }
    bool on = false;
    if (!v.get_state(on))
        return;
    auto st = std::make_unique<StateMsg>();
    st->on = on;
    d.template cached<StateMsg>() = *st;
    d.set_received_valid(StateMsg::id, true);
    d.remove_query(rows.state);
    out.push_back(st.release());
    if (on) {
        d.add_query(rows.addr);
        d.add_query(rows.pin);
    }
}

// The web interface is served from the receiver's own pages ("OEM"): a
// receiver reporting another source is switched back (its enabled state
// kept) and asked again, and that report is dropped.
template <class Msg, class Builder, class Dev, class View, class List>
void web_control_reply(Dev& d, const View& v, unsigned row, List& out)
{
    bool enabled = false;
    std::string source;
    if (!v.get_enabled(enabled) || !v.get_source(source))
        return;
    if (source != View::source_oem) {
        Builder b(&d);
        b.set_enabled(enabled);
        b.set_source(View::source_oem);
        d.push_cmd_dev(b, out);
        d.add_query(row);
        return;
    }
    auto w = std::make_unique<Msg>();
    w->web_ui_enabled = enabled;
    d.template cached<Msg>() = *w;
    d.set_received_valid(Msg::id, true);
    d.remove_query(row);
    out.push_back(w.release());
}

// SELFSURVEYSTATUS1A: the position surveyed so far, the samples taken, the
// planned duration, the time elapsed and the time left (0 once the survey
// ran past its duration, never a wrapped-around count). Null when a field
// is missing; the family places the times in its message's fields.
template <class Msg, class View>
std::unique_ptr<Msg> self_survey_status(const View& v)
{
    double lat = 0, lon = 0, height = 0;
    unsigned samples = 0, duration = 0, elapsed = 0;
    if (!v.get_latitude(lat) || !v.get_longitude(lon) || !v.get_height(height) || !v.get_num_samples(samples)
        || !v.get_duration(duration) || !v.get_elapsed(elapsed))
        return nullptr;
    auto msg = std::make_unique<Msg>();
    msg->latitude = lat, msg->longitude = lon, msg->height = height, msg->num_samples = samples;
    msg->duration = duration;
    msg->elapsed = elapsed;
    msg->remaining = duration > elapsed ? duration - elapsed : 0;
    return msg;
}

// PACKB: wrapped corrections of types 2 and 3, passed on as a raw record of
// their payload; any other frame (too short, empty, another type) gives
// nothing.
constexpr vorn::rawMsgType_t raw_packb = 36;
template <class View, class List>
void packb_record(const View& v, List& out)
{
    if (v.is_valid() && v.payload_len() != 0 && (v.corr_type() == 2 || v.corr_type() == 3))
        out.push_back(new vorn::data_device_raw_t(raw_packb, v.payload(), v.payload_len()));
}

} // namespace devengine

#endif
