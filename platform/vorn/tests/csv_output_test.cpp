// The data logger's CSV output and the state it reports: files in a folder
// named as log files are, the chosen columns, and the reason a set-up
// failed instead of a silent nothing.

#include "vorn/device.h"

#include "ZQConfig.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace vorn;

namespace {

// Drives the CSV output of a data logger through real files in temporary folders. A stub
// controller and a logger with a raw and an optional CSV channel take the place of a port and a
// receiver. A test hands a set-up to the device, reads back the state it reached, and compares
// names and text on disk. Rows pass from the builder's setters to the configured file only while
// the CSV log runs, so a test that expects rows needs both the set-up and start_csv_log. The last
// row is still open until stop_csv_log, so files are read after that call.
class csv_controller_t : public dev_controller_t {
public:
    // Messages are held by raw pointer, and no test here looks at what the device sends up, so
    // they are deleted at once.
    void handle_dev_msgs(unsigned, msg_list_t& list) override { list.clear_and_delete(); }
    // Both port queries answer false: the device gets no port settings here, and its CSV and log
    // set-ups come by direct calls instead.
    bool get_net_port_cfg(unsigned, net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, port_cfg_t&) override { return false; }
    unsigned port_id() const override { return 3; }
};

class csv_info_t : public deviceInfo_t {
public:
    csv_info_t()
    {
        type = "csvtest";
        name = "CSV test";
    }
};

// Channel 0 is added in either case and the flag adds channel 1, so one class serves as a logger
// with and without a CSV channel.
class csv_device_t : public data_logger_t {
public:
    csv_device_t(dev_controller_t* c, bool with_csv_channel) : data_logger_t(c)
    {
        add_log_channel(0, ".raw", 1);
        if (with_csv_channel)
            add_log_channel(1, ".csv", 0);
    }
    const deviceInfo_t& deviceInfo() const override
    {
        // A static lives on after each device, so the returned reference stays valid; devices of
        // this class share the one object.
        static csv_info_t info;
        return info;
    }
    void init(msg_list_t&) override {}
};

// Derives from device_t without the logger layer, to check that such a device answers false when
// asked for a log or CSV state.
class bare_device_t : public device_t {
public:
    using device_t::device_t;
    const deviceInfo_t& deviceInfo() const override
    {
        static csv_info_t info;
        return info;
    }
    void init(msg_list_t&) override {}
};

// A file that cannot be opened reads as an empty string, the same as an empty file, so a wrong
// path shows up as a failed text comparison.
std::string csv_text_of(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Names come in the order readdir gives, which is not sorted, so callers rely on the count or on a
// single entry. A folder that cannot be opened gives an empty vector.
std::vector<std::string> csv_files_in(const std::string& dir)
{
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // Both entries are part of a folder's listing; without this test an empty folder would
            // count 2 instead of 0.
            if (n != "." && n != "..")
                out.push_back(n);
        }
        closedir(d);
    }
    return out;
}

// Owns one new folder and removes it with its contents at the end of the scope. Tests declare it
// before the device, so the device is destroyed first and the folder after it.
struct csv_temp_dir_t {
    csv_temp_dir_t()
    {
        std::string tmpl = ::testing::TempDir() + "vorn_csv_XXXXXX";
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer; the
        // result is copied into path before tmpl goes away.
        path = mkdtemp(tmpl.data());
    }
    ~csv_temp_dir_t() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string path;
};

// Two epochs of rows through the builder, the second written when the
// output stops.
void write_two_rows(csv_device_t& dev)
{
    dev.start_csv_log();
    csv_builder_t& csv = dev.csv_builder();
    csv.set_msg_tstamp(100.0);
    csv.set_height(12.5, 100.0);
    csv.set_sats_used(9, 100.0);
    csv.set(csv_builder_t::COL_MDE_MDE, 0.25, 2, 100.0);
    // Moving the time on closes the first row. Nothing is carried over: with height and satellites
    // chosen, the rows are "100.000,12.500,9" and "101.000,,8", the height cell of the second
    // being empty.
    csv.set_msg_tstamp(101.0);
    csv.set_sats_used(8, 101.0);
    dev.stop_csv_log();
}

} // namespace

