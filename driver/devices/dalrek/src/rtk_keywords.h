// The receiver's words of the differential modes and of the correction
// sources, shared by the replies that report them and the requests that
// set them.

#ifndef DALREK_RTK_KEYWORDS_H
#define DALREK_RTK_KEYWORDS_H

#include "dalrek/messages.h"
#include "dalrek_msg/messages.h"

#include "devengine/rtk_mode.h"

#include <string>

namespace dalrek_rtk {

using V = dalrek::msg_rtk_mode_t;
using C = dalrek::msg_constants_t;

// By mode value: the rover's correction types up to last_rover_mode, then
// the base modes.
inline const std::string* const diff_mode_names[] = {
    &V::rover_zod,          &V::rover_rtcm,         &V::rover_rtcmv3,       &V::mode_base_zod_62,
    &V::mode_base_rtcm1,    &V::mode_base_rtcm9,    &V::mode_base_rtcm1001, &V::mode_base_rtcm1002,
    &V::mode_base_rtcm1003, &V::mode_base_rtcm1004,
};
// The reply's mode by its words, and the request's words by mode.
using words_t = devengine::rtk_mode_words_t<vorn::dalrek_diff_mode_t, V, diff_mode_names>;

// The correction sources' names, in the order of dalrek_corr_t.
inline const std::string* const corr_names[] = {&C::corr_name_rtcm1, &C::corr_name_waas_egnos, &C::corr_name_sfrtg};

} // namespace dalrek_rtk

#endif
