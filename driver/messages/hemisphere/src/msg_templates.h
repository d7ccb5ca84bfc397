#ifndef HEMISPHERE_UIMSG_MSG_TEMPLATES_H
#define HEMISPHERE_UIMSG_MSG_TEMPLATES_H

// Members of the message templates of base_msgs.h. Included only by the
// library's sources that instantiate them.

#include "hemisphere_uimsg/base_msgs.h"

#include "list_codec.h"

namespace vorn {
namespace hemisphere {

template <msgType_t Id>
emptyMsg_t<Id>::emptyMsg_t() : msg_t(msg_t::CATEGORY_DEVICE, Id)
{
}
template <msgType_t Id>
emptyMsg_t<Id>::emptyMsg_t(msg_decoder_t& dec) : emptyMsg_t()
{
    dec >> *this;
}
template <msgType_t Id>
emptyMsg_t<Id>::~emptyMsg_t() = default;

template <msgType_t Id, typename T>
valueMsg_t<Id, T>::valueMsg_t() : msg_t(msg_t::CATEGORY_DEVICE, Id)
{
}
template <msgType_t Id, typename T>
valueMsg_t<Id, T>::valueMsg_t(msg_decoder_t& dec) : valueMsg_t()
{
    dec >> static_cast<msg_t&>(*this);
}
template <msgType_t Id, typename T>
valueMsg_t<Id, T>::~valueMsg_t() = default;
template <msgType_t Id, typename T>
void valueMsg_t<Id, T>::encodeContents(msg_encoder_t& enc) const
{
    enc << value;
}
template <msgType_t Id, typename T>
void valueMsg_t<Id, T>::decodeContents(msg_decoder_t& dec)
{
    dec >> value;
}

template <msgType_t Id, typename R>
recordMsg_t<Id, R>::recordMsg_t() : msg_t(msg_t::CATEGORY_DEVICE, Id)
{
}
template <msgType_t Id, typename R>
recordMsg_t<Id, R>::recordMsg_t(msg_decoder_t& dec) : recordMsg_t()
{
    dec >> static_cast<msg_t&>(*this);
}
template <msgType_t Id, typename R>
recordMsg_t<Id, R>::~recordMsg_t() = default;
template <msgType_t Id, typename R>
void recordMsg_t<Id, R>::encodeContents(msg_encoder_t& enc) const
{
    enc << record;
}
template <msgType_t Id, typename R>
void recordMsg_t<Id, R>::decodeContents(msg_decoder_t& dec)
{
    dec >> record;
}

template <msgType_t Id, typename E>
enabledListMsg_t<Id, E>::enabledListMsg_t() : msg_t(msg_t::CATEGORY_DEVICE, Id)
{
}
template <msgType_t Id, typename E>
enabledListMsg_t<Id, E>::enabledListMsg_t(msg_decoder_t& dec) : enabledListMsg_t()
{
    dec >> static_cast<msg_t&>(*this);
}
template <msgType_t Id, typename E>
enabledListMsg_t<Id, E>::~enabledListMsg_t() = default;
template <msgType_t Id, typename E>
void enabledListMsg_t<Id, E>::encodeContents(msg_encoder_t& enc) const
{
    const std::uint8_t n = detail::listCount(entries.size());
    enc << n;
    for (std::size_t i = 0; i < n; ++i)
        enc << entries[i].item << entries[i].enabled;
}
template <msgType_t Id, typename E>
void enabledListMsg_t<Id, E>::decodeContents(msg_decoder_t& dec)
{
    entries.clear();
    const std::uint8_t n = dec.decodeCount<std::uint8_t>(2);
    for (unsigned i = 0; i < n; ++i) {
        entry_t e;
        dec >> e.item >> e.enabled;
        entries.push_back(e);
    }
}

template <typename Base, msgType_t Id>
familyMsg_t<Base, Id>::familyMsg_t() : Base(Id)
{
}
template <typename Base, msgType_t Id>
familyMsg_t<Base, Id>::familyMsg_t(msg_decoder_t& dec) : Base(Id, dec)
{
}
template <typename Base, msgType_t Id>
familyMsg_t<Base, Id>::~familyMsg_t() = default;

} // namespace hemisphere
} // namespace vorn

#endif
