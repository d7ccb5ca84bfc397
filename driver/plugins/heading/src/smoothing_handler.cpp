// The heading smoothing interval settings.

#include "heading/smoothing_handler.h"

#include "hemisphere/jatt_msgs.h"

#include "hemisphere_uimsg/base_msgs.h"

#include "vorn/snapshot.h"

#include <ZQConfig.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace vorn::hemisphere::device {

namespace {
const std::string smoothKeyHeading("heading_smoothing"), smoothTitleHeading("Heading Smoothing Interval (sec)");
const std::string smoothKeyRot("rot_smoothing"), smoothTitleRot("Rate of Turn Smoothing Interval (sec)");
const std::string smoothKeyPitch("pitch_smoothing"), smoothTitlePitch("Pitch Smoothing Interval (sec)");
} // namespace

smoothingIntervalHandler_t::~smoothingIntervalHandler_t() = default;

void smoothingIntervalHandler_t::decode(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    // the reply of the setting's kind is of the setting's value class
    if (msg.commandMsgType() != commandMsgType())
        return;
    const auto& r = static_cast<const ::hemisphere::jattSmoothingIntervalMsg_t&>(msg);
    double v = 0.0;
    if (!r.decodeSmoothingInterval(v) || !std::isfinite(v))
        return;
    value = v;
    auto* m = new smoothingMsg_t(uiMsgType());
    m->value = value;
    reported(m, out);
}

void smoothingIntervalHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    const smoothingMsg_t m(uiMsgType(), dec);
    handleInterval(m.value, out);
}

void smoothingIntervalHandler_t::handleInterval(double seconds, msg_list_t& out)
{
    if (!std::isfinite(seconds))
        return;
    ::hemisphere::jattWriter_t w;
    w.setSmoothingInterval(commandText(), seconds);
    writeSetting(w, out);
}

void smoothingIntervalHandler_t::takeSnapshot(std::ostream& os)
{
    vorn::snapshot_def_t row(snapshotTitle(), 0);
    if (isCacheValid())
        row.set(value, 1);
    os << row;
}

void smoothingIntervalHandler_t::saveSettings(ZQConfig& cfg)
{
    if (isCacheValid())
        cfg.set(configKey(), value);
}

void smoothingIntervalHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    double v = std::numeric_limits<double>::quiet_NaN();
    if (cfg.read(configKey(), v))
        handleInterval(v, out);
}

#define HEADING_SMOOTHING_DEF(cls, msg, query, kind, key, title, word)                             \
    const subHandlerInfo_t cls::info = {msg, query, ::hemisphere::kind, key, title,                \
                                        ::hemisphere::jattMsg_t::word};                            \
    cls::cls(attitudeHandler_t* handler) : smoothingIntervalHandler_t(handler, &info) {}           \
    cls::~cls() = default;

HEADING_SMOOTHING_DEF(headingSmoothingHandler_t, MSG_HEADING_SMOOTHING, 48, typeJattHTau, smoothKeyHeading,
                      smoothTitleHeading, cmdHTAU)
HEADING_SMOOTHING_DEF(rateOfTurnSmoothingHandler_t, MSG_RATE_OF_TURN_SMOOTHING, 49, typeJattHrTau, smoothKeyRot,
                      smoothTitleRot, cmdHRTAU)
HEADING_SMOOTHING_DEF(pitchSmoothingHandler_t, MSG_PITCH_SMOOTHING, 50, typeJattPTau, smoothKeyPitch, smoothTitlePitch,
                      cmdPTAU)

#undef HEADING_SMOOTHING_DEF

} // namespace vorn::hemisphere::device
