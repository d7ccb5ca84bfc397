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

msg_list_t::msg_list_t(msg_list_t&& o) noexcept : msg_list_t() { splice(end(), o); }

msg_list_t& msg_list_t::operator=(msg_list_t&& o) noexcept
{
    if (this != &o) {
        clear_and_delete();
        splice(end(), o);
    }
    return *this;
}

msg_list_t::~msg_list_t() { clear_and_delete(); }

void msg_list_t::splice(const_iterator pos, msg_list_t& o) noexcept
{
    if (&o == this || o.empty())
        return;
    msg_link_t* const before = const_cast<msg_link_t*>(pos.m_link);
    msg_link_t* const first = o.m_head.m_next;
    msg_link_t* const last = o.m_head.m_prev;
    o.m_head.m_prev = o.m_head.m_next = &o.m_head;
    first->m_prev = before->m_prev;
    last->m_next = before;
    before->m_prev->m_next = first;
    before->m_prev = last;
    m_size += o.m_size;
    o.m_size = 0;
}

} // namespace vorn
