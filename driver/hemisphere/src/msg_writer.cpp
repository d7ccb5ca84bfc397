#include "hemisphere/msg_writer.h"

#include "vorn-decode/command_text.h"

#include <cmath>

namespace hemisphere {

msgWriter_t::~msgWriter_t() = default;

void msgWriter_t::writeContents(std::ostream&) const
{
}

bool msgWriter_t::isSafeField(const std::string& text, std::size_t maxLength)
{
    return vorn::isCommandText(text, std::string_view(), maxLength);
}

void msgWriter_t::refuse(std::ostream& os)
{
    os.setstate(std::ios::failbit);
}

void msgWriter_t::defaultNotation(std::ostream& os)
{
    os.unsetf(std::ios::floatfield);
}

void msgWriter_t::number(std::ostream& os, double value)
{
    if (std::isfinite(value))
        os << value;
    else
        refuse(os);
}

} // namespace hemisphere

std::ostream& operator<<(std::ostream& os, const hemisphere::msgWriter_t& writer)
{
    os << writer.id();
    os.setf(std::ios::fixed, std::ios::floatfield);
    writer.writeContents(os);
    return os;
}
