// The correction, RTK, SBAS and RTCM 3 commands of the Hemisphere emulator
// ($JDIFF, $JDIFFX, $JRTK, $JPHOENIX, $JGEO, $JRTCM3, "$JASC,PSAT,...") and
// the "$PSAT" streams they subscribe to.

#include "hemisphere_stateful_receiver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hobrak_test {

namespace receiver_corrections_detail {

using fields_t = std::vector<std::string>;

std::string joined_list(const fields_t& f)
{
    std::string out;
    for (const std::string& s : f)
        out += (out.empty() ? "" : ",") + s;
    return out;
}

fields_t split_list(const std::string& list)
{
    fields_t out;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at)
            out.push_back(list.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

bool contains(const fields_t& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

void remove_item(fields_t& l, const std::string& s) { l.erase(std::remove(l.begin(), l.end(), s), l.end()); }

std::string printed_text(const char* format, double a, double b, double c)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// The SBAS satellites in view: PRN, longitude, elevation, azimuth.
struct sbas_sat_t {
    unsigned prn;
    double longitude, elevation, azimuth;
};
const sbas_sat_t sbas_sats[] = {{133, -129.0, 12.5, 255.0}, {135, -117.0, 18.3, 240.5}, {138, -107.3, 24.1, 228.0}};

// The type of corrections a source delivers when the type is left to the
// receiver (AUTO): L-band gives Atlas, SBAS its own, a beacon RTCM 2, e-Dif
// its own, a port or RTK link RTCM 3.
std::string auto_type_of(const std::string& source)
{
    static const std::pair<const char*, const char*> rows[] = {
        {"LBAND", "ATLAS"}, {"SBAS", "SBAS"}, {"BEACON", "RTCM2"}, {"X", "EDIF"}, {"NONE", "NONE"}};
    for (const auto& [from, type] : rows)
        if (source == from)
            return type;
    return "RTCM3";
}

} // namespace receiver_corrections_detail

using namespace receiver_corrections_detail;

bool hemisphere_stateful_receiver_t::corrections(const fields_t& f)
{
    const std::string& word = f[0];
    if (word == "JASC" && f.size() > 3 && f[1] == "PSAT") {
        psat_output(f);
        return true;
    }
    if (word == "JDIFF")
        diff_command(f);
    else if (word == "JDIFFX" && f.size() > 1 && (f[1] == "SOURCE" || f[1] == "TYPE"))
        diffx_source_type(f);
    else if (word == "JDIFFX" && f.size() > 1)
        diffx_command(f);
    else if (word == "JRTK")
        rtk_command(f);
    else if (word == "JPHOENIX")
        phoenix_command(f);
    else if (word == "JGEO")
        geo_command(f);
    else if (word == "JRTCM3")
        rtcm3_command(f);
    else
        return false;
    return true;
}

// "$JASC,PSAT,SUB,RATE[,PORT]": rate 0 stops the stream.
void hemisphere_stateful_receiver_t::psat_output(const fields_t& f)
{
    const std::string key = "ASC," + port_of(f.size() > 4 ? f[4] : std::string()) + ",PSAT," + f[2];
    if (std::strtod(f[3].c_str(), nullptr) > 0)
        live_[key] = f[3];
    else
        live_.erase(key);
    next_due_.erase(key);
    acknowledge();
}

// The type in use: the one set, or under AUTO (and while none was set)
// the one the source delivers. The receiver reports this type, never AUTO.
std::string hemisphere_stateful_receiver_t::diff_type_in_use() const
{
    const std::string* type = setting("JDIFF,TYPE");
    return type && *type != "AUTO" ? *type : auto_type_of(value_or("JDIFF", "SBAS"));
}

// "$JDIFF,SOURCE[,TYPE][,SAVE]" sets (SAVE stores it at once), "$JDIFF"
// asks; both are answered "$>JDIFF,SOURCE[,TYPE]", the type (in use) once
// one was set.
void hemisphere_stateful_receiver_t::diff_command(const fields_t& f)
{
    if (f.size() > 1 && !f[1].empty()) {
        live_["JDIFF"] = f[1];
        if (f.size() > 2 && !f[2].empty() && f[2] != "SAVE")
            live_["JDIFF,TYPE"] = f[2];
        else
            live_.erase("JDIFF,TYPE");
        if (f.back() == "SAVE") {
            saved_["JDIFF"] = live_["JDIFF"];
            saved_.erase("JDIFF,TYPE");
            if (const std::string* type = setting("JDIFF,TYPE"))
                saved_["JDIFF,TYPE"] = *type;
        }
    }
    reply("JDIFF," + value_or("JDIFF", "SBAS") + (setting("JDIFF,TYPE") ? "," + diff_type_in_use() : std::string()));
}

// "$JDIFFX,SOURCE[,source]" and "$JDIFFX,TYPE[,type]": the same setting as
// "$JDIFF", one half at a time; the type answered is the one in use.
void hemisphere_stateful_receiver_t::diffx_source_type(const fields_t& f)
{
    const bool source = f[1] == "SOURCE";
    if (f.size() > 2 && !f[2].empty())
        live_[source ? "JDIFF" : "JDIFF,TYPE"] = f[2];
    reply("JDIFFX," + f[1] + "," + (source ? value_or("JDIFF", "SBAS") : diff_type_in_use()));
}

// "$JDIFFX,INCLUDE,types" accepts the types (and stops refusing them),
// "$JDIFFX,EXCLUDE,types" refuses them; "$JDIFFX,GNSSOUT,C,YES|NO" puts a
// constellation's corrections out or not. Without values each lists.
void hemisphere_stateful_receiver_t::diffx_command(const fields_t& f)
{
    const std::string& sub = f[1];
    if (sub == "AVAILABLE")
        return reply("JDIFFX,AVAILABLE," + value_or("JDIFFX,AVAILABLE", ""));
    if (sub == "INCLUDE" || sub == "EXCLUDE") {
        fields_t inc = split_list(value_or("JDIFFX,INCLUDE", "")), exc = split_list(value_or("JDIFFX,EXCLUDE", ""));
        for (std::size_t i = 2; i < f.size(); ++i) {
            if (f[i].empty())
                continue;
            fields_t& to = sub == "INCLUDE" ? inc : exc;
            remove_item(sub == "INCLUDE" ? exc : inc, f[i]);
            if (!contains(to, f[i]))
                to.push_back(f[i]);
        }
        live_["JDIFFX,INCLUDE"] = joined_list(inc);
        live_["JDIFFX,EXCLUDE"] = joined_list(exc);
        return reply("JDIFFX," + sub + "," + live_["JDIFFX," + sub]);
    }
    if (sub != "GNSSOUT")
        return;
    fields_t out = split_list(value_or("JDIFFX,GNSSOUT", ""));
    if (f.size() > 3 && (f[3] == "YES" || f[3] == "NO")) {
        remove_item(out, f[2]);
        if (f[3] == "YES")
            out.push_back(f[2]);
        fields_t ordered;
        for (const char* c : {"GPS", "GLONASS", "BEIDOU"})
            if (contains(out, c))
                ordered.push_back(c);
        live_["JDIFFX,GNSSOUT"] = joined_list(ordered);
        return reply("JDIFFX,GNSSOUT," + f[2] + "," + f[3]);
    }
    reply("JDIFFX,GNSSOUT," + value_or("JDIFFX,GNSSOUT", ""));
}

// "$JRTK,1,lat,lon,height" or "$JRTK,1,P" sets the reference position
// (a latitude beyond 90 degrees FAILS), "$JRTK,5,0|1" the transmission,
// "$JRTK,28,id" the station id (beyond 1023 FAILS); 6, 17 and 18 report
// the transmission status, the base position and the base's bearing or
// offsets.
void hemisphere_stateful_receiver_t::rtk_command(const fields_t& f)
{
    if (f.size() < 2)
        return;
    const std::string& n = f[1];
    const bool set = f.size() > 2 && !f[2].empty();
    if (n == "1") {
        if (set && f[2] == "P") {
            const hemisphere_frames::epoch_t e = epoch();
            live_["JRTK,1"] = printed_text("%.8f,%.8f,%.3f", e.latitude, e.longitude, e.height);
        } else if (set) {
            if (f.size() < 5 || std::fabs(std::strtod(f[2].c_str(), nullptr)) > 90.0)
                return reply("JRTK,1,FAILED,INVALID POSITION");
            live_["JRTK,1"] = f[2] + "," + f[3] + "," + f[4];
        }
        return reply("JRTK,1," + value_or("JRTK,1", ""));
    }
    if (n == "5" || n == "28") {
        if (set && n == "28" && std::strtoul(f[2].c_str(), nullptr, 10) > 1023)
            return reply("JRTK,28,FAILED,INVALID ID");
        if (set)
            live_["JRTK," + n] = f[2];
        return reply("JRTK," + n + "," + value_or("JRTK," + n, "0"));
    }
    const bool transmitting = value_or("JRTK,5", "0") == "1";
    if (n == "6")
        return reply(transmitting ? "JRTK,6,0,1,1" : "JRTK,6,30,1,0");
    if (n == "17")
        return reply("JRTK,17," + value_or("JRTK,1", ""));
    if (n == "18" && f.size() > 2 && f[2] == "BEARING")
        return reply("JRTK,18,42.5");
    if (n == "18")
        return reply("JRTK,18,1250.75,920.10,847.30,-1.25");
}

// "$JPHOENIX,MODE,name,accuracy" sets, "$JPHOENIX" asks.
void hemisphere_stateful_receiver_t::phoenix_command(const fields_t& f)
{
    if (f.size() > 3 && f[1] == "MODE" && !f[2].empty())
        live_["JPHOENIX"] = f[2] + "," + f[3];
    reply("JPHOENIX,MODE," + value_or("JPHOENIX", "OFF,0.10"));
}

// "$JGEO" names the selected SBAS satellite (the first fixed PRN, or 135
// when automatic); "$JGEO,ALL" describes every SBAS satellite in view.
void hemisphere_stateful_receiver_t::geo_command(const fields_t& f)
{
    if (f.size() > 1 && f[1] == "ALL") {
        for (const sbas_sat_t& s : sbas_sats)
            reply("JGEO,PRN=" + std::to_string(s.prn)
                  + printed_text(",LON=%.1f,EL=%.1f,AZ=%.1f", s.longitude, s.elevation, s.azimuth));
        return;
    }
    const fields_t prns = split_list(value_or("JWAASPRN", "AUTO"));
    const std::string prn = prns.empty() || prns[0] == "AUTO" ? std::string("135") : prns[0];
    reply("JGEO,SENT=1575.4200,USED=1575.4200,PRN=" + prn);
}

// "$JRTCM3,ANTNAME,name" names the antenna, "$JRTCM3,NULLANT" clears it;
// "$JRTCM3,INCLUDE,types" / "$JRTCM3,EXCLUDE,types" move message types
// between the two lists. Without values each lists.
void hemisphere_stateful_receiver_t::rtcm3_command(const fields_t& f)
{
    const std::string sub = f.size() > 1 ? f[1] : std::string();
    if (sub == "NULLANT")
        live_["JRTCM3,ANTNAME"] = "";
    if (sub == "ANTNAME" && f.size() > 2 && !f[2].empty())
        live_["JRTCM3,ANTNAME"] = f[2];
    if (sub == "NULLANT" || sub == "ANTNAME")
        return reply("JRTCM3,ANTNAME," + value_or("JRTCM3,ANTNAME", ""));
    if (sub != "INCLUDE" && sub != "EXCLUDE")
        return;
    fields_t inc = split_list(value_or("JRTCM3,INCLUDE", "")), exc = split_list(value_or("JRTCM3,EXCLUDE", ""));
    for (std::size_t i = 2; i < f.size(); ++i) {
        if (f[i].empty())
            continue;
        fields_t& to = sub == "INCLUDE" ? inc : exc;
        remove_item(sub == "INCLUDE" ? exc : inc, f[i]);
        if (!contains(to, f[i]))
            to.push_back(f[i]);
    }
    live_["JRTCM3,INCLUDE"] = joined_list(inc);
    live_["JRTCM3,EXCLUDE"] = joined_list(exc);
    reply("JRTCM3," + sub + "," + live_["JRTCM3," + sub]);
}

// The frames of the streams these commands subscribe to; empty for others.
std::string hemisphere_stateful_receiver_t::corrections_output(const std::string& id,
                                                               const hemisphere_frames::epoch_t& e) const
{
    using hemisphere_frames::sentence;
    if (id == "GPGBS") {
        const double s = std::fmod(e.tow - 18.0, 86400.0);
        char t[16];
        std::snprintf(t, sizeof t, "%02d%02d%05.2f", static_cast<int>(s / 3600), static_cast<int>(std::fmod(s, 3600) / 60),
                      std::fmod(s, 60.0));
        return sentence(std::string("PSAT,GBS,") + t + ",1.5,2.5,3.5,17,0.1,0.2,0.3,1,2,3");
    }
    if (id == "PSAT,RTKPROG")
        return sentence("PSAT,RTKPROG,1,1,12,1.5,2.5,3.5,3");
    if (id == "PSAT,RTKSTAT")
        // the differential type is the one in use, as $JDIFF reports it
        return sentence(std::string("PSAT,RTKSTAT,") + hemisphere_frames::rtk_mode(e.quality) + "," + diff_type_in_use() + ","
                        + std::to_string(std::lround(e.correction_age))
                        + ",x,1.5,(,L1,L2,G1,)(,9,8,4,)(,A,B,C,),0,0,0.02,0,0");
    if (id == "PSAT,SMARTBASE") {
        const fields_t mode = split_list(value_or("JPHOENIX", "OFF,0.10"));
        const std::string accuracy = mode.size() > 1 ? mode[1] : std::string("0.10");
        return sentence(printed_text("PSAT,SMARTBASE,%.1f,2,1,", e.tow, 0, 0) + accuracy
                        + ",0.05,60,51.5,-0.125,45.5," + value_or("JRTK,5", "0"));
    }
    return {};
}

} // namespace hobrak_test
