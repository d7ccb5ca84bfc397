// The dalrek receivers' firmware packages (S3/S7 records, identification
// exactly "ZOD SWINFO VER 001" and its NUL, type codes 0, 1, 2, 10, 11 in
// header byte 7) through ombrel_fw_scan_t and ombrel_fw_comp_loader_t.

#include "vorn/firmware_package.h"
#include "vorn/firmware_package_ombrel.h"
#include "firmware_package_maker.h"
#include "temp_file.h"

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
using hobrak_test::temp_file_t;

// Scans a whole file: the last scan_iter result and the components.
int scan_file(const std::string& path, std::vector<ombrel_fw_comp_info_t>& infos, std::string* error = nullptr)
{
    // The scan writes its components into the caller's vector through the pointer given to open(),
    // so the results outlive this local object.
    ombrel_fw_scan_t scan;
    // A failed open gives -100, which keeps it apart from a scan that ran and ended in 0 or an
    // error; the error string is then left untouched.
    if (!scan.open(path, &infos))
        return -100;
    int r, last = 0;
    // A positive result means there is more to read, 0 means the end and a negative value a
    // failure. The results must grow strictly, so a scan that stops advancing shows up as a test
    // failure.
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
    // Maps a record's load address to its data bytes as the maker wrote them, for comparison with
    // what the loader returns.
    std::map<std::uint32_t, std::string> image;
    const std::string nav = fw_component_as(ombrel_style, OMBREL_FW_NAV, 0x1000, 3, 16);
    const std::string pio = fw_component_as(ombrel_style, OMBREL_FW_PIOAPP, 0x8000, 5, 32, &image);
    temp_file_t file(nav + pio);

    std::vector<ombrel_fw_comp_info_t> infos;
    ASSERT_EQ(scan_file(file.path, infos), 0);
    ASSERT_EQ(infos.size(), 2u);
    // Offset and length count characters of the S-record text, so the second component starts at
    // nav.size(). setup_addr is the lowest data address and setup_arg the sum of the data bytes: 3
    // records of 16 give 48, 5 of 32 give 160. Header bytes 4 to 7 read as one big-endian word, so
    // type byte 11 ends word1 in 0b.
    struct {
        ombrel_fw_component_t type;
        std::uint32_t offset, records, length, setup_addr, setup_arg, word1;
    } want[] = {
        {OMBREL_FW_NAV, 0, 3, static_cast<std::uint32_t>(nav.size()), 0x1000, 48, 0x01020302},
        {OMBREL_FW_PIOAPP, static_cast<std::uint32_t>(nav.size()), 5, static_cast<std::uint32_t>(pio.size()), 0x8000, 160,
         0x0102030b},
    };
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(infos[i].type, want[i].type) << i;
        EXPECT_EQ(infos[i].offset, want[i].offset) << i;
        EXPECT_EQ(infos[i].records, want[i].records) << i;
        EXPECT_EQ(infos[i].length, want[i].length) << i;
        EXPECT_EQ(infos[i].setup_addr, want[i].setup_addr) << i;
        EXPECT_EQ(infos[i].setup_arg, want[i].setup_arg) << i;
        EXPECT_EQ(infos[i].header.words[1], want[i].word1) << i;  // versions 1.2.3, the type byte
    }
    // a copy keeps every word of the header
    ombrel_fw_comp_info_t copy;
    copy = infos[1];
    EXPECT_EQ(copy.header.words[0], infos[1].header.words[0]);
    EXPECT_EQ(copy.header.type(), OMBREL_FW_PIOAPP);

    ombrel_fw_comp_loader_t loader;
    // Offset and length from the scan confine the loader to the second component; NAV records
    // before it must not appear.
    ASSERT_TRUE(loader.open(file.path, infos[1].offset, infos[1].length));
    std::uint8_t buf[64];
    for (int rec = 1; rec <= 5; ++rec) {
        // The return value counts records, unlike the quintar loader, which returns the bytes so
        // far. frame() is the same count less one: the third call returns 3, with frame 2 and
        // address 0x8000 + 64 = 0x8040.
        ASSERT_EQ(loader.load(buf, sizeof buf), rec);  // records so far
        const std::uint32_t addr = 0x8000 + 32 * static_cast<std::uint32_t>(rec - 1);
        EXPECT_EQ(loader.addr(), addr);
        EXPECT_EQ(loader.size(), 32);
        EXPECT_EQ(loader.frame(), rec - 1);
        // An address the maker did not write would make image[addr] an empty string, so a wrong
        // address fails here too.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 32), image[addr]);
    }
    // The sixth call finds the end record and returns 0, which is the end of the component and not
    // an error.
    EXPECT_EQ(loader.load(buf, sizeof buf), 0);
    loader.close();
    loader.close();  // closing twice is harmless
    // Opening again after close starts over at the first record, here with room for 16 bytes
    // against a record of 32.
    ASSERT_TRUE(loader.open(file.path, infos[1].offset, infos[1].length));
    EXPECT_LT(loader.load(buf, 16), 0);  // a record longer than the room given

    std::ostringstream os;
    os << OMBREL_FW_PIOBOOT << "," << OMBREL_FW_PIOAPP << "," << static_cast<ombrel_fw_component_t>(5);
    EXPECT_EQ(os.str(), "PIOBOOT,PIOAPP,Unknown");
}

