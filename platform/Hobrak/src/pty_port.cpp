/*
 * Creates a pseudo-terminal and watches its master for a process on the slave side. create() ends
 * in wait_for_peer(), which checks by timer until the hang-up flag clears and then starts the I/O.
 * on_peer_gone() stops the I/O and goes back to waiting, so the port moves between these two
 * states for as long as it lives.
 */
#include "pty_port.h"

#include "log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace hobrak {

pty_port_t::pty_port_t(std::string label) : port_t(std::move(label)) {}

// The timer callback uses this object and master_, so the timer stops first; the I/O stops before
// the descriptor is closed, as its number could be reused for another file.
pty_port_t::~pty_port_t()
{
    peer_timer_.stop();
    stop_io();
    if (master_ >= 0)
        ::close(master_);
}

std::string pty_port_t::create()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0)
        return std::string("posix_openpt: ") + std::strerror(errno);
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
        // The text is built before close(), which may change errno.
        std::string err = std::string("unlockpt: ") + std::strerror(errno);
        ::close(master_);
        master_ = -1;
        return err;
    }
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) {
        ::close(master_);
        master_ = -1;
        return "ptsname failed";
    }
    slave_path_ = name;
    // Open the slave once: it makes the line raw (the bytes of a receiver
    // pass unchanged), and after its close the master reports a hang-up
    // until a real peer opens the slave, which is how a peer is noticed.
    int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave >= 0) {
        struct termios tio;
        if (tcgetattr(slave, &tio) == 0) {
            cfmakeraw(&tio);
            tcsetattr(slave, TCSANOW, &tio);
        }
        ::close(slave);
    }
    report_status(true, "Waiting for peer");
    wait_for_peer();
    return {};
}

bool pty_port_t::peer_attached() const
{
    // With a zero timeout this only looks and never blocks. POLLHUP is reported without being
    // asked for.
    struct pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, 0) < 0)
        return false;
    return (p.revents & POLLHUP) == 0;
}

void pty_port_t::wait_for_peer()
{
    peer_present_ = false;
    peer_timer_.start(200, [this]() {
        if (!peer_attached())
            return true;
        peer_present_ = true;
        start_io(master_);
        report_status(true, "Peer connected");
        return false;
    });
    // A peer that is already there is taken at once; stopping the timer keeps start_io() from
    // being called a second time by the callback.
    if (peer_attached()) {
        peer_timer_.stop();
        peer_present_ = true;
        start_io(master_);
        report_status(true, "Peer connected");
    }
}

void pty_port_t::on_peer_gone(const std::string& why)
{
    // A loss reported while the port is already waiting changes nothing.
    if (!peer_present_)
        return;
    log(log_info, "%s: peer closed the pseudo-terminal (%s)", label().c_str(), why.c_str());
    stop_io();
    report_status(true, "Peer closed");
    wait_for_peer();
}

} // namespace hobrak
