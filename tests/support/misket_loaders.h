#ifndef HOBRAK_TEST_MISKET_LOADERS_H
#define HOBRAK_TEST_MISKET_LOADERS_H

// The bootloaders and the web loader of an emulated misket receiver: a
// 32-bit count in the web-loader frames, no format command.

#include "receiver_loaders.h"

namespace hobrak_test {

struct misket_web_layout_t {
    static constexpr unsigned count_bytes = 4;
    static constexpr bool formats = false;
};
using misket_loaders_t = receiver_loaders_t<misket_web_layout_t>;

} // namespace hobrak_test

#endif
