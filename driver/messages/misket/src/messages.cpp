#include "misket_msg/messages.h"

namespace vorn {

DEVMSG_ONE_BYTE_CODEC(misket_port_t)
DEVMSG_ONE_BYTE_CODEC(misket_corr_t)
DEVMSG_ONE_BYTE_CODEC(misket_fw_component_t)

std::unique_ptr<msg_t> misket_make_msg(unsigned type, msg_decoder_t& d)
{
    switch (type) {
#define MISKET_MAKE(name)                                                                          \
    case static_cast<unsigned>(misket_type_t::name):                                               \
        return std::make_unique<misket_##name##_t>(d);
        MISKET_MSG_FOR_EACH(MISKET_MAKE)
#undef MISKET_MAKE
    default:
        return nullptr;
    }
}

} // namespace vorn

