// The heading and pitch/roll bias settings.

#include "heading/angle_bias_handler.h"

#include "hemisphere/jatt_msgs.h"

#include "hemisphere_uimsg/base_msgs.h"

#include "vorn/snapshot.h"

#include <ZQConfig.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace vorn::hemisphere::device {

namespace {
const std::string biasKeyHeading("heading_bias"), biasTitleHeading("Heading Bias");
const std::string biasKeyPitchRoll("pitch_roll_bias"), biasTitlePitchRoll("Pitch/Roll Bias");
} // namespace

angleBiasHandler_t::~angleBiasHandler_t() = default;

void angleBiasHandler_t::decode(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    // the reply of the setting's kind is of the setting's value class
    if (msg.commandMsgType() != commandMsgType())
        return;
    const auto& r = static_cast<const ::hemisphere::jattAngleBiasMsg_t&>(msg);
    double v = 0.0;
    if (!r.decodeAngleBias(v) || !std::isfinite(v))
        return;
    value = v;
    auto* m = new angleBiasMsg_t(uiMsgType());
    m->value = value;
    reported(m, out);
}

void angleBiasHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    const angleBiasMsg_t m(uiMsgType(), dec);
    handleAngleBias(m.value, out);
}

void angleBiasHandler_t::handleAngleBias(double radians, msg_list_t& out)
{
    // the writer would refuse it, but the read back and the save would
    // still go out
    if (!std::isfinite(radians))
        return;
    ::hemisphere::jattWriter_t w;
    w.setAngleBias(commandText(), radians);
    writeSetting(w, out);
}

void angleBiasHandler_t::takeSnapshot(std::ostream& os)
{
    vorn::snapshot_def_t row(snapshotTitle(), 0);
    if (isCacheValid())
        row.set_angle(value, 1);
    os << row;
}

void angleBiasHandler_t::saveSettings(ZQConfig& cfg)
{
    if (isCacheValid())
        cfg.set(configKey(), value);
}

void angleBiasHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    // a stored text that is no number leaves the NaN, which sends nothing
    double v = std::numeric_limits<double>::quiet_NaN();
    if (cfg.read(configKey(), v))
        handleAngleBias(v, out);
}

const subHandlerInfo_t headingBiasHandler_t::info = {MSG_HEADING_BIAS, 46, ::hemisphere::typeJattHBias, biasKeyHeading,
                                                     biasTitleHeading, ::hemisphere::jattMsg_t::cmdHBIAS};
headingBiasHandler_t::headingBiasHandler_t(attitudeHandler_t* handler) : angleBiasHandler_t(handler, &info) {}
headingBiasHandler_t::~headingBiasHandler_t() = default;

const subHandlerInfo_t pitchRollBiasHandler_t::info = {MSG_PITCH_ROLL_BIAS, 47, ::hemisphere::typeJattPBias,
                                                       biasKeyPitchRoll, biasTitlePitchRoll,
                                                       ::hemisphere::jattMsg_t::cmdPBIAS};
pitchRollBiasHandler_t::pitchRollBiasHandler_t(attitudeHandler_t* handler) : angleBiasHandler_t(handler, &info) {}
pitchRollBiasHandler_t::~pitchRollBiasHandler_t() = default;

} // namespace vorn::hemisphere::device
