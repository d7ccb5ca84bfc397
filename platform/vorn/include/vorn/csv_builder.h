#ifndef VORN_CSV_BUILDER_H
#define VORN_CSV_BUILDER_H

// The quality-control CSV row of a device. Drivers set values with the time
// stamp they belong to; set_msg_tstamp opens the row of a new epoch and
// hands the finished previous row to the sink (the data logger's CSV file).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorn {

class csv_builder_t {
public:
    // Columns in file order.
    enum column_t : unsigned {
        COL_LATITUDE, COL_LONGITUDE, COL_HEIGHT, COL_SPEED, COL_COURSE, COL_SATS_USED,
        COL_SATS_TRACKED, COL_HDOP, COL_VDOP, COL_PDOP, COL_NAV_3D, COL_DUAL_FREQ, COL_FOM,
        COL_CORR_MODE, COL_CORR_AGE, COL_CORR_NET, COL_CORR_SNR, COL_HEADING, COL_MBRTK_HEADING,
        COL_QC_RANGE_RMS, COL_QC_SEMI_MAJOR, COL_QC_SEMI_MINOR, COL_QC_ORIENTATION,
        COL_QC_LAT_ERROR, COL_QC_LON_ERROR, COL_QC_ALT_ERROR, COL_QC_F_TEST,
        COL_GBS_FAILED_SAT, COL_GBS_PROBABILITY, COL_GBS_BIAS, COL_GBS_BIAS_STD_DEV,
        COL_MDE_PRN, COL_MDE_NONCENTRALITY, COL_MDE_MDE,
        COL_COUNT
    };
    using sink_t = std::function<void(const std::string& line)>;
    // Whether the sink takes rows now; a row nobody takes is never formatted.
    using wanted_t = std::function<bool()>;

    csv_builder_t();

    // Header line (no newline) naming the columns.
    static std::string header();
    // A header or row line with only the columns of `fields` (column i kept
    // when bit min(i, 27) is set: the GBS and MDE columns after the GBS
    // failed satellite go with it); the time stamp always stays.
    static std::string select(const std::string& line, std::uint32_t fields);

    // Empties the current row without emitting it.
    void clear();
    // Starts the row of epoch t; a different, non-empty previous row is
    // emitted first.
    void set_msg_tstamp(double t);
    // Emits the current row (if any value is set) and empties it.
    void flush();
    void set_sink(sink_t sink, wanted_t wanted = nullptr)
    {
        sink_ = std::move(sink);
        wanted_ = std::move(wanted);
    }
    // Whether a finished row would be taken now. A driver may skip a row's
    // values while it is not (and clear() the row, so no stale values wait
    // for the next consumer).
    bool wanted() const { return sink_ && (!wanted_ || wanted_()); }

    void set_latitude(double rad, double t) { set_angle(COL_LATITUDE, rad, t); }
    void set_longitude(double rad, double t) { set_angle(COL_LONGITUDE, rad, t); }
    void set_height(double m, double t) { set(COL_HEIGHT, m, 3, t); }
    void set_speed(double v, double t) { set(COL_SPEED, v, 3, t); }
    void set_course(double rad, double t) { set_angle(COL_COURSE, rad, t); }
    void set_sats_used(unsigned n, double t) { set(COL_SATS_USED, n, t); }
    void set_sats_tracked(unsigned n, double t) { set(COL_SATS_TRACKED, n, t); }
    void set_hdop(double v, double t) { set(COL_HDOP, v, 2, t); }
    void set_vdop(double v, double t) { set(COL_VDOP, v, 2, t); }
    void set_pdop(double v, double t) { set(COL_PDOP, v, 2, t); }
    void set_nav_3d(bool b, double t) { set(COL_NAV_3D, b ? 1u : 0u, t); }
    void set_dual_freq(bool b, double t) { set(COL_DUAL_FREQ, b ? 1u : 0u, t); }
    void set_fom(double v, double t) { set(COL_FOM, v, 3, t); }
    void set_corr_mode(unsigned m, double t) { set(COL_CORR_MODE, m, t); }
    void set_corr_age(double s, double t) { set(COL_CORR_AGE, s, 1, t); }
    void set_corr_net(unsigned n, double t) { set(COL_CORR_NET, n, t); }
    void set_corr_snr(double v, double t) { set(COL_CORR_SNR, v, 1, t); }
    void set_heading(double rad, double t) { set_angle(COL_HEADING, rad, t); }
    void set_mbrtk_heading(double deg, double t) { set(COL_MBRTK_HEADING, deg, 3, t); }

    // Generic setters (the quality-control updates use them).
    void set(column_t c, double v, int decimals, double t);
    void set(column_t c, unsigned v, double t);
    void set_angle(column_t c, double rad, double t);  // written in degrees

    double msg_tstamp() const { return tstamp_; }
    // The text of one column ("" when unset).
    std::string value(column_t c) const;
    // The current row as a CSV line (time stamp, then every column).
    std::string row() const;

private:
    // A value is kept as given and formatted only when a row is written.
    struct cell_t {
        enum kind_t : unsigned char { empty, real, whole } kind = empty;
        int decimals = 0;
        double real_value = 0.0;
        unsigned whole_value = 0;
    };
    static std::string text(const cell_t& c);
    void touch(double t);
    double tstamp_ = 0.0;
    bool any_ = false;
    std::vector<cell_t> cells_;
    sink_t sink_;
    wanted_t wanted_;
};

class msg_list_t;
// Feed the quality-control columns from the GBS, GST ($PNCTGST) and MDE
// records of a list.
void update_qc_gbs(csv_builder_t& csv, const msg_list_t& list);
void update_qc_summary(csv_builder_t& csv, const msg_list_t& list);
void update_qc_mde(csv_builder_t& csv, const msg_list_t& list);
// Feed the heading column from the heading records of a list.
void update_heading(csv_builder_t& csv, const msg_list_t& list);

} // namespace vorn

#endif
