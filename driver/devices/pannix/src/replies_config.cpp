// The configuration replies the driver keeps per key (the Ethernet
// settings, each virtual port, each serial port's framing and line mode,
// each correction source's enable and maximum age), and the self-survey
// and wrapped-correction reports. The replies of single settings go
// through the settings table.

#include "corr_names.h"
#include "device.h"

#include "devengine/config_replies.h"
#include "devengine/equipment_replies.h"
#include "devengine/name_table.h"
#include "devengine/serial_port_row.h"
#include "devengine/settings_entries.h"

#include <memory>

namespace {

using C = fam::msg_constants_t;
using E = fam::msg_ethvcom_t;
using vcom_mode_t = FAM_MSG(ethernet_vcom)::mode_t;

using family_corr::corr_names;

bool corr_of_name(const std::string& name, famv::corr_t& c)
{
    const unsigned i = devengine::index_of(corr_names, name, 3);
    c = static_cast<famv::corr_t>(i);
    return i < 3;
}

// The two modes of the receiver's virtual ports.
const devengine::keyword_row_t<vcom_mode_t> vcom_mode_rows[] = {{&E::mode_udp2, FAM_MSG(family)::udp_restrict},
                                                            {&E::mode_tcp1, FAM_MSG(family)::tcp_regular}};

} // namespace

bool FAM_DEVICE::handle_config_reply(const fam::msg_t& m, list_t& out)
{
    using namespace fam;
    switch (m.msg_id()) {
    case msg_id_ethconfig:
        handle_dev_ethconfig(msg_ethconfig_t(m), out);
        break;
    case msg_id_ethvcom:
        handle_dev_ethvcom(msg_ethvcom_t(m), out);
        break;
    case msg_id_port:
        handle_dev_port(msg_port_t(m), out);
        break;
    case msg_id_pr_dgps_mode:
        handle_dev_pr_dgps_mode(msg_pr_dgps_mode_t(m), out);
        break;
    case msg_id_pr_dgps_timeout:
        handle_dev_pr_dgps_timeout(msg_pr_dgps_timeout_t(m), out);
        break;
    case msg_id_serial_mode:
        handle_dev_serial_mode(msg_serial_mode_t(m), out);
        break;
    case msg_id_self_survey_status_1a:
        handle_dev_self_survey_status_1a(msg_self_survey_status_1a_t(m), out);
        break;
    case msg_id_packb:
        handle_dev_packb(msg_packb_t(m), out);
        break;
    case msg_id_ephem1b:
    case msg_id_ok:
        break;  // nothing to take from them
    default:
        return false;
    }
    return true;
}

// The cable interface's addresses, kept under configuration source 0.
void FAM_DEVICE::handle_dev_ethconfig(const fam::msg_ethconfig_t& v, list_t& out)
{
    using E = FAM_MSG(ethernet_config);
    E msg;
    msg.source = E::ethernet;
    if (!devengine::read_ip_config(v, msg))
        return;
    out.push_back(new E(msg));
    remove_query(row_ethconfig_cable);
    ethernet_configs[E::ethernet] = msg;
}

void FAM_DEVICE::handle_dev_ethvcom(const fam::msg_ethvcom_t& v, list_t& out)
{
    FAM_MSG(ethernet_vcom) msg;
    if (!devengine::read_eth_vcom(v, msg, devengine::port_of_t<FAM_DEVICE>(), vcom_mode_rows))
        return;
    out.push_back(new FAM_MSG(ethernet_vcom)(msg));
    remove_query(ethvcom_row(msg.port));
    ethernet_vcoms[msg.port] = msg;
}

// COM1 to COM4's framing, once the driver knows its own port.
void FAM_DEVICE::handle_dev_port(const fam::msg_port_t& v, list_t& out)
{
    if (active_port != port_unknown)
        devengine::settle_serial_port(*this, v, row_port_com1, serial_port_configs, out);
}

// RS-232 or RS-422 of COM2 and COM4; no query row asks for it.
void FAM_DEVICE::handle_dev_serial_mode(const fam::msg_serial_mode_t& v, list_t& out)
{
    FAM_MSG(serial_rs232_mode) msg;
    if (active_port == port_unknown)
        return;
    if (!devengine::read_serial_mode(v, msg)) {
        reply_unreadable(fam::msg_serial_mode_t::msg_name);  // no row asks for it
        return;
    }
    out.push_back(new FAM_MSG(serial_rs232_mode)(msg));
    serial_rs232_modes[msg.port] = msg;
}

// A correction source on or off: the source's name and the flag, both
// required.
void FAM_DEVICE::handle_dev_pr_dgps_mode(const fam::msg_pr_dgps_mode_t& v, list_t& out)
{
    FAM_MSG(correction_enable) msg;
    std::string name;
    if (!v.get_name(name) || !corr_of_name(name, msg.corr) || !v.get_enabled(msg.enabled))
        return;
    out.push_back(new FAM_MSG(correction_enable)(msg));
    remove_query(row_pr_dgps_mode_rtcm1 + static_cast<unsigned>(msg.corr));
    correction_enables[msg.corr] = msg;
}

void FAM_DEVICE::handle_dev_pr_dgps_timeout(const fam::msg_pr_dgps_timeout_t& v, list_t& out)
{
    FAM_MSG(correction_max_age) msg;
    if (!devengine::read_corr_age(v, msg, &corr_of_name))
        return;
    out.push_back(new FAM_MSG(correction_max_age)(msg));
    remove_query(row_pr_dgps_timeout_rtcm1 + static_cast<unsigned>(msg.corr));
    correction_max_ages[msg.corr] = msg;
}

void FAM_DEVICE::handle_dev_self_survey_status_1a(const fam::msg_self_survey_status_1a_t& v, list_t& out)
{
    auto msg = devengine::self_survey_status<FAM_MSG(self_survey_status)>(v);
    if (!msg)
        return;
    // as the misket line sends them: the time left, then the duration
    msg->elapsed = msg->duration;
    msg->duration = msg->remaining;
    out.push_back(msg.release());
}

void FAM_DEVICE::handle_dev_packb(const fam::msg_packb_t& v, list_t& out)
{
    devengine::packb_record(v, out);
}
