#ifndef HEMISPHERE_UIMSG_MASKED_CODEC_H
#define HEMISPHERE_UIMSG_MASKED_CODEC_H

// Masked records: a presence mask first, then each field whose bits are
// set, in a fixed order. A record lists its fields once, as a walk
// `fields(record, visit)` calling visit(bits, field) in wire order; the
// writer and the reader both follow that walk, so the two directions
// cannot drift apart.

#include <vorn/msg_codec.h>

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

} // namespace detail
} // namespace hemisphere
} // namespace vorn

#endif
