// The receiver's replies about its logging, drives, Bluetooth, web pages,
// antenna list, time, position and tracked signals, the self-survey status
// and the wrapped corrections, through the device's receive path: what each
// gives the application, what it keeps, which row it answers, and that a
// malformed reply changes nothing.

#include "device_fixture.h"

#include "vorn/data_misc.h"
#include "vorn/data_type.h"

#include <cmath>

namespace {

using namespace dalrek_test;
using D = dalrek_device_t;
using T = vorn::dalrek_type_t;

template <class M>
std::vector<const M*> device_msgs(const vorn::msg_list_t& l, T type)
{
    std::vector<const M*> found;
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_DEVICE && m->type() == t(type))
            found.push_back(static_cast<const M*>(m));
    return found;
}

struct replies_fixture : device_fixture {
    replies_fixture()
    {
        connect();
        out.clear_and_delete();
    }
};

TEST_F(replies_fixture, RepliesAnswerTheirRowOrLeaveItPending)
{
    const reply_case_t cases[] = {
        {"LOGFILEAUTOSTART", "ON", t(T::log_auto_start), D::row_logfile_auto_start, true},
        {"LOGFILEAUTOSTART", "SOMETIMES", t(T::log_auto_start), D::row_logfile_auto_start, false},
        {"USBMODE", "HOST", t(T::usb_mode), D::row_usb_mode, true},
        {"USBMODE", "DEVICE,COMPORT", t(T::usb_mode), D::row_usb_mode, true},
        {"USBMODE", "DEVICE", t(T::usb_mode), D::row_usb_mode, false},
        {"USBMODE", "DEVICE,PRINTER", t(T::usb_mode), D::row_usb_mode, false},
        {"USBMODE", "GUEST,COMPORT", t(T::usb_mode), D::row_usb_mode, false},
        {"FSDRIVE", "A: 3 files, 1024 KB free", t(T::log_drive_info), D::row_fs_drive_a, true},
        {"FSDRIVE", "B: no medium", t(T::log_drive_info), D::row_fs_drive_b, true},
        {"FSDRIVE", "C: 3 files", t(T::log_drive_info), D::row_fs_drive_a, false},
        {"BTSET", "BT AUTH # 4711", t(T::bluetooth_pin), D::row_btset_pin, true},
        {"BTSET", "No Pin", t(T::bluetooth_pin), D::row_btset_pin, true},
        {"BTSET", "BT BDADDR 00:11:22:33:44:55", t(T::bluetooth_addr), D::row_btset_addr, true},
        {"BTSET", "OFF", t(T::bluetooth_state), D::row_btset_state, true},
        {"BTSET", "PAIRING", t(T::bluetooth_state), D::row_btset_state, false},
        {"WEBCONTROL", "ENABLE,OEM", t(T::web_control), D::row_web_control, true},
        {"WEBCONTROL", "ENABLE,ZOD", t(T::web_control), D::row_web_control, false},
        {"WEBCONTROL", "ENABLE", t(T::web_control), D::row_web_control, false},
        {"SETTIME", "2026,12,14,7,43,18,1,30", t(T::set_time), D::row_set_time, true},
        {"SETTIME", "2026,12,14,7,43", t(T::set_time), D::row_set_time, false},
        {"SETPOSITION", "45,30,0,-2,15,0,100.5", t(T::set_position), D::row_set_position, true},
        {"SETPOSITION", "45,30,0,-2,15,0", t(T::set_position), D::row_set_position, false},
        {"TRACKINGMODE", "L2,ON,L5,OFF", t(T::tracking_mode), D::row_tracking_mode, true},
        {"TRACKINGMODE", "", t(T::tracking_mode), D::row_tracking_mode, true},
    };
    check_replies(cases);
}

