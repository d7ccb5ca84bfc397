// The requests (and replayed settings) of the settings table's settings:
// each setting's command sent, its row asked again and the receiver's
// answer awaited. The engine's request handling is generated here for every
// row of the table, apart from the replies and the save and load
// (settings.cpp), which keeps either unit's compile short.

#include "settings_table.h"

bool misket_device_t::handle_setting_request(vorn::msg_t& m, list_t& out)
{
    return misket_settings::table_t::request(*this, m, out);
}
