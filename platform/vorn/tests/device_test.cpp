// The device framework as a driver uses it: defaults of the virtual slots,
// the controller link, alarms, log channels, the CSV row and the serial
// settings cycler.

#include "vorn/device.h"
#include "vorn/serial_cycler.h"

#include "ZQConfig.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace vorn;

namespace {

// Exercises a logger device the way a driver and its controller use it. The fake controller
// answers the device's port queries from its public fields and collects the messages passed up, so
// a test steers the device by changing those fields and then looks at what arrived. The test
// device counts the logger's callbacks. Log tests apply a set-up, push bytes or rows, and compare
// the files with what was pushed. The remaining tests fill CSV cells from records, store and
// reload settings, and step the serial cycler from try to try.
class fake_controller_t : public dev_controller_t {
public:
    // append moves the messages over and leaves the caller's list empty; the controller test
    // checks both ends of that.
    void handle_dev_msgs(unsigned port, msg_list_t& list) override
    {
        last_port = port;
        taken.append(list);
    }
    // The serial flag decides which of the two port queries succeeds, so exactly one of them
    // answers true at a time. A refused query leaves cfg untouched.
    bool get_net_port_cfg(unsigned, net_port_cfg_t& cfg) override
    {
        if (serial)
            return false;
        cfg = net;
        return true;
    }
    bool get_port_cfg(unsigned, port_cfg_t& cfg) override
    {
        if (!serial)
            return false;
        cfg = port;
        return true;
    }
    unsigned port_id() const override { return 5; }

    bool serial = true;
    port_cfg_t port;
    net_port_cfg_t net;
    unsigned last_port = 0;
    msg_list_t taken;
};

class info_t : public deviceInfo_t {
public:
    info_t()
    {
        type = "test";
        name = "Test";
        // The order matters to the cycler test: after 38400 comes 115200, and after that it wraps
        // to 9600.
        baud_rates = {9600, 38400, 115200};
        default_char_size = CHAR_SIZE_8;
        // One alarm is added, yet the tests set device alarm 12 as well: flag numbers are not
        // bound by what is added here.
        addAlarm(false, "first");
    }
};

class test_device_t : public data_logger_t {
public:
    explicit test_device_t(dev_controller_t* c) : data_logger_t(c)
    {
        add_log_channel(0, ".raw", 1);
        add_log_channel(1, ".csv", 0);
    }
    const deviceInfo_t& deviceInfo() const override
    {
        static info_t info;
        return info;
    }
    void init(msg_list_t&) override {}
    // One entry is kept per call, so the size tells how often new files were announced and the
    // value whether diagnostic logging was on.
    void on_new_log_files(bool diag, msg_list_t&) override { new_files.push_back(diag); }
    void on_diag_mode_off(msg_list_t&) override { ++diag_off; }
    std::vector<bool> new_files;
    int diag_off = 0;
};

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// False means that stat failed for whatever reason, not strictly that the file is missing.
bool file_exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The folder is removed with its contents at the end of the scope. Declared before the device in
// each test, it outlives it.
struct temp_dir_t {
    temp_dir_t()
    {
        std::string tmpl = ::testing::TempDir() + "vorn_test_XXXXXX";
        path = mkdtemp(tmpl.data());
    }
    ~temp_dir_t() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string path;
};

} // namespace

TEST(Device, CoreDefaults)
{
    fake_controller_t ctl;
    test_device_t dev(&ctl);
    msg_list_t out;
    std::string s;
    // A driver that does not override these has no number or version to give and says so by
    // returning false.
    EXPECT_FALSE(dev.get_serial_number(s));
    EXPECT_FALSE(dev.get_firmware_version(s));
    EXPECT_TRUE(dev.want_open_port());
    EXPECT_EQ(dev.output_buffer_size(), 10240u);
    EXPECT_EQ(dev.output_timeout(), 1.0);
    EXPECT_FALSE(dev.require_save());
    const unsigned char bytes[] = "abc";
    // The default decode reports the whole input as used, 3 of 3 bytes, and produces no message,
    // so nothing is left over to be offered again.
    EXPECT_EQ(dev.decode(1.0, 3, bytes, out), 3u);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(dev.connected);
    EXPECT_EQ(dev.get_port_id(), 5u);
}

