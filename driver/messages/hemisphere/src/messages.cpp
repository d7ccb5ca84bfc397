// The Hemisphere messages with fields of their own, and the bases of the
// one-value families.

#include "hemisphere_uimsg/messages.h"

#include "list_codec.h"

namespace vorn {
namespace hemisphere {

// The decoding constructor delegates to the default one first, so category and ID are set before
// any byte is read. The cast selects the stream operator of msg_t, and as the object already
// counts as a cls in the constructor body, a virtual call made from there reaches the
// decodeContents of cls.
#define HEMI_MSG_CTORS(cls)                                                                        \
    cls::cls() : msg_t(msg_t::CATEGORY_DEVICE, ID) {}                                              \
    cls::cls(msg_decoder_t& dec) : cls() { dec >> static_cast<msg_t&>(*this); }                    \
    cls::~cls() = default;

HEMI_MSG_CTORS(queryMsg_t)
void queryMsg_t::encodeContents(msg_encoder_t& enc) const { enc << id; }
void queryMsg_t::decodeContents(msg_decoder_t& dec) { dec >> id; }

// The reader must take the fields in the order the writer puts them, here and in the pairs below,
// since nothing on the wire names a field.
HEMI_MSG_CTORS(serialPortConfigMsg_t)
void serialPortConfigMsg_t::encodeContents(msg_encoder_t& enc) const { enc << port << baudRate; }
void serialPortConfigMsg_t::decodeContents(msg_decoder_t& dec) { dec >> port >> baudRate; }

HEMI_MSG_CTORS(sbasPrnsMsg_t)
void sbasPrnsMsg_t::encodeContents(msg_encoder_t& enc) const
{
    detail::encodeList(enc, prns);
    enc << automatic;
}
void sbasPrnsMsg_t::decodeContents(msg_decoder_t& dec)
{
    // 4 is the fewest bytes a PRN takes; a count of 3 is checked against at least 12 bytes left in
    // the message. It has to follow the element type if that changes.
    detail::decodeList(dec, prns, 4);
    dec >> automatic;
}

HEMI_MSG_CTORS(diffSourceTypeMsg_t)
void diffSourceTypeMsg_t::encodeContents(msg_encoder_t& enc) const
{
    // The mask goes first because the reader needs it to know which fields follow.
    enc << mask;
    if (mask & SOURCE)
        enc << source;
    if (mask & TYPE)
        enc << diffType;
}
void diffSourceTypeMsg_t::decodeContents(msg_decoder_t& dec)
{
    dec >> mask;
    // A field whose bit is clear is not touched, so it keeps the value it had before decoding;
    // check the mask before using it.
    if (mask & SOURCE)
        dec >> source;
    if (mask & TYPE)
        dec >> diffType;
}

HEMI_MSG_CTORS(diffTypesAvailableMsg_t)
void diffTypesAvailableMsg_t::encodeContents(msg_encoder_t& enc) const { detail::encodeList(enc, types); }
void diffTypesAvailableMsg_t::decodeContents(msg_decoder_t& dec) { detail::decodeList(dec, types, 1); }

HEMI_MSG_CTORS(flashDriveOpenFileMsg_t)
void flashDriveOpenFileMsg_t::encodeContents(msg_encoder_t& enc) const { enc << fileName << append; }
void flashDriveOpenFileMsg_t::decodeContents(msg_decoder_t& dec) { dec >> fileName >> append; }

HEMI_MSG_CTORS(prnsExcludedMsg_t)
void prnsExcludedMsg_t::encodeContents(msg_encoder_t& enc) const
{
    enc << flags;
    if (flags & GPS)
        detail::encodeList(enc, gpsPrns);
    if (flags & GLONASS)
        detail::encodeList(enc, glonassPrns);
}
void prnsExcludedMsg_t::decodeContents(msg_decoder_t& dec)
{
    dec >> flags;
    // The list is cleared inside decodeList, so when its flag is not set an earlier content stays.
    // Only flagged lists belong to the message.
    if (flags & GPS)
        detail::decodeList(dec, gpsPrns, 1);
    if (flags & GLONASS)
        detail::decodeList(dec, glonassPrns, 1);
}

HEMI_MSG_CTORS(errorTextMsg_t)
void errorTextMsg_t::encodeContents(msg_encoder_t& enc) const { enc << error << text; }
void errorTextMsg_t::decodeContents(msg_decoder_t& dec) { dec >> error >> text; }

HEMI_MSG_CTORS(rtkRefPositionMsg_t)
void rtkRefPositionMsg_t::encodeContents(msg_encoder_t& enc) const
{
    // The record is sent only when the current position is not to be used; the reader takes the
    // same branch from the flag it has just read.
    enc << useCurrentPosition;
    if (!useCurrentPosition)
        enc << record;
}
void rtkRefPositionMsg_t::decodeContents(msg_decoder_t& dec)
{
    dec >> useCurrentPosition;
    if (!useCurrentPosition)
        dec >> record;
}

HEMI_MSG_CTORS(lbandSatSelectMsg_t)
void lbandSatSelectMsg_t::encodeContents(msg_encoder_t& enc) const
{
    // With automatic set, the message ends after this flag, and on the reading side frequency and
    // baud rate keep their former values.
    enc << automatic;
    if (!automatic)
        enc << frequency << baudRate;
}
void lbandSatSelectMsg_t::decodeContents(msg_decoder_t& dec)
{
    dec >> automatic;
    if (!automatic)
        dec >> frequency >> baudRate;
}

HEMI_MSG_CTORS(sbasSatInfoMsg_t)
void sbasSatInfoMsg_t::encodeContents(msg_encoder_t& enc) const { enc << prn << record; }
void sbasSatInfoMsg_t::decodeContents(msg_decoder_t& dec) { dec >> prn >> record; }

HEMI_MSG_CTORS(lbandStatsMsg_t)
void lbandStatsMsg_t::encodeContents(msg_encoder_t& enc) const { enc << record << timeStamp; }
void lbandStatsMsg_t::decodeContents(msg_decoder_t& dec) { dec >> record >> timeStamp; }

namespace {

// A sentence takes at least its string length and its rate; a block its
// number and its rate.
constexpr std::size_t ascii_block_size = detail::min_string_size + 8;
// An ASCII block thus counts as at least 4 + 8 = 12 bytes and a binary one as 2 + 8 = 10, so 5
// binary blocks need 50 bytes left.
constexpr std::size_t binary_block_size = 2 + 8;

} // namespace

HEMI_MSG_CTORS(outputAsciiMsg_t)
void outputAsciiMsg_t::encodeContents(msg_encoder_t& enc) const
{
    enc << port;
    detail::encodeListWith(enc, blocks, [](msg_encoder_t& e, const block_t& b) { e << b.name << b.rate; });
}
void outputAsciiMsg_t::decodeContents(msg_decoder_t& dec)
{
    dec >> port;
    // The minimum size assumes an empty name; longer names take more, so the count check is a
    // lower bound and not the exact length.
    detail::decodeListWith(dec, blocks, ascii_block_size, [](msg_decoder_t& d, block_t& b) { d >> b.name >> b.rate; });
}

HEMI_MSG_CTORS(outputBinaryMsg_t)
void outputBinaryMsg_t::encodeContents(msg_encoder_t& enc) const
{
    enc << port;
    detail::encodeListWith(enc, blocks, [](msg_encoder_t& e, const block_t& b) { e << b.id << b.rate; });
}
void outputBinaryMsg_t::decodeContents(msg_decoder_t& dec)
{
    dec >> port;
    detail::decodeListWith(dec, blocks, binary_block_size, [](msg_decoder_t& d, block_t& b) { d >> b.id >> b.rate; });
}

#undef HEMI_MSG_CTORS

// Unlike the classes above, these bases take the id from the caller, because one base serves
// several message types that differ in nothing but the id.
#define HEMI_ONE_VALUE_BASE_DEF(cls)                                                               \
    cls::cls(std::uint32_t id) : msg_t(msg_t::CATEGORY_DEVICE, id) {}                              \
    cls::cls(std::uint32_t id, msg_decoder_t& dec) : cls(id) { dec >> static_cast<msg_t&>(*this); } \
    cls::~cls() = default;                                                                         \
    void cls::encodeContents(msg_encoder_t& enc) const { enc << value; }                           \
    void cls::decodeContents(msg_decoder_t& dec) { dec >> value; }

HEMI_ONE_VALUE_BASE_DEF(flagMsg_t)
HEMI_ONE_VALUE_BASE_DEF(angleBiasMsg_t)
HEMI_ONE_VALUE_BASE_DEF(smoothingMsg_t)
HEMI_ONE_VALUE_BASE_DEF(antennaSepMsg_t)

#undef HEMI_ONE_VALUE_BASE_DEF

std::unique_ptr<msg_t> makeMsg(std::uint32_t type, msg_decoder_t& dec)
{
    switch (type) {
#define HEMI_MAKE_CASE(cls, id)                                                                    \
    case id:                                                                                       \
        return std::make_unique<cls>(dec);
        // These classes are given the decoder only and set their own ID, so the id paired with a
        // class in the list must be that ID. The bare flags share flagMsg_t and therefore get the
        // id passed in. An id listed twice fails to compile as a duplicate case.
        HEMI_MSG_CLASS_LIST(HEMI_MAKE_CASE)
#undef HEMI_MAKE_CASE
#define HEMI_MAKE_FLAG_CASE(id)                                                                    \
    case id:                                                                                       \
        return std::make_unique<flagMsg_t>(id, dec);
        HEMI_BARE_FLAG_LIST(HEMI_MAKE_FLAG_CASE)
#undef HEMI_MAKE_FLAG_CASE
    default:
        // For an unknown type nothing has been read from dec, and the caller has to test for the
        // null pointer.
        return nullptr;
    }
}

} // namespace hemisphere
} // namespace vorn
