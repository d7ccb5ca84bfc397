/*
 * Drives one serial line through termios. open() takes the descriptor and an exclusive lock, has
 * apply() configure the line, and only then starts I/O and reports the port open. apply() can also
 * run later on an open port, since it starts from the settings the device currently has. close()
 * runs before each open, on destruction and when the device goes away, and returns at once if no
 * descriptor is held.
 */
#include "serial_port.h"

#include "log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace hobrak {

speed_t baud_constant(std::uint32_t baud)
{
    switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B0;
    }
}

bool fill_termios(struct termios& tio, const vorn_wire::serial_cfg_t& cfg)
{
    speed_t sp = baud_constant(cfg.speed);
    // Checked before tio is touched, so a refused configuration leaves it as it was. A speed of
    // 250000, for example, maps to B0 and is refused here.
    if (sp == B0 || cfg.char_size > 1 || cfg.parity > 2 || cfg.stop_bits > 1 || cfg.flow > 1)
        return false;
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // tio arrives with whatever the line used before, and cfmakeraw() leaves CSTOPB and CRTSCTS
    // alone; without this, an earlier two-stop-bit setting would survive.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= cfg.char_size == 0 ? CS7 : CS8;
    if (cfg.parity == 1)
        tio.c_cflag |= PARENB | PARODD;
    else if (cfg.parity == 2)
        tio.c_cflag |= PARENB;
    if (cfg.stop_bits == 1)
        tio.c_cflag |= CSTOPB;
    if (cfg.flow == 1)
        tio.c_cflag |= CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 1;   // with O_NONBLOCK an empty read is EAGAIN, never 0
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, sp);
    cfsetospeed(&tio, sp);
    return true;
}

serial_port_t::serial_port_t(std::string device_path) : port_t(device_path), path_(std::move(device_path)) {}

serial_port_t::~serial_port_t() { close(); }

std::string serial_port_t::open(const vorn_wire::serial_cfg_t& cfg)
{
    close();
    int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return path_ + ": " + std::strerror(errno);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return path_ + ": in use by another program";
    }
    // apply() works on fd_ and refuses a negative one, so it must be set first and taken back if
    // the settings fail.
    fd_ = fd;
    std::string err = apply(cfg);
    if (!err.empty()) {
        ::close(fd);
        fd_ = -1;
        return err;
    }
    start_io(fd);
    report_status(true, "Open");
    return {};
}

std::string serial_port_t::apply(const vorn_wire::serial_cfg_t& cfg)
{
    if (fd_ < 0)
        return "port not open";
    struct termios tio;
    if (tcgetattr(fd_, &tio) != 0)
        return path_ + ": " + std::strerror(errno);
    if (!fill_termios(tio, cfg))
        return "unsupported serial settings (" + std::to_string(cfg.speed) + " baud)";
    if (tcsetattr(fd_, TCSANOW, &tio) != 0)
        return path_ + ": " + std::strerror(errno);
    int bits = TIOCM_DTR;
    ioctl(fd_, TIOCMBIS, &bits);
    bits = TIOCM_RTS;
    // Hardware flow control raises RTS even when use_rts is off; with neither, RTS is dropped.
    ioctl(fd_, cfg.use_rts || cfg.flow == 1 ? TIOCMBIS : TIOCMBIC, &bits);
    // Reached only once the line accepted the settings, so config() keeps the previous ones after
    // a failure.
    cfg_ = cfg;
    return {};
}

std::size_t serial_port_t::line_pending() const
{
    int n = 0;
    // A closed port or a failed query counts as nothing left to send.
    if (fd_ < 0 || ioctl(fd_, TIOCOUTQ, &n) != 0 || n < 0)
        return 0;
    return static_cast<std::size_t>(n);
}

void serial_port_t::close()
{
    int fd = fd_;
    if (fd < 0)
        return;
    stop_io();
    flock(fd, LOCK_UN);
    ::close(fd);
}

void serial_port_t::on_peer_gone(const std::string& why)
{
    // A serial device only ends when it is unplugged or broken.
    log(log_warning, "%s: %s; port closed", path_.c_str(), why.c_str());
    close();
    report_status(false, "Device removed");
}

} // namespace hobrak
