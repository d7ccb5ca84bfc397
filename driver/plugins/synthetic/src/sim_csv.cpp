/*
 * Turns one epoch's record list into the columns of a single CSV row. The row is stamped with t,
 * one pass over the list matches each record by its dynamic type and copies its values, and four
 * shared helpers then add the heading and quality columns from the same list. Position, height,
 * speed, course, DOP and correction age are copied only when their validity flag is set.
 */
#include "sim_csv.h"

#include "vorn/data_nav.h"
#include "vorn/data_qc.h"
#include "vorn/data_records.h"
#include "vorn/data_sat.h"

void simFillCsvRow(vorn::csv_builder_t& csv, const vorn::msg_list_t& list, double t)
{
    csv.set_msg_tstamp(t);
    for (const vorn::msg_t* m : list) {
        if (const auto* pos = dynamic_cast<const vorn::data_pos_t*>(m)) {
            // The two coordinates have separate flags, so a record may fill one column and leave
            // the other alone.
            if (pos->lat_valid)
                csv.set_latitude(pos->lat, t);
            if (pos->lon_valid)
                csv.set_longitude(pos->lon, t);
        } else if (const auto* h = dynamic_cast<const vorn::data_height_t*>(m)) {
            if (h->height_valid)
                csv.set_height(h->height, t);
        } else if (const auto* sog = dynamic_cast<const vorn::data_sog_t*>(m)) {
            if (sog->valid)
                csv.set_speed(sog->speed, t);
        } else if (const auto* cog = dynamic_cast<const vorn::data_cog_t*>(m)) {
            if (cog->valid)
                csv.set_course(cog->course, t);
        } else if (const auto* use = dynamic_cast<const vorn::data_sat_use_t*>(m)) {
            // The number comes from the length of the used-satellite list; the separate count
            // record has no branch here.
            csv.set_sats_used(static_cast<unsigned>(use->sats.size()), t);
        } else if (const auto* hdop = dynamic_cast<const vorn::data_h_dop_t*>(m)) {
            if (hdop->valid)
                csv.set_hdop(hdop->hdop, t);
        } else if (const auto* pv = dynamic_cast<const vorn::data_pv_dop_t*>(m)) {
            if (pv->vdop_valid)
                csv.set_vdop(pv->vdop, t);
            if (pv->pdop_valid)
                csv.set_pdop(pv->pdop, t);
        } else if (const auto* fix = dynamic_cast<const vorn::data_fix_type_t*>(m)) {
            csv.set_nav_3d(fix->fix_3d, t);
        } else if (const auto* dual = dynamic_cast<const vorn::data_dual_freq_t*>(m)) {
            csv.set_dual_freq(dual->dual_freq, t);
        } else if (const auto* diff = dynamic_cast<const vorn::data_diff_t*>(m)) {
            if (diff->age_valid)
                csv.set_corr_age(diff->age, t);
        }
    }
    vorn::update_heading(csv, list);
    vorn::update_qc_summary(csv, list);
    vorn::update_qc_gbs(csv, list);
    vorn::update_qc_mde(csv, list);
}
