/*
 * Collects single values into the cells of one CSV row and hands the finished row to a sink. A row
 * belongs to one message time: set_msg_tstamp flushes when the time changes, and flush empties the
 * builder whether or not the row was wanted. The update functions copy fields of matching records
 * from a message list into cells. Header and rows share one layout, time stamp first, so select
 * can cut both with the same field mask.
 */
#include "vorn/csv_builder.h"

#include "vorn/data_records.h"
#include "vorn/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vorn {

namespace {
// Names stand in the order of column_t, since row() writes the cells by index under them. A
// missing name would leave a null pointer that header() then appends.
const char* const column_names[csv_builder_t::COL_COUNT] = {
    "latitude", "longitude", "height", "speed", "course", "sats_used", "sats_tracked", "hdop",
    "vdop", "pdop", "nav_3d", "dual_freq", "fom", "corr_mode", "corr_age", "corr_net", "corr_snr",
    "heading", "mbrtk_heading", "qc_range_rms", "qc_semi_major", "qc_semi_minor",
    "qc_orientation", "qc_lat_error", "qc_lon_error", "qc_alt_error", "qc_f_test",
    "gbs_failed_sat", "gbs_probability", "gbs_bias", "gbs_bias_std_dev", "mde_prn",
    "mde_noncentrality", "mde_mde",
};

} // namespace

csv_builder_t::csv_builder_t() : cells_(COL_COUNT) {}

std::string csv_builder_t::header()
{
    std::string h = "time";
    for (const char* n : column_names) {
        h += ',';
        h += n;
    }
    return h;
}

namespace {
// The columns after the GBS failed satellite (the rest of GBS and MDE) have
// no field of their own: they go with it.
constexpr unsigned last_field_bit = csv_builder_t::COL_GBS_FAILED_SAT;
} // namespace

