#!/usr/bin/env python3
"""Writes the golden byte files of the misket device message set from its
own table of samples (packing in tests/support/golden/golden_pack.py,
independent of the C++ code). Run it from anywhere; it rewrites golden/*.hex
next to this script. See tests/support/golden/README.md for the file format.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tests", "support", "golden"))
from golden_pack import *  # noqa: E402,F401,F403

OUT = os.path.join(HERE, "golden")
MESSAGES = {}


def msg(ident, name, **cases):
    MESSAGES[ident] = (name, cases)


# Positioning --------------------------------------------------------------
msg(1, "query", all=E("requested", 0), active_port=E("requested", 2), web_control=E("requested", 95))
msg(3, "ant_align", lon=E("mode", 1), lat=E("mode", 0),
    user=cat(E("mode", 2), F32("user_angle", 1.5)), unknown_mode=E("mode", 200))
msg(4, "ant_dual_mode", empty=S("mode", ""), named=S("mode", "DUAL-HEADING"))
msg(5, "ant_height", two=arr("heights", [
    [B("use_height", True), F64("height", 1.25), F64("slant_range", 0.5), F64("radius", 0.125)],
    [B("use_height", False), F64("height", 0.0), F64("slant_range", -2.5), F64("radius", 3.0)]]))
msg(6, "ant_info", two=arr("infos", [
    [S("name", "ANT-A"), S("serial", "SN1"), U32("id", 7)],
    [S("name", ""), S("serial", ""), U32("id", 4294967295)]]))
msg(7, "ant_list", one=S("name", "GNSS-900"))
msg(8, "ant_list_start", empty=[])
msg(9, "ant_remote", auto=cat(B("use_auto", True), S("name", "")),
    named=cat(B("use_auto", False), S("name", "RX-ANT")))
msg(29, "datum", plain=cat(B("user_defined", False), E("output_datum", 1)),
    user=datum_user(3, [6378137.0, -298, 0.5] + [float(i) for i in range(1, 14)] + [-14.5]))
msg(31, "dynamics", overall=cat(B("user_specified", False), E("overall", 3)),
    per_solution=cat(B("user_specified", True), E("rtk", 0), E("rtg", 1), B("vel_smooth", True)))
msg(32, "elevation_mask", default=F64("mask", 7.0), other=F64("mask", -0.25))
msg(35, "extended_nav_info", sample=ext_nav(
    [1700000000.5, 2290, 345600.25, True, 1, 2, 12, 15, 1023, 4, False],
    [0.01, -0.02, 0.125, 0.5, 0.75, 1.5, 1.0, -1.0, 0.0]))
msg(39, "geoidal_model", none=E("model", 0), egm2008=E("model", 3))
msg(40, "geofence", empty=lst("blocks", "u8", []), two=lst("blocks", "u8", [
    [F64("latitude", 0.5), F64("longitude", -1.25), U16("radius", 100)],
    [F64("latitude", -0.75), F64("longitude", 2.0), U16("radius", 65535)]]))
msg(49, "meas_use", empty=lst("blocks", "u8", []), two=lst("blocks", "u8", [
    [S("name", "GPSL1CA"), B("on", True)], [S("name", "GLOL2P"), B("on", False)]]),
    # Sent from a list of 256 entries "M0" to "M255" (on for even numbers):
    # cut to the 255 a one-byte count can say.
    cut=lst("blocks", "u8", [[S("name", "M%d" % i), B("on", i % 2 == 0)] for i in range(255)]))
msg(61, "pdop_limit", default=F64("limit", 10.0))
msg(67, "rapid_recovery", on=cat(B("enabled", True), U32("fom", 10)), off=B("enabled", False))
msg(88, "solid_earth_tide", on=B("use_set", True), off=B("use_set", False))
msg(94, "vertical_mode", no_height=cat(E("mode", 2), B("use_2d_height", False)),
    height=cat(E("mode", 2), B("use_2d_height", True), F64("height_2d", 12.5)))

# Corrections ----------------------------------------------------------------
msg(10, "auto_schedule_dtm", on=B("enabled", True))
msg(12, "base_name", default=S("name", "DAZIDIDAV1"))
msg(13, "base_position", sample=cat(F64("latitude", 0.8), F64("longitude", -1.9), F64("height", 250.5)))
msg(21, "wql_almanac_info", sample=F64("tstamp", 1600000000.0))
msg(22, "correction_enable", rtcm=cat(E("corr", 0), B("enabled", True)),
    sbas=cat(E("corr", 1), B("enabled", False)),
    starfire=cat(E("corr", 2), B("enabled", True), E("sf_source", 1)))
msg(23, "correction_max_age", sample=cat(E("corr", 1), U32("max_age", 60)))
msg(24, "correction_net_priority", net2=E("priority", 2))
msg(25, "correction_sat_list", empty=lst("sats", "u8", []), one=lst("sats", "u8", [
    [U16("sat_id", 643), F64("longitude", -1.5), U8("look_angle", 35), B("net1", True), B("net2", False),
     B("unhealthy", False), B("alternate", True), B("user_defined", False)]]))
msg(26, "correction_sat_select", auto=B("manual", False), manual=cat(B("manual", True), I32("sat_id", -5)))
msg(27, "correction_sat_stats", no_records=cat(lst("stats", "u8", []), U8("extern_hub_id", 3)),
    one=cat(lst("stats", "u8", [
        [U32("sat_id", 609), U8("beam", 1), U8("tracking_status", 4), F32("signal_strength", 42.5),
         F32("agc_voltage", 1.25), F32("good_percent", 99.5), F32("idle_percent", 0.5),
         U32("resync_count", 12), F32("frequency_offset", -150.0), U8("sf_enabled", 1)]]),
        U8("extern_hub_id", 255)))
msg(28, "correction_selection", secondary=E("selection", 1))
msg(30, "diff_mode", rover=cat(E("mode", 4), U32("site_id", 17), B("base_dynamic", False)),
    base=cat(E("mode", 5), U32("site_id", 1023), B("base_dynamic", True), E("base_output", 1),
             B("auto_schedule", True)))
msg(41, "gga_mode", sample=cat(E("mode", 0), E("quality", 2)))
msg(46, "mbrtk_extrapolate", on=B("enabled", True))
msg(47, "mbrtk_fix_baseline", free=B("fix", False),
    fixed=cat(B("fix", True), F64("length", 1.5), F64("tolerance", 0.05)))
msg(48, "mbrtk_incline", limited=cat(B("limit", True), F64("max_incline", 30.0)), unlimited=B("limit", False))
msg(69, "rtcm_version", rtcm23=E("mode", 1), disabled=E("mode", 0))
msg(70, "rtg_use_mode", both=E("mode", 2))
msg(71, "rtk_glonass", off=E("state", 0), auto=cat(E("state", 2), E("type", 4)))
msg(72, "rtk_fix_mode", float_mode=E("mode", 1))
msg(73, "rtk_float_timeout", default=U32("timeout", 300))
msg(74, "rtk_l1", on=B("enabled", True))
msg(75, "rtk_max_age", default=F64("max_age", 15.0))
msg(76, "rtk_multipath", urban=E("mode", 3))
msg(77, "rtk_x", on=B("enabled", True))
msg(78, "sbas_geofence", off=B("enabled", False))
msg(79, "sbas_prns", automatic=B("auto_prns", True),
    none=cat(B("auto_prns", False), lst("prns", "u8", [])),
    four=cat(B("auto_prns", False), lst("prns", "u8", [("u8", 120), ("u8", 124), ("u8", 126), ("u8", 136)])))
msg(80, "self_survey_command", stop=E("cmd", 1))
msg(81, "self_survey_status", sample=cat(F64("latitude", 0.5), F64("longitude", 0.25), F64("height", 10.0),
                                          U32("num_samples", 600), U32("duration", 3600), U32("elapsed", 60)))
msg(84, "sf_alm_status", ready=B("new_alm_ready", True))
msg(85, "sf_alm_switch_mode", auto=cat(E("mode", 0), U32("auto_hours", 23), U32("auto_minutes", 59)),
    manual=E("mode", 1))
msg(92, "use_new_sf_alm", empty=[])
msg(93, "user_defined_sat", define=cat(E("op", 0), I32("sat_id", 98), F32("frequency", 1545.5)),
    delete=E("op", 1))
msg(106, "wrapped_corr_output", sample=cat(B("enabled", True), E("port", 17)))

# Ports and output -------------------------------------------------------------
msg(2, "active_port", com2=E("port", 1))
msg(11, "bad_baud", empty=[])
msg(42, "greeting", off=B("enabled", False))
msg(50, "monitor_rate", hz20=E("rate", 20))
msg(51, "nmea_standard", v4_10=E("standard", 1))
msg(59, "output", empty=cat(E("port", 3), lst("blocks", "u16", [])),
    mixed=cat(E("port", 0), lst("blocks", "u16", [
        [E("method", 1), S("msg", "GGA")],
        [E("method", 2), S("msg", "RMC"), F64("interval", 0.2)],
        [E("method", 0), S("msg", "GSV")]])))
msg(60, "output_off", eth1=E("port", 7))
msg(62, "pps_config", default=cat(B("positive", True), U32("width", 1000000), U32("interval", 1000),
                                   U32("delay_ms", 0), U32("delay_ns", 0)))
msg(82, "serial_rs232_mode", sample=cat(E("port", 2), B("rs232", False)))
msg(83, "serial_port_config", sample=cat(E("port", 0), U32("baud", 115200), f("char_size", "char_size", 1),
                                          f("parity", "parity", 2), f("stop_bits", "stop_bits", 0)))
msg(89, "talker_id", gl=E("mode", 2))
msg(90, "txrx_info", sample=arr("info", [
    [f("flags", "flags", i % 4)] + ([F32("tx_percent", 1.5 * i)] if i % 4 in (1, 3) else [])
    + ([F32("rx_percent", 0.25 * i)] if i % 4 in (2, 3) else []) for i in range(19)]))
msg(91, "usb_mode", drive=E("mode", 1))

# Network ------------------------------------------------------------------------
msg(14, "bluetooth_address", sample=S("address", "00:11:22:33:44:55"))
msg(15, "bluetooth_command", clear=E("cmd", 2))
msg(16, "bluetooth_pin", sample=S("pin", "1234"))
msg(17, "bluetooth_state", on=B("on", True))
msg(33, "ethernet_config", static=cat(E("source", 1), B("use_dhcp", False),
                                      U32("config.address", ipv4(192, 168, 1, 20)),
                                      U32("config.netmask", ipv4(255, 255, 255, 0)),
                                      U32("config.gateway", ipv4(192, 168, 1, 1)),
                                      U32("config.dns1", ipv4(8, 8, 8, 8)),
                                      U32("config.dns2", ipv4(1, 1, 1, 1))))
msg(34, "ethernet_vcom", sample=cat(E("port", 8), B("enabled", True), E("mode", 3),
                                    U32("remote_ip_addr", ipv4(10, 0, 0, 2)), U16("remote_port", 2101),
                                    U16("local_port", 5017)))
msg(53, "ntrip_activity", sample=cat(F64("tstamp", 1700000001.0), S("message", "rx 1024 bytes")))
msg(54, "ntrip_cmd", client_table=cat(B("server", False), E("cmd", 3)))
msg(55, "ntrip_config", sample=cat(S("host", "caster.example"), U16("port", 2101), S("mount_point", "MP1"),
                                   S("username", "user"), S("password", "pw"), B("require_gga", True),
                                   E("auto_conn", 1), E("device", 1), E("authentication", 1)))
msg(56, "ntrip_state", sample=cat(E("mode", 1), F64("tstamp", 0.0), S("text", "Connected")))
msg(57, "ntrip_stream", bare=cat(S80("mount_point", "MP1"), U32("valid_mask", 0)),
    full=cat(S80("mount_point", "MP2"), U32("valid_mask", 0x1FFFF), S80("identifier", "Town"),
             S80("format", "RTCM 3.2"), S80("format_detail", "1004(1)"), f("ntrip_carrier", "carrier_type", 2),
             S80("nav_system", "GPS+GLO"), S80("network", "NET"), S80("country", "DEU"),
             F32("latitude", 52.5), F32("longitude", 13.25), B("gga_required", True),
             f("ntrip_solution", "solution_type", 1), S80("generator", "GEN"), S80("encoding", "none"),
             f("ntrip_auth", "auth_type", 2), B("fee", False), U32("bitrate", 9600), S80("misc", "x")),
    some=cat(S80("mount_point", "MP3"), U32("valid_mask", 0xFFFE0000 | (1 << 7) | (1 << 15)),
             F32("latitude", -33.5), U32("bitrate", 4800)),
    # Sent from texts over the limit: format_detail from "1004(1)," * 15
    # (120 characters) and misc from "x" * 79 + "\u00e9" + "y" * 40, whose
    # 80th byte falls inside the two-byte character. Each is cut at 80 bytes
    # on a character boundary.
    cut=cat(S80("mount_point", "MP4"), U32("valid_mask", (1 << 2) | (1 << 16)),
            S80("format_detail", "1004(1)," * 10), S80("misc", "x" * 79)))
msg(58, "ntrip_table", empty=[])
msg(95, "web_control", on=B("web_ui_enabled", True))
msg(99, "wifi_client", scan=E("action", 0), connect=cat(E("action", 1), S("ssid", "net"), S("passkey", "k")),
    remove=cat(E("action", 4), S("ssid", "net")), list=E("action", 6))
msg(100, "wifi_client_ap", sample=cat(S("ssid", "net"), E("security", 2), I32("channel", 11), I32("rss", -40)))
msg(101, "wifi_client_ap_start", empty=[])
msg(102, "wifi_client_status", down=B("connected", False), up=cat(B("connected", True), S("ssid", "net")))
msg(103, "wifi_control", sample=cat(E("state", 0), E("role", 1), F64("band", 5.0)))
msg(104, "wifi_passkey", open=E("security", 0), wpa2=cat(E("security", 2), S("passkey", "secret")))
msg(105, "wifi_version", sample=S("version", "1.2.3"))

# Maintenance ----------------------------------------------------------------------
msg(36, "firmware_progress", two=lst("components", "u8", [
    [E("component", 2), E("status", 1)], [E("component", 16), E("status", 3)]]))
msg(37, "firmware_update", no_records=cat(lst("recs", "u8", []), S("filename", "pkg.srec")),
    two=cat(lst("recs", "u8", [[U32("file_index", 0), E("component", 2), S("filename", "")],
                               [U32("file_index", 1), E("component", 7), S("filename", "bt.srec")]]),
            S("filename", "pkg.srec")))
msg(38, "firmware_version", sample=cat(S("component", "NAV"), S("version", "2.1.15b3")))
msg(63, "product_info", sample=cat(S("model", "SF-9000"), S("serial", "123456")))
msg(64, "profile", list=E("cmd", 1), active=E("cmd", 2), save=E("cmd", 3),
    delete=cat(E("cmd", 0), S("name", "p")), save_as=cat(E("cmd", 4), S("name", "field")),
    use=cat(E("cmd", 5), S("name", "field")))
msg(65, "profile_list", sample=cat(S("name", "field"), U32("time", 1700000000)))
msg(66, "profile_dump", request=cat(S("path", "/tmp/p.txt"), B("ok", False), S("message", "")),
    result=cat(S("path", "/tmp/p.txt"), B("ok", True), S("message", "done")))
msg(68, "restart", warm=B("cold", False), cold=cat(B("cold", True), B("default_alm", True)))
msg(86, "shutdown", reboot=cat(E("cmd", 1), U32("delay", 5)))
msg(96, "webui_upload_cmd", start=cat(E("cmd", 0), S("path", "/media/web.pkg")), cancel=E("cmd", 1))
msg(97, "webui_upload_state", sample=cat(E("state", 1), S("text", "Uploading")))
msg(98, "webui_upload_percent", half=F64("percent", 0.5))

def main():
    write_all(OUT, "misket", MESSAGES)


if __name__ == "__main__":
    main()
