"""Packing of golden byte files of a device message set, shared by the
families' generators (make_golden.py beside each family's golden folder).

Independent of the C++ code: every byte is packed by hand from the message
tables (little-endian numbers, bool and enumerations one byte, float and
double as IEEE bits, a string as a u32 length and its bytes). The file format
is in README.md beside this file.
"""
import os
import struct


def _fmt(kind, value):
    if kind in ("str", "str80"):
        return '"%s"' % value
    if kind == "bool":
        return "1" if value else "0"
    return repr(value) if isinstance(value, float) else str(value)


def _pack(kind, value):
    if kind == "bool":
        return bytes([1 if value else 0])
    if kind in ("u8", "e8", "flags"):
        return struct.pack("<B", value)
    if kind == "u16":
        return struct.pack("<H", value)
    if kind == "i32":
        return struct.pack("<i", value)
    if kind == "u32":
        return struct.pack("<I", value)
    if kind == "f32":
        return struct.pack("<f", value)
    if kind == "f64":
        return struct.pack("<d", value)
    if kind in ("str", "str80"):
        raw = value.encode()
        return struct.pack("<I", len(raw)) + raw
    # Types of the core: serial settings and the NTRIP enumerations are one
    # byte each.
    if kind in ("char_size", "parity", "stop_bits", "ntrip_carrier", "ntrip_solution", "ntrip_auth"):
        return struct.pack("<B", value)
    raise ValueError(kind)


def f(kind, path, value):
    """One field: a line of the golden file."""
    return [(path, kind, value)]


def rec(prefix, *fields):
    """A record's fields under prefix."""
    out = []
    for field in fields:
        for path, kind, value in field:
            out.append((prefix + path, kind, value))
    return out


def lst(name, count_kind, elements):
    """A counted list: the count, then each element (a list of fields, or
    one (kind, value) pair for plain elements)."""
    out = [(name + ".count", count_kind, len(elements))]
    for i, el in enumerate(elements):
        if isinstance(el, tuple):
            out.append(("%s[%d]" % (name, i), el[0], el[1]))
        else:
            out += rec("%s[%d]." % (name, i), *el)
    return out


def arr(name, elements):
    out = []
    for i, el in enumerate(elements):
        out += rec("%s[%d]." % (name, i), *el)
    return out


def cat(*parts):
    out = []
    for p in parts:
        out += p
    return out


B = lambda p, v: f("bool", p, v)
U8 = lambda p, v: f("u8", p, v)
U16 = lambda p, v: f("u16", p, v)
I32 = lambda p, v: f("i32", p, v)
U32 = lambda p, v: f("u32", p, v)
F32 = lambda p, v: f("f32", p, v)
F64 = lambda p, v: f("f64", p, v)
S = lambda p, v: f("str", p, v)
S80 = lambda p, v: f("str80", p, v)
E = lambda p, v: f("e8", p, v)

# Field layouts of long messages the families share, from their values.
DATUM_PARAMS = [("f64", "ellipsoid_1"), ("i32", "ellipsoid_2"), ("f64", "ellipsoid_3")] + [
    ("f64", n) for n in ("translation_x", "translation_y", "translation_z", "rotation_x", "rotation_y",
                         "rotation_z", "translation_scale", "translation_rate_x", "translation_rate_y",
                         "translation_rate_z", "rotation_rate_x", "rotation_rate_y", "rotation_rate_z",
                         "rotation_rate_scale")]


def datum_user(output_datum, params):
    """A datum message with user parameters (17 values in DATUM_PARAMS order)."""
    return cat(B("user_defined", True), E("output_datum", output_datum),
               [(name, kind, v) for (kind, name), v in zip(DATUM_PARAMS, params)])


EXT_NAV_HEAD = [("f64", "tstamp"), ("u32", "gps_week"), ("f64", "gps_seconds"), ("bool", "nav_valid"),
                ("e8", "datum_code"), ("e8", "geoid_code"), ("e8", "nav_mode"), ("e8", "nav_source"),
                ("u16", "station_id"), ("u8", "failure_code"), ("bool", "rapid_recovery")]
EXT_NAV_TAIL = [("f64", n) for n in ("set_delta_north", "set_delta_east", "set_delta_up", "lat_stddev",
                                     "lon_stddev", "height_stddev", "velocity_north", "velocity_east",
                                     "velocity_up")]


def ext_nav(head, tail):
    """An extended navigation message: the 11 values of EXT_NAV_HEAD, the 9
    of EXT_NAV_TAIL."""
    return [(name, kind, v) for (kind, name), v in zip(EXT_NAV_HEAD + EXT_NAV_TAIL, list(head) + list(tail))]


def ipv4(a, b, c, d):
    return (a << 24) | (b << 16) | (c << 8) | d


HEAD = """# {family} device message {ident}: {name}
# Contents after the header (category 4, type {ident}, reserved 255).
# Each "case" line starts a sample; each line after it is one field:
# its bytes in hex, ";", the field's path, "=", its value.
"""


def write_all(out_dir, family, messages):
    """Rewrites out_dir/NNN_name.hex for every message of
    messages = {ident: (name, {case: fields})}."""
    os.makedirs(out_dir, exist_ok=True)
    for old in os.listdir(out_dir):
        if old.endswith(".hex"):
            os.remove(os.path.join(out_dir, old))
    for ident in sorted(messages):
        name, cases = messages[ident]
        lines = [HEAD.format(family=family, ident=ident, name=name)]
        for case, fields in cases.items():
            lines.append("case %s\n" % case)
            for path, kind, value in fields:
                hexs = " ".join("%02x" % b for b in _pack(kind, value))
                lines.append("%s ; %s = %s\n" % (hexs, path, _fmt(kind, value)))
        with open(os.path.join(out_dir, "%03d_%s.hex" % (ident, name)), "w") as out:
            out.writelines(lines)
