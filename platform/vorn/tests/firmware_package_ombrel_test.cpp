// The older firmware packages (S2/S8 records, identification "ZOD FWINFO ")
// through ombrel_fw_scan_t and ombrel_fw_comp_loader_t; the current format's
// reader must not take them, nor the older reader the current ones.

#include "vorn/firmware_package.h"
#include "vorn/firmware_package_ombrel.h"
#include "firmware_package_maker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using hobrak_test::fw_component_as;
using hobrak_test::ombrel_style;
using hobrak_test::quintar_style;
using hobrak_test::srec;

struct temp_file_t {
    explicit temp_file_t(const std::string& text)
    {
        char tmpl[] = "/tmp/ombrel_XXXXXX";
        const int fd = mkstemp(tmpl);
        path = tmpl;
        ::close(fd);
        std::ofstream(path, std::ios::binary) << text;
    }
    ~temp_file_t() { std::remove(path.c_str()); }
    std::string path;
};

// Scans a whole file: the last scan_iter result and the components.
int scan_file(const std::string& path, std::vector<ombrel_fw_comp_info_t>& infos, std::string* error = nullptr)
{
    ombrel_fw_scan_t scan;
    if (!scan.open(path, &infos))
        return -100;
    int r, last = 0;
    while ((r = scan.scan_iter()) > 0) {
        EXPECT_GT(r, last);
        last = r;
    }
    if (error)
        *error = scan.error();
    return r;
}

} // namespace

TEST(OmbrelPackage, ListsComponentsWithRecordCountsAndLoadsByRecords)
{
    std::map<std::uint32_t, std::string> image;
    const std::string nav = fw_component_as(ombrel_style, OMBREL_FW_NAV, 0x1000, 3, 16);
    const std::string pio = fw_component_as(ombrel_style, OMBREL_FW_PIOAPP, 0x8000, 5, 32, &image);
    temp_file_t file(nav + pio);

    std::vector<ombrel_fw_comp_info_t> infos;
    ASSERT_EQ(scan_file(file.path, infos), 0);
    ASSERT_EQ(infos.size(), 2u);
    struct {
        ombrel_fw_component_t type;
        std::uint32_t offset, records, length, setup_addr, setup_arg;
    } want[] = {
        {OMBREL_FW_NAV, 0, 3, static_cast<std::uint32_t>(nav.size()), 0x1000, 48},
        {OMBREL_FW_PIOAPP, static_cast<std::uint32_t>(nav.size()), 5, static_cast<std::uint32_t>(pio.size()), 0x8000, 160},
    };
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(infos[i].type, want[i].type) << i;
        EXPECT_EQ(infos[i].offset, want[i].offset) << i;
        EXPECT_EQ(infos[i].records, want[i].records) << i;
        EXPECT_EQ(infos[i].length, want[i].length) << i;
        EXPECT_EQ(infos[i].setup_addr, want[i].setup_addr) << i;
        EXPECT_EQ(infos[i].setup_arg, want[i].setup_arg) << i;
        EXPECT_EQ(infos[i].header.words[1], 0x01020300u) << i;
    }
    // a copy keeps every word of the header
    ombrel_fw_comp_info_t copy;
    copy = infos[1];
    EXPECT_EQ(copy.header.words[0], infos[1].header.words[0]);
    EXPECT_EQ(copy.header.type(), OMBREL_FW_PIOAPP);

    ombrel_fw_comp_loader_t loader;
    ASSERT_TRUE(loader.open(file.path, infos[1].offset, infos[1].length));
    std::uint8_t buf[64];
    for (int rec = 1; rec <= 5; ++rec) {
        ASSERT_EQ(loader.load(buf, sizeof buf), rec);  // records so far
        const std::uint32_t addr = 0x8000 + 32 * static_cast<std::uint32_t>(rec - 1);
        EXPECT_EQ(loader.addr(), addr);
        EXPECT_EQ(loader.size(), 32);
        EXPECT_EQ(loader.frame(), rec - 1);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 32), image[addr]);
    }
    EXPECT_EQ(loader.load(buf, sizeof buf), 0);
    loader.close();
    loader.close();  // closing twice is harmless
    ASSERT_TRUE(loader.open(file.path, infos[1].offset, infos[1].length));
    EXPECT_LT(loader.load(buf, 16), 0);  // a record longer than the room given

    std::ostringstream os;
    os << OMBREL_FW_PIOBOOT << "," << OMBREL_FW_PIOAPP << "," << static_cast<ombrel_fw_component_t>(5);
    EXPECT_EQ(os.str(), "PIOBOOT,PIOAPP,Unknown");
}

TEST(OmbrelPackage, GenerationsDoNotMix)
{
    // a current package read as an older one: its S0 records are skipped, its S3 record is no component
    temp_file_t current(fw_component_as(quintar_style, 2, 0x1000, 2));
    std::vector<ombrel_fw_comp_info_t> infos;
    std::string error;
    EXPECT_LT(scan_file(current.path, infos, &error), 0);
    EXPECT_NE(error.find("Unexpected record type: 3"), std::string::npos) << error;
    EXPECT_TRUE(infos.empty());

    temp_file_t older(fw_component_as(ombrel_style, 2, 0x1000, 2));
    std::vector<quintar_fw_comp_info_t> qinfos;
    quintar_fw_scan_t qscan;
    ASSERT_TRUE(qscan.open(older.path, &qinfos));
    int r;
    while ((r = qscan.scan_iter()) > 0) {
    }
    EXPECT_LT(r, 0);
    EXPECT_TRUE(qinfos.empty());
}

TEST(OmbrelPackage, BadFilesFailWithAReason)
{
    const std::string id = srec(0, hobrak_test::srec_s0("ZOD FWINFO V0102"));
    const std::string header = srec(0, hobrak_test::srec_s0(std::string(64, '\0')));
    const std::string s8 = srec(8, {0, 0, 0});
    const auto s2 = [](std::uint32_t a, std::vector<std::uint8_t> d) { return srec(2, hobrak_test::srec_s2(a, d)); };
    std::string bad_sum = fw_component_as(ombrel_style, 0, 0x100, 2);
    bad_sum[bad_sum.size() - 4] = bad_sum[bad_sum.size() - 4] == '0' ? '1' : '0';
    struct {
        std::string text, why;
    } cases[] = {
        {bad_sum, "bad S-record"},
        {id + header + s2(0x200, {1, 2, 3}) + s2(0x100, {4}) + s8, "Address overlap"},
        {id + header + s8, "no data records"},
        {id + srec(0, hobrak_test::srec_s0("short")) + s2(0x200, {1}) + s8, "shorter than 64"},
        {id + header + header, "longer than 64"},
        {id + header + s2(0x200, {1}) + srec(7, {0, 0, 0, 0}), "Unexpected record type: 7"},
        {"S2" + std::string(3000, '0') + "\n", "too long"},
    };
    for (const auto& c : cases) {
        temp_file_t file(c.text);
        std::vector<ombrel_fw_comp_info_t> infos;
        std::string error;
        EXPECT_LT(scan_file(file.path, infos, &error), 0) << c.why;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_TRUE(infos.empty()) << c.why;
    }
    // a file cut inside its second component lists the first one
    const std::string good = fw_component_as(ombrel_style, 1, 0x100, 2);
    temp_file_t cut(good + good.substr(0, good.size() / 2));
    std::vector<ombrel_fw_comp_info_t> infos;
    EXPECT_EQ(scan_file(cut.path, infos), 0);
    EXPECT_EQ(infos.size(), 1u);
    EXPECT_EQ(scan_file("/nonexistent/old.pkg", infos), -100);
}
