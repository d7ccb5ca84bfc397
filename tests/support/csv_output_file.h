#ifndef HOBRAK_TEST_CSV_OUTPUT_FILE_H
#define HOBRAK_TEST_CSV_OUTPUT_FILE_H

// A device's CSV output into one file in a new folder of the test's
// temporary folder for the length of a test: a driver fills its CSV row
// only while something takes the rows. The output is stopped and the file and folder removed when the
// object goes.

#include "vorn/device.h"
#include "vorn/log_files.h"
#include "vorn/msg.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <gtest/gtest.h>

namespace hobrak_test {

template <class Dev>
class csv_output_file_t {
public:
    explicit csv_output_file_t(Dev& dev) : dev_(dev)
    {
        std::string tmpl = ::testing::TempDir() + "csv_output_XXXXXX";
        if (mkdtemp(tmpl.data()))
            dir_ = tmpl;
        cfg_.enabled = !dir_.empty();
        cfg_.new_file_mode = vorn::LOG_NEW_FILE_NEVER;
        cfg_.path = dir_ + "/rows.csv";
        vorn::msg_list_t out;
        dev_.handle_csv_output_cfg(cfg_, out);
        out.clear_and_delete();
    }
    ~csv_output_file_t()
    {
        stop();
        std::remove(cfg_.path.c_str());
        if (!dir_.empty())
            rmdir(dir_.c_str());
    }
    csv_output_file_t(const csv_output_file_t&) = delete;
    csv_output_file_t& operator=(const csv_output_file_t&) = delete;

    // Closes the file; what was written stays readable until the object goes.
    void stop()
    {
        vorn::csv_output_cfg_t off = cfg_;
        off.enabled = false;
        vorn::msg_list_t out;
        dev_.handle_csv_output_cfg(off, out);
        out.clear_and_delete();
    }
    // The file's text (after stop(): every row written).
    std::string text() const
    {
        std::ifstream f(cfg_.path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

private:
    Dev& dev_;
    std::string dir_;
    vorn::csv_output_cfg_t cfg_;
};

} // namespace hobrak_test

#endif
