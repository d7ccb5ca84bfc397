#include "vorn-common-qt/dataItem.h"

namespace vorn_common_qt {

coordConverter_t::~coordConverter_t() = default;

bool coordConverter_t::displayPosition(const position_t& in, position_t& out) const
{
    out = in;
    return true;
}

bool coordConverter_t::inputPosition(const position_t& in, position_t& out) const
{
    out = in;
    return true;
}

} // namespace vorn_common_qt
