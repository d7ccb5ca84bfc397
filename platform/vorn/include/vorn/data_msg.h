#ifndef VORN_DATA_MSG_H
#define VORN_DATA_MSG_H

// Base of the data records (category 3, type = data_type_t). Every record
// carries a time stamp (UTC seconds since the Unix epoch) and optionally the
// GPS time it was measured at. Contents on the wire: the header
// (timestamp f64, time_valid bool, gps_week u32, gps_tow f64), then the
// record's own fields (encodeData).

#include "vorn/data_type.h"
#include "vorn/msg.h"
#include "vorn/record_fields.h"

#include <cstdint>
#include <typeinfo>

namespace vorn {

class data_msg_t : public msg_t {
public:
    // Inline, as msg_t's; encodeContents places the type information.
    explicit data_msg_t(data_type_t type) : msg_t(CATEGORY_DATA, type) {}
    ~data_msg_t() override = default;

    void encodeContents(msg_encoder_t& enc) const final;
    void decodeContents(msg_decoder_t& dec) final;

    // The record's own fields after the header.
    virtual void encodeData(msg_encoder_t& enc) const;
    virtual void decodeData(msg_decoder_t& dec);
    // A copy of the whole record (the data cache keeps copies).
    virtual data_msg_t* clone() const = 0;
    // Copies o into this record when both are of the same class (the data
    // cache's copies are overwritten in place); false and unchanged otherwise.
    virtual bool assign(const data_msg_t& o) = 0;

    data_type_t data_type() const { return static_cast<data_type_t>(msg_key.type); }

    // "Stamped": time stamp only.
    void set_time(double t) { timestamp = t; }
    // "Fully stamped": time stamp, GPS week and time of week, time valid.
    void set_time(double t, unsigned week, double tow)
    {
        timestamp = t;
        gps_week = week;
        gps_tow = tow;
        time_valid = true;
    }

    double timestamp = 0.0;
    bool time_valid = false;
    std::uint32_t gps_week = 0;
    double gps_tow = 0.0;
};

// Implements clone and the coders of a record from its field list. D lists
// its fields with `template <class S, class V> static void fields(S&, V&)`
// and declares its destructor out of line (so the record's type information
// lives once, in the core library).
template <typename D, data_type_t T>
class data_record_t : public data_msg_t {
public:
    static constexpr data_type_t TYPE = T;
    data_record_t() : data_msg_t(T) {}
    data_msg_t* clone() const override { return new D(static_cast<const D&>(*this)); }
    bool assign(const data_msg_t& o) override
    {
        if (&o == this)
            return true;
        if (typeid(*this) != typeid(D) || typeid(o) != typeid(D))
            return false;
        static_cast<D&>(*this) = static_cast<const D&>(o);
        return true;
    }
    void encodeData(msg_encoder_t& enc) const override
    {
        field_encoder_t v(enc);
        D::fields(static_cast<const D&>(*this), v);
    }
    void decodeData(msg_decoder_t& dec) override
    {
        field_decoder_t v(dec);
        D::fields(static_cast<D&>(*this), v);
    }
};

} // namespace vorn

#endif
