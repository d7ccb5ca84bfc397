#ifndef HOBRAK_TEST_CAPTURE_FILE_H
#define HOBRAK_TEST_CAPTURE_FILE_H

// Receiver commands against a checked-in capture, one command per line with
// control bytes as \r, \n or \xNN. Setting the environment variable
// `write_var` writes the capture instead (after an intended change).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hobrak_test {

inline std::string escaped_commands(const std::vector<std::string>& cmds)
{
    std::string s;
    for (const auto& c : cmds) {
        for (unsigned char b : c) {
            if (b == '\r')
                s += "\\r";
            else if (b == '\n')
                s += "\\n";
            else if (b == '\\')
                s += "\\\\";
            else if (b < 0x20 || b >= 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", b);
                s += hex;
            } else
                s += static_cast<char>(b);
        }
        s += '\n';
    }
    return s;
}

// Compares (or, with write_var set, writes) the capture; call with
// ASSERT_NO_FATAL_FAILURE or at the end of a test.
inline void expect_capture(const std::vector<std::string>& cmds, const std::string& path, const char* write_var)
{
    const std::string got = escaped_commands(cmds);
    if (std::getenv(write_var)) {
        std::ofstream(path, std::ios::binary) << got;
        GTEST_SKIP() << "written " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str()) << path;
}

} // namespace hobrak_test

#endif
