#include "vorn/files.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace vorn {

namespace {
std::mutex sync_lock;
std::condition_variable sync_done;
unsigned sync_pending = 0;
} // namespace

void sync_file_async(const std::string& path)
{
    {
        std::lock_guard<std::mutex> g(sync_lock);
        ++sync_pending;
    }
    std::thread([path] {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0)
            std::cerr << "sync of " << path << " failed: " << std::strerror(errno) << "\n";
        if (fd >= 0)
            ::close(fd);
        std::lock_guard<std::mutex> g(sync_lock);
        --sync_pending;
        sync_done.notify_all();
    }).detach();
}

void sync_file_wait()
{
    std::unique_lock<std::mutex> g(sync_lock);
    sync_done.wait(g, [] { return sync_pending == 0; });
}

} // namespace vorn
