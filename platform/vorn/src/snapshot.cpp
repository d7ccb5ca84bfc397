/*
 * Renders cached receiver data as rows of HTML tables. A row object takes its value from the cache
 * when constructed, through one of the set functions, which format it to text; streaming the row
 * then escapes and prints it. A row whose record is missing or not valid keeps no value and shows
 * a placeholder. Row and heading operators write only their own table rows, so the caller must
 * open the table before them and close it afterwards.
 */
#include "vorn/snapshot.h"

#include "vorn/data_cache.h"
#include "vorn/net_types.h"
#include "vorn/serial_types.h"
#include "vorn/text.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <ostream>

namespace vorn {

const char* const snapshot_no_value_str = "-";

namespace {

constexpr double PI = 3.141592653589793;


// Only opens the table; nothing here writes the closing tag, which is left to the caller. The html
// flag selects the variant with borders.
void write_table_start(std::ostream& os, bool html)
{
    if (html)
        os << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
    else
        os << "<table>\n";
}

// "51.500000000 N"
std::string hemisphere_angle(double rad, char pos, char neg)
{
    double deg = rad * 180.0 / PI;
    // The sign moves into the letter: -0.25 degrees of latitude becomes "0.250000000 S", and zero
    // takes the positive letter.
    return format_fixed(std::fabs(deg), 9) + " " + (deg < 0.0 ? neg : pos);
}

template <typename R>
const R* cached(const data_cache_t& cache)
{
    return cache.get<R>();
}

} // namespace

std::string html_escape(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // Works on one input character at a time, so the "&" of an entity just written is not
        // escaped again. Text that is already escaped would be escaped twice.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string time_string(std::uint64_t unix_seconds)
{
    constexpr std::uint64_t last = 253402300799;  // 9999-12-31 23:59:59
    // Checked before the cast, so the signed time_t gets a value within range and the year stays
    // at four digits.
    if (unix_seconds > last)
        return Unknown_str;
    const std::time_t secs = static_cast<std::time_t>(unix_seconds);
    std::tm tm{};
    // gmtime_r fills the local tm, where gmtime would use a buffer shared between threads.
    if (!gmtime_r(&secs, &tm))
        return Unknown_str;
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return buf;
}

std::string colspan_t::colspan_attr() const
{
    // The attribute starts with a space so it can directly follow a tag name; with no span set,
    // the tag stays bare.
    return colspan_set_ ? " colspan=\"" + std::to_string(colspan_) + "\"" : std::string();
}

snapshot_def_t::snapshot_def_t(const std::string& l, unsigned m) : mode(m), label(l) {}

snapshot_def_t::snapshot_def_t(const std::string& l, const std::string& v, unsigned m)
    : mode(m), label(l), value(v), value_set(true)
{
}

snapshot_def_t::~snapshot_def_t() = default;

// Null becomes an empty text. That still counts as a set value, so the cell is empty and doesn't
// show the placeholder. The copy to std::string also selects the overload below, where the other
// overloads end up too.
void snapshot_def_t::set(const char* text) { set(std::string(text ? text : "")); }

void snapshot_def_t::set(const std::string& text)
{
    value = text;
    value_set = true;
}

void snapshot_def_t::set(bool b) { set(std::string(b ? Yes_str : No_str)); }
void snapshot_def_t::set(int v) { set(std::to_string(v)); }
void snapshot_def_t::set(unsigned v) { set(std::to_string(v)); }
void snapshot_def_t::set(unsigned short v) { set(std::to_string(v)); }
void snapshot_def_t::set(unsigned long v) { set(std::to_string(v)); }
void snapshot_def_t::set(unsigned long long v) { set(std::to_string(v)); }
void snapshot_def_t::set(long long v) { set(std::to_string(v)); }
void snapshot_def_t::set(double v, int decimals) { set(format_fixed(v, decimals)); }
void snapshot_def_t::set(float v, int decimals) { set(format_fixed(static_cast<double>(v), decimals)); }

// Takes radians, as the cache holds them, and prints degrees.
void snapshot_def_t::set_angle(double rad, int decimals) { set(format_fixed(rad * 180.0 / PI, decimals)); }

void snapshot_def_t::set_ip_addr(std::uint32_t addr) { set(ipaddr_str_t(addr, 0).str()); }

void snapshot_def_t::set_distance(double metres, dist_unit_t unit, int decimals)
{
    // A foot is 0.3048 m, so 3.048 m gives 10 ft. A US survey foot is 1200/3937 m, so 1200 m gives
    // 3937 US ft. Any other unit is printed in metres.
    switch (unit) {
    case DIST_FEET: set(format_fixed(metres / 0.3048, decimals) + " ft"); break;
    case DIST_US_SURVEY_FEET: set(format_fixed(metres * 3937.0 / 1200.0, decimals) + " US ft"); break;
    default: set(format_fixed(metres, decimals) + " m"); break;
    }
}

std::ostream& operator<<(std::ostream& os, const snapshot_def_t& row)
{
    const std::string span = row.colspan_attr();
    // Label and value are escaped here at output, so rows must be given plain text, not markup.
    const std::string value = row.value_set ? html_escape(row.value) : snapshot_no_value_str;
    // Mode 2 writes the two cells without the row tags, so a caller can place several label and
    // value pairs in one table row and must write the tags itself.
    if (row.mode != 2)
        os << "<tr>";
    os << "<td" << span << ">" << html_escape(row.label) << "</td><td" << span << ">" << value << "</td>";
    if (row.mode != 2)
        os << "</tr>\n";
    return os;
}

std::ostream& operator<<(std::ostream& os, const snapshot_header_t& h)
{
    return os << "<tr><th" << h.colspan_attr() << ">" << html_escape(h.text) << "</th></tr>\n";
}

std::ostream& operator<<(std::ostream& os, const snapshot_subheader_t& h)
{
    return os << "<tr><td" << h.colspan_attr() << "><b>" << html_escape(h.text) << "</b></td></tr>\n";
}

std::ostream& operator<<(std::ostream& os, const snapshot_none_row_t& r)
{
    return os << "<tr><td" << r.colspan_attr() << ">" << html_escape(r.text) << "</td></tr>\n";
}

std::ostream& operator<<(std::ostream& os, const snapshot_device_table_t& t)
{
    // Unlike the table starts below, this writes a complete table, closed again, holding just the
    // title.
    return os << "<table>\n<tr><th>" << html_escape(t.title) << "</th></tr>\n</table>\n";
}

std::ostream& operator<<(std::ostream& os, const snapshot_two_column_table_start_t& t)
{
    write_table_start(os, t.html);
    return os;
}

std::ostream& operator<<(std::ostream& os, const snapshot_four_column_table_start_t& t)
{
    write_table_start(os, t.html);
    return os;
}

const char* fix_mode_string(std::uint32_t mode)
{
    static const char* const names[] = {"No Fix",    "Autonomous", "Differential", "Precise", "RTK Fixed",
                                        "RTK Float", "Estimated",  "Manual",       "Simulator"};
    // The table is indexed by the mode number, the same one the GGA builder writes as its quality;
    // 4 gives "RTK Fixed", and 9 or more gives "Unknown".
    return mode < sizeof names / sizeof names[0] ? names[mode] : Unknown_str;
}

// Cache rows: label, then how the value comes from the cache.
#define VORN_CACHE_ROW_CTORS(NAME, LABEL)                                                          \
    NAME::NAME() : snapshot_def_t(LABEL, 0) {}                                                     \
    NAME::NAME(const std::string& l) : snapshot_def_t(l, 0) {}                                     \
    NAME::~NAME() = default;                                                                       \
    NAME::NAME(const data_cache_t& cache) : snapshot_def_t(LABEL, 0)

// The macro ends with the header of the constructor that takes the cache, so the braces after each
// use are that constructor's body. If the body sets nothing, the row prints the placeholder.
VORN_CACHE_ROW_CTORS(snapshot_latitude_t, "Latitude")
{
    if (const auto* r = cached<data_pos_t>(cache); r && r->lat_valid)
        set(r->lat);
}
// Takes radians. It hides the base class overloads of set for this row type, hence the qualified
// call to reach the text version.
void snapshot_latitude_t::set(double rad) { snapshot_def_t::set(hemisphere_angle(rad, 'N', 'S')); }

VORN_CACHE_ROW_CTORS(snapshot_longitude_t, "Longitude")
{
    if (const auto* r = cached<data_pos_t>(cache); r && r->lon_valid)
        set(r->lon);
}
void snapshot_longitude_t::set(double rad) { snapshot_def_t::set(hemisphere_angle(rad, 'E', 'W')); }

VORN_CACHE_ROW_CTORS(snapshot_height_t, "Height")
{
    if (const auto* r = cached<data_height_t>(cache)) {
        // The ellipsoidal height is preferred, and the other height is used only when that one is
        // not valid. The label is the same in both cases.
        if (r->ellipsoidal_valid)
            set_distance(r->ellipsoidal_height, DIST_METRES, 2);
        else if (r->height_valid)
            set_distance(r->height, DIST_METRES, 2);
    }
}

VORN_CACHE_ROW_CTORS(snapshot_speed_t, "Speed")
{
    if (const auto* r = cached<data_sog_t>(cache); r && r->valid)
        set(format_fixed(r->speed, 3) + " m/s");
}

VORN_CACHE_ROW_CTORS(snapshot_course_t, "Course")
{
    if (const auto* r = cached<data_cog_t>(cache); r && r->valid)
        set_angle(r->course, 2);
}

VORN_CACHE_ROW_CTORS(snapshot_heading_t, "Heading")
{
    if (const auto* r = cached<data_heading_t>(cache))
        set_angle(r->heading, 2);
}

VORN_CACHE_ROW_CTORS(snapshot_hdop_t, "HDOP")
{
    if (const auto* r = cached<data_h_dop_t>(cache); r && r->valid)
        set(r->hdop, 2);
}

VORN_CACHE_ROW_CTORS(snapshot_pdop_t, "PDOP")
{
    if (const auto* r = cached<data_pv_dop_t>(cache); r && r->pdop_valid)
        set(r->pdop, 2);
}

VORN_CACHE_ROW_CTORS(snapshot_vdop_t, "VDOP")
{
    if (const auto* r = cached<data_pv_dop_t>(cache); r && r->vdop_valid)
        set(r->vdop, 2);
}

VORN_CACHE_ROW_CTORS(snapshot_num_sats_t, "Satellites Used")
{
    if (const auto* r = cached<data_sat_count_t>(cache))
        set(static_cast<unsigned>(r->count));
}

VORN_CACHE_ROW_CTORS(snapshot_fom_t, "Figure of Merit")
{
    if (const auto* r = cached<data_fom_t>(cache); r && r->valid)
        set_distance(r->fom, DIST_METRES, 3);
}

VORN_CACHE_ROW_CTORS(snapshot_dual_freq_t, "Dual Frequency")
{
    // Goes to the overload for the field's own type; a bool prints as Yes or No.
    if (const auto* r = cached<data_dual_freq_t>(cache))
        set(r->dual_freq);
}

VORN_CACHE_ROW_CTORS(snapshot_diff_name_t, "Differential Source")
{
    if (const auto* r = cached<data_diff_detail_t>(cache))
        set(r->diff_type_name);
}

VORN_CACHE_ROW_CTORS(snapshot_fix_mode_t, "Fix Mode")
{
    if (const auto* r = cached<data_fix_mode_t>(cache))
        set(fix_mode_string(r->mode));
}

VORN_CACHE_ROW_CTORS(snapshot_diff_age_t, "Differential Age")
{
    if (const auto* r = cached<data_diff_t>(cache); r && r->age_valid)
        set(format_fixed(r->age, 1) + " s");
}

#undef VORN_CACHE_ROW_CTORS

snapshot_qc_summary_t::snapshot_qc_summary_t(const data_cache_t& cache) : cache_(cache) {}

void snapshot_qc_summary_t::write(std::ostream& os) const
{
    os << snapshot_subheader_t("Quality Control", 2);
    const data_qc_t* qc = cache_.get<data_qc_t>();
    if (!qc) {
        // Without a QC record the section keeps its heading and shows a single "None" row.
        os << snapshot_none_row_t(None_str, 2);
        return;
    }
    // Label and value pairs in display order; a further float figure needs only another entry
    // here, and it is printed with three decimals like the rest.
    const struct {
        const char* label;
        float value;
    } rows[] = {
        {"Range RMS", qc->range_rms},           {"Error Ellipse Semi-major", qc->semi_major},
        {"Error Ellipse Semi-minor", qc->semi_minor}, {"Error Ellipse Orientation", qc->orientation},
        {"Latitude Error", qc->lat_error},      {"Longitude Error", qc->lon_error},
        {"Altitude Error", qc->alt_error},
    };
    for (const auto& r : rows) {
        snapshot_def_t row(r.label, 0);
        row.set(r.value, 3);
        os << row;
    }
    snapshot_def_t f("F-Test", 0);
    f.set(qc->f_test_passed ? "Passed" : "Failed");
    os << f;
}

std::ostream& operator<<(std::ostream& os, const snapshot_qc_summary_t& s)
{
    s.write(os);
    return os;
}

} // namespace vorn
