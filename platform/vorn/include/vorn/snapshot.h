#ifndef VORN_SNAPSHOT_H
#define VORN_SNAPSHOT_H

// Building blocks of the HTML snapshot that a device writes on request:
// table starts, headers, labelled value rows and rows built from the data
// cache. Each block is written with its stream operator. Texts are
// HTML-escaped. The html flag of a table start selects a framed table
// (border and padding) when true and a plain one when false; everything
// else is the same for both.

#include "vorn/str_consts.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vorn {

class data_cache_t;

// Text shown for a row without a value.
extern const char* const snapshot_no_value_str;  // "-"

class colspan_t {
public:
    colspan_t() = default;
    colspan_t(int span) : colspan_(span), colspan_set_(true) {}
    void set_colspan(int span)
    {
        colspan_ = span;
        colspan_set_ = true;
    }
    int colspan() const { return colspan_; }
    bool colspan_set() const { return colspan_set_; }

    // " colspan=\"n\"" when a span is set, else empty.
    std::string colspan_attr() const;

private:
    int colspan_ = 0;
    bool colspan_set_ = false;
};

// Distance units of set_distance.
enum dist_unit_t : unsigned { DIST_METRES = 0, DIST_FEET = 1, DIST_US_SURVEY_FEET = 2 };

// One labelled row. Mode 0: a whole table row. Mode 2: the label and value
// cells only, for rows the caller opens and closes itself.
class snapshot_def_t : public colspan_t {
public:
    snapshot_def_t(const std::string& label, unsigned mode);
    snapshot_def_t(const std::string& label, const std::string& value, unsigned mode);
    virtual ~snapshot_def_t();

    void set(const char* text);
    void set(const std::string& text);
    void set(bool b);  // "Yes" / "No"
    void set(int v);
    void set(unsigned v);
    void set(unsigned short v);
    void set(unsigned long v);
    void set(unsigned long long v);
    void set(long long v);
    void set(double v, int decimals);
    void set(float v, int decimals);
    // An angle in radians, shown in degrees.
    void set_angle(double rad, int decimals);
    void set_ip_addr(std::uint32_t addr);
    // A distance in metres, shown in the given unit.
    void set_distance(double metres, dist_unit_t unit, int decimals);
    void set_distance(double metres, unsigned unit, int decimals)
    {
        set_distance(metres, static_cast<dist_unit_t>(unit), decimals);
    }

    unsigned mode;
    std::string label;
    std::string value;
    bool value_set = false;
};

std::ostream& operator<<(std::ostream& os, const snapshot_def_t& row);

class snapshot_header_t : public colspan_t {
public:
    snapshot_header_t(const std::string& text, int columns) : colspan_t(columns), text(text) {}
    std::string text;
};
std::ostream& operator<<(std::ostream& os, const snapshot_header_t& h);

class snapshot_subheader_t : public colspan_t {
public:
    snapshot_subheader_t(const std::string& text, int columns) : colspan_t(columns), text(text) {}
    std::string text;
};
std::ostream& operator<<(std::ostream& os, const snapshot_subheader_t& h);

// A row holding only a text across the columns.
class snapshot_none_row_t : public colspan_t {
public:
    snapshot_none_row_t(const std::string& text, int columns) : colspan_t(columns), text(text) {}
    std::string text;
};
std::ostream& operator<<(std::ostream& os, const snapshot_none_row_t& r);

// The device's title block.
class snapshot_device_table_t {
public:
    explicit snapshot_device_table_t(const std::string& title) : title(title) {}
    std::string title;
};
std::ostream& operator<<(std::ostream& os, const snapshot_device_table_t& t);

class snapshot_two_column_table_start_t {
public:
    explicit snapshot_two_column_table_start_t(bool html) : html(html) {}
    bool html;
};
std::ostream& operator<<(std::ostream& os, const snapshot_two_column_table_start_t& t);

class snapshot_four_column_table_start_t {
public:
    explicit snapshot_four_column_table_start_t(bool html) : html(html) {}
    bool html;
};
std::ostream& operator<<(std::ostream& os, const snapshot_four_column_table_start_t& t);

// Rows from the data cache: each finds its own value (none when the cache
// has no such record or it is not valid).
#define VORN_SNAPSHOT_CACHE_ROW(NAME)                                                              \
    class NAME : public snapshot_def_t {                                                           \
    public:                                                                                        \
        NAME();                                                                                    \
        explicit NAME(const std::string& label);                                                   \
        explicit NAME(const data_cache_t& cache);                                                  \
        ~NAME() override;                                                                          \
        using snapshot_def_t::set;                                                                 \
    };
VORN_SNAPSHOT_CACHE_ROW(snapshot_height_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_speed_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_course_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_heading_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_hdop_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_pdop_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_vdop_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_num_sats_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_fom_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_dual_freq_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_diff_name_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_fix_mode_t)
VORN_SNAPSHOT_CACHE_ROW(snapshot_diff_age_t)
#undef VORN_SNAPSHOT_CACHE_ROW

// Latitude and longitude rows: also settable from radians with set(double).
class snapshot_latitude_t : public snapshot_def_t {
public:
    snapshot_latitude_t();
    explicit snapshot_latitude_t(const std::string& label);
    explicit snapshot_latitude_t(const data_cache_t& cache);
    ~snapshot_latitude_t() override;
    using snapshot_def_t::set;
    void set(double rad);
};

class snapshot_longitude_t : public snapshot_def_t {
public:
    snapshot_longitude_t();
    explicit snapshot_longitude_t(const std::string& label);
    explicit snapshot_longitude_t(const data_cache_t& cache);
    ~snapshot_longitude_t() override;
    using snapshot_def_t::set;
    void set(double rad);
};

// Text of a fix code (GGA scale): "No Fix", "Autonomous", ...
const char* fix_mode_string(std::uint32_t mode);

// The quality-control summary: a subheader and the rows of the latest
// quality-control record of the cache (none row when there is none).
class snapshot_qc_summary_t {
public:
    explicit snapshot_qc_summary_t(const data_cache_t& cache);
    void write(std::ostream& os) const;

private:
    const data_cache_t& cache_;
};
std::ostream& operator<<(std::ostream& os, const snapshot_qc_summary_t& s);

// A time of the UTC seconds count as "YYYY-MM-DD HH:MM:SS UTC"; Unknown_str
// past the year 9999.
std::string time_string(std::uint64_t unix_seconds);

// Text with &, <, > and " escaped.
std::string html_escape(const std::string& s);

} // namespace vorn

#endif
