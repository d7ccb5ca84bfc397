/*
 * Shared support for the parser tests: it turns text into a framed message, lets a parser decode
 * it and keeps the resulting records for inspection. The feeders own a parser and an out-list, and
 * their queries select records by their run-time class. The printing half walks a record through
 * its own static fields function, which hands the values to a printer as a callback, so a record
 * class needs no printing code of its own.
 */
#ifndef NMEA_PARSE_TESTS_PARSE_HELPER_H
#define NMEA_PARSE_TESTS_PARSE_HELPER_H

// Test helpers: feeding sentences to a parser, picking records of one class
// from the out-list, and a one-line text form of every record the parser makes.

#include "nmea_parse/nmea_parser.h"
#include "../../tests/sentence_helper.h"

#include <vorn/commands.h>
#include <vorn/data_marine.h>
#include <vorn/data_nav.h>
#include <vorn/data_qc.h>
#include <vorn/data_sat.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace vorn_test {

using vorn_test::withChecksum;

// Frames one line (with its line end) and decodes it; false when it does not frame.
inline bool feedLine(vorn::nmeaParser_t& parser, const std::string& line, vorn::msg_list_t& out)
{
    vorn::nmeaFormat_t format(line.data(), static_cast<unsigned>(line.size()));
    // No message object may come back even though the line frames. Nothing is decoded then, but
    // the result is still true, because it reports framing alone.
    std::unique_ptr<vorn::nmeaMsg_t> msg(vorn::nmeaMsg_t::create(format));
    if (msg)
        parser.decode(*msg, out);
    return format.isValid();
}

// The parser persists from one feed to the next, so switches, time stamp and partial groups carry
// over. The out-list holds the last sentence only.
struct feeder_t {
    vorn::nmeaParser_t parser;
    vorn::msg_list_t out;

    // Decodes one sentence body (checksum added) into a fresh out-list.
    feeder_t& feed(const std::string& body)
    {
        // The list's records are deleted here, so pointers taken from all() or one() must not be
        // used after the next feed.
        out.clear_and_delete();
        feedLine(parser, withChecksum(body), out);
        return *this;
    }

    template <typename T>
    std::vector<const T*> all() const
    {
        std::vector<const T*> result;
        for (const vorn::msg_t* m : out) {
            if (const T* t = dynamic_cast<const T*>(m))
                result.push_back(t);
        }
        return result;
    }

    // Null means none or several: with two records of the class it does not pick the first. Use
    // all() where more than one is expected.
    template <typename T>
    const T* one() const
    {
        const std::vector<const T*> records = all<T>();
        return records.size() == 1 ? records.front() : nullptr;
    }

    std::vector<std::uint32_t> types() const
    {
        std::vector<std::uint32_t> result;
        for (const vorn::msg_t* m : out)
            result.push_back(m->type());
        return result;
    }
};

// A feeder whose parser has a time stamp (1000 s) and takes none from the
// sentences, so that the time gate is open whatever the sentence times.
struct stamped_t : feeder_t {
    stamped_t()
    {
        parser.setAutoUpdateTimestamp(false);
        parser.setTimestamp(1000.0);
    }
};

// ---- text form --------------------------------------------------------------


struct printer_t {
    std::ostream& os;

    // The fold over the comma operator prints the values from left to right, so the text follows
    // the order in which fields passes them.
    template <typename... A>
    void operator()(const A&... values)
    {
        (print(values), ...);
    }

    void print(bool v) { os << ' ' << (v ? "true" : "false"); }
    void print(float v) { printReal(v); }
    void print(double v) { printReal(v); }
    void print(const std::string& v) { os << " \"" << v << '"'; }
    // The cast makes the byte print as a number. Without it a stream would write the character
    // with that code, for example a line feed for 10.
    void print(std::uint8_t v) { os << ' ' << static_cast<unsigned>(v); }

    // Each element has to offer a static fields function as records do. Passing this same printer
    // lets lists nest inside the line.
    template <typename T, typename A>
    void print(const std::vector<T, A>& list)
    {
        os << " [";
        for (const T& item : list) {
            os << " {";
            T::fields(item, *this);
            os << " }";
        }
        os << " ]";
    }

    // Takes the integer types without an overload of their own. For bool and the byte type the
    // plain functions above win, because a non-template is preferred on an equal match.
    template <typename T>
    std::enable_if_t<std::is_integral_v<T>> print(T v)
    {
        os << ' ' << v;
    }

    // Six significant digits hide noise in the last places of a float: 0.257222 prints the same
    // from a float as from a double.
    void printReal(double v)
    {
        char text[32];
        std::snprintf(text, sizeof text, " %.6g", v);
        os << text;
    }
};

// Writes nothing and returns false when the message is not a T, so that the caller can go on to
// the next class.
template <typename T>
bool printAs(const vorn::msg_t* m, std::ostream& os)
{
    const T* record = dynamic_cast<const T*>(m);
    if (!record)
        return false;
    os << vorn::data_type_name(record->data_type());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, " @%.3f", record->timestamp);
    os << stamp;
    printer_t p {os};
    T::fields(*record, p);
    return true;
}

template <typename... T>
void printRecord(const vorn::msg_t* m, std::ostream& os)
{
    // The time sync is a command and not a data record, so it is handled before the record classes
    // are tried.
    if (const auto* sync = dynamic_cast<const vorn::cmd_time_sync_t*>(m)) {
        char text[48];
        std::snprintf(text, sizeof text, "time_sync %.3f", sync->time);
        os << text;
        return;
    }
    // The fold over || stops at the first class that matches, so a message is printed once. If
    // none matches, its category and type are written instead.
    if (!(printAs<T>(m, os) || ...))
        os << "unexpected message " << m->category() << '/' << m->type();
}

inline void printRecords(const vorn::msg_list_t& list, std::ostream& os)
{
    using namespace vorn;
    for (const msg_t* m : list) {
        // A record class has to be named in this list to be printed with its fields. One that is
        // missing shows up as an unexpected message.
        printRecord<data_cog_t, data_diff_t, data_diff_detail_t, data_fix_mode_t, data_fix_type_t, data_fom_t,
            data_h_dop_t, data_height_t, data_pos_t, data_pr_stats_t, data_pv_dop_t, data_sat_track_t,
            data_sat_count_t, data_sat_use_t, data_sog_t, data_qc_t, data_qc_mde_t, data_qc_gbs_t,
            data_ext_nav_mode_t, data_rot_t, data_heading_t, data_range_bearing_t, data_wind_speed_t,
            data_wind_direction_t, data_depth_t, data_datum_t, data_pos_offset_vessel_t, data_pos_offset_cardinal_t,
            data_pos_target_accuracy_t, data_pos_target_depth_t, data_pos_target_status_t, data_vhd_info_t>(m, os);
        os << '\n';
    }
}

} // namespace vorn_test

#endif