// Bit i of fields keeps column i, and the time stamp always stays. For example, fields 0x5 turns
// "12.000,1,2,3" into "12.000,1,3": bits 0 and 2 are set, bit 1 is not.
std::string csv_builder_t::select(const std::string& line, std::uint32_t fields)
{
    if (fields == 0xffffffffu)
        return line;
    std::string out;
    std::size_t start = 0;
    // The loop ends at the cell with no comma after it, so an empty last cell is still handled.
    for (unsigned i = 0;; ++i) {
        std::size_t comma = line.find(',', start);
        // cell 0 is the time stamp, cell i + 1 column i
        bool keep = i == 0 || ((fields >> std::min(i - 1, last_field_bit)) & 1u) != 0;
        if (keep) {
            if (i != 0)
                out += ',';
            out.append(line, start, comma == std::string::npos ? std::string::npos : comma - start);
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

void csv_builder_t::clear()
{
    // Cells are filled through touch, which sets any_, so without that flag and without a time
    // there is nothing to empty.
    if (!any_ && tstamp_ == 0.0)
        return;
    // a cell's value is read only by its kind
    for (cell_t& c : cells_)
        c.kind = cell_t::empty;
    any_ = false;
    tstamp_ = 0.0;
}

void csv_builder_t::flush()
{
    // wanted() is asked before row() so that no text is formatted for a row nobody takes.
    if (any_ && wanted())
        sink_(row());
    clear();
}

void csv_builder_t::set_msg_tstamp(double t)
{
    // The old row must go out before tstamp_ changes, as row() prints that time. With cells filled
    // at 10.0, a message at 10.2 first flushes the row stamped 10.0.
    if (any_ && t != tstamp_)
        flush();
    tstamp_ = t;
}

void csv_builder_t::touch(double t)
{
    // A time of 0.0 stands for "not set". The first cell then lends its own time to the row; times
    // of later cells are ignored.
    if (!any_ && tstamp_ == 0.0)
        tstamp_ = t;
    any_ = true;
}

// Setting a cell again in the same row overwrites it, so the last value before the flush is the
// one written.
void csv_builder_t::set(column_t c, double v, int decimals, double t)
{
    if (c >= COL_COUNT)
        return;
    touch(t);
    cell_t& cell = cells_[c];
    cell.kind = cell_t::real;
    cell.real_value = v;
    cell.decimals = decimals;
}

void csv_builder_t::set(column_t c, unsigned v, double t)
{
    if (c >= COL_COUNT)
        return;
    touch(t);
    cell_t& cell = cells_[c];
    cell.kind = cell_t::whole;
    cell.whole_value = v;
}

// Takes radians and stores degrees with 8 decimals: pi / 2 becomes 90.
void csv_builder_t::set_angle(column_t c, double rad, double t)
{
    set(c, rad * 180.0 / M_PI, 8, t);
}

std::string csv_builder_t::text(const cell_t& c)
{
    switch (c.kind) {
    case cell_t::real:
        return format_fixed(c.real_value, c.decimals);
    case cell_t::whole:
        return std::to_string(c.whole_value);
    // An unset cell gives empty text, but row() still writes its comma, so the later columns keep
    // their places.
    default:
        return std::string();
    }
}

std::string csv_builder_t::value(column_t c) const { return c < COL_COUNT ? text(cells_[c]) : std::string(); }

std::string csv_builder_t::row() const
{
    std::string r = format_fixed(tstamp_, 3);
    for (const cell_t& c : cells_) {
        r += ',';
        r += text(c);
    }
    return r;
}

void update_heading(csv_builder_t& csv, const msg_list_t& list)
{
    for (const msg_t* m : list)
        if (const auto* r = dynamic_cast<const data_heading_t*>(m))
            csv.set_heading(r->heading, r->timestamp);
}

// With several failing satellites in one list, the last record wins, because all of them write the
// same four cells.
void update_qc_gbs(csv_builder_t& csv, const msg_list_t& list)
{
    for (const msg_t* m : list) {
        if (const auto* r = dynamic_cast<const data_qc_gbs_t*>(m)) {
            // Satellite 0: no satellite failed, so there is nothing to show.
            if (r->failed_sat == 0)
                continue;
            double t = r->timestamp;
            csv.set(csv_builder_t::COL_GBS_FAILED_SAT, static_cast<unsigned>(r->failed_sat), t);
            csv.set(csv_builder_t::COL_GBS_PROBABILITY, r->failed_probability, 4, t);
            csv.set(csv_builder_t::COL_GBS_BIAS, r->failed_bias, 3, t);
            csv.set(csv_builder_t::COL_GBS_BIAS_STD_DEV, r->bias_std_dev, 3, t);
        }
    }
}

void update_qc_summary(csv_builder_t& csv, const msg_list_t& list)
{
    for (const msg_t* m : list) {
        if (const auto* r = dynamic_cast<const data_qc_t*>(m)) {
            double t = r->timestamp;
            csv.set(csv_builder_t::COL_QC_RANGE_RMS, r->range_rms, 3, t);
            csv.set(csv_builder_t::COL_QC_SEMI_MAJOR, r->semi_major, 3, t);
            csv.set(csv_builder_t::COL_QC_SEMI_MINOR, r->semi_minor, 3, t);
            csv.set(csv_builder_t::COL_QC_ORIENTATION, r->orientation, 3, t);
            csv.set(csv_builder_t::COL_QC_LAT_ERROR, r->lat_error, 3, t);
            csv.set(csv_builder_t::COL_QC_LON_ERROR, r->lon_error, 3, t);
            csv.set(csv_builder_t::COL_QC_ALT_ERROR, r->alt_error, 3, t);
            csv.set(csv_builder_t::COL_QC_F_TEST, r->f_test_passed ? 1u : 0u, t);
        }
    }
}

void update_qc_mde(csv_builder_t& csv, const msg_list_t& list)
{
    for (const msg_t* m : list) {
        if (const auto* r = dynamic_cast<const data_qc_mde_t*>(m)) {
            double t = r->timestamp;
            csv.set(csv_builder_t::COL_MDE_PRN, static_cast<unsigned>(r->prn), t);
            csv.set(csv_builder_t::COL_MDE_NONCENTRALITY, r->noncentrality, 3, t);
            csv.set(csv_builder_t::COL_MDE_MDE, r->mde, 3, t);
        }
    }
}

} // namespace vorn
