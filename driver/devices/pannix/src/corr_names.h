// Correction sources by number: RTCM1, WAASEGNOS, SF; shared by the queries
// and the configuration replies.

#ifndef PANNIX_DRIVER_CORR_NAMES_H
#define PANNIX_DRIVER_CORR_NAMES_H

#include "family.h"

#include <string>

namespace family_corr {

inline const std::string* const corr_names[] = {&fam::msg_constants_t::corr_name_rtcm1,
                                                &fam::msg_constants_t::corr_name_waas_egnos,
                                                &fam::msg_constants_t::corr_name_sf};

} // namespace family_corr

#endif