// LOGFILE: one state per drive, the lines without a drive joined to the
// drive before them; the state from the first line that names one.
TEST_F(replies_fixture, LogFileStatesOnePerDrive)
{
    using S = vorn::dalrek_log_state_t;
    struct expect_t {
        vorn::dalrek_log_device_t device;
        S::state_t state;
        const char* text;
    };
    struct case_t {
        const char* body;
        std::vector<expect_t> states;
    };
    const case_t cases[] = {
        {"A: RUNNING 00:12:00,SIZE 12MB,B: STOPPED",
         {{vorn::dalrek_log_device_t::flash, S::running, "RUNNING 00:12:00, SIZE 12MB"},
          {vorn::dalrek_log_device_t::usb_drive, S::stopped, "STOPPED"}}},
        // a continuation line names the state the first line did not
        {"B: FULL,PAUSED", {{vorn::dalrek_log_device_t::usb_drive, S::paused, "FULL, PAUSED"}}},
        {"A: READY", {{vorn::dalrek_log_device_t::flash, S::ready, "READY"}}},
        {"B: PAUSEDX", {{vorn::dalrek_log_device_t::usb_drive, S::paused, "PAUSEDX"}}},
        // a line of no known drive: drive none, its state not read
        {"C: RUNNING", {{vorn::dalrek_log_device_t::unknown_device, S::unknown, "C: RUNNING"}}},
        {"RUNNING,A: STOPPED",
         {{vorn::dalrek_log_device_t::unknown_device, S::unknown, "RUNNING"}, {vorn::dalrek_log_device_t::flash, S::stopped, "STOPPED"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        out.clear_and_delete();
        feed(ascii("LOGFILE", c.body));
        const auto got = device_msgs<S>(out, T::log_state);
        ASSERT_EQ(got.size(), c.states.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i]->device, c.states[i].device) << i;
            EXPECT_EQ(got[i]->state, c.states[i].state) << i;
            EXPECT_EQ(got[i]->text, c.states[i].text) << i;
        }
    }
}

// The disk check, the drive format and the flash card: reports only, no
// row; the format of an unknown drive is dropped, its disk check is not.
TEST_F(replies_fixture, DriveReportsOfCheckFormatAndCard)
{
    feed(ascii("CHKDSK", "A: No errors found"));
    feed(ascii("CHKDSK", "X: busy"));
    const auto checks = device_msgs<vorn::dalrek_log_state_t>(out, T::log_state);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0]->device, vorn::dalrek_log_device_t::flash);
    EXPECT_EQ(checks[0]->state, vorn::dalrek_log_state_t::unknown);
    EXPECT_EQ(checks[0]->text, "No errors found");
    EXPECT_EQ(checks[1]->device, vorn::dalrek_log_device_t::unknown_device);

    out.clear_and_delete();
    feed(ascii("FSFORMAT", "B:,Formatting complete"));
    feed(ascii("FSFORMAT", "C:,Formatting complete"));
    feed(ascii("FSFORMAT", "A:"));
    const auto formats = device_msgs<vorn::dalrek_log_drive_format_state_t>(out, T::log_drive_format_state);
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0]->device, vorn::dalrek_log_device_t::usb_drive);
    EXPECT_EQ(formats[0]->text, "Formatting complete");

    out.clear_and_delete();
    feed(ascii("SDCARD", "Card present 1.9 GB free"));
    const auto cards = device_msgs<vorn::dalrek_flash_status_t>(out, T::flash_status);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->text, "Card present 1.9 GB free");

    out.clear_and_delete();
    dev.add_query(D::row_fs_drive_a);
    dev.add_query(D::row_fs_drive_b);
    feed(ascii("FSDRIVE", "A: 3 files"));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_fs_drive_a));
    EXPECT_TRUE(acc::queries(dev).pending(D::row_fs_drive_b));
    const auto info = device_msgs<vorn::dalrek_log_drive_info_t>(out, T::log_drive_info);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0]->text, "3 files");
}

// USBMODE: kept as a setting; as a drive the USB port holds the drives,
// which are then not asked for. A reply that cannot be read keeps the last.
TEST_F(replies_fixture, UsbModeAsDriveAnswersTheDriveRows)
{
    using M = vorn::dalrek_usb_mode_t;
    dev.add_query(D::row_fs_drive_a);
    dev.add_query(D::row_fs_drive_b);
    feed(ascii("USBMODE", "DEVICE,COMPORT"));
    EXPECT_EQ(dev.cached<M>().mode, M::serial_port);
    EXPECT_TRUE(acc::queries(dev).pending(D::row_fs_drive_a));

    feed(ascii("USBMODE", "DEVICE,MASSSTORAGE"));
    EXPECT_EQ(dev.cached<M>().mode, M::drive);
    EXPECT_TRUE(acc::cache(dev).received(T::usb_mode));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_fs_drive_a));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_fs_drive_b));

    out.clear_and_delete();
    feed(ascii("USBMODE", "DEVICE"));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(dev.cached<M>().mode, M::drive);

    feed(ascii("LOGFILEAUTOSTART", "ON"));
    feed(ascii("LOGFILEAUTOSTART", "MAYBE"));
    EXPECT_TRUE(dev.cached<vorn::dalrek_log_auto_start_t>().enabled);
}

