// The receiver's keywords of the differential modes, shared by the RTKMODE
// reply and request.

#ifndef MISKET_RTK_KEYWORDS_H
#define MISKET_RTK_KEYWORDS_H

#include "misket/messages.h"
#include "misket_msg/types.h"

#include <iterator>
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
constexpr unsigned diff_mode_count = static_cast<unsigned>(std::size(diff_mode_names));

inline bool is_base_mode(unsigned mode) { return mode > vorn::misket_family_t::last_rover_mode; }

// The mode whose keyword is text, among the rover types or the base modes.
inline bool diff_mode_of(const std::string& text, bool base, unsigned& mode)
{
    for (unsigned i = 0; i < diff_mode_count; ++i)
        if (is_base_mode(i) == base && *diff_mode_names[i] == text) {
            mode = i;
            return true;
        }
    return false;
}

} // namespace misket_rtk

#endif