// A row is wanted only while something takes it: a sink that takes rows now.
TEST(CsvOutput, RowsAreWantedOnlyWhileTheyAreTaken)
{
    // The predicate below captures this by reference, so its value counts when wanted() is called,
    // not when the sink is set.
    bool taking = false;
    const struct {
        const char* name;
        bool sink, ask, taking, wanted;
    } rows[] = {
        {"no sink", false, false, false, false},
        {"a sink that takes every row", true, false, false, true},
        {"a sink not taking now", true, true, false, false},
        {"a sink taking now", true, true, true, true},
    };
    for (const auto& r : rows) {
        csv_builder_t csv;
        taking = r.taking;
        // A sink without a predicate takes rows at any time: the second case has taking false and
        // still expects true.
        if (r.sink)
            csv.set_sink([](const std::string&) {}, r.ask ? csv_builder_t::wanted_t([&] { return taking; }) : nullptr);
        EXPECT_EQ(csv.wanted(), r.wanted) << r.name;
    }
    // the device's rows: while its CSV log runs and a file is open to take them
    csv_temp_dir_t dir;
    csv_controller_t ctl;
    csv_device_t dev(&ctl, true);
    msg_list_t out;
    EXPECT_FALSE(dev.csv_builder().wanted());
    dev.start_csv_log();
    EXPECT_FALSE(dev.csv_builder().wanted());
    csv_output_cfg_t cfg;
    cfg.enabled = true;
    // In this mode the path is the file itself, not a folder, so no base name is set.
    cfg.new_file_mode = LOG_NEW_FILE_NEVER;
    cfg.path = dir.path + "/rows.csv";
    dev.handle_csv_output_cfg(cfg, out);
    EXPECT_TRUE(dev.csv_builder().wanted());
    dev.stop_csv_log();
    EXPECT_FALSE(dev.csv_builder().wanted());
    // The log is started again first, so that the disabled output is the only thing missing and
    // the last check cannot pass because of the stopped log.
    dev.start_csv_log();
    cfg.enabled = false;
    dev.handle_csv_output_cfg(cfg, out);
    EXPECT_FALSE(dev.csv_builder().wanted());
}

