#ifndef DEVMSG_TESTS_TEMP_DIR_H
#define DEVMSG_TESTS_TEMP_DIR_H

// Test support: a fresh folder under /tmp for settings files, removed with
// everything in it when the test ends.

#include <stdlib.h>

#include <cstdlib>
#include <string>

class temp_dir_t {
public:
    explicit temp_dir_t(const char* stem = "devmsg_test")
    {
        std::string tmpl = std::string("/tmp/") + stem + ".XXXXXX";
        if (::mkdtemp(tmpl.data()))
            path_ = tmpl;
    }
    ~temp_dir_t()
    {
        if (!path_.empty())
            std::system(("rm -rf '" + path_ + "'").c_str());
    }
    temp_dir_t(const temp_dir_t&) = delete;
    temp_dir_t& operator=(const temp_dir_t&) = delete;
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

#endif
