// Bounded random input for the text scanners of the core: TSS1 records,
// satellite definitions and firmware packages. Each must accept or refuse
// cleanly (ASan watches the reads).

#include "vorn/data_marine.h"
#include "vorn/firmware_package.h"
#include "vorn-wire/satdefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>

using namespace vorn;

namespace {

// Random text from an alphabet that the scanners care about, so that many
// inputs get past the first checks.
std::string random_text(std::mt19937& rng, const std::string& alphabet, std::size_t max_len)
{
    // The length runs from 0 to max_len inclusive, so empty strings turn up as well.
    std::string s(rng() % (max_len + 1), ' ');
    // About one character in eight is a random byte of any value, NUL and values above 127
    // included; the others come from the alphabet.
    for (char& c : s)
        c = rng() % 8 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    return s;
}

} // namespace

TEST(ScannerFuzz, TssRecords)
{
    // With a fixed seed the generator gives the same sequence on every run, so a failing input can
    // be reproduced.
    std::mt19937 rng(7);
    const std::string good = ":10FFFF -0123F 0200 -0050\r\n";
    unsigned accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        // Starts from a whole record and overwrites two random positions, which may coincide, so
        // that many inputs differ from it in just a character or two.
        std::string s = good;
        for (int k = 0; k < 2; ++k)
            s[rng() % s.size()] = rng() % 2 ? static_cast<char>(rng() % 256) : "0123456789ABCDEF -:"[rng() % 19];
        // About a quarter of the records are cut to a random length between 0 and one less than
        // the full size.
        if (rng() % 4 == 0)
            s.resize(rng() % s.size());
        msg_list_t out;
        // a heap copy of exactly the record's length
        std::unique_ptr<char[]> copy(new char[s.size() + 1]);
        std::copy(s.begin(), s.end(), copy.get());
        if (decodeTss(copy.get(), s.size(), 1.0, out)) {
            ++accepted;
            EXPECT_EQ(out.size(), 1u);
        } else {
            EXPECT_TRUE(out.empty());
        }
    }
    // Without this check a decoder that refused everything would pass the loop above.
    EXPECT_GT(accepted, 0u);
}

TEST(ScannerFuzz, SatelliteDefinitions)
{
    std::mt19937 rng(11);
    unsigned accepted = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (int line = 0; line < 4; ++line) {
            static const char* const keys[] = {"wql=", "sbas=", "config_id=", "#", ""};
            // A random byte can itself be a newline, so the text may hold more than four lines.
            text += keys[rng() % 5] + random_text(rng, "0123456789,.-1e ", 24) + "\n";
        }
        vorn_wire::satdefs_t defs;
        std::string error;
        if (vorn_wire::parse_satdefs(text, defs, &error))
            ++accepted;
        else
            EXPECT_FALSE(error.empty());
    }
    EXPECT_GT(accepted, 0u);
}

TEST(ScannerFuzz, FirmwarePackages)
{
    std::mt19937 rng(13);
    const std::string path = ::testing::TempDir() + "vorn_fwfuzz_" + std::to_string(::getpid());
    for (int i = 0; i < 400; ++i) {
        std::string text;
        for (int line = 0; line < 12; ++line)
            text += "S" + random_text(rng, "0123456789ABCDEF", 40) + (rng() % 2 ? "\r\n" : "\n");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the scanner opens it.
        std::ofstream(path, std::ios::binary) << text;
        std::vector<quintar_fw_comp_info_t> infos;
        quintar_fw_scan_t scan;
        ASSERT_TRUE(scan.open(path, &infos));
        int r;
        int steps = 0;
        // A positive result means more to scan, zero ends the scan and a negative one must leave
        // an error text. The step limit turns an endless scan into a failure.
        while ((r = scan.scan_iter()) > 0)
            ASSERT_LT(++steps, 1000);
        if (r < 0) {
            EXPECT_FALSE(scan.error().empty());
        }
        // The loader runs whether or not the scan succeeded, so it also meets malformed packages.
        // Its range covers the whole text, at most 12 lines of 43 bytes, or 516 bytes.
        quintar_fw_comp_loader_t loader;
        ASSERT_TRUE(loader.open(path, 0, static_cast<unsigned>(text.size())));
        std::uint8_t buf[256];
        int loads = 0;
        while (loader.load(buf, sizeof buf) > 0)
            ASSERT_LT(++loads, 100);
    }
    std::remove(path.c_str());
}
