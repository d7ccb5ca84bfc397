// The differential mode (RTKMODE): the receiver reports seven modes (the
// rover, six base formats); the application sets the first three. A mode
// the receiver was set to by other means (RTCM 3 or MSM bases) is reported
// as it stands and, like any mode the driver does not set, never sent back.

#include "device.h"

#include "devengine/config_replies.h"
#include "devengine/rtk_mode.h"

namespace {

using V = fam::msg_rtk_mode_t;

// By mode value: the rover (RTCM), then the base modes.
const std::string* const diff_mode_names[] = {&V::rover_rtcm,         &V::mode_base_rtcm1,    &V::mode_base_rtcm9,
                                              &V::mode_base_rtcm1003, &V::mode_base_rtcm1004, &V::mode_base_msm3,
                                              &V::mode_base_msm4};
using rtk_words_t = devengine::rtk_mode_words_t<FAM_MSG(diff_mode), V, diff_mode_names>;
// The modes the driver sends: rover, base RTCM 1, base RTCM 9.
constexpr unsigned requestable_modes = 3;

} // namespace

void FAM_DEVICE::handle_dev_rtk_mode(const fam::msg_t& m, list_t& out)
{
    settle<FAM_MSG(diff_mode), V>(m, row_rtk_mode, out, [](const V& v, FAM_MSG(diff_mode) & d) {
        return devengine::read_diff_mode(v, d, &rtk_words_t::mode_of, devengine::port_of_t<FAM_DEVICE>());
    });
}

void FAM_DEVICE::handle_ui_diff_mode(const FAM_MSG(diff_mode) & m, list_t& out)
{
    if (m.mode >= requestable_modes)
        return;
    const bool base = rtk_words_t::is_base(m.mode);
    const std::string* port = base ? port_to_string(m.base_output) : nullptr;
    request<fam::build_rtk_mode_t>(row_rtk_mode, true, out, [&](fam::build_rtk_mode_t& b) {
        return rtk_words_t::write(m, b, requestable_modes, port);
    });
    if (base && port)
        requery_port_outputs(m.base_output);
}