TEST(OmbrelPackage, TypeBytesMapToTheComponents)
{
    // Codes such as 3 or 255 stand for no component, so they have to reach header byte 7 without
    // translation by the style's table.
    hobrak_test::package_style_t raw = ombrel_style;
    raw.type_codes.clear();  // the byte as given
    struct {
        std::uint8_t code;
        const char* name;
    } cases[] = {{0, "BOOT1"}, {1, "BOOT2"}, {2, "NAV"}, {10, "PIOBOOT"}, {11, "PIOAPP"},
                 {3, "Unknown"}, {4, "Unknown"}, {9, "Unknown"}, {12, "Unknown"}, {255, "Unknown"}};
    for (const auto& c : cases) {
        temp_file_t file(fw_component_as(raw, c.code, 0x1000, 2));
        std::vector<ombrel_fw_comp_info_t> infos;
        ASSERT_EQ(scan_file(file.path, infos), 0) << int(c.code);
        ASSERT_EQ(infos.size(), 1u);
        std::ostringstream os;
        os << infos[0].type;
        EXPECT_EQ(os.str(), c.name) << int(c.code);
        // a byte of no component never passes for one of the five
        EXPECT_EQ(infos[0].type <= OMBREL_FW_PIOAPP, std::string(c.name) != "Unknown") << int(c.code);
        // An unknown type still yields its raw byte: 3 prints as "Unknown" and compares above
        // OMBREL_FW_PIOAPP, yet converts back to 3.
        EXPECT_EQ(ombrel_fw_component_code(infos[0].type), c.code);
    }
}

TEST(OmbrelPackage, TakesOnlyTheWholeIdentification)
{
    const auto with_id = [](const std::string& id) {
        // Works on a copy of the style in which the id alone differs, so a refusal can be put down
        // to the identification.
        hobrak_test::package_style_t style = ombrel_style;
        style.id = id;
        return fw_component_as(style, OMBREL_FW_NAV, 0x1000, 2);
    };
    // the current-generation files the maker writes carry the same identification
    for (const std::string& text : {with_id(ombrel_style.id), fw_component_as(quintar_style, 2, 0x1000, 2)}) {
        temp_file_t file(text);
        std::vector<ombrel_fw_comp_info_t> infos;
        EXPECT_EQ(scan_file(file.path, infos), 0);
        EXPECT_EQ(infos.size(), 1u);
    }
    // anything else is no identification: the data records then belong to no component
    for (const std::string& id : {std::string("ZOD SWINFO VER 002", 19), std::string("ZOD SWINFO VER 001X"),
                                 std::string("ZOD SWINFO VER 001"), std::string("ZOD SWINFO VER 001\0\0", 20),
                                 std::string("ZOD FWINFO V0102")}) {
        // The expected id is 18 characters and a NUL, 19 bytes. The first four variants miss it
        // narrowly: a wrong last digit, an X in place of the NUL, no NUL (18 bytes) and a second
        // NUL (20 bytes). Explicit lengths are needed to get NULs into the strings.
        temp_file_t file(with_id(id));
        std::vector<ombrel_fw_comp_info_t> infos;
        std::string error;
        EXPECT_LT(scan_file(file.path, infos, &error), 0) << id;
        EXPECT_NE(error.find("Unexpected record type: 3"), std::string::npos) << error;
        EXPECT_TRUE(infos.empty()) << id;
    }
    // the former S2/S8 layout is not taken either
    temp_file_t old(fw_component_as({"ZOD FWINFO V0102", 2, 8, 3, {}, 2}, OMBREL_FW_NAV, 0x1000, 2));
    std::vector<ombrel_fw_comp_info_t> infos;
    EXPECT_LT(scan_file(old.path, infos), 0);
    EXPECT_TRUE(infos.empty());
}

