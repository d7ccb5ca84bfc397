/*
 * Encodes and decodes the time fields that data records share, then lets encodeData or decodeData
 * handle the rest; the defaults here add nothing.
 */
#include "vorn/data_msg.h"

#include "vorn/msg_codec.h"

namespace vorn {

void data_msg_t::encodeContents(msg_encoder_t& enc) const
{
    enc << timestamp << time_valid << gps_week << gps_tow;
    encodeData(enc);
}

void data_msg_t::decodeContents(msg_decoder_t& dec)
{
    dec >> timestamp >> time_valid >> gps_week >> gps_tow;
    decodeData(dec);
}

void data_msg_t::encodeData(msg_encoder_t&) const {}

void data_msg_t::decodeData(msg_decoder_t&) {}

} // namespace vorn
