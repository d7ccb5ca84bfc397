#include "texts.h"

namespace vorn {

// The walks of the settings descriptions with the family's text tables.
template <class M>
void PNX_N(family_t)::save_settings(ZQConfig& cfg, const std::string& prefix, const M& m)
{
    devmsg::save_walk_t<pnx_texts> walk(cfg, prefix);
    M::settings(walk, m);
}

template <class M>
bool PNX_N(family_t)::load_settings(ZQConfig& cfg, const std::string& prefix, M& m)
{
    devmsg::load_walk_t<pnx_texts> walk(cfg, prefix);
    M::settings(walk, m);
    return walk.ok();
}

#define PNX_BIND(name)                                                                             \
    template void PNX_N(family_t)::save_settings(ZQConfig&, const std::string&, const PNX_N(name##_t)&); \
    template bool PNX_N(family_t)::load_settings(ZQConfig&, const std::string&, PNX_N(name##_t)&);
PNX_SETTINGS_FOR_EACH(PNX_BIND)
#undef PNX_BIND

} // namespace vorn
