#ifndef HEMISPHERE_UIMSG_TESTS_GOLDEN_ROWS_H
#define HEMISPHERE_UIMSG_TESTS_GOLDEN_ROWS_H

// One row per message class (and per signal flag without a class): the
// message filled with distinct values, and the contents it must carry.

#include "wire_bytes.h"

#include <vorn/msg.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hemi_test {

struct golden_row_t {
    std::string name;
    std::uint32_t id;
    std::function<std::unique_ptr<vorn::msg_t>()> make;
    bytes_t contents;
};

// Every row, in identifier order.
const std::vector<golden_row_t>& goldenRows();

} // namespace hemi_test

#endif
