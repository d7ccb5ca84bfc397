// The family's own settings-table entries: the geoid models and the NTRIP
// PPP service, whose words no other family has. Included by
// settings_table.h inside the family's settings namespace.

#ifndef PANNIX_DRIVER_REPLY_SETTINGS_H
#define PANNIX_DRIVER_REPLY_SETTINGS_H

#include "device.h"

#include "devengine/settings_shapes.h"

#include "rxp/constants.h"

namespace family_settings {

using geoid_t = FAM_MSG(geoidal_model)::model_t;
inline const devengine::keyword_row_t<geoid_t> geoidal_models[] = {
    {&fam::msg_geoidal_model_t::model_none, FAM_MSG(family)::none},
    {&fam::msg_geoidal_model_t::model_egm84, FAM_MSG(family)::egm84},
    {&fam::msg_geoidal_model_t::model_default, FAM_MSG(family)::default_model}};

// NTRIP PPP: "ON" with its protocol ("HTTP", "HTTPS"), or "OFF", whose
// protocol is neither read nor sent.
template <class Msg, class View, class Builder, unsigned Row, auto Reply>
struct ntrip_ppp_entry_t : devengine::entry_t<Msg, View, Builder, Row, Reply, true> {
    using C = rxp::common_constants_t;
    static inline const devengine::keyword_row_t<typename Msg::mode_t> modes[] = {{&C::off_str, Msg::off},
                                                                                 {&C::on_str, Msg::on}};
    static inline const devengine::keyword_row_t<typename Msg::protocol_t> protocols[] = {
        {&View::mode_http, Msg::http}, {&View::mode_https, Msg::https}};
    static bool read(const View& v, Msg& d)
    {
        std::string mode, protocol;
        if (!v.get_mode(mode) || !devengine::value_of(modes, mode, d.mode))
            return false;
        return d.mode == Msg::off || (v.get_protocol(protocol) && devengine::value_of(protocols, protocol, d.protocol));
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* mode = devengine::word_of(modes, m.mode);
        const std::string* protocol = devengine::word_of(protocols, m.protocol);
        if (!mode || (m.mode == Msg::on && !protocol))
            return false;
        b.set_mode(*mode);
        if (m.mode == Msg::on)
            b.set_protocol(*protocol);
        return true;
    }
};

} // namespace family_settings

#endif
