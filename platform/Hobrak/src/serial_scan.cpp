/*
 * Walks the tty entries under sys_root and keeps those that have a driver link and an existing
 * node in /dev. Ports of the serial8250 driver must also pass a probe that opens them; the others
 * are listed without being opened. A missing directory gives an empty list.
 */
#include "serial_scan.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hobrak {

// A legacy 8250 port is listed for every possible UART; only those with a
// detected chip are real.
static bool uart_present(const std::string& dev)
{
    int fd = ::open(dev.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // A port that cannot be opened, for lack of permission say, counts as absent.
    if (fd < 0)
        return false;
    struct serial_struct ss{};
    bool ok = ioctl(fd, TIOCGSERIAL, &ss) == 0 && ss.type != PORT_UNKNOWN;
    ::close(fd);
    return ok;
}

std::vector<std::string> scan_serial_devices(const std::string& sys_root)
{
    std::vector<std::string> out;
    DIR* d = opendir(sys_root.c_str());
    if (!d)
        return out;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        std::string driver = sys_root + "/" + name + "/device/driver";
        char target[256];
        ssize_t n = readlink(driver.c_str(), target, sizeof target - 1);
        if (n <= 0)
            continue;   // virtual terminals and the like have no device
        target[n] = '\0';
        std::string drv = target;
        // A link ending in "/drivers/serial8250" gives "serial8250"; without a slash, npos + 1
        // wraps to 0 and keeps the whole text.
        drv = drv.substr(drv.find_last_of('/') + 1);
        std::string dev = "/dev/" + name;
        struct stat st;
        if (stat(dev.c_str(), &st) != 0)
            continue;
        if (drv == "serial8250" && !uart_present(dev))
            continue;
        out.push_back(dev);
    }
    closedir(d);
    // Plain text order: ttyS10 comes before ttyS2.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace hobrak
