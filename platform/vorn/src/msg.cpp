#include "vorn/msg.h"

#include "vorn/msg_codec.h"

#include <ostream>

namespace vorn {

void msg_t::encodeContents(msg_encoder_t&) const {}

void msg_t::decodeContents(msg_decoder_t&) {}

void msg_t::dump(std::ostream& os) const
{
    msg_encoder_t enc;
    encodeContents(enc);
    os << "msg(" << msg_key.category << ", " << msg_key.type << ", " << msg_key.reserved << ") "
       << enc.count() << " bytes";
}

std::ostream& operator<<(std::ostream& os, const msg_t& m)
{
    m.dump(os);
    return os;
}

msg_list_t::msg_list_t(msg_list_t&& o) noexcept { splice(end(), o); }

msg_list_t& msg_list_t::operator=(msg_list_t&& o) noexcept
{
    if (this != &o) {
        clear_and_delete();
        splice(end(), o);
    }
    return *this;
}

msg_list_t::~msg_list_t() { clear_and_delete(); }

} // namespace vorn
