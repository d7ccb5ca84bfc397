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

void msg_list_t::clear_and_delete()
{
    // The elements are taken out first, so that the list is empty and whole
    // whatever a destructor does; the nodes go in one walk, not one unlink each.
    if (empty())
        return;
    std::list<msg_t*, block_pool::allocator_t<msg_t*>> doomed;
    doomed.splice(doomed.begin(), *this);
    for (msg_t*& m : doomed) {
        delete m;
        m = nullptr;
    }
    doomed.clear();
}

} // namespace vorn
