#ifndef RXP_TESTS_FAKE_FAMILY_H
#define RXP_TESTS_FAKE_FAMILY_H

// A receiver family of four frames, written the way a family writes its
// protocol: the frame list, the traits, one ASCII and one binary view and
// two commands. ANTLIST opens an antenna list (names of 20 bytes, the last
// one named by the family), as the families that have one do.
//
//   [STATUS]word,number,"quoted, text",ON       ASCII
//   [FIX]<binary: u16 length, week, ms, vq, u32 count, f64 height>
//   [ANTLIST]                                  ASCII, then the names
//   [SETUP]...                                 a command

#include "rxp/ascii.h"
#include "rxp/bin.h"
#include "rxp/builder.h"
#include "rxp/fields.h"
#include "rxp/frame.h"
#include "rxp/scanner.h"
#include "rxp/table.h"

#include "vorn-decode/nmea_format.h"
#include "vorn-decode/ntrip.h"

#include <string>

namespace fake_proto {

enum msg_id_t : std::uint32_t { id_none = 0, id_status, id_fix, id_antlist, id_setup };

struct constants_t {
    static inline const std::string on_str = "ON", off_str = "OFF";
    static inline const std::string enable_str = "ENABLE", disable_str = "DISABLE";
    static inline const std::string log_drive_a = "A:", log_drive_b = "B:";
};

struct family_t {
    using msg_id_t = fake_proto::msg_id_t;
    using constants = constants_t;
    using sentence_t = vorn::nmeaFormat_t;
    static constexpr unsigned max_id = id_setup;
    static constexpr msg_id_t antlist_id = id_antlist;
    static const std::string& antlist_last_name()
    {
        static const std::string last = "LAST ANTENNA        ";
        return last;
    }
    static const rxp::msg_def_t* defs()
    {
        static const rxp::msg_def_t list[] = {
            {id_status, "STATUS", false}, {id_fix, "FIX", true}, {id_antlist, "ANTLIST", false}, {id_setup, "SETUP", false}};
        return list;
    }
    static std::size_t def_count() { return 4; }
    static unsigned ntrip_record_type(const char* data, unsigned& len)
    {
        return static_cast<unsigned>(vorn::decodeNtripRecordType(data, len));
    }
};

using frame_t = rxp::basic_msg_t<family_t>;
using scanner_t = rxp::basic_scanner_t<family_t>;

struct status_view_t : rxp::basic_ascii_msg_t<family_t>, rxp::registered_t<family_t, id_status> {
    explicit status_view_t(const frame_t& m) : basic_ascii_msg_t(m) {}
    RXP_FIELD(get_word, 0, std::string)
    RXP_FIELD(get_number, 1, double)
    RXP_FIELD(get_text, 2, std::string)
    RXP_ON_OFF(get_state, 3)
    RXP_IP_ADDR(get_address, 4)
};

struct fix_view_t : rxp::basic_bin_msg_t<family_t>, rxp::registered_t<family_t, id_fix> {
    explicit fix_view_t(const frame_t& m) : basic_bin_msg_t(m) {}
    std::uint32_t count() const { return pr().u32(0); }
    double height() const { return pr().f64(4); }
};

// SETUP: a keyword, a quoted name, a number written only when set, and a
// real written only when the number before it was.
inline const std::string mode_a = "A", mode_b = "B";
inline const std::string* const setup_modes[] = {&mode_a, &mode_b, nullptr};
inline const rxp::field_builder_t<family_t, 4>::specs_t setup_specs = {{
    {rxp::fk::keyword, rxp::always, setup_modes},
    {rxp::fk::quoted},
    {rxp::fk::uint, rxp::trailing},
    {rxp::fk::real, rxp::chained},
}};
class setup_cmd_t : public rxp::field_builder_t<family_t, 4> {
public:
    explicit setup_cmd_t(client_t* c = nullptr, bool checksum = false)
        : field_builder_t(id_setup, c, setup_specs)
    {
        use_checksum(checksum);
    }
    void set_mode(const std::string& w) { put_text(0, w); }
    void set_name(const std::string& n) { put_text(1, n); }
    void set_count(unsigned v) { put_uint(2, v); }
    void set_scale(double v) { put_real(3, v); }
};

} // namespace fake_proto

#endif
