// The antenna separation settings.

#include "heading/antenna_sep_handler.h"

#include "hemisphere/jatt_msgs.h"

#include "hemisphere_uimsg/base_msgs.h"

#include "vorn/snapshot.h"

#include <ZQConfig.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace vorn::hemisphere::device {

namespace {
const std::string sepKeyCalc, sepTitleCalc("Calculated Antenna Separation (m)");
const std::string sepKeyManual("manual_ant_separation"), sepTitleManual("Manual Antenna Separation (m)");
} // namespace

antennaSepHandler_t::~antennaSepHandler_t() = default;

void antennaSepHandler_t::decode(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    // the reply of the setting's kind is of the setting's value class
    if (msg.commandMsgType() != commandMsgType())
        return;
    const auto& r = static_cast<const ::hemisphere::jattAntennaSeparationMsg_t&>(msg);
    double v = 0.0;
    if (!r.decodeAntennaSeparation(v) || !std::isfinite(v))
        return;
    value = v;
    auto* m = new antennaSepMsg_t(uiMsgType());
    m->value = value;
    reported(m, out);
}

void antennaSepHandler_t::takeSnapshot(std::ostream& os)
{
    vorn::snapshot_def_t row(snapshotTitle(), 0);
    if (isCacheValid())
        row.set(value, 2);
    os << row;
}

// ---- calculated -----------------------------------------------------------

const subHandlerInfo_t calcSepHandler_t::info = {MSG_CALC_ANTENNA_SEP, 35, ::hemisphere::typeJattCsep, sepKeyCalc,
                                                 sepTitleCalc, ::hemisphere::jattMsg_t::cmdCSEP};
calcSepHandler_t::calcSepHandler_t(attitudeHandler_t* handler) : antennaSepHandler_t(handler, &info) {}
calcSepHandler_t::~calcSepHandler_t() = default;
void calcSepHandler_t::handleUiMsg(msg_decoder_t&, msg_list_t&) {}
void calcSepHandler_t::saveSettings(ZQConfig&) {}
void calcSepHandler_t::loadSettings(ZQConfig&, msg_list_t&) {}

// ---- manual ---------------------------------------------------------------

const subHandlerInfo_t manualSepHandler_t::info = {MSG_MANUAL_ANTENNA_SEP, 36, ::hemisphere::typeJattMsep, sepKeyManual,
                                                   sepTitleManual, ::hemisphere::jattMsg_t::cmdMSEP};
manualSepHandler_t::manualSepHandler_t(attitudeHandler_t* handler) : antennaSepHandler_t(handler, &info) {}
manualSepHandler_t::~manualSepHandler_t() = default;

void manualSepHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    const antennaSepMsg_t m(uiMsgType(), dec);
    handleSeparation(m.value, out);
}

void manualSepHandler_t::handleSeparation(double metres, msg_list_t& out)
{
    if (!std::isfinite(metres))
        return;
    ::hemisphere::jattWriter_t w;
    w.setManualAntennaSep(metres);
    writeSetting(w, out);
}

void manualSepHandler_t::saveSettings(ZQConfig& cfg)
{
    if (isCacheValid())
        cfg.set(configKey(), separation());
}

void manualSepHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    double v = std::numeric_limits<double>::quiet_NaN();
    if (cfg.read(configKey(), v))
        handleSeparation(v, out);
}

} // namespace vorn::hemisphere::device
