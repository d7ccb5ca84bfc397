// Firmware package reader and component loader on generated S-record files.

#include "vorn/firmware_package.h"
#include "firmware_package_maker.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using hobrak_test::srec;
using hobrak_test::temp_file_t;
inline std::vector<std::uint8_t> s3(std::uint32_t addr, std::vector<std::uint8_t> data) { return hobrak_test::srec_s3(addr, data); }
inline std::vector<std::uint8_t> s0(const std::string& text) { return hobrak_test::srec_s0(text); }

// Builds one component as text: identification, 64-byte header, data records of 16 bytes and the
// S7 that ends it. Record i lies at base + 16 * i and is filled with the value i, so a loaded
// buffer tells which record it came from.
std::string component(std::uint8_t type, std::uint32_t base, int records)
{
    // The S0 without text belongs to the component: the test expects offset 0 for the first one
    // and first.size() for the second, so offsets count from this record and not from the
    // identification.
    std::string out = srec(0, s0("")) + srec(0, s0("ZOD SWINFO VER 001 "));
    std::string header(64, '\0');
    header[4] = 1;  // version 1.2.3
    header[5] = 2;
    header[6] = 3;
    header[7] = static_cast<char>(type);
    // The header is split over two S0 records of 32 bytes, so the scan has to join them before it
    // can read the 64 bytes.
    out += srec(0, s0(header.substr(0, 32))) + srec(0, s0(header.substr(32)));
    for (int i = 0; i < records; ++i)
        out += srec(3, s3(base + 16 * i, std::vector<std::uint8_t>(16, static_cast<std::uint8_t>(i))));
    return out + srec(7, {0, 0, 0, 0});
}

// Runs an already opened scan to its end and returns 0 or the negative failure. It does not close
// the scan, so the caller can still read error().
int scan_all(quintar_fw_scan_t& scan)
{
    int r;
    int last = 0;
    while ((r = scan.scan_iter()) > 0) {
        EXPECT_GT(r, last);  // bytes so far only grow
        last = r;
    }
    return r;
}

} // namespace

TEST(FirmwarePackage, ListsComponentsAndLoadsOne)
{
    const std::string first = component(QUINTAR_FW_NAV, 0x1000, 3);
    const std::string second = component(QUINTAR_FW_PIOAPP, 0x8000, 2);
    temp_file_t file(first + second);

    std::vector<quintar_fw_comp_info_t> infos;
    quintar_fw_scan_t scan;
    ASSERT_TRUE(scan.open(file.path, &infos));
    // The total is known straight after open and counts the characters of the file, the same unit
    // as the positions from scan_iter().
    EXPECT_EQ(scan.total_size(), first.size() + second.size());
    EXPECT_EQ(scan_all(scan), 0);
    scan.close();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].type, QUINTAR_FW_NAV);
    EXPECT_EQ(infos[0].offset, 0u);
    EXPECT_EQ(infos[0].length, first.size());
    // size is the data carried, 3 records of 16 bytes, while length is the much longer S-record
    // text around it.
    EXPECT_EQ(infos[0].size, 48u);
    EXPECT_EQ(infos[0].setup_addr, 0x1000u);
    EXPECT_EQ(infos[0].setup_arg, 48u);
    EXPECT_EQ(infos[0].header.words[1], 0x01020302u);
    EXPECT_EQ(infos[1].type, QUINTAR_FW_PIOAPP);
    EXPECT_EQ(infos[1].offset, first.size());
    EXPECT_EQ(infos[1].length, second.size());

    quintar_fw_comp_loader_t loader;
    ASSERT_TRUE(loader.open(file.path, infos[1].offset, infos[1].length));
    std::uint8_t buf[64];
    // load() returns the data bytes delivered so far, 16 and then 32, whereas size() is the length
    // of the current record. The second record lies at 0x8000 + 16 = 0x8010 and holds the value 1.
    EXPECT_EQ(loader.load(buf, sizeof buf), 16);
    EXPECT_EQ(loader.addr(), 0x8000u);
    EXPECT_EQ(loader.size(), 16);
    EXPECT_EQ(loader.frame(), 0);
    EXPECT_EQ(loader.load(buf, sizeof buf), 32);
    EXPECT_EQ(loader.addr(), 0x8010u);
    EXPECT_EQ(buf[0], 1);
    EXPECT_EQ(loader.frame(), 1);
    EXPECT_EQ(loader.load(buf, sizeof buf), 0);
    loader.close();

    // The same loader goes back to the earlier component after close. Its records of 16 bytes do
    // not fit in the 8 offered, which must give an error and not a shortened record.
    ASSERT_TRUE(loader.open(file.path, infos[0].offset, infos[0].length));
    EXPECT_LT(loader.load(buf, 8), 0);  // a record longer than the room given

    std::ostringstream os;
    os << QUINTAR_FW_GLOBAL_GEOID_GRID << "," << static_cast<quintar_firmware_component_t>(40);
    EXPECT_EQ(os.str(), "GLOBAL GEOID GRID,Unknown");
}

