#!/usr/bin/env python3
# The dalrek golden byte files, rewritten in golden/ beside this script from
# the samples below. The bytes are packed by golden_pack.py (in the shared
# golden support, tests/support/golden), by hand, without the C++ code under test; the file format
# is in that folder's README.md.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..",
                                "tests", "support", "golden"))
from golden_pack import *  # noqa: E402,F401,F403

SAMPLES = {}


def sample(ident, name, **cases):
    SAMPLES[ident] = (name, cases)


# Receiver, maintenance -----------------------------------------------------
sample(1, "query", all=E("requested", 0), datum=E("requested", 108), txrx=E("requested", 105))
sample(2, "active_port", usb=E("port", 2), ntrip=E("port", 10))
sample(3, "fw_version", nav=cat(S("component", "NAV"), S("version", "4.2.7b1")),
       empty=cat(S("component", ""), S("version", "")))
sample(4, "restart", warm=B("cold", False), cold=cat(B("cold", True), B("default_alm", False)))
sample(5, "shutdown", halt=cat(E("cmd", 0), U32("delay", 0)), reboot=cat(E("cmd", 1), U32("delay", 30)))
sample(44, "profile", list=E("cmd", 3), delete=cat(E("cmd", 0), S("name", "old")),
       save=cat(E("cmd", 1), S("name", "field")), use=cat(E("cmd", 2), S("name", "field")))
sample(45, "profile_list", sample=cat(S("name", "field"), U32("time", 1700000000)))
sample(46, "profile_dump", result=cat(S("path", "/media/usb/p.txt"), B("ok", True), S("message", "written")))
sample(49, "product_info", sample=cat(S("model", "DX-400"), S("serial", "DX0012345")))
sample(66, "fw_update", common=cat(lst("recs", "u8", []), S("filename", "/media/usb/pkg.srec")),
       two=cat(lst("recs", "u8", [[U32("file_index", 0), E("component", 2), S("filename", "")],
                                  [U32("file_index", 3), E("component", 4), S("filename", "pio.srec")]]),
               S("filename", "/media/usb/pkg.srec")))
sample(67, "fw_progress", none=lst("components", "u8", []),
       two=lst("components", "u8", [[E("component", 0), E("status", 2)], [E("component", 2), E("status", 1)]]))
sample(100, "webui_upload_cmd", start=cat(E("cmd", 0), S("path", "/media/usb/web.pkg")), cancel=E("cmd", 1))
sample(101, "webui_upload_state", failed=cat(E("state", 0), S("text", "FORMAT failed")))
sample(102, "webui_upload_percent", sample=F64("percent", 0.75))
sample(107, "bad_baud", empty=[])

# Positioning ----------------------------------------------------------------
sample(6, "elev_mask", default=F64("mask", 7.0), other=F64("mask", 12.5))
sample(7, "pdop_limit", default=F64("limit", 10.0))
sample(8, "set", on=B("use_set", True), off=B("use_set", False))
sample(9, "l1_fallback", on=B("enabled", True), off=B("enabled", False))
sample(10, "ant_align", lat=E("mode", 0), lon=E("mode", 1), user=cat(E("mode", 2), F32("user_angle", -12.25)),
       # An enumeration value above 255 travels as its low 8 bits: 258 is 2.
       low_bits=cat(E("mode", 2), F32("user_angle", 0.5)))
sample(11, "ant_height", sample=cat(B("use_height", True), F64("height", 1.5), F64("slant_range", 0.25),
                                    F64("radius", 0.125)))
sample(12, "ant_info", sample=cat(S("name", "DXA-1"), S("serial", "A77"), U32("id", 12)))
sample(13, "ant_list", one=S("name", "DXA-1"))
sample(14, "ant_list_start", empty=[])
sample(15, "ant_remote", auto=cat(B("use_auto", True), S("name", "")),
       named=cat(B("use_auto", False), S("name", "REMOTE-2")))
sample(18, "vert_mode", fixed=cat(E("mode", 2), B("use_2d_height", True), F64("height_2d", 35.5)),
       free=cat(E("mode", 1), B("use_2d_height", False)))
