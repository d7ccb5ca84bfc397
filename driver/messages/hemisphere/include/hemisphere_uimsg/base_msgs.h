#ifndef HEMISPHERE_UIMSG_BASE_MSGS_H
#define HEMISPHERE_UIMSG_BASE_MSGS_H

// Building blocks of the Hemisphere message classes. Every message derives
// from the core's msg_t with the key (device category, its identifier, 255)
// and carries its fields after the key in declaration order.
//
// The templates' members are compiled once, in the library, for every
// message the set defines (msg_templates.h); other code only names them.

#include "hemisphere_uimsg/msg_types.h"

#include <vorn/msg.h>
#include <vorn/msg_codec.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {
namespace hemisphere {

// A message without contents: a start of a list, a command without value.
template <msgType_t Id>
class emptyMsg_t : public msg_t {
public:
    static constexpr msgType_t ID = Id;
    emptyMsg_t();
    explicit emptyMsg_t(msg_decoder_t& dec);
    ~emptyMsg_t() override;
};

// A message holding one value of type T.
template <msgType_t Id, typename T>
class valueMsg_t : public msg_t {
public:
    static constexpr msgType_t ID = Id;
    valueMsg_t();
    explicit valueMsg_t(msg_decoder_t& dec);
    ~valueMsg_t() override;
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    T value{};
};

// A message holding one record R (with its own codec operators).
template <msgType_t Id, typename R>
class recordMsg_t : public msg_t {
public:
    static constexpr msgType_t ID = Id;
    recordMsg_t();
    explicit recordMsg_t(msg_decoder_t& dec);
    ~recordMsg_t() override;
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    R record;
};

// A list of items of enumeration E, each switched on or off.
template <msgType_t Id, typename E>
class enabledListMsg_t : public msg_t {
public:
    static constexpr msgType_t ID = Id;
    struct entry_t {
        E item{};
        bool enabled = false;
    };
    enabledListMsg_t();
    explicit enabledListMsg_t(msg_decoder_t& dec);
    ~enabledListMsg_t() override;
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    std::vector<entry_t> entries;
};

// Bases of the one-value families: the identifier is a constructor
// argument, so a receiving end that knows only the base builds it with the
// identifier it received.
#define HEMI_ONE_VALUE_BASE(cls, T)                                                                \
    class cls : public msg_t {                                                                     \
    public:                                                                                        \
        explicit cls(std::uint32_t id);                                                            \
        cls(std::uint32_t id, msg_decoder_t& dec);                                                 \
        ~cls() override;                                                                           \
        void encodeContents(msg_encoder_t& enc) const override;                                    \
        void decodeContents(msg_decoder_t& dec) override;                                          \
                                                                                                   \
        T value{};                                                                                 \
    };

// The mode or feature is on.
HEMI_ONE_VALUE_BASE(flagMsg_t, bool)
// A bias angle, radians.
HEMI_ONE_VALUE_BASE(angleBiasMsg_t, double)
// A smoothing interval.
HEMI_ONE_VALUE_BASE(smoothingMsg_t, double)
// An antenna separation, metres.
HEMI_ONE_VALUE_BASE(antennaSepMsg_t, double)

#undef HEMI_ONE_VALUE_BASE

// A member of a one-value family: the base with its fixed identifier.
template <typename Base, msgType_t Id>
class familyMsg_t : public Base {
public:
    static constexpr msgType_t ID = Id;
    familyMsg_t();
    explicit familyMsg_t(msg_decoder_t& dec);
    ~familyMsg_t() override;
};

} // namespace hemisphere
} // namespace vorn

#endif
