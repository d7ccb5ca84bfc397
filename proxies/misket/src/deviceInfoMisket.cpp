#include "vorn-message-misket/deviceInfoMisket.h"

#include "misket_family/family_data.h"

namespace vorn_common_qt {

const deviceInfoMisket_t deviceInfoMisket_t::INSTANCE;

const deviceInfoMisket_t& deviceInfoMisket_t::instance() { return INSTANCE; }

deviceInfoMisket_t::deviceInfoMisket_t() { FILL_FAMILY_DEVICE_INFO(misket_family); }

} // namespace vorn_common_qt
