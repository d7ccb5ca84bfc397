#include "vorn/msg_codec.h"

namespace vorn {

void msg_encoder_t::encodeString(const std::string& s, unsigned max)
{
    if (s.size() > max)
        throw encode_error("string of " + std::to_string(s.size()) + " bytes over its limit of "
                           + std::to_string(max));
    w_.put_string(s);
}

void msg_encoder_t::encodeMsg(const msg_t& m)
{
    w_.put_u32(m.msg_key.category);
    w_.put_u32(m.msg_key.type);
    w_.put_u32(m.msg_key.reserved);
    m.encodeContents(*this);
}

msg_decoder_t::msg_decoder_t(const std::uint8_t* data, std::size_t size) : r_(data, size)
{
    if (size < 12)
        fail("message too short for its key: " + std::to_string(size) + " bytes");
    key_.category = r_.get_u32();
    key_.type = r_.get_u32();
    key_.reserved = r_.get_u32();
}

msg_decoder_t::msg_decoder_t(const vorn_wire::msg_key_t& key, const std::uint8_t* contents,
                             std::size_t size)
    : key_(key), r_(contents, size)
{
}

void msg_decoder_t::decodeString(std::string& s, unsigned max)
{
    try {
        s = r_.get_string(max);
    } catch (const vorn_wire::wire_error& e) {
        fail(e.what());
    }
}

void msg_decoder_t::decodeBytes(void* out, std::size_t n)
{
    try {
        r_.get_bytes(out, n);
    } catch (const vorn_wire::wire_error& e) {
        fail(e.what());
    }
}

void msg_decoder_t::fail(const std::string& why) const
{
    throw decode_error("message (" + std::to_string(key_.category) + ", " + std::to_string(key_.type)
                       + "): " + why);
}

msg_encoder_t& operator<<(msg_encoder_t& e, const msg_t& m)
{
    e.encodeMsg(m);
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, msg_t& m)
{
    m.decodeContents(d);
    return d;
}

} // namespace vorn
