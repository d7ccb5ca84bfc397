/*
 * Builds the data record types from one list of class and name pairs, and turns encoded messages
 * back into records. The list is expanded three times, for destructors, for the factory and for
 * the names, so a new line in it serves all three. decode_data_msg takes the type from the
 * decoder, has the factory make an empty record and lets that record read its own contents. The
 * second half is a set of raw message kinds, stored either as a list of members or as everything
 * but some exceptions.
 */
#include "vorn/data_records.h"

#include <cstring>

namespace vorn {

// Every record, with its type name. One list serves the destructors (which
// anchor the type information in this library), the factory and the names.
#define VORN_DATA_RECORDS(X)                                                                       \
    X(data_device_raw_t, "device_raw")                                                             \
    X(data_cog_t, "cog")                                                                           \
    X(data_diff_t, "diff")                                                                         \
    X(data_diff_detail_t, "diff_detail")                                                           \
    X(data_fix_mode_t, "fix_mode")                                                                 \
    X(data_fix_type_t, "fix_type")                                                                 \
    X(data_fom_t, "fom")                                                                           \
    X(data_gps2utc_t, "gps2utc")                                                                   \
    X(data_h_dop_t, "h_dop")                                                                       \
    X(data_height_t, "height")                                                                     \
    X(data_pos_t, "pos")                                                                           \
    X(data_pr_stats_t, "pr_stats")                                                                 \
    X(data_pv_dop_t, "pv_dop")                                                                     \
    X(data_sat_track_t, "sat_track")                                                               \
    X(data_sat_count_t, "sat_count")                                                               \
    X(data_sat_use_t, "sat_use")                                                                   \
    X(data_sog_t, "sog")                                                                           \
    X(data_dual_freq_t, "dual_freq")                                                               \
    X(data_rxq_t, "rxq")                                                                           \
    X(data_sat_health_t, "sat_health")                                                             \
    X(data_csv_ea_t, "csv_ea")                                                                     \
    X(data_csv_snr_t, "csv_snr")                                                                   \
    X(data_mbrtk_heading_t, "mbrtk_heading")                                                       \
    X(data_mbrtk_baseline_t, "mbrtk_baseline")                                                     \
    X(data_vhd_info_t, "vhd_info")                                                                 \
    X(data_qc_t, "qc")                                                                             \
    X(data_qc_mde_t, "qc_mde")                                                                     \
    X(data_qc_gbs_t, "qc_gbs")                                                                     \
    X(data_ext_nav_mode_t, "ext_nav_mode")                                                         \
    X(data_motion_t, "motion")                                                                     \
    X(data_rot_t, "rot")                                                                           \
    X(data_heading_t, "heading")                                                                   \
    X(data_range_bearing_t, "range_bearing")                                                       \
    X(data_wind_speed_t, "wind_speed")                                                             \
    X(data_wind_direction_t, "wind_direction")                                                     \
    X(data_depth_t, "depth")                                                                       \
    X(data_datum_t, "datum")                                                                       \
    X(data_pos_offset_vessel_t, "pos_offset_vessel")                                               \
    X(data_pos_offset_cardinal_t, "pos_offset_cardinal")                                           \
    X(data_pos_target_accuracy_t, "pos_target_accuracy")                                           \
    X(data_pos_target_depth_t, "pos_target_depth")                                                 \
    X(data_pos_target_status_t, "pos_target_status")

// The name argument is unused here, but the list passes two arguments to whatever macro it is
// given.
#define VORN_DEFINE_DTOR(cls, name) cls::~cls() = default;
VORN_DATA_RECORDS(VORN_DEFINE_DTOR)
#undef VORN_DEFINE_DTOR

data_device_raw_t::data_device_raw_t(rawMsgType_t type, const void* data, std::size_t n)
    : raw_type(type), bytes(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + n)
{
}

// Returns an empty record of the class whose TYPE matches, owned by the caller, or null for an
// unknown type.
std::unique_ptr<data_msg_t> create_data_msg(std::uint32_t type)
{
    switch (type) {
#define VORN_CREATE(cls, name)                                                                     \
    case cls::TYPE:                                                                                \
        return std::make_unique<cls>();
        // Each list line becomes one case, so two classes with the same TYPE would not compile.
        VORN_DATA_RECORDS(VORN_CREATE)
#undef VORN_CREATE
    default:
        return nullptr;
    }
}

// The result is a string literal: it need not be freed and stays valid for the whole run. An
// unknown type gives "unknown", not null.
const char* data_type_name(std::uint32_t type)
{
    switch (type) {
#define VORN_NAME(cls, name)                                                                       \
    case cls::TYPE:                                                                                \
        return name;
        VORN_DATA_RECORDS(VORN_NAME)
#undef VORN_NAME
    default:
        return "unknown";
    }
}

// Decodes one complete record and nothing else. The steps below depend on fail not returning, as
// the record pointer would otherwise be used while null.
std::unique_ptr<data_msg_t> decode_data_msg(msg_decoder_t& dec)
{
    // Checked before the type, because the type number is looked up among data records and would
    // mean something else in another category.
    if (dec.category() != msg_t::CATEGORY_DATA)
        dec.fail("not a data record");
    std::unique_ptr<data_msg_t> rec = create_data_msg(dec.type());
    if (!rec)
        dec.fail("unknown data record type");
    // Calls the record's own decoding, which reads the shared time fields first and then those of
    // its class.
    dec >> *rec;
    // Left-over bytes mean that the sender's layout differs from this class, so the record is
    // refused even though its fields were read. With 4 bytes over, the text starts "4 bytes left".
    if (!dec.at_end())
        dec.fail(std::to_string(dec.remaining()) + " bytes left after the record");
    // The reserved value comes from the decoder and not from the record's contents, so it is
    // carried over by hand.
    rec->msg_key.reserved = dec.reserved();
    return rec;
}

} // namespace vorn

namespace vorn {

// With all_ set, except_ holds the kinds that are off; otherwise kinds_ holds those that are on.
// After set_all(true), turning t off puts it in except_, and turning it on again removes it.
// Repeating a call changes nothing.
void rawMsgSet_t::set(rawMsgType_t t, bool on)
{
    if (all_) {
        if (on)
            except_.erase(t);
        else
            except_.insert(t);
    } else {
        if (on)
            kinds_.insert(t);
        else
            kinds_.erase(t);
    }
}

// Both lists are emptied, so earlier single choices are forgotten: set_all(false) gives the empty
// set, and set_all(true) the full one.
void rawMsgSet_t::set_all(bool on)
{
    all_ = on;
    kinds_.clear();
    except_.clear();
}

// Compares how the sets are stored. A full set with exceptions differs from a list of members,
// even if both were to name the same kinds. Within one mode the comparison is exact, because set
// changes only the list that mode uses and set_all clears both.
bool rawMsgSet_t::operator==(const rawMsgSet_t& o) const
{
    return all_ == o.all_ && kinds_ == o.kinds_ && except_ == o.except_;
}

} // namespace vorn