// select works on a plain comma-separated line, so the same mask can cut the header and a row
// alike. Bit 0 stands for the first column after the time: 0x5 has bits 0 and 2 and gives latitude
// and height.
TEST(CsvOutput, SelectKeepsTheTimeAndTheChosenColumns)
{
    const std::string header = csv_builder_t::header();
    struct case_t {
        std::uint32_t fields;
        std::string expected;
    } cases[] = {
        {0xffffffffu, header},
        {0u, "time"},
        {0x5u, "time,latitude,height"},
        // the columns after the GBS failed satellite go with it; bits 28
        // and above select nothing
        {1u << 27, "time,gbs_failed_sat,gbs_probability,gbs_bias,gbs_bias_std_dev,mde_prn,mde_noncentrality,mde_mde"},
        {0xf0000000u, "time"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csv_builder_t::select(header, c.fields), c.expected) << std::hex << c.fields;
    // Empty cells count as columns. After the time "1.0" come "", "2", "" and ""; mask 0x6 takes
    // the second and third of them, "2" and "", hence the trailing comma.
    EXPECT_EQ(csv_builder_t::select("1.0,,2,,", 0x6u), "1.0,2,");
}

// Every new-file mode: a folder gets files named as the log files, the fixed
// mode one file; each holds the chosen columns.
TEST(CsvOutput, ModesNameTheFilesAndRowsHoldTheChosenColumns)
{
    struct case_t {
        int mode;
        std::size_t stamp_length;   // of the "_..." after the base name; fixed: the file itself
    } cases[] = {{LOG_NEW_FILE_DAILY, 9}, {LOG_NEW_FILE_HOURLY, 12}, {LOG_NEW_FILE_EACH_START, 16}, {LOG_NEW_FILE_NEVER, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        csv_temp_dir_t dir;
        csv_controller_t ctl;
        csv_device_t dev(&ctl, true);
        msg_list_t out;
        csv_output_cfg_t cfg;
        cfg.enabled = true;
        cfg.new_file_mode = c.mode;
        // The base name is set in the fixed mode too but has no effect there: the file is still
        // called fixed.csv.
        cfg.path = c.mode == LOG_NEW_FILE_NEVER ? dir.path + "/fixed.csv" : dir.path;
        cfg.base_name = "rover";
        // The COL_ values double as bit numbers of the field mask; the time has no bit of its own
        // and is written regardless.
        cfg.fields = (1u << csv_builder_t::COL_HEIGHT) | (1u << csv_builder_t::COL_SATS_USED);
        dev.handle_csv_output_cfg(cfg, out);
        csv_output_cfg_t state;
        // Starts non-empty so that the check below proves a good set-up clears the text, rather
        // than leaving it untouched.
        std::string error = "unset";
        ASSERT_TRUE(dev.csv_output_state(state, error));
        EXPECT_TRUE(state.enabled);
        EXPECT_EQ(error, "");
        EXPECT_EQ(state.new_file_mode, c.mode);
        write_two_rows(dev);
        auto files = csv_files_in(dir.path);
        ASSERT_EQ(files.size(), 1u);
        if (c.mode == LOG_NEW_FILE_NEVER) {
            EXPECT_EQ(files[0], "fixed.csv");
        } else {
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for the prefix.
            EXPECT_EQ(files[0].rfind("rover_", 0), 0u) << files[0];
            // The 4 is the length of ".csv". Daily names have 5 + 9 + 4 = 18 characters, hourly
            // ones 21 and those of each start 25.
            EXPECT_EQ(files[0].size(), std::string("rover").size() + c.stamp_length + 4) << files[0];
            EXPECT_EQ(files[0].substr(files[0].size() - 4), ".csv");
        }
        // write_two_rows also sets an MDE value, which must not appear because its bit is not in
        // cfg.fields.
        EXPECT_EQ(csv_text_of(dir.path + "/" + files[0]), "time,height,sats_used\n100.000,12.500,9\n101.000,,8\n");
    }
}

// A set-up that cannot work says why and reports the output stopped; the
// file of an earlier good set-up is no longer written.
TEST(CsvOutput, FailuresAreReportedWithTheirReason)
{
    csv_temp_dir_t dir;
    // Two wrong kinds of target: a folder to be offered as the fixed file, and below it a plain
    // file to be offered as the folder.
    ASSERT_EQ(mkdir((dir.path + "/sub").c_str(), 0700), 0);
    { std::ofstream(dir.path + "/plain") << "x"; }
    struct case_t {
        const char* what;
        int mode;
        std::string path;
        std::string base;
        std::string error;
    } cases[] = {
        {"folder as the fixed file", LOG_NEW_FILE_NEVER, dir.path + "/sub", "", dir.path + "/sub: is a folder, not a file"},
        {"file as the folder", LOG_NEW_FILE_DAILY, dir.path + "/plain", "rover", ""},
        {"relative folder", LOG_NEW_FILE_HOURLY, "logs", "rover", "refused log folder \"logs\" (not an absolute path)"},
        {"path as base name", LOG_NEW_FILE_DAILY, dir.path, "a/b", "refused log file name \"a/b\""},
        {"relative file", LOG_NEW_FILE_NEVER, "out.csv", "", "refused CSV file \"out.csv\" (not an absolute path)"},
        {"unknown mode", 7, dir.path, "rover", "unknown new-file mode 7"},
    };
    // Each case gets a new device, so a state or reason left by one case cannot satisfy the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        csv_controller_t ctl;
        csv_device_t dev(&ctl, true);
        msg_list_t out;
        csv_output_cfg_t cfg;
        cfg.enabled = true;
        cfg.new_file_mode = c.mode;
        cfg.path = c.path;
        cfg.base_name = c.base;
        dev.handle_csv_output_cfg(cfg, out);
        csv_output_cfg_t state;
        std::string error;
        ASSERT_TRUE(dev.csv_output_state(state, error));
        EXPECT_FALSE(state.enabled);
        EXPECT_EQ(state.path, c.path);   // what was asked stays visible
        // An empty expectation marks the case whose reason names a file with a stamp after
        // "rover_"; only the part known beforehand is looked for.
        if (c.error.empty())
            EXPECT_NE(error.find(dir.path + "/plain/rover_"), std::string::npos) << error;
        else
            EXPECT_EQ(error, c.error);
    }
    // The folder refused as a file must also be left empty by the attempt.
    EXPECT_EQ(csv_files_in(dir.path + "/sub").size(), 0u);
}

// Logging reports the state it reached: running while a file is open, and
// the reason otherwise; a device without a channel to log says so.
TEST(CsvOutput, LogStateTellsWhatHappened)
{
    csv_temp_dir_t dir;
    csv_controller_t ctl;
    // With the folder missing, the reason names the raw file that could not be opened, followed by
    // the system's text for that error. A relative folder is refused by name instead, with no file
    // mentioned.
    struct case_t {
        const char* what;
        bool csv_channel;
        bool diagnostic;
        std::string directory;
        bool running;
        std::string error;
    } cases[] = {
        {"csv channel", true, false, dir.path, true, ""},
        {"raw channel only, diagnostic", false, true, dir.path, true, ""},
        {"raw channel only", false, false, dir.path, true, ""},
        {"folder missing", true, false, dir.path + "/gone", false, dir.path + "/gone/rover.raw: No such file or directory"},
        {"relative folder", true, false, "logs", false, "refused log folder \"logs\" (not an absolute path)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        csv_device_t dev(&ctl, c.csv_channel);
        msg_list_t out;
        log_cfg_t cfg;
        cfg.enabled = true;
        cfg.diagnostic = c.diagnostic;
        cfg.directory = c.directory;
        cfg.base_name = "rover";
        dev.handle_logging_cfg(cfg, out);
        log_cfg_t state;
        std::string error;
        ASSERT_TRUE(dev.log_state(state, error));
        EXPECT_EQ(state.enabled, c.running);
        EXPECT_EQ(error, c.error);
        // The folder asked for is reported back in the failing cases too, so a user can see what
        // was refused.
        EXPECT_EQ(state.directory, c.directory);
        // Switching off has to clear the reason as well; in the two failing cases error still
        // holds text at this point.
        cfg.enabled = false;
        dev.handle_logging_cfg(cfg, out);
        ASSERT_TRUE(dev.log_state(state, error));
        EXPECT_FALSE(state.enabled);
        EXPECT_EQ(error, "");
        out.clear_and_delete();
    }
    bare_device_t bare(&ctl);
    log_cfg_t state;
    csv_output_cfg_t csv;
    std::string error;
    EXPECT_FALSE(bare.log_state(state, error));
    EXPECT_FALSE(bare.csv_output_state(csv, error));
}

// The general settings keep the whole CSV set-up; a store of an earlier
// version (enabled and path only) loads as one fixed file of every column.
TEST(CsvOutput, SettingsKeepTheSetUpAndOldStoresLoad)
{
    csv_temp_dir_t dir;
    csv_controller_t ctl;
    csv_device_t dev(&ctl, true);
    msg_list_t out;
    csv_output_cfg_t cfg;
    cfg.enabled = true;
    cfg.path = dir.path;
    cfg.base_name = "rover";
    cfg.new_file_mode = LOG_NEW_FILE_HOURLY;
    cfg.delete_age = 7200;
    cfg.fields = 0x5u;
    dev.handle_csv_output_cfg(cfg, out);
    ZQConfig store;
    // The prefix goes in front of each key, as in "port_3_csv_output_path", so saving and loading
    // must use the same one.
    dev.settings_save_general(store, "port_3_");
    // Loading into a second device means the values checked below can have come only from the
    // store.
    csv_device_t again(&ctl, true);
    ASSERT_TRUE(again.settings_load_general(store, "port_3_"));
    csv_output_cfg_t state;
    std::string error;
    again.csv_output_state(state, error);
    // This is the state reached, not the stored flag, so true shows that loading also put the
    // set-up in force.
    EXPECT_TRUE(state.enabled) << error;
    EXPECT_EQ(state.path, dir.path);
    EXPECT_EQ(state.base_name, "rover");
    EXPECT_EQ(state.new_file_mode, LOG_NEW_FILE_HOURLY);
    EXPECT_EQ(state.delete_age, 7200u);
    EXPECT_EQ(state.fields, 0x5u);

    ZQConfig old;
    old.set("port_3_csv_output_enabled", true);
    old.set("port_3_csv_output_path", dir.path + "/old.csv");
    csv_device_t from_old(&ctl, true);
    ASSERT_TRUE(from_old.settings_load_general(old, "port_3_"));
    // state still holds the hourly mode and mask 0x5 of the other device, so the checks below also
    // show that both are overwritten.
    from_old.csv_output_state(state, error);
    EXPECT_TRUE(state.enabled) << error;
    EXPECT_EQ(state.new_file_mode, LOG_NEW_FILE_NEVER);
    EXPECT_EQ(state.fields, 0xffffffffu);
    write_two_rows(from_old);
    // Only as many characters as the full header has are compared; the rows that follow it are not
    // checked here.
    EXPECT_EQ(csv_text_of(dir.path + "/old.csv").substr(0, csv_builder_t::header().size()), csv_builder_t::header());
}
