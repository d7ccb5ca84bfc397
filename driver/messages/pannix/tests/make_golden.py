#!/usr/bin/env python3
"""Writes the golden byte files of the pannix device message set (the torvel
set is checked against the same files). The samples are the misket ones
under the pannix identifiers, with the family's own messages and the samples
of the messages whose fields or values differ replaced (packing in
tests/support/golden/golden_pack.py, independent of the C++ code).
Run it from anywhere; it rewrites golden/*.hex next to this script.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tests", "support", "golden"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "misket", "tests"))
from golden_pack import *  # noqa: E402,F401,F403
import make_golden as misket  # noqa: E402

OUT = os.path.join(HERE, "golden")


def pannix_id(misket_id):
    """The pannix identifier of a misket message; None for the misket NTRIP
    client messages and identifier 52, which this family does not have."""
    if misket_id <= 44:
        return misket_id
    if 46 <= misket_id <= 51:
        return misket_id + 3
    if misket_id >= 59:
        return misket_id - 3
    return None


MESSAGES = {pannix_id(i): entry for i, entry in misket.MESSAGES.items() if pannix_id(i) is not None}


def msg(ident, name, **cases):
    assert ident not in MESSAGES or MESSAGES[ident][0] == name, (ident, name)
    MESSAGES[ident] = (name, cases)


# The family's own messages.
msg(45, "irdmstat", imei=cat(S("imei", "300234010753370"), S("provisioning_status", "ACTIVE"),
                             S("modem_status", "Modem on and reponding")),
    no_modem=cat(S("imei", "--"), S("provisioning_status", "--"), S("modem_status", "Modem not responding")))
msg(46, "leapsecond", sample=cat(S("first", "18"), S("second", "19"), S("third", "2300"), S("fourth", "4")))
msg(48, "lte_modem", on=cat(B("modem_on", True), S("modem_status", "ON"), S("network_status", "REGISTERED"),
                            S("rssi", "-71")),
    off=cat(B("modem_on", False), S("modem_status", "OFF"), S("network_status", "--"), S("rssi", "--")))
msg(55, "ntrip_ppp", off=E("mode", 0), on_https=cat(E("mode", 1), E("protocol", 1)))

# Messages whose fields or values differ from misket's.
msg(1, "query", all=E("requested", 0), active_port=E("requested", 2), web_control=E("requested", 92))
msg(30, "diff_mode", rover=cat(E("mode", 0), U32("site_id", 17), B("base_dynamic", False)),
    base_msm3=cat(E("mode", 5), U32("site_id", 1023), B("base_dynamic", True), E("base_output", 1),
                  B("auto_schedule", True)),
    base_rtcm1=cat(E("mode", 1), U32("site_id", 0), B("base_dynamic", False), E("base_output", 14),
                   B("auto_schedule", False)))
msg(34, "ethernet_vcom", sample=cat(E("port", 8), B("enabled", True), E("mode", 1),
                                    U32("remote_ip_addr", ipv4(10, 0, 0, 2)), U16("remote_port", 2101),
                                    U16("local_port", 5017)))
msg(35, "extended_nav_info", sample=cat(
    F64("tstamp", 1700000000.5), U32("gps_week", 2290), F64("gps_seconds", 345600.25), B("nav_valid", True),
    E("datum_code", 1), E("geoid_code", 2), E("nav_mode", 12), E("nav_source", 15), U16("station_id", 1023),
    U8("failure_code", 4),
    F64("set_delta_north", 0.01), F64("set_delta_east", -0.02), F64("set_delta_up", 0.125),
    F64("lat_stddev", 0.5), F64("lon_stddev", 0.75), F64("height_stddev", 1.5),
    F64("velocity_north", 1.0), F64("velocity_east", -1.0), F64("velocity_up", 0.0)))
msg(39, "geoidal_model", none=E("model", 0), egm84=E("model", 1), default=E("model", 2))
msg(41, "gga_mode", sample=cat(E("mode", 0), E("quality", 2), E("scaling", 1)),
    super_scaled=cat(E("mode", 1), E("quality", 0), E("scaling", 2)))
msg(56, "output", empty=cat(E("port", 3), lst("blocks", "u16", [])),
    mixed=cat(E("port", 0), lst("blocks", "u16", [
        [E("method", 1), S("msg", "GGA"), F64("interval", 0.2)],
        [E("method", 0), S("msg", "GSV")]])))
msg(57, "output_off", eth1=E("port", 6))
msg(87, "txrx_info", sample=arr("info", [
    [f("flags", "flags", i % 4)] + ([F32("tx_percent", 1.5 * i)] if i % 4 in (1, 3) else [])
    + ([F32("rx_percent", 0.25 * i)] if i % 4 in (2, 3) else []) for i in range(14)]))
msg(103, "wrapped_corr_output", sample=cat(B("enabled", True), E("port", 13)))


def main():
    write_all(OUT, "pannix", MESSAGES)


if __name__ == "__main__":
    main()
