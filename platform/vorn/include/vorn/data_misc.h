#ifndef VORN_DATA_MISC_H
#define VORN_DATA_MISC_H

// The GPS-to-UTC record and raw device data.

#include "vorn/data_msg.h"
#include "vorn/time.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace vorn {

// The receiver's GPS-to-UTC parameters; timestamp 0 until they are known.
class data_gps2utc_t : public data_record_t<data_gps2utc_t, DATA_TYPE_GPS2UTC> {
public:
    ~data_gps2utc_t() override;
    gps2utc_t gps2utc;
    template <class S, class V> static void fields(S& s, V& v) { v(s.gps2utc); }
};

// Kinds of raw device data (the families number their frames).
using rawMsgType_t = std::uint32_t;

// The raw kinds the application asked to receive. Constructed with true it
// holds every kind, with false none.
class rawMsgSet_t {
public:
    explicit rawMsgSet_t(bool all = false) : all_(all) {}
    bool has(rawMsgType_t t) const { return all_ ? !except_.count(t) : kinds_.count(t) != 0; }
    void set(rawMsgType_t t, bool on);
    void set_all(bool on);
    bool operator==(const rawMsgSet_t& o) const;

private:
    bool all_;
    std::set<rawMsgType_t> kinds_;   // kinds in the set (when not all_)
    std::set<rawMsgType_t> except_;  // kinds left out (when all_)
};

// Raw bytes of a device frame, copied at construction.
class data_device_raw_t : public data_record_t<data_device_raw_t, DATA_TYPE_DEVICE_RAW> {
public:
    data_device_raw_t() = default;
    data_device_raw_t(rawMsgType_t type, const void* data, std::size_t n);
    ~data_device_raw_t() override;
    rawMsgType_t raw_type = 0;
    std::vector<std::uint8_t> bytes;
    template <class S, class V> static void fields(S& s, V& v) { v(s.raw_type, s.bytes); }
};

} // namespace vorn

#endif
