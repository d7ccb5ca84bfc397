#ifndef DEVMSG_SECRET_STORE_H
#define DEVMSG_SECRET_STORE_H

// Secrets of the stored settings (PINs, passwords) never go into the plain
// settings file. They live in a side file beside it, "<settings file>.secrets",
// readable and writable by the owner only (mode 0600), in the settings
// store's own key=value format. A store without a file path has no side
// file: its secrets are not kept at all.

#include <ZQConfig.h>

#include "vorn-wire/replace_file.h"

#include <string>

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

    // Replaced as every file is (vorn-wire/replace_file.h): the new file is
    // 0600 and ours from before its first byte, whatever the old one was. A
    // kill in the instant between naming it and the rename leaves a
    // temporary "<side file>.tmpXXXXXX" beside it, 0600 and ours as well,
    // which the next save removes.
    bool write(const std::string& text) const
    {
        return vorn_wire::replace_file(path_, text, 0600, vorn_wire::replace_mode_t::exactly).empty();
    }

    std::string path_;
};

} // namespace devmsg

#endif