// Bluetooth: on asks for its address and PIN again; a refused BTSET (no
// Bluetooth module) answers both. The PIN and state are kept, the address
// only reported.
TEST_F(replies_fixture, BluetoothStateAddressAndPin)
{
    feed(ascii("BTSET", "ON"));
    EXPECT_TRUE(dev.cached<vorn::dalrek_bluetooth_state_t>().on);
    EXPECT_TRUE(acc::cache(dev).received(T::bluetooth_state));
    EXPECT_TRUE(acc::queries(dev).pending(D::row_btset_addr));
    EXPECT_TRUE(acc::queries(dev).pending(D::row_btset_pin));

    feed(ascii("BTSET", "BT AUTH # 4711"));
    EXPECT_EQ(dev.cached<vorn::dalrek_bluetooth_pin_t>().pin, "4711");
    EXPECT_TRUE(acc::cache(dev).received(T::bluetooth_pin));
    feed(ascii("BTSET", "BT BDADDR 00:11:22:33:44:55"));
    EXPECT_FALSE(acc::cache(dev).received(T::bluetooth_addr));
    const auto addr = device_msgs<vorn::dalrek_bluetooth_addr_t>(out, T::bluetooth_addr);
    ASSERT_EQ(addr.size(), 1u);
    EXPECT_EQ(addr[0]->address, "00:11:22:33:44:55");

    dev.add_query(D::row_btset_addr);
    dev.add_query(D::row_btset_pin);
    feed(ascii("??", "BTSET"));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_btset_addr));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_btset_pin));
    dev.add_query(D::row_btset_pin);
    feed(ascii("??", "BTSETX"));
    EXPECT_TRUE(acc::queries(dev).pending(D::row_btset_pin));
}

// The web interface stays on the receiver's own pages: another source is
// switched back with the enabled state kept, and not reported.
TEST_F(replies_fixture, WebPagesKeptOnTheReceiversOwnSource)
{
    feed(ascii("WEBCONTROL", "ENABLE,ZOD"));
    EXPECT_EQ(commands(out), std::vector<std::string>{"[WEBCONTROL]ENABLE,OEM\r\n"});
    EXPECT_TRUE(device_msgs<vorn::dalrek_web_control_t>(out, T::web_control).empty());
    EXPECT_TRUE(acc::queries(dev).pending(D::row_web_control));
    EXPECT_FALSE(acc::cache(dev).received(T::web_control));

    out.clear_and_delete();
    feed(ascii("WEBCONTROL", "DISABLE,OEM"));
    EXPECT_TRUE(commands(out).empty());
    EXPECT_FALSE(dev.cached<vorn::dalrek_web_control_t>().web_ui_enabled);
    EXPECT_TRUE(acc::cache(dev).received(T::web_control));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_web_control));

    out.clear_and_delete();
    feed(ascii("WEBPAGES", "FORMAT"));
    EXPECT_TRUE(out.empty());
}

// The antenna list: asked once until it is complete; the first block's
// marker asks for the rest; only names of 20 characters are antennas.
TEST_F(replies_fixture, AntennaListInTwoBlocks)
{
    dev.add_query(D::row_ant_list);
    dev.query_ant_list(out);
    EXPECT_EQ(commands(out), std::vector<std::string>{"[ANTLIST]\r\n"});
    EXPECT_EQ(device_msgs<vorn::dalrek_ant_list_start_t>(out, T::ant_list_start).size(), 1u);
    out.clear_and_delete();
    dev.query_ant_list(out);  // still listing: nothing sent
    EXPECT_TRUE(out.empty());

    feed(ascii("ANTLIST", "AG25 GNSS       NONE"));
    feed(ascii("ANTLIST", "TOO SHORT"));
    feed(ascii("ANTLIST", "...Use keyword LAST200 for remaining antennas"));
    EXPECT_EQ(commands(out), std::vector<std::string>{"[ANTLIST]LAST200\r\n"});
    EXPECT_FALSE(acc::queries(dev).pending(D::row_ant_list));
    EXPECT_TRUE(acc::ant_list_expected(dev));
    feed(ascii("ANTLIST", "USER DEFINED TYPE  2"));
    EXPECT_FALSE(acc::ant_list_expected(dev));
    const auto names = device_msgs<vorn::dalrek_ant_list_t>(out, T::ant_list);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->name, "AG25 GNSS       NONE");
    EXPECT_EQ(names[1]->name, "USER DEFINED TYPE  2");

    out.clear_and_delete();
    dev.query_ant_list(out);  // complete: may be asked again
    EXPECT_EQ(commands(out), std::vector<std::string>{"[ANTLIST]\r\n"});
}

