#ifndef DEVENGINE_SNAPSHOT_H
#define DEVENGINE_SNAPSHOT_H

// Pieces of a driver's HTML snapshot shared by every family: the frame of a
// section (table start, header, closing texts), rows valued only under a
// condition, output items two to a table row, and the value texts that do
// not depend on the family (enumeration tables, output schedules, times,
// secrets). The core's blocks escape every text they carry (labels, values,
// headers); the only markup a driver writes itself is the fixed text below,
// so nothing the receiver reports reaches the page unescaped.

#include "vorn/snapshot.h"
#include "vorn/str_consts.h"
#include "vorn/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>

namespace devengine::snapshot {

// The driver's own markup: the end of a table and the gap after it, and
// the row frame around two output items.
inline constexpr const char* table_end = "</table>\n";
inline constexpr const char* section_gap = "<br />\n\n";
inline constexpr const char* row_open = "<tr>";
inline constexpr const char* row_close = "</tr>\n";

// What a secret setting shows once it is set.
inline constexpr const char* secret_mask = "********";

// One table of a section: the core's table start and a header when made,
// the closing texts when it goes out of scope.
class table_t {
public:
    table_t(std::ostream& os, bool flag, const std::string& title, int columns = 2) : os_(os)
    {
        if (columns == 4)
            os_ << vorn::snapshot_four_column_table_start_t(flag);
        else
            os_ << vorn::snapshot_two_column_table_start_t(flag);
        os_ << vorn::snapshot_header_t(title, columns);
    }
    table_t(const table_t&) = delete;
    table_t& operator=(const table_t&) = delete;
    ~table_t() { os_ << table_end << section_gap; }

    template <class Block>
    table_t& operator<<(const Block& b)
    {
        os_ << b;
        return *this;
    }
    std::ostream& stream() { return os_; }

private:
    std::ostream& os_;
};

// A row labelled `label`, valued with `args` (the arguments of one of the
// core's `set` overloads) only when `when` holds.
template <class... Args>
vorn::snapshot_def_t row(const std::string& label, bool when, Args&&... args)
{
    vorn::snapshot_def_t r(label, 0);
    if (when)
        r.set(std::forward<Args>(args)...);
    return r;
}

// A subheader across `columns` columns.
inline vorn::snapshot_subheader_t subheader(const std::string& text, int columns = 2)
{
    return vorn::snapshot_subheader_t(text, columns);
}

// Writes labelled items two to a table row (the four-column layout); an odd
// count closes its last row after one item.
class pair_rows_t {
public:
    explicit pair_rows_t(std::ostream& os) : os_(os) {}
    pair_rows_t(const pair_rows_t&) = delete;
    pair_rows_t& operator=(const pair_rows_t&) = delete;
    ~pair_rows_t()
    {
        if (count_ % 2 == 1)
            os_ << row_close;
    }
    void add(const std::string& label, const std::string& value)
    {
        if (count_ % 2 == 0)
            os_ << row_open;
        os_ << vorn::snapshot_def_t(label, value, 2);
        if (count_ % 2 == 1)
            os_ << row_close;
        ++count_;
    }
    std::size_t count() const { return count_; }

private:
    std::ostream& os_;
    std::size_t count_ = 0;
};

// ---- value texts --------------------------------------------------------

// The text of value v in a table indexed by value; the core's unknown text
// past the table or for a gap (a null entry).
template <std::size_t N>
const char* enum_text(const char* const (&texts)[N], unsigned v)
{
    return v < N && texts[v] ? texts[v] : vorn::Unknown_str;
}

// A whole output rate in hertz of an interval in seconds, 0 when the rate
// is not whole or above 100 Hz (or the interval negative).
inline unsigned interval_to_rate(double interval)
{
    if (interval < 0)
        return 0;
    const double rate = 1.0 / interval;
    if (!(rate <= 100.0))
        return 0;
    const auto n = static_cast<unsigned>(rate);
    return rate - n > 0 ? 0 : n;
}

// The methods of an output schedule, by the family's own values.
struct output_methods_t {
    unsigned off;
    unsigned on_change;
    unsigned interval;
};

// The text of one output message's schedule: "Disabled", "On Change",
// "Interval 0.20(5Hz)" (the rate only when it is whole).
inline std::string output_schedule_text(unsigned method, double interval, const output_methods_t& methods)
{
    if (method == methods.off)
        return "Disabled";
    if (method == methods.on_change)
        return "On Change";
    if (method != methods.interval)
        return vorn::Unknown_str;
    std::string s = "Interval " + vorn::format_fixed(interval, 2);
    if (const unsigned hz = interval_to_rate(interval))
        s += "(" + std::to_string(hz) + "Hz)";
    return s;
}

// A time in seconds truncated toward zero to a whole count; 0 for a time
// before 0 or not a number, the largest count for one past it.
inline std::uint64_t whole_seconds(double t)
{
    if (!(t > 0))
        return 0;
    if (t >= 18446744073709551615.0)
        return UINT64_MAX;
    return static_cast<std::uint64_t>(t);
}

// Hours and minutes as HH:MM.
inline std::string hh_mm_text(unsigned hours, unsigned minutes)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u:%02u", hours, minutes);
    return buf;
}

// A message name of an output list: the receiver's refusal name reads "NAK".
inline std::string nak_label(const std::string& name, const std::string& nak_name)
{
    return name == nak_name ? std::string("NAK") : name;
}

// A password or key as a snapshot shows it: masked when set, empty when not.
inline std::string secret_text(const std::string& secret)
{
    return secret.empty() ? std::string() : std::string(secret_mask);
}

} // namespace devengine::snapshot

#endif
