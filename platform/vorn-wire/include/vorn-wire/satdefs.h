#ifndef VORN_WIRE_SATDEFS_H
#define VORN_WIRE_SATDEFS_H

// The correction-satellite definitions file, read the same way by the
// device server and the application. Text, one entry a line:
//   config_id=<text>
//   wql=<id>,<longitude degrees, east positive>,<on net 1: 0|1>,<on net 2: 0|1>,<name>
//   sbas=<prn>,<longitude degrees, east positive>,<name>
// Blank lines and lines starting with '#' are skipped. A line of any other
// form, or a config_id or name with anything but printable ASCII, makes the
// whole file invalid (nothing is taken from it).

#include "vorn-wire/text_check.h"

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace vorn_wire {

struct corr_sat_def_t {
    std::uint32_t id = 0;
    double longitude = 0.0;  // degrees, east positive
    bool net1 = false;
    bool net2 = false;
    std::string name;
    bool operator==(const corr_sat_def_t& o) const
    {
        return id == o.id && longitude == o.longitude && net1 == o.net1 && net2 == o.net2 && name == o.name;
    }
};

struct satdefs_t {
    std::string config_id;
    std::vector<corr_sat_def_t> wql;
    std::vector<corr_sat_def_t> sbas;
};

namespace satdefs_detail {

inline std::vector<std::string> split(const std::string& s, std::size_t fields)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (out.size() + 1 < fields) {
        std::size_t comma = s.find(',', pos);
        if (comma == std::string::npos)
            break;
        out.push_back(s.substr(pos, comma - pos));
        pos = comma + 1;
    }
    out.push_back(s.substr(pos));  // the last field (the name) may hold commas
    return out;
}

inline bool number(const std::string& s, double& v)
{
    std::istringstream is(s);
    is.imbue(std::locale::classic());
    if (!(is >> v))
        return false;
    is >> std::ws;
    return is.eof() && v >= -360.0 && v <= 360.0;
}

inline bool id(const std::string& s, std::uint32_t& v)
{
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    v = static_cast<std::uint32_t>(std::stoul(s));
    return true;
}

inline bool flag(const std::string& s, bool& v)
{
    if (s != "0" && s != "1")
        return false;
    v = s == "1";
    return true;
}

} // namespace satdefs_detail

inline bool parse_satdefs(const std::string& text, satdefs_t& out, std::string* error = nullptr)
{
    using namespace satdefs_detail;
    satdefs_t result;
    std::istringstream in(text);
    std::string line;
    unsigned line_no = 0;
    auto fail = [&](const std::string& why) {
        if (error)
            *error = "line " + std::to_string(line_no) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            return fail("no '='");
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        corr_sat_def_t sat;
        if (key == "config_id") {
            if (!printable_ascii(value))
                return fail("config_id with a byte that is not printable ASCII");
            result.config_id = value;
        } else if (key == "wql") {
            std::vector<std::string> f = split(value, 5);
            if (f.size() != 5 || !id(f[0], sat.id) || !number(f[1], sat.longitude) || !flag(f[2], sat.net1)
                || !flag(f[3], sat.net2))
                return fail("bad wql entry");
            sat.name = f[4];
            if (!printable_ascii(sat.name))
                return fail("wql name with a byte that is not printable ASCII");
            result.wql.push_back(sat);
        } else if (key == "sbas") {
            std::vector<std::string> f = split(value, 3);
            if (f.size() != 3 || !id(f[0], sat.id) || !number(f[1], sat.longitude))
                return fail("bad sbas entry");
            sat.name = f[2];
            if (!printable_ascii(sat.name))
                return fail("sbas name with a byte that is not printable ASCII");
            result.sbas.push_back(sat);
        } else {
            return fail("unknown key \"" + key + "\"");
        }
    }
    out = std::move(result);
    return true;
}

} // namespace vorn_wire

#endif
