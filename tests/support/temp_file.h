#ifndef HOBRAK_TEST_TEMP_FILE_H
#define HOBRAK_TEST_TEMP_FILE_H

// A file in the test's temporary folder holding the given bytes for the
// length of a test, removed again when the object goes.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <gtest/gtest.h>

namespace hobrak_test {

struct temp_file_t {
    explicit temp_file_t(const std::string& text)
    {
        std::string tmpl = ::testing::TempDir() + "test_file_XXXXXX";
        const int fd = mkstemp(tmpl.data());
        path = tmpl;
        ::close(fd);
        std::ofstream(path, std::ios::binary) << text;
    }
    ~temp_file_t() { std::remove(path.c_str()); }
    temp_file_t(const temp_file_t&) = delete;
    temp_file_t& operator=(const temp_file_t&) = delete;

    std::string path;
};

} // namespace hobrak_test

#endif
