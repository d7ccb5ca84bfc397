#ifndef DEVMSG_SECRET_STORE_H
#define DEVMSG_SECRET_STORE_H

// Secrets of the stored settings (PINs, passwords) never go into the plain
// settings file. They live in a side file beside it, "<settings file>.secrets",
// readable and writable by the owner only (mode 0600), in the settings
// store's own key=value format. A store without a file path has no side
// file: its secrets are not kept at all.

#include <ZQConfig.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace devmsg {

class secret_store_t {
public:
    explicit secret_store_t(const ZQConfig& cfg) : path_(cfg.path().empty() ? std::string() : cfg.path() + ".secrets") {}

    const std::string& path() const { return path_; }

    // Reads key; false when there is no side file or no such key.
    bool get(const std::string& key, std::string& value) const
    {
        ZQConfig side;
        return read(side) && side.get(key, value);
    }

    // Stores key; false when the side file cannot be written (the secret is
    // then kept nowhere).
    bool set(const std::string& key, const std::string& value) const
    {
        ZQConfig side;
        if (path_.empty() || !read(side))
            return false;
        side.setText(key, value);
        return write(side.serialize());
    }

private:
    // A missing side file is an empty one.
    bool read(ZQConfig& side) const
    {
        if (path_.empty())
            return false;
        side.setPath(path_);
        return side.load();
    }

    // Written to a temporary file created with mode 0600, then renamed over
    // the old one, so the secrets are never readable by others, not even
    // while being written.
    bool write(const std::string& text) const
    {
        const std::string tmp = path_ + ".tmp";
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return false;
        bool ok = ::fchmod(fd, 0600) == 0;
        std::size_t done = 0;
        while (ok && done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok)
                done += static_cast<std::size_t>(n);
        }
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        if (ok && std::rename(tmp.c_str(), path_.c_str()) == 0)
            return true;
        std::remove(tmp.c_str());
        return false;
    }

    std::string path_;
};

} // namespace devmsg

#endif