TEST(Device, ControllerLinkAndAlarms)
{
    fake_controller_t ctl;
    ctl.port.baud = 57600;
    test_device_t dev(&ctl);
    port_cfg_t cfg;
    ASSERT_TRUE(dev.get_port_cfg(cfg));
    EXPECT_EQ(cfg.baud, 57600u);
    // The same device is asked again after the port has become a network port: the query goes to
    // the controller each time.
    ctl.serial = false;
    EXPECT_FALSE(dev.get_port_cfg(cfg));

    msg_list_t list;
    list.push_back(new cmd_time_sync_t(1.0));
    dev.handle_dev_msgs(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(ctl.taken.size(), 1u);
    EXPECT_EQ(ctl.last_port, 5u);

    EXPECT_FALSE(dev.take_alarms_changed());
    dev.device_alarm_flag(12, true);
    dev.general_alarm_flag(0, true);
    EXPECT_TRUE(dev.device_alarm(12));
    EXPECT_FALSE(dev.device_alarm(11));
    // Reading the change flag also clears it. The two alarms set above count as one change: the
    // first call gives true and the second false.
    EXPECT_TRUE(dev.take_alarms_changed());
    EXPECT_FALSE(dev.take_alarms_changed());
    dev.general_alarm_flag(0, true);  // no change
    EXPECT_FALSE(dev.take_alarms_changed());
    dev.general_alarm_flag(0, false);
    EXPECT_TRUE(dev.take_alarms_changed());
    dev.device_alarm_flag(5000, true);  // far out of any table: ignored
    EXPECT_FALSE(dev.device_alarm(5000));
}

// Two devices start from the same alarms; one is cleared by the range call, the other alarm by
// alarm, and they must end up alike.
TEST(Device, AlarmsClearedInARangeAsOneByOne)
{
    // device_alarms_off(first, last) against device_alarm_flag(i, false)
    // for each i of the range, from the same alarms set
    struct case_t {
        const char* name;
        std::vector<unsigned> set;
        // Both ends belong to the range: with 0 to 8, alarm 8 is cleared and alarm 9 stays.
        unsigned first, last;
    };
    const case_t cases[] = {
        {"none set", {}, 0, 8},
        {"some inside", {0, 3, 8}, 0, 8},
        {"one past the range stays", {2, 9}, 0, 8},
        {"before the range stays", {1, 4}, 2, 8},
        {"range past the table", {3}, 2, 40},
        {"set outside only", {12}, 0, 8},
    };
    for (const case_t& c : cases) {
        fake_controller_t ctl;
        test_device_t ranged(&ctl), single(&ctl);
        for (unsigned i : c.set) {
            ranged.device_alarm_flag(i, true);
            single.device_alarm_flag(i, true);
        }
        // Setting the alarms has raised the change flag on both devices. It is taken here so that
        // the last check sees only what the clearing did.
        ranged.take_alarms_changed();
        single.take_alarms_changed();
        ranged.device_alarms_off(c.first, c.last);
        for (unsigned i = c.first; i <= c.last; ++i)
            single.device_alarm_flag(i, false);
        EXPECT_EQ(ranged.device_alarms(), single.device_alarms()) << c.name;
        // The change flag has to agree too, so that a range call neither hides a change nor
        // announces one that single calls would not.
        EXPECT_EQ(ranged.take_alarms_changed(), single.take_alarms_changed()) << c.name;
    }
}

TEST(Device, LogChannelsFollowTheLoggingSetup)
{
    temp_dir_t dir;
    fake_controller_t ctl;
    test_device_t dev(&ctl);
    msg_list_t out;

    log_cfg_t cfg;
    cfg.enabled = true;
    cfg.directory = dir.path;
    cfg.base_name = "port5";
    dev.handle_logging_cfg(cfg, out);
    // the receiver's stream is logged without diagnostic logging too, and
    // alone: the CSV channel stays shut while only the log runs
    ASSERT_TRUE(dev.channel_open(0));
    EXPECT_FALSE(dev.channel_open(1));
    // One set-up gives one announcement of new files, made with the diagnostic flag off.
    ASSERT_EQ(dev.new_files.size(), 1u);
    EXPECT_FALSE(dev.new_files[0]);
    dev.log_data(0, "\x01", 1, out);

    cfg.diagnostic = true;
    dev.handle_logging_cfg(cfg, out);
    ASSERT_TRUE(dev.channel_open(0));
    dev.log_data(0, "\x02", 1, out);
    dev.log_data(7, "x", 1, out);  // unknown channel: nothing

    cfg.diagnostic = false;
    dev.handle_logging_cfg(cfg, out);
    // Only the step from diagnostic to plain logging counts: the first set-up was not diagnostic
    // either and left the counter at 0.
    EXPECT_EQ(dev.diag_off, 1);

    // a file name that would leave the log folder opens nothing
    for (const char* bad : {"../escape", "..", "a/b", ""}) {
        // The first bad name meets a log that is running, so a refused set-up must also close the
        // channel opened before it. An empty name is refused like the others.
        log_cfg_t b = cfg;
        b.base_name = bad;
        dev.handle_logging_cfg(b, out);
        EXPECT_FALSE(dev.channel_open(0)) << bad;
    }
    dev.handle_logging_cfg(cfg, out);
    EXPECT_TRUE(dev.channel_open(0));
    // Both bytes are still there after the channel was shut and opened again: an existing log file
    // is added to, not started afresh.
    EXPECT_EQ(read_file(dir.path + "/port5.raw"), std::string("\x01\x02", 2));

    // rows while the CSV log runs reach no file beside the log: one mode,
    // one file
    dev.start_csv_log();
    dev.csv_builder().set_msg_tstamp(90.0);
    dev.csv_builder().set_sats_used(7, 90.0);
    dev.stop_csv_log();
    // This check has to come before the CSV output is set up, because that output then uses the
    // very same file name.
    EXPECT_FALSE(file_exists(dir.path + "/port5.csv"));

    // they go to the CSV output when it is on
    csv_output_cfg_t csv_cfg;
    csv_cfg.enabled = true;
    csv_cfg.new_file_mode = LOG_NEW_FILE_NEVER;
    csv_cfg.path = dir.path + "/port5.csv";
    dev.handle_csv_output_cfg(csv_cfg, out);
    dev.start_csv_log();
    csv_builder_t& csv = dev.csv_builder();
    csv.set_msg_tstamp(100.0);
    csv.set_sats_used(9, 100.0);
    csv.set_msg_tstamp(101.0);  // a new epoch: the previous row is written
    csv.set_hdop(0.84, 101.0);
    dev.stop_csv_log();  // writes the open row
    std::string text = read_file(dir.path + "/port5.csv");
    std::istringstream lines(text);
    std::string header, row1, row2;
    std::getline(lines, header);
    std::getline(lines, row1);
    std::getline(lines, row2);
    EXPECT_EQ(header, csv_builder_t::header());
    // The time comes first with three decimals, so "100.000," is exactly 8 characters.
    EXPECT_EQ(row1.substr(0, 8), "100.000,");
    // The commas on both sides make sure that a whole cell is matched, not a digit inside another
    // value.
    EXPECT_NE(row1.find(",9,"), std::string::npos);
    EXPECT_EQ(row2.substr(0, 8), "101.000,");
    EXPECT_NE(row2.find(",0.84,"), std::string::npos);
}

// Log files are their owner's only, whatever the umask, and a channel's
// filter sees its bytes before the file does.
TEST(Device, LogFilesArePrivateAndFiltered)
{
    temp_dir_t dir;
    fake_controller_t ctl;
    test_device_t dev(&ctl);
    // The filter edits the bytes in place and may change their number: 13 go in as "user,secret"
    // with its line end, and 10 reach the file. The loop ends because the replacement does not
    // contain the searched word.
    dev.set_log_filter(0, [](std::string& bytes) {
        for (auto pos = bytes.find("secret"); pos != std::string::npos; pos = bytes.find("secret"))
            bytes.replace(pos, 6, "***");
    });
    msg_list_t out;
    log_cfg_t cfg;
    cfg.enabled = true;
    cfg.diagnostic = true;
    cfg.directory = dir.path;
    cfg.base_name = "port6";
    // With an empty mask the system takes nothing away from the mode asked for at creation, so the
    // files show what the logger itself requests. The mask belongs to the whole process and is put
    // back once both files exist.
    const mode_t old_mask = umask(0);
    dev.handle_logging_cfg(cfg, out);
    csv_output_cfg_t csv;
    csv.enabled = true;
    // The mode is left at its default, under which this path is the file itself.
    csv.path = dir.path + "/out.csv";
    dev.handle_csv_output_cfg(csv, out);
    umask(old_mask);
    ASSERT_TRUE(dev.channel_open(0));
    dev.log_data(0, "user,secret\r\n", 13, out);
    dev.log_data(1, "secret", 6, out);   // the CSV channel is shut beside the log
    // Logging is switched off before the file is read, so that the log is complete by then.
    cfg.enabled = false;
    dev.handle_logging_cfg(cfg, out);
    EXPECT_EQ(read_file(dir.path + "/port6.raw"), "user,***\r\n");
    EXPECT_FALSE(file_exists(dir.path + "/port6.csv"));
    for (const char* name : {"/port6.raw", "/out.csv"}) {
        struct stat st;
        ASSERT_EQ(stat((dir.path + name).c_str(), &st), 0) << name;
        // The mask 0777 drops the file type bits that st_mode also carries; 0600 is reading and
        // writing for the owner alone.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
}

TEST(Device, QualityRowsFromRecords)
{
    csv_builder_t csv;
    msg_list_t list;
    auto* gbs = new data_qc_gbs_t;
    gbs->failed_sat = 17;
    gbs->set_time(5.0);
    list.push_back(gbs);
    auto* qc = new data_qc_t;
    qc->range_rms = 1.5f;
    qc->f_test_passed = true;
    list.push_back(qc);
    // The update calls share one list and each picks out its own kind of record; a kind that is
    // not in the list leaves its cells empty.
    update_qc_gbs(csv, list);
    update_qc_summary(csv, list);
    update_qc_mde(csv, list);  // no MDE record: nothing
    update_heading(csv, list);  // no heading record: nothing
    EXPECT_EQ(csv.value(csv_builder_t::COL_GBS_FAILED_SAT), "17");
    EXPECT_EQ(csv.value(csv_builder_t::COL_QC_RANGE_RMS), "1.500");
    EXPECT_EQ(csv.value(csv_builder_t::COL_QC_F_TEST), "1");
    EXPECT_EQ(csv.value(csv_builder_t::COL_MDE_PRN), "");
    EXPECT_EQ(csv.value(csv_builder_t::COL_HEADING), "");
    auto* hdg = new data_heading_t;
    // The record holds radians and the column degrees: pi/2 becomes 90.00. Only five characters
    // are compared, since the value passes through a float.
    hdg->heading = static_cast<float>(M_PI / 2);
    hdg->set_time(5.0);
    list.push_back(hdg);
    update_heading(csv, list);
    EXPECT_EQ(csv.value(csv_builder_t::COL_HEADING).substr(0, 5), "90.00");

    // A GBS record without a failed satellite leaves the failed-satellite
    // columns empty.
    csv_builder_t quiet;
    msg_list_t none;
    auto* clean = new data_qc_gbs_t;
    // A value that is not a number must give an empty cell, not the text "nan".
    clean->failed_probability = std::nanf("");
    clean->set_time(6.0);
    none.push_back(clean);
    update_qc_gbs(quiet, none);
    EXPECT_EQ(quiet.value(csv_builder_t::COL_GBS_FAILED_SAT), "");
    EXPECT_EQ(quiet.value(csv_builder_t::COL_GBS_PROBABILITY), "");
}

TEST(Device, GeneralSettingsOfTheLogger)
{
    temp_dir_t dir;
    fake_controller_t ctl;
    test_device_t dev(&ctl);
    msg_list_t out;
    csv_output_cfg_t c;
    c.enabled = true;
    c.path = dir.path + "/out.csv";
    dev.handle_csv_output_cfg(c, out);
    ZQConfig store;
    EXPECT_TRUE(dev.settings_save_general(store, "port_5_"));
    EXPECT_TRUE(store.has("port_5_csv_output_path"));

    test_device_t other(&ctl);
    EXPECT_TRUE(other.settings_load_general(store, "port_5_"));
    ZQConfig empty;
    // The result tells whether the store held anything for this prefix, so an empty store gives
    // false even on a device that has already been set up.
    EXPECT_FALSE(other.settings_load_general(empty, "port_5_"));
}

TEST(SerialCycler, CyclesTheTypesRatesOnSerialPortsOnly)
{
    fake_controller_t ctl;
    ctl.port.baud = 38400;
    // Differs from the type's framing on purpose, to show that the command does not just copy the
    // port's present parity.
    ctl.port.parity = PARITY_ODD;
    test_device_t dev(&ctl);
    serialConfigCycler_t cycler(&dev);
    msg_list_t out;

    cycler.trySettings(out);  // first try: the current setting
    EXPECT_TRUE(out.empty());
    cycler.trySettings(out);
    ASSERT_EQ(out.size(), 1u);
    auto* cmd = dynamic_cast<cmd_port_cfg_t*>(out.front());
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->port_id, 5u);
    EXPECT_EQ(cmd->cfg.baud, 115200u);
    EXPECT_EQ(cmd->cfg.parity, PARITY_NONE);  // the type's default framing
    out.clear_and_delete();

    // The fake controller does not carry out the command, so the test changes the port's rate
    // itself before the next try.
    ctl.port.baud = 115200;
    cycler.trySettings(out);  // wraps to the first rate
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(static_cast<cmd_port_cfg_t*>(out.front())->cfg.baud, 9600u);
    out.clear_and_delete();

    cycler.succeed(out);
    cycler.trySettings(out);  // after a success: the working setting first
    EXPECT_TRUE(out.empty());

    cycler.setEnabled(false);
    // Two tries are needed: the first one after a success sends nothing anyway, so only the second
    // shows that the cycler is off.
    cycler.trySettings(out);
    cycler.trySettings(out);
    EXPECT_TRUE(out.empty());

    cycler.setEnabled(true);
    cycler.succeed(out);
    cycler.setTimeout(3600.0);  // a setting gets an hour before the next one
    cycler.trySettings(out);
    // This second try would send the next rate if the hour given to the present one did not hold
    // it back.
    cycler.trySettings(out);
    EXPECT_TRUE(out.empty());
    // Without this the network port check below would pass because of the long wait, whatever the
    // kind of port.
    cycler.setTimeout(0.0);

    ctl.serial = false;  // a network port: nothing to cycle
    cycler.trySettings(out);
    cycler.trySettings(out);
    EXPECT_TRUE(out.empty());
}
