/*
 * Holds the family's single device description, filled from the family data when the static
 * instance is constructed.
 */
#include "vorn-message-dalrek/deviceInfoDalrek.h"

#include "dalrek_family/family_data.h"

namespace vorn_common_qt {

const deviceInfoDalrek_t deviceInfoDalrek_t::INSTANCE;

const deviceInfoDalrek_t& deviceInfoDalrek_t::instance() { return INSTANCE; }

deviceInfoDalrek_t::deviceInfoDalrek_t() { FILL_FAMILY_DEVICE_INFO(dalrek_family); }

} // namespace vorn_common_qt
