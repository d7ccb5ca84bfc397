/*
 * Turns a message identifier into a decoded message through a table of constructors indexed by
 * that identifier, and defines the one-byte codecs of four dalrek enumerations.
 */
#include "dalrek_msg/messages.h"

#include <devmsg/version_string.h>

namespace vorn {

DEVMSG_ONE_BYTE_CODEC(dalrek_port_t)
DEVMSG_ONE_BYTE_CODEC(dalrek_corr_t)
DEVMSG_ONE_BYTE_CODEC(dalrek_log_device_t)
DEVMSG_ONE_BYTE_CODEC(dalrek_fw_component_t)

namespace {

template <class M>
std::unique_ptr<msg_t> make(msg_decoder_t& d)
{
    return std::make_unique<M>(d);
}

using maker_t = std::unique_ptr<msg_t> (*)(msg_decoder_t&);

// The decoding constructor of every identifier, null where the set has none.
struct makers_t {
    // The extra slot makes identifier 108 itself a valid index; identifiers without a message,
    // such as 0, stay null.
    maker_t by_type[dalrek_last_type + 1] = {};
    makers_t()
    {
#define DALREK_MAKER(name, tmpl) by_type[static_cast<unsigned>(dalrek_type_t::name)] = &make<dalrek_##name##_t>;
        DALREK_MSG_FOR_EACH(DALREK_MAKER)
#undef DALREK_MAKER
    }
};

const makers_t makers;

} // namespace

std::unique_ptr<msg_t> dalrek_make_msg(unsigned type, msg_decoder_t& d)
{
    // The range check must come first, since it guards the table access.
    if (type > dalrek_last_type || !makers.by_type[type])
        return nullptr;
    return makers.by_type[type](d);
}

bool dalrek_parse_version_string(const std::string& text, std::vector<unsigned>& numbers)
{
    return devmsg::parse_version_string(text, numbers);
}

} // namespace vorn