sample(19, "dynamics", overall=cat(B("user_specified", False), E("overall", 2)),
       user=cat(B("user_specified", True), E("rtk", 3), E("rtg", 0), B("vel_smooth", False)))
sample(47, "geoidal_model", default=E("model", 3))
sample(48, "gga_mode", sample=cat(E("mode", 1), E("quality", 1)))
sample(68, "set_position", sample=cat(F64("latitude", -33.875), F64("longitude", 151.25), F64("height", 42.0)))
sample(69, "set_time", sample=cat(U32("year", 2026), U32("month", 12), U32("day", 14), U32("hour", 5),
                                  U32("minute", 30), U32("second", 59), U32("offset_hours", 10),
                                  U32("offset_minutes", 30)))
sample(70, "meas_use", empty=lst("blocks", "u8", []),
       two=lst("blocks", "u8", [[S("name", "GPSL1CA"), B("on", True)], [S("name", "GLOL1"), B("on", False)]]))
sample(71, "geofence", one=lst("blocks", "u8", [[F64("latitude", 10.5), F64("longitude", -20.25),
                                                  U16("radius", 500)]]))
sample(91, "tracking_mode", none=lst("signals", "u8", []),
       two=lst("signals", "u8", [[S("name", "L1CA"), B("tracked", True)], [S("name", "L2P"), B("tracked", False)]]))
sample(98, "rapid_recovery", on=cat(B("enabled", True), U32("fom", 10)), off=B("enabled", False))
sample(104, "ext_nav_info", sample=ext_nav(
    [1700000000.5, 2290, 345600.25, True, 2, 1, 9, 3, 1023, 0, True],
    [1.5, -2.0, 0.25, 0.01, 0.02, 0.05, 0.0, 1.0, -0.5]))
sample(108, "datum", plain=cat(B("user_defined", False), E("output_datum", 2)),
       user=datum_user(3, [6378137.0, -298, 0.25] + [float(i) for i in range(1, 15)]))

# Corrections and RTK ----------------------------------------------------------
sample(16, "corr_enable", rtcm=cat(E("corr", 0), B("enabled", True)),
       starfire=cat(E("corr", 2), B("enabled", False), E("sf_source", 1)))
sample(17, "corr_age", sample=cat(E("corr", 1), U32("max_age", 120)))
sample(20, "rtk_max_age", default=F64("max_age", 15.0))
sample(21, "rtk_multipath", survey=E("mode", 1))
sample(22, "rtk_fix_mode", float_mode=E("mode", 1))
sample(23, "rtk_float_timeout", default=U32("timeout", 300))
sample(24, "rtk_l1", on=B("enabled", True))
sample(25, "rtk_glonass", off=E("state", 0), on=cat(E("state", 1), E("type", 3)))
sample(26, "rtk_x", off=B("enabled", False))
sample(27, "mbrtk_extrapolate", on=B("enabled", True))
sample(28, "mbrtk_fix_baseline", free=B("fix", False),
       fixed=cat(B("fix", True), F64("length", 2.5), F64("tolerance", 0.1)))
sample(29, "mbrtk_incline", limited=cat(B("limit", True), F64("max_incline", 30.0)), free=B("limit", False))
sample(34, "diff_mode", rover=cat(E("mode", 2), U32("site_id", 7), B("base_dynamic", False)),
       base=cat(E("mode", 3), U32("site_id", 1023), B("base_dynamic", True), E("base_output", 4),
                B("auto_schedule", True)),
       last_base=cat(E("mode", 9), U32("site_id", 0), B("base_dynamic", False), E("base_output", 11),
                     B("auto_schedule", False)))
sample(35, "base_name", default=S("name", "QUELORREF1"))
sample(36, "base_pos", sample=cat(F64("latitude", 48.125), F64("longitude", 11.5), F64("height", 520.75)))
sample(37, "self_survey_cmd", start=E("cmd", 0), stop=E("cmd", 1))
sample(38, "self_survey_status", sample=cat(F64("latitude", 48.0), F64("longitude", 11.0), F64("height", 500.0),
                                            U32("num_samples", 120), U32("remaining", 480), U32("duration", 600)))