TEST(FirmwarePackage, BadFilesFailWithAReason)
{
    std::string good = component(QUINTAR_FW_BOOT1, 0x100, 2);
    std::string bad_sum = good;
    bad_sum[bad_sum.size() - 4] = bad_sum[bad_sum.size() - 4] == '0' ? '1' : '0';  // checksum of the S7
    // The first record covers 0x200 to 0x203. The next starts at 0x100, below that end, and is
    // reported as overlap although no byte is shared.
    const std::string overlap = srec(0, s0("ZOD SWINFO VER 001 ")) + srec(0, s0(std::string(64, '\0')))
                                + srec(3, s3(0x200, {1, 2, 3, 4})) + srec(3, s3(0x100, {5})) + srec(7, {0, 0, 0, 0});
    const std::string no_data = srec(0, s0("ZOD SWINFO VER 001 ")) + srec(0, s0(std::string(64, '\0'))) + srec(7, {0, 0, 0, 0});
    const std::string short_header = srec(0, s0("ZOD SWINFO VER 001 ")) + srec(0, s0(std::string(10, 'h')))
                                     + srec(3, s3(0x200, {1})) + srec(7, {0, 0, 0, 0});
    // The overlong S1 line is no valid record either, but the length has to be the reason
    // reported. The S9 has a correct checksum and fails for its type alone.
    struct {
        std::string text, why;
    } cases[] = {
        {bad_sum, "bad S-record"},
        {overlap, "Address overlap"},
        {no_data, "no data records"},
        {short_header, "shorter than 64"},
        {"S1" + std::string(2000, 'A') + "\n", "too long"},
        {srec(9, {0, 0}), "Unexpected record type: 9"},
    };
    for (const auto& c : cases) {
        temp_file_t file(c.text);
        std::vector<quintar_fw_comp_info_t> infos;
        quintar_fw_scan_t scan;
        ASSERT_TRUE(scan.open(file.path, &infos));
        EXPECT_LT(scan_all(scan), 0) << c.why;
        EXPECT_NE(scan.error().find(c.why), std::string::npos) << scan.error();
    }
    // a file cut short anywhere inside a component - at a line end (where
    // nothing looks wrong), inside a line, before the end record - is
    // refused whole; cut between components it is a shorter package
    const std::string two = good + component(QUINTAR_FW_NAV, 0x800, 3);
    const std::size_t end_record = two.rfind("S7");
    // Starts halfway through the second component and goes back to a newline, then steps past it,
    // so that the cut leaves whole lines.
    const std::size_t line_cut = two.rfind('\n', good.size() + (two.size() - good.size()) / 2) + 1;
    // result holds the sign of the outcome, and listed is compared for successful scans alone.
    // Five characters of a second component already make the file incomplete, while a cut at
    // good.size() leaves one whole component.
    struct {
        std::size_t size;
        int result;
        std::size_t listed;
    } cuts[] = {
        {line_cut, -1, 0},
        {line_cut + 5, -1, 0},
        {end_record, -1, 0},
        {good.size() + 5, -1, 0},
        {good.size(), 0, 1},
        {two.size(), 0, 2},
    };
    for (const auto& c : cuts) {
        temp_file_t cut(two.substr(0, c.size));
        std::vector<quintar_fw_comp_info_t> found;
        quintar_fw_scan_t scan;
        ASSERT_TRUE(scan.open(cut.path, &found));
        // Folds a negative result of any size into -1, since the table does not depend on
        // particular error numbers.
        EXPECT_EQ(scan_all(scan) < 0 ? -1 : 0, c.result) << "cut at " << c.size;
        if (c.result < 0)
            EXPECT_NE(scan.error().find("ends inside"), std::string::npos) << scan.error();
        else
            EXPECT_EQ(found.size(), c.listed) << "cut at " << c.size;
    }
    std::vector<quintar_fw_comp_info_t> infos;
    quintar_fw_scan_t scan;
    // A missing file is reported by open() itself, before a scan can begin.
    EXPECT_FALSE(scan.open("/nonexistent/pkg.srec", &infos));
}
