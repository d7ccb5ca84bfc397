#ifndef HOBRAK_TEST_TEMP_WEB_PACKAGE_H
#define HOBRAK_TEST_TEMP_WEB_PACKAGE_H

// A web-interface package file in the test's temporary folder for the
// length of a test: the given files (name, contents), removed again when the
// object goes.

#include "vorn/webui_pkg.h"

#include <unistd.h>

#include <cstdio>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace hobrak_test {

struct temp_web_package_t {
    explicit temp_web_package_t(const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::string tmpl = ::testing::TempDir() + "web_package_XXXXXX";
        ::close(mkstemp(tmpl.data()));
        path = tmpl;
        vorn::webui_pkg_writer_t w;
        ok = w.open(path);
        for (const auto& f : files)
            ok = ok && w.add_file(f.first, f.second.data(), static_cast<std::uint32_t>(f.second.size()));
        ok = ok && w.finish();
    }
    ~temp_web_package_t() { std::remove(path.c_str()); }
    temp_web_package_t(const temp_web_package_t&) = delete;
    temp_web_package_t& operator=(const temp_web_package_t&) = delete;

    std::string path;
    bool ok = false;
};

} // namespace hobrak_test

#endif