sample(39, "corr_sat_list", empty=lst("sats", "u8", []), one=lst("sats", "u8", [
    [U16("sat_id", 643), F64("longitude", 143.5), U8("look_angle", 40), B("net1", True), B("net2", False),
     B("unhealthy", False), B("alternate", False), B("user_defined", True)]]))
sample(40, "corr_sat_stats", locked=cat(I32("sat_id", 609), U8("beam", 2), U8("tracking_status", 9),
                                        F32("signal_strength", 44.5), F32("good_percent", 98.5),
                                        F32("idle_percent", 1.5), U32("resync_count", 3), U8("extra_status", 129)),
       unknown=cat(I32("sat_id", -1), U8("beam", 0), U8("tracking_status", 10), F32("signal_strength", 0.0),
                   F32("good_percent", 0.0), F32("idle_percent", 0.0), U32("resync_count", 0),
                   U8("extra_status", 0)))
sample(41, "corr_sat_select", auto=B("manual", False), manual=cat(B("manual", True), I32("sat_id", 98)))
sample(42, "user_def_sat", define=cat(E("op", 0), I32("sat_id", 98), F32("frequency", 1545.5)), delete=E("op", 1))
sample(43, "corr_net_priority", net1=E("priority", 1))
sample(72, "sbas_geofence", on=B("enabled", True))
sample(73, "sbas_prns", automatic=B("auto_prns", True),
       # Sent from a list of three PRNs 120, 124, 126: at most two travel.
       two=cat(B("auto_prns", False), lst("prns", "u8", [("u8", 120), ("u8", 124)])))
sample(88, "rtg_use", gnss=E("mode", 1))
sample(89, "rtcm_version", on=E("mode", 1), off=E("mode", 0))
sample(92, "wrapped_corr_output", sample=cat(B("enabled", True), E("port", 1)))
sample(95, "sf_alm_status", ready=B("new_alm_ready", True))
sample(96, "sf_alm_switch_mode", auto=cat(E("mode", 0), U32("auto_hours", 2), U32("auto_minutes", 45)),
       manual=E("mode", 1))
sample(97, "use_new_sf_alm", empty=[])
sample(103, "auto_schedule_dtm", off=B("enabled", False))
sample(106, "wql_almanac_info", sample=F64("tstamp", 1650000000.0))

# Ports, output and logging --------------------------------------------------------
sample(30, "port_comms", sample=cat(E("port", 1), U32("baud", 57600), f("char_size", "char_size", 1),
                                    f("parity", "parity", 2), f("stop_bits", "stop_bits", 0)))
sample(31, "pps", default=cat(B("positive", True), U32("width", 1000000), U32("interval", 1000),
                              U32("delay_ms", 0), U32("delay_ns", 0)))
sample(32, "output", empty=cat(E("port", 2), lst("blocks", "u16", [])),
       mixed=cat(E("port", 8), lst("blocks", "u16", [
           [E("method", 2), S("msg", "PVT1B"), F64("interval", 0.1)],
           [E("method", 1), S("msg", "NTRIPSTATUS")],
           [E("method", 0), S("msg", "GGA")]])))
sample(33, "output_off", flash=E("port", 9))
sample(57, "usb_mode", drive=E("mode", 2))
sample(58, "log_cmd", start=cat(E("device", 0), E("cmd", 0)), signature=cat(E("device", 1), E("cmd", 5)))
sample(59, "log_state", running=cat(E("device", 0), E("state", 3), S("text", "Logging to B:\\LOG0001.DAT")))
sample(60, "log_drive_info", sample=cat(E("device", 1), S("text", "A: 12 MB free")))
sample(61, "log_drive_format", fat32=cat(E("device", 0), E("fs_type", 2)))
sample(62, "log_drive_format_state", sample=cat(E("device", 0), S("text", "Formatting")))
sample(63, "log_auto_start", on=B("enabled", True))
sample(64, "serial_mode", rs422=B("rs232", False))
sample(65, "monitor_rate", hz10=E("rate", 10))
sample(76, "greeting", off=B("enabled", False))
sample(87, "talker_id", gp=E("mode", 1))
sample(90, "flash_status", sample=S("text", "A: 3 files"))
sample(94, "nmea_standard", v3=E("standard", 0))
sample(105, "txrx_info", sample=arr("info", [
    [f("flags", "flags", i % 4)] + ([F32("tx_percent", 2.5 * i)] if i % 4 in (1, 3) else [])
    + ([F32("rx_percent", 0.5 * i)] if i % 4 in (2, 3) else []) for i in range(11)]))

