#ifndef DEVMSG_GOLDEN_SUPPORT_MSG_TEST_UTIL_H
#define DEVMSG_GOLDEN_SUPPORT_MSG_TEST_UTIL_H

// Test support: what the message-set tests of every family use beside the
// golden files: a message's encoded contents, a temporary folder for
// settings files, a file's text.

#include <vorn/msg_codec.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <gtest/gtest.h>

namespace devmsg_golden {

// The bytes a message sends after its header.
template <class M>
std::vector<std::uint8_t> contents(const M& m)
{
    vorn::msg_encoder_t enc;
    m.encodeContents(enc);
    return enc.buffer();
}

// A folder in the test's temporary folder, removed with its files at the
// end of the test.
class temp_dir_t {
public:
    temp_dir_t()
    {
        std::string tmpl = ::testing::TempDir() + "devmsg_test.XXXXXX";
        path_ = ::mkdtemp(tmpl.data());
    }
    ~temp_dir_t() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    temp_dir_t(const temp_dir_t&) = delete;
    temp_dir_t& operator=(const temp_dir_t&) = delete;
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string read_text(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace devmsg_golden

#endif
