#include "vorn/device_factory.h"

namespace vorn {

deviceFactory_t::~deviceFactory_t() = default;

} // namespace vorn
