/*
 * Implements the command messages: a device write carrying raw bytes, a time sync and two port
 * configurations. A device write keeps up to BUF_SIZE bytes inline in buf and anything longer in a
 * reference-counted buffer at ext_, which copies share. When ext_ is set it takes precedence, so
 * data() and size() ignore buf and len.
 */
#include "vorn/commands.h"

#include "vorn/msg_codec.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vorn {

cmd_device_write_t::cmd_device_write_t() : msg_t(CATEGORY_COMMAND, TYPE) {}

cmd_device_write_t::cmd_device_write_t(const void* data, std::size_t n) : msg_t(CATEGORY_COMMAND, TYPE)
{
    if (n <= BUF_SIZE) {
        if (n)
            std::memcpy(buf, data, n);
        len = static_cast<std::uint16_t>(n);
    } else {
        ext_ = new refd_buf_t(data, n);
    }
}

cmd_device_write_t::cmd_device_write_t(const cmd_device_write_t& o) : msg_t(o), len(o.len), ext_(o.ext_)
{
    std::memcpy(buf, o.buf, std::min<std::size_t>(len, BUF_SIZE));
    if (ext_)
        ext_->ref();
}

cmd_device_write_t& cmd_device_write_t::operator=(const cmd_device_write_t& o)
{
    if (this != &o) {
        msg_t::operator=(o);
        // The new reference is taken before the old one is dropped, so a buffer that both messages
        // already share never loses a reference in between.
        if (o.ext_)
            o.ext_->ref();
        clear_ext_buf();
        ext_ = o.ext_;
        len = o.len;
        std::memcpy(buf, o.buf, std::min<std::size_t>(len, BUF_SIZE));
    }
    return *this;
}

cmd_device_write_t::~cmd_device_write_t() { clear_ext_buf(); }

// Takes over the caller's reference: no ref() is made here, yet clear_ext_buf later calls unref().
// A null b returns the message to its inline bytes.
void cmd_device_write_t::set_external(refd_buf_t* b)
{
    if (b == ext_)
        return;
    clear_ext_buf();
    ext_ = b;
}

void cmd_device_write_t::clear_ext_buf()
{
    if (ext_) {
        ext_->unref();
        ext_ = nullptr;
    }
}

const std::uint8_t* cmd_device_write_t::data() const
{
    return ext_ ? ext_->data() : reinterpret_cast<const std::uint8_t*>(buf);
}

std::size_t cmd_device_write_t::size() const
{
    return ext_ ? ext_->size() : std::min<std::size_t>(len, BUF_SIZE);
}

void cmd_device_write_t::encodeContents(msg_encoder_t& enc) const
{
    enc.encodeNumber<std::uint32_t>(static_cast<std::uint32_t>(size()));
    enc.encodeBytes(data(), size());
}

void cmd_device_write_t::decodeContents(msg_decoder_t& dec)
{
    std::uint32_t n = dec.decodeCount<std::uint32_t>(1);
    // An old external buffer has to go first, because data() would prefer it to the bytes decoded
    // into buf.
    clear_ext_buf();
    if (n <= BUF_SIZE) {
        dec.decodeBytes(buf, n);
        len = static_cast<std::uint16_t>(n);
    } else {
        std::vector<std::uint8_t> bytes(n);
        dec.decodeBytes(bytes.data(), n);
        ext_ = new refd_buf_t(bytes.data(), n);
        // With len 0, copying this message copies nothing from buf; the size now comes from ext_.
        len = 0;
    }
}

cmd_time_sync_t::cmd_time_sync_t() : msg_t(CATEGORY_COMMAND, TYPE) {}
cmd_time_sync_t::cmd_time_sync_t(double t) : msg_t(CATEGORY_COMMAND, TYPE), time(t) {}
void cmd_time_sync_t::encodeContents(msg_encoder_t& enc) const { enc << time; }
void cmd_time_sync_t::decodeContents(msg_decoder_t& dec) { dec >> time; }

cmd_port_cfg_t::cmd_port_cfg_t() : msg_t(CATEGORY_COMMAND, TYPE) {}
cmd_port_cfg_t::cmd_port_cfg_t(unsigned id, const port_cfg_t& c)
    : msg_t(CATEGORY_COMMAND, TYPE), port_id(id), cfg(c)
{
}
// The id goes before the configuration, and decodeContents reads them in the same order.
void cmd_port_cfg_t::encodeContents(msg_encoder_t& enc) const { enc << port_id << cfg; }
void cmd_port_cfg_t::decodeContents(msg_decoder_t& dec) { dec >> port_id >> cfg; }

cmd_net_port_cfg_t::cmd_net_port_cfg_t() : msg_t(CATEGORY_COMMAND, TYPE) {}
cmd_net_port_cfg_t::cmd_net_port_cfg_t(unsigned id, const net_port_cfg_t& c)
    : msg_t(CATEGORY_COMMAND, TYPE), port_id(id), cfg(c)
{
}
void cmd_net_port_cfg_t::encodeContents(msg_encoder_t& enc) const { enc << port_id << cfg; }
void cmd_net_port_cfg_t::decodeContents(msg_decoder_t& dec) { dec >> port_id >> cfg; }

} // namespace vorn