TEST(OmbrelPackage, BadFilesFailWithAReason)
{
    const std::string id = srec(0, hobrak_test::srec_s0(ombrel_style.id));
    const std::string header = srec(0, hobrak_test::srec_s0(std::string(64, '\0')));
    const std::string s7 = srec(7, {0, 0, 0, 0});
    const auto s3 = [](std::uint32_t a, std::vector<std::uint8_t> d) { return srec(3, hobrak_test::srec_s3(a, d)); };
    std::string bad_sum = fw_component_as(ombrel_style, 0, 0x100, 2);
    // Changes one hex digit near the end of the last record. Whatever stood there, the new digit
    // differs and is still valid hex, so the record fails on its checksum and not on its
    // characters.
    bad_sum[bad_sum.size() - 4] = bad_sum[bad_sum.size() - 4] == '0' ? '1' : '0';
    // Each text breaks one rule. In the overlap case the bytes at 0x200 and 0x100 do not collide;
    // it is enough that the second record starts below the end of the first, 0x203, so records
    // must come in ascending order. S8 and S2 are refused even after a valid S3.
    struct {
        std::string text, why;
    } cases[] = {
        {bad_sum, "bad S-record"},
        {id + header + s3(0x200, {1, 2, 3}) + s3(0x100, {4}) + s7, "Address overlap"},
        {id + header + s7, "no data records"},
        {id + srec(0, hobrak_test::srec_s0("short")) + s3(0x200, {1}) + s7, "shorter than 64"},
        {id + header + header, "longer than 64"},
        {id + header + s3(0x200, {1}) + srec(8, {0, 0, 0}), "Unexpected record type: 8"},
        {id + header + s3(0x200, {1}) + srec(2, hobrak_test::srec_s2(0x300, {2})) + s7, "Unexpected record type: 2"},
        {"S3" + std::string(3000, '0') + "\n", "too long"},
    };
    for (const auto& c : cases) {
        temp_file_t file(c.text);
        std::vector<ombrel_fw_comp_info_t> infos;
        std::string error;
        EXPECT_LT(scan_file(file.path, infos, &error), 0) << c.why;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_TRUE(infos.empty()) << c.why;
    }
    // a file cut inside its second component - at a line end or inside a
    // line - is refused whole, with the reason
    const std::string good = fw_component_as(ombrel_style, 1, 0x100, 2);
    const std::string two = good + good;
    // Searches backwards from the middle of the second copy for a line end; the added 1 keeps that
    // newline, so the cut text consists of whole, valid lines.
    const std::size_t line_cut = two.rfind('\n', good.size() + good.size() / 2) + 1;
    // Hex digits contain no S, so rfind("S7") can match just the start of an end record, here the
    // second copy's. The first component is complete in these three cuts, yet the scan must still
    // fail.
    for (std::size_t size : {line_cut, line_cut + 3, two.rfind("S7")}) {
        temp_file_t cut(two.substr(0, size));
        std::vector<ombrel_fw_comp_info_t> found;
        std::string error;
        EXPECT_LT(scan_file(cut.path, found, &error), 0) << "cut at " << size;
        EXPECT_NE(error.find("ends inside"), std::string::npos) << error;
    }
    temp_file_t whole(good);
    std::vector<ombrel_fw_comp_info_t> infos;
    EXPECT_EQ(scan_file(whole.path, infos), 0);
    EXPECT_EQ(infos.size(), 1u);
    EXPECT_EQ(scan_file("/nonexistent/old.pkg", infos), -100);
}
