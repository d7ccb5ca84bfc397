/*
 * Defines constructors, destructors and content codecs for message templates told apart by their
 * id. Macros write out the repeated parts: a default constructor that sets category and id, and a
 * decoding one that runs it first and then reads through the operator of msg_t. Contents are a
 * single streamed member or a counted list that goes through the helpers of list_codec.h.
 * familyMsg_t instead fixes the id of a one-value base and leaves the contents to that base.
 */
#ifndef HEMISPHERE_UIMSG_MSG_TEMPLATES_H
#define HEMISPHERE_UIMSG_MSG_TEMPLATES_H

// Members of the message templates of base_msgs.h. Included only by the
// library's sources that instantiate them.

#include "hemisphere_uimsg/base_msgs.h"

#include "list_codec.h"

namespace vorn {
namespace hemisphere {

// A template parameter list contains commas, so it is passed in parentheses to count as one macro
// argument. This strips them again: (msgType_t Id, typename T) becomes msgType_t Id, typename T.
#define HEMI_UNPAREN(...) __VA_ARGS__

// The constructors and destructor of the message template `name`
// (template parameters `params` in parentheses, then its arguments).
#define HEMI_TEMPLATE_CTORS(params, name, ...)                                                     \
    template <HEMI_UNPAREN params>                                                                 \
    name<__VA_ARGS__>::name() : msg_t(msg_t::CATEGORY_DEVICE, Id)                                  \
    {                                                                                              \
    }                                                                                              \
    template <HEMI_UNPAREN params>                                                                 \
    name<__VA_ARGS__>::name(msg_decoder_t& dec) : name()                                           \
    {                                                                                              \
        dec >> static_cast<msg_t&>(*this);                                                         \
    }                                                                                              \
    template <HEMI_UNPAREN params>                                                                 \
    name<__VA_ARGS__>::~name() = default;

// Its contents: the one member `member`, with its own codec operators.
#define HEMI_TEMPLATE_MEMBER_CODEC(params, member, name, ...)                                      \
    template <HEMI_UNPAREN params>                                                                 \
    void name<__VA_ARGS__>::encodeContents(msg_encoder_t& enc) const                               \
    {                                                                                              \
        enc << member;                                                                             \
    }                                                                                              \
    template <HEMI_UNPAREN params>                                                                 \
    void name<__VA_ARGS__>::decodeContents(msg_decoder_t& dec)                                     \
    {                                                                                              \
        dec >> member;                                                                             \
    }

// The id alone is the message here, so no member codec is stamped out for it.
HEMI_TEMPLATE_CTORS((msgType_t Id), emptyMsg_t, Id)

HEMI_TEMPLATE_CTORS((msgType_t Id, typename T), valueMsg_t, Id, T)
HEMI_TEMPLATE_MEMBER_CODEC((msgType_t Id, typename T), value, valueMsg_t, Id, T)

HEMI_TEMPLATE_CTORS((msgType_t Id, typename R), recordMsg_t, Id, R)
HEMI_TEMPLATE_MEMBER_CODEC((msgType_t Id, typename R), record, recordMsg_t, Id, R)

HEMI_TEMPLATE_CTORS((msgType_t Id, typename E), enabledListMsg_t, Id, E)
template <msgType_t Id, typename E>
void enabledListMsg_t<Id, E>::encodeContents(msg_encoder_t& enc) const
{
    // The item goes before its enabled state, and the helper cuts the list to 255 entries.
    detail::encodeListWith(enc, entries, [](msg_encoder_t& e, const entry_t& x) { e << x.item << x.enabled; });
}
template <msgType_t Id, typename E>
void enabledListMsg_t<Id, E>::decodeContents(msg_decoder_t& dec)
{
    // 2 is the fewest bytes per entry, one for the item and one for its state; a count of 10 needs
    // at least 20 bytes left.
    detail::decodeListWith(dec, entries, 2, [](msg_decoder_t& d, entry_t& x) { d >> x.item >> x.enabled; });
}

#undef HEMI_TEMPLATE_MEMBER_CODEC
#undef HEMI_TEMPLATE_CTORS
#undef HEMI_UNPAREN

template <typename Base, msgType_t Id>
familyMsg_t<Base, Id>::familyMsg_t() : Base(Id)
{
}
// Decoding happens inside the constructor of Base, while the object is still only a Base, so
// virtual calls end at the codec of Base. That is enough as long as this template adds no
// contents; a decodeContents of its own would not be reached from here.
template <typename Base, msgType_t Id>
familyMsg_t<Base, Id>::familyMsg_t(msg_decoder_t& dec) : Base(Id, dec)
{
}
template <typename Base, msgType_t Id>
familyMsg_t<Base, Id>::~familyMsg_t() = default;

} // namespace hemisphere
} // namespace vorn

#endif
