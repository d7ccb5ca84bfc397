#include "vorn-common-qt/msg.h"

namespace vorn_common_qt {

std::vector<std::uint8_t> msg_t::encoded() const
{
    msgEncoder_t e;
    e << *this;
    return e.bytes();
}

} // namespace vorn_common_qt
