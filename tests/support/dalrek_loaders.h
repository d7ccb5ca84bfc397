#ifndef HOBRAK_TEST_DALREK_LOADERS_H
#define HOBRAK_TEST_DALREK_LOADERS_H

// The bootloaders and the web loader of an emulated dalrek receiver: the
// misket bootloaders, a web loader whose frames carry a 16-bit count (a file
// set-up announces the low 16 bits of its size), and the "WEBPAGES" FORMAT
// command, which empties the web folder.

#include "receiver_loaders.h"

namespace hobrak_test {

struct dalrek_web_layout_t {
    static constexpr unsigned count_bytes = 2;
    static constexpr bool formats = true;
};
using dalrek_loaders_t = receiver_loaders_t<dalrek_web_layout_t>;

} // namespace hobrak_test

#endif
