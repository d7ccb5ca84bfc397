/*
 * Carries quality-control results as records whose fields lists fix the wire order, for consumers
 * such as the CSV row.
 */
#ifndef VORN_DATA_QC_H
#define VORN_DATA_QC_H

// Quality-control records (error statistics and detection results).

#include "vorn/data_msg.h"

namespace vorn {

class data_qc_t : public data_record_t<data_qc_t, DATA_TYPE_QC> {
public:
    ~data_qc_t() override;
    // Unlike data_pr_stats_t, which flags each of these statistics, this record cannot tell a
    // missing value from a true 0.
    float range_rms = 0.0f, semi_major = 0.0f, semi_minor = 0.0f, orientation = 0.0f,
          lat_error = 0.0f, lon_error = 0.0f, alt_error = 0.0f;
    // The default false looks the same as a failed test, so set it explicitly.
    bool f_test_passed = false;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.range_rms, s.semi_major, s.semi_minor, s.orientation, s.lat_error, s.lon_error,
          s.alt_error, s.f_test_passed);
    }
};

class data_qc_mde_t : public data_record_t<data_qc_mde_t, DATA_TYPE_QC_MDE> {
public:
    ~data_qc_mde_t() override;
    // The cache files this kind by type alone, so a record for another prn replaces the previous
    // one.
    std::uint8_t prn = 0;
    std::uint32_t meas_type = 0;
    float noncentrality = 0.0f, mde = 0.0f, lat_error = 0.0f, lon_error = 0.0f, alt_error = 0.0f;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.prn, s.meas_type, s.noncentrality, s.mde, s.lat_error, s.lon_error, s.alt_error);
    }
};

class data_qc_gbs_t : public data_record_t<data_qc_gbs_t, DATA_TYPE_QC_GBS> {
public:
    ~data_qc_gbs_t() override;
    std::uint8_t failed_sat = 0;
    // These floats share one type, so swapping two in fields would still compile and silently
    // exchange their values.
    float lat_error = 0.0f, lon_error = 0.0f, alt_error = 0.0f, failed_probability = 0.0f,
          failed_bias = 0.0f, bias_std_dev = 0.0f;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.failed_sat, s.lat_error, s.lon_error, s.alt_error, s.failed_probability, s.failed_bias,
          s.bias_std_dev);
    }
};

} // namespace vorn

#endif
