#include "texts.h"

namespace vorn {

template <class M>
void misket_family_t::save_settings(ZQConfig& cfg, const std::string& prefix, const M& m)
{
    devmsg::save_walk_t<misket_texts> walk(cfg, prefix);
    M::settings(walk, m);
}

template <class M>
bool misket_family_t::load_settings(ZQConfig& cfg, const std::string& prefix, M& m)
{
    devmsg::load_walk_t<misket_texts> walk(cfg, prefix);
    M::settings(walk, m);
    return walk.ok();
}

#define MISKET_BIND(name)                                                                          \
    template void misket_family_t::save_settings(ZQConfig&, const std::string&, const misket_##name##_t&); \
    template bool misket_family_t::load_settings(ZQConfig&, const std::string&, misket_##name##_t&);
MISKET_SETTINGS_FOR_EACH(MISKET_BIND)
#undef MISKET_BIND

} // namespace vorn
