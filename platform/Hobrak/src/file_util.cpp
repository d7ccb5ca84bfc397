#include "file_util.h"

#include "vorn-wire/regular_file.h"
#include "vorn-wire/replace_file.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hobrak {

std::string write_file_atomic(const std::string& path, const std::string& contents)
{
    const std::string err = vorn_wire::replace_file(path, contents, 0600);
    return err.empty() ? err : path + ": " + err;
}

bool read_file(const std::string& path, std::string& out, std::size_t limit)
{
    std::string why;
    return vorn_wire::read_regular_file(path, limit, out, why);
}

std::string make_dirs(const std::string& path)
{
    if (path.empty())
        return {};
    struct stat st;
    if (stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? std::string() : path + ": not a folder";
    auto slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        std::string err = make_dirs(path.substr(0, slash));
        if (!err.empty())
            return err;
    }
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return path + ": " + std::strerror(errno);
    return {};
}

bool is_save_temp_name(const std::string& name)
{
    static const std::string secrets_tmp = ".secrets.tmp";
    if (name.size() > secrets_tmp.size()
        && name.compare(name.size() - secrets_tmp.size(), secrets_tmp.size(), secrets_tmp) == 0)
        return true;
    auto dot = name.rfind(".tmp");
    if (dot == std::string::npos || dot == 0)
        return false;
    std::string tail = name.substr(dot + 4);
    if (tail.empty())
        return false;
    bool digits = true, alnum = true;
    for (char c : tail) {
        digits = digits && c >= '0' && c <= '9';
        alnum = alnum && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    }
    return digits || (alnum && tail.size() == 6);
}

unsigned remove_stale_temp_files(const std::string& dir)
{
    DIR* d = opendir(dir.c_str());
    if (!d)
        return 0;
    unsigned removed = 0;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (!is_save_temp_name(name))
            continue;
        std::string path = dir + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid())
            continue;
        if (unlink(path.c_str()) == 0)
            ++removed;
    }
    closedir(d);
    return removed;
}

std::string safe_file_word(const std::string& word)
{
    std::string out;
    for (char c : word) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        out += ok ? c : '_';
    }
    return out.empty() ? std::string("_") : out;
}

} // namespace hobrak
