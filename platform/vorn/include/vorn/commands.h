#ifndef VORN_COMMANDS_H
#define VORN_COMMANDS_H

// Commands of category 1 that drivers put on their out-lists.

#include "vorn/msg.h"
#include "vorn/port_cfg.h"
#include "vorn/refd_buf.h"

#include <cstddef>
#include <cstdint>

namespace vorn {

// (1, 24): bytes to write to the device's port. The builder writes into
// `buf` and the caller stores the length in `len`. Larger blocks go in an
// external reference-counted buffer (set_external), which then takes the
// place of buf/len.
//
// Contents on the wire: u32 byte count, then the bytes.
class cmd_device_write_t : public msg_t {
public:
    static constexpr std::uint32_t TYPE = 24;
    static constexpr std::size_t BUF_SIZE = 1024;

    cmd_device_write_t();
    // Copies n bytes (up to BUF_SIZE into buf, beyond that into an external
    // buffer).
    cmd_device_write_t(const void* data, std::size_t n);
    cmd_device_write_t(const cmd_device_write_t& o);
    cmd_device_write_t& operator=(const cmd_device_write_t& o);
    ~cmd_device_write_t() override;

    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    // Takes over one reference of b (the caller's); a previous external
    // buffer is released.
    void set_external(refd_buf_t* b);
    // Releases the external buffer; buf/len are used again.
    void clear_ext_buf();
    refd_buf_t* external() const { return ext_; }

    // The bytes to write: the external buffer when set, else buf[0..len).
    const std::uint8_t* data() const;
    std::size_t size() const;

    unsigned char buf[BUF_SIZE];
    std::uint16_t len = 0;

private:
    refd_buf_t* ext_ = nullptr;
};

// (1, 25): the receiver's UTC time (seconds since the Unix epoch) for the
// server to compare with the PC clock. The server reports the offset; it
// never sets the clock.
class cmd_time_sync_t : public msg_t {
public:
    static constexpr std::uint32_t TYPE = 25;
    cmd_time_sync_t();
    explicit cmd_time_sync_t(double t);
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    double time = 0.0;
};

// (1, 26): new serial settings of a port. `reserved` may carry the port id
// (the firmware updaters put it there); `port_id` is the port.
class cmd_port_cfg_t : public msg_t {
public:
    static constexpr std::uint32_t TYPE = 26;
    cmd_port_cfg_t();
    cmd_port_cfg_t(unsigned port_id, const port_cfg_t& cfg);
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    std::uint32_t port_id = 0;
    port_cfg_t cfg;
};

// (1, 27): new settings of a network port.
class cmd_net_port_cfg_t : public msg_t {
public:
    static constexpr std::uint32_t TYPE = 27;
    cmd_net_port_cfg_t();
    cmd_net_port_cfg_t(unsigned port_id, const net_port_cfg_t& cfg);
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    std::uint32_t port_id = 0;
    net_port_cfg_t cfg;
};

} // namespace vorn

#endif
