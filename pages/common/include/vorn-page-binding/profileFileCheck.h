#ifndef VORN_PAGE_BINDING_PROFILEFILECHECK_H
#define VORN_PAGE_BINDING_PROFILEFILECHECK_H

// Whether a file holds a settings profile of a receiver family before it is
// sent to the receiver. A dump writes the frames of the receiver's profile
// listing one after another: "[" name "]" body, an optional "*" and four hex
// digits of CRC-16, CR LF for a text frame; "[" name "]", a two-byte length,
// the body and a required checksum, CR LF, for a binary one (the receiver
// may interleave its binary streams with the listing). A profile is one or
// more such frames, each named in the family's message list, and nothing
// else.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace vorn_common_qt_gui {

// One name of a family's message list.
struct profileFrameName_t {
    const char* name;
    bool binary;
};

// A family's list made from its message list file (RXP_MSG(stem, id,
// "NAME", ascii|bin) lines):
//   #define RXP_MSG VORN_PROFILE_FRAME_NAME
//   #include "dalrek/messages.def"
//   #undef RXP_MSG
inline constexpr bool profileFrameKind_ascii = false;
inline constexpr bool profileFrameKind_bin = true;
#define VORN_PROFILE_FRAME_NAME(stem, id, name, kind) {name, ::vorn_common_qt_gui::profileFrameKind_##kind},

// Empty when `bytes` is a profile of the family whose frame names are
// given; else what is wrong, naming the byte offset where it is.
QString profileFileProblem(const QByteArray& bytes, const profileFrameName_t* names, std::size_t count);

} // namespace vorn_common_qt_gui

#endif
