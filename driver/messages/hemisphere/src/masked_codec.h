#ifndef HEMISPHERE_UIMSG_MASKED_CODEC_H
#define HEMISPHERE_UIMSG_MASKED_CODEC_H

// Masked records: a presence mask first, then each field whose bits are
// set, in a fixed order. A record lists its fields once, as a walk
// `fields(record, visit)` calling visit(bits, field) in wire order; the
// writer and the reader both follow that walk, so the two directions
// cannot drift apart.

#include <ZQConfig.h>
#include <vorn/msg_codec.h>

#include <string>

namespace vorn {
namespace hemisphere {
namespace detail {

struct maskedWriter_t {
    msg_encoder_t& e;
    unsigned mask;
    template <typename T>
    void operator()(unsigned bits, const T& field) const
    {
        if (mask & bits)
            e << field;
    }
};

struct maskedReader_t {
    msg_decoder_t& d;
    unsigned mask;
    template <typename T>
    void operator()(unsigned bits, T& field) const
    {
        if (mask & bits)
            d >> field;
    }
};

template <typename Rec, typename Fields>
msg_encoder_t& writeMasked(msg_encoder_t& e, const Rec& r, Fields fields)
{
    e << r.mask;
    fields(r, maskedWriter_t{e, r.mask});
    return e;
}

template <typename Rec, typename Fields>
msg_decoder_t& readMasked(msg_decoder_t& d, Rec& r, Fields fields)
{
    d >> r.mask;
    fields(r, maskedReader_t{d, r.mask});
    return d;
}

// Stored settings of a masked record: each field with its bits and key,
// as a walk `fields(record, visit)` calling visit(bits, key, field) in
// the order they are stored. A field whose bits are set is stored; a
// stored field read back sets its bits.
template <typename Rec, typename Fields>
void setMaskedCfg(ZQConfig& cfg, const std::string& prefix, const Rec& r, Fields fields)
{
    fields(r, [&](unsigned bits, const char* key, const auto& field) {
        if (r.mask & bits)
            cfg.set(prefix + key, field);
    });
}

template <typename Rec, typename Fields>
void loadMaskedCfg(ZQConfig& cfg, const std::string& prefix, Rec& r, Fields fields)
{
    r.mask = 0;
    fields(r, [&](unsigned bits, const char* key, auto& field) {
        if (cfg.read(prefix + key, field))
            r.mask |= bits;
    });
}

} // namespace detail
} // namespace hemisphere
} // namespace vorn

// The codec operators of the masked record R walked by `fields`.
#define HEMI_MASKED_CODEC(R, fields)                                                               \
    msg_encoder_t& operator<<(msg_encoder_t& e, const R& r) { return detail::writeMasked(e, r, fields); } \
    msg_decoder_t& operator>>(msg_decoder_t& d, R& r) { return detail::readMasked(d, r, fields); }

#endif
