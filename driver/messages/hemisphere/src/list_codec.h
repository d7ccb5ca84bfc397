#ifndef HEMISPHERE_UIMSG_LIST_CODEC_H
#define HEMISPHERE_UIMSG_LIST_CODEC_H

// Lists of the Hemisphere messages: a one-byte count, then the elements.
// A list longer than the count can say is sent cut to 255 elements, as on
// the application's end; the reader clears the list and appends, its count
// checked against what is left of the message.

#include <vorn/msg_codec.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn {
namespace hemisphere {
namespace detail {

// The count a list of size elements is sent with.
inline std::uint8_t listCount(std::size_t size)
{
    return static_cast<std::uint8_t>(size > 255 ? 255 : size);
}

// A list whose elements `write` puts out (write(encoder, element)).
template <typename T, typename Write>
void encodeListWith(msg_encoder_t& e, const std::vector<T>& list, Write write)
{
    const std::uint8_t n = listCount(list.size());
    e << n;
    for (std::size_t i = 0; i < n; ++i)
        write(e, list[i]);
}

// A list whose elements `read` takes in (read(decoder, element));
// min_size: the fewest bytes one element takes on the wire.
template <typename T, typename Read>
void decodeListWith(msg_decoder_t& d, std::vector<T>& list, std::size_t min_size, Read read)
{
    list.clear();
    const std::uint8_t n = d.decodeCount<std::uint8_t>(min_size);
    list.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        T item{};
        read(d, item);
        list.push_back(item);
    }
}

template <typename T>
void encodeList(msg_encoder_t& e, const std::vector<T>& list)
{
    encodeListWith(e, list, [](msg_encoder_t& enc, const T& item) { enc << item; });
}

template <typename T>
void decodeList(msg_decoder_t& d, std::vector<T>& list, std::size_t min_size)
{
    decodeListWith(d, list, min_size, [](msg_decoder_t& dec, T& item) { dec >> item; });
}

// Bytes on the wire of a string: its u32 length, then its bytes.
constexpr std::size_t min_string_size = 4;

} // namespace detail
} // namespace hemisphere
} // namespace vorn

#endif
