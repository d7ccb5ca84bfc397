// The receiver's names of the correction sources, by the message set's
// values, shared by the queries and the correction requests.

#ifndef MISKET_CORR_NAMES_H
#define MISKET_CORR_NAMES_H

#include "misket/family.h"

#include <string>

namespace misket_corr {

inline const std::string* const corr_names[] = {&misket::msg_constants_t::corr_name_rtcm1,
                                                &misket::msg_constants_t::corr_name_waas_egnos,
                                                &misket::msg_constants_t::corr_name_sf};

} // namespace misket_corr

#endif