// A list sent in one block (no marker) still ends with its last name: the
// row is answered, so the list is not asked for over and over.
TEST_F(replies_fixture, AntennaListInOneBlockIsNotAskedAgain)
{
    dev.add_query(D::row_ant_list);
    dev.query_ant_list(out);
    feed(ascii("ANTLIST", "USER DEFINED TYPE  2"));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_ant_list));
    EXPECT_FALSE(acc::ant_list_expected(dev));
}

TEST_F(replies_fixture, TimePositionAndTrackedSignals)
{
    feed(ascii("SETTIME", "2026,12,14,7,43,18,1"));
    const auto times = device_msgs<vorn::dalrek_set_time_t>(out, T::set_time);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0]->year, 2026u);
    EXPECT_EQ(times[0]->second, 18u);
    EXPECT_EQ(times[0]->offset_hours, 1u);
    EXPECT_EQ(times[0]->offset_minutes, 0u);

    // the sign stands on the degrees: -0 degrees is west too
    feed(ascii("SETPOSITION", "45,30,0,-0,15,0,100.5"));
    const auto pos = device_msgs<vorn::dalrek_set_position_t>(out, T::set_position);
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_NEAR(pos[0]->latitude, 45.5 * M_PI / 180, 1e-12);
    EXPECT_NEAR(pos[0]->longitude, -0.25 * M_PI / 180, 1e-12);
    EXPECT_DOUBLE_EQ(pos[0]->height, 100.5);

    feed(ascii("TRACKINGMODE", "L2,ON,L5,OFF,STARFIRE,ON,G1"));
    const auto tracking = device_msgs<vorn::dalrek_tracking_mode_t>(out, T::tracking_mode);
    ASSERT_EQ(tracking.size(), 1u);
    ASSERT_EQ(tracking[0]->signals.size(), 3u);  // G1 without its state ends the list
    EXPECT_EQ(tracking[0]->signals[1].name, "L5");
    EXPECT_FALSE(tracking[0]->signals[1].tracked);
    EXPECT_TRUE(tracking[0]->signals[2].tracked);
    // neither is a setting the driver keeps
    EXPECT_FALSE(acc::cache(dev).received(T::set_time));
    EXPECT_FALSE(acc::cache(dev).received(T::tracking_mode));
}

// SELFSURVEYSTATUS1A: the time left in place of the time elapsed, never a
// wrapped-around count once the survey ran past its duration.
TEST_F(replies_fixture, SelfSurveyStatusReportsTheTimeLeft)
{
    struct case_t {
        const char* body;
        bool reported;
        unsigned remaining;
    };
    const case_t cases[] = {
        {"345.0,45.5,-2.25,100.5,9,600,200", true, 400},
        {"345.0,45.5,-2.25,100.5,9,600,600", true, 0},
        {"345.0,45.5,-2.25,100.5,9,600,700", true, 0},
        {"345.0,45.5,-2.25,100.5,9,600", false, 0},
        {"345.0,45.5,,100.5,9,600,200", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        out.clear_and_delete();
        feed(ascii("SELFSURVEYSTATUS1A", c.body));
        const auto s = device_msgs<vorn::dalrek_self_survey_status_t>(out, T::self_survey_status);
        ASSERT_EQ(s.size(), c.reported ? 1u : 0u);
        if (!c.reported)
            continue;
        EXPECT_EQ(s[0]->remaining, c.remaining);
        EXPECT_EQ(s[0]->duration, 600u);
        EXPECT_EQ(s[0]->num_samples, 9u);
        EXPECT_NEAR(s[0]->longitude, -2.25 * M_PI / 180, 1e-12);
    }
}

// PACKB: wrapped corrections of types 2 and 3 go on as their payload.
TEST_F(replies_fixture, WrappedCorrectionsPassedOnByType)
{
    struct case_t {
        bytes payload;
        bool passed;
    };
    const case_t cases[] = {
        {bytes{2, 1, 0xD3, 0x00, 0x13}, true}, {bytes{3, 4, 0x55}, true}, {bytes{1, 1, 0xD3}, false},
        {bytes{4, 1, 0xD3}, false},            {bytes{2, 1}, false},      {bytes{2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload.size());
        out.clear_and_delete();
        feed(fixtures::bin_frame("PACKB", c.payload));
        const auto raw = of<vorn::data_device_raw_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_DEVICE_RAW);
        ASSERT_EQ(raw.size(), c.passed ? 1u : 0u);
        EXPECT_EQ(out.size(), raw.size());
        if (c.passed) {
            EXPECT_EQ(raw[0]->raw_type, 36u);
            EXPECT_EQ(raw[0]->bytes, bytes(c.payload.begin() + 2, c.payload.end()));
        }
    }
}

} // namespace