# Network and NTRIP ------------------------------------------------------------------
sample(74, "eth_config", dhcp=cat(B("use_dhcp", True), U32("config.address", 0), U32("config.netmask", 0),
                                  U32("config.gateway", 0), U32("config.dns1", 0), U32("config.dns2", 0)),
       static=cat(B("use_dhcp", False), U32("config.address", ipv4(10, 1, 2, 3)),
                  U32("config.netmask", ipv4(255, 255, 0, 0)), U32("config.gateway", ipv4(10, 1, 0, 1)),
                  U32("config.dns1", ipv4(9, 9, 9, 9)), U32("config.dns2", ipv4(1, 0, 0, 1))))
sample(75, "eth_vcom", sample=cat(E("port", 5), B("enabled", True), E("mode", 1),
                                  U32("remote_ip_addr", ipv4(192, 168, 0, 7)), U16("remote_port", 5000),
                                  U16("local_port", 65535)))
sample(77, "ntrip_config", sample=cat(S("host", "caster.example"), U16("port", 2101), S("mount_point", "RTCM3"),
                                      S("username", "rover"), S("password", "secret"), B("require_gga", True),
                                      E("auto_conn", 2), E("device", 1), E("authentication", 0)))
sample(78, "ntrip_cmd", new_table=cat(B("server", False), E("cmd", 3)), server_off=cat(B("server", True), E("cmd", 1)))
sample(79, "ntrip_state", sample=cat(E("mode", 2), F64("tstamp", 1700000002.0), S("text", "Server connected")))
sample(80, "ntrip_table", empty=[])
sample(81, "ntrip_stream", bare=cat(S80("mount_point", "MP1"), U32("valid_mask", 0)),
       full=cat(S80("mount_point", "MP2"), U32("valid_mask", 0x1FFFF), S80("identifier", "City"),
                S80("format", "RTCM 3.1"), S80("format_detail", "1004(1)"), f("ntrip_carrier", "carrier_type", 1),
                S80("nav_system", "GPS"), S80("network", "NET"), S80("country", "AUS"),
                F32("latitude", -33.5), F32("longitude", 151.25), B("gga_required", False),
                f("ntrip_solution", "solution_type", 0), S80("generator", "GEN"), S80("encoding", "none"),
                f("ntrip_auth", "auth_type", 1), B("fee", True), U32("bitrate", 2400), S80("misc", "m")),
       some=cat(S80("mount_point", "MP3"), U32("valid_mask", (1 << 0) | (1 << 9) | (1 << 20)),
                S80("identifier", "X"), B("gga_required", True)))
sample(82, "ntrip_activity", sample=cat(F64("tstamp", 1700000003.0), S("message", "GGA sent")))
sample(83, "bluetooth_addr", sample=S("address", "00:1B:DC:00:00:01"))
sample(84, "bluetooth_cmd", clear=E("cmd", 2))
sample(85, "bluetooth_pin", sample=S("pin", "0000"))
sample(86, "bluetooth_state", on=B("on", True))
sample(93, "mp_auto_connect", off=B("enabled", False),
       two=cat(B("enabled", True), lst("mount_points", "u8", [("str", "MP1"), ("str", "MP2")])))
sample(99, "web_control", on=B("web_ui_enabled", True))


if __name__ == "__main__":
    write_all(os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden"), "dalrek", SAMPLES)
