#ifndef HOBRAK_PTY_PORT_H
#define HOBRAK_PTY_PORT_H

// A pseudo-terminal port: the server holds the master, a receiver emulator
// or simulator opens the slave path. While no one holds the slave open the
// master only reports hang-ups; the port then stops watching it (no busy
// loop), says "Peer closed" once and looks again every 200 ms.

#include "port.h"

namespace hobrak {

class pty_port_t : public port_t {
public:
    explicit pty_port_t(std::string label);
    ~pty_port_t() override;

    // Creates the pseudo-terminal; returns an empty string or the reason.
    std::string create();
    const std::string& slave_path() const { return slave_path_; }
    bool peer_present() const { return peer_present_; }
    bool writable() const override { return master_ >= 0 && peer_present_; }

protected:
    void on_peer_gone(const std::string& why) override;

private:
    bool peer_attached() const;
    void wait_for_peer();

    int master_ = -1;
    bool peer_present_ = false;
    std::string slave_path_;
    timer_t peer_timer_;
};

} // namespace hobrak

#endif
