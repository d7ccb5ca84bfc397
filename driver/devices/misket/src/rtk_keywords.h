// The receiver's keywords of the differential modes, shared by the RTKMODE
// reply and request.

#ifndef MISKET_RTK_KEYWORDS_H
#define MISKET_RTK_KEYWORDS_H

#include "misket/messages.h"
#include "misket_msg/messages.h"

#include "devengine/rtk_mode.h"

#include <string>

namespace misket_rtk {

using V = misket::msg_rtk_mode_t;

// By mode value: the rover correction types up to last_rover_mode, then the
// base modes.
inline const std::string* const diff_mode_names[] = {
    &V::rover_rtcm,         &V::rover_cmr,          &V::rover_cmr_plus,     &V::rover_zod,
    &V::rover_rtcmv3,       &V::mode_base_rtcm1,    &V::mode_base_rtcm9,    &V::mode_base_rtcm1001,
    &V::mode_base_rtcm1002, &V::mode_base_rtcm1003, &V::mode_base_rtcm1004, &V::mode_base_msm3,
    &V::mode_base_msm4,     &V::mode_base_cmr,      &V::mode_base_cmr_plus, &V::mode_base_62,
};
// The reply's mode by its keywords, and the request's keywords by mode.
using words_t = devengine::rtk_mode_words_t<vorn::misket_diff_mode_t, V, diff_mode_names>;

} // namespace misket_rtk

#endif
