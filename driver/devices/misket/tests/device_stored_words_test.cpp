// Stored misket settings whose value is a word that names nothing.

#include "device_fixture.h"
#include "settings_table.h"
#include "stored_words.h"

namespace {

// Every setting of the table in turn: a key holding a word that is no value
// of its field sends nothing for the setting and is logged. The free texts
// (the dual-antenna mode is the receiver's own word) take the word; no 2D
// height is read for the automatic vertical mode.
TEST(MisketStoredWords, AWordThatNamesNoValueDropsItsSettingAndIsLogged)
{
    driver_test::expect_unreadable_stored_words_dropped<misket_device_t, misket_settings::table_t>(
        {"ant_dual_mode_mode", "antenna_0_ant_name", "antenna_0_ant_serial", "antenna_1_ant_name",
         "antenna_1_ant_serial", "base_name", "meas_use_0_name", "meas_use_1_name", "ntrip_host", "ntrip_mount_point", "ntrip_username", "height_2d"},
        {{static_cast<unsigned>(vorn::misket_meas_use_t::id), driver_test::two_measurements()}});
}

} // namespace
