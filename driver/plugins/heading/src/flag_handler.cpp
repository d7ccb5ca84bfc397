// The yes/no heading settings.

#include "heading/flag_handler.h"

#include "bramlet/bramlet.h"

#include "hemisphere/jatt_msgs.h"

#include "hemisphere_uimsg/base_msgs.h"

#include "vorn/snapshot.h"

#include <ZQConfig.h>

#include <ostream>

namespace vorn::hemisphere::device {

namespace {
const std::string flagKeyPrefix("att_flag_");

const std::string flagKeyExact("exact_separation"), flagTitleExact("Antenna Separation Exact Mode");
const std::string flagKeyFlip("flip_board"), flagTitleFlip("Vector Board Flipped Mode");
const std::string flagKeyGyro("gyro_aiding"), flagTitleGyro("Gyro Aiding Mode");
const std::string flagKeyHighMp("high_multipath"), flagTitleHighMp("High Multipath Mode");
const std::string flagKeyLevel("level"), flagTitleLevel("Level Mode");
const std::string flagKeyMoveBase("moving_base"), flagTitleMoveBase("Moving Base Mode");
const std::string flagKeyNegTilt("negative_tilt"), flagTitleNegTilt("Negative Tilt Mode");
const std::string flagKeyTiltAid("tilt_aiding"), flagTitleTiltAid("Tilt Aiding Mode");
const std::string flagKeyRoll("roll_mode"), flagTitleRoll("Pitch/Roll Mode");
const std::string flagKeyPrefixHe("heading_prefix"), flagTitlePrefixHe("Heading Prefix");

const std::string wordRoll("Roll"), wordPitch("Pitch");
const std::string wordHE("HE"), wordGP("GP");

using jm = ::hemisphere::jattMsg_t;
} // namespace

// ---- flagHandler_t --------------------------------------------------------

flagHandler_t::~flagHandler_t() = default;

std::string flagHandler_t::configKey() const { return flagKeyPrefix + subHandler_t::configKey(); }

void flagHandler_t::decode(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    // the reply of the setting's kind is of the setting's value class
    if (msg.commandMsgType() != commandMsgType())
        return;
    const auto& r = static_cast<const ::hemisphere::jattFlagMsg_t&>(msg);
    bool v = false;
    if (!r.decodeFlag(v))
        return;
    flag = v;
    auto* m = new flagMsg_t(uiMsgType());
    m->value = flag;
    reported(m, out);
}

void flagHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    const flagMsg_t m(uiMsgType(), dec);
    handleFlag(m.value, out);
}

void flagHandler_t::handleFlag(bool v, msg_list_t& out)
{
    ::hemisphere::jattWriter_t w;
    w.setYesNoFlag(commandText(), v);
    writeSetting(w, out);
}

void flagHandler_t::takeSnapshot(std::ostream& os)
{
    vorn::snapshot_def_t row(snapshotTitle(), 0);
    if (isCacheValid())
        row.set(flag);
    os << row;
}

void flagHandler_t::saveSettings(ZQConfig& cfg)
{
    if (isCacheValid())
        cfg.set(configKey(), flag);
}

void flagHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    // a text that is no boolean is not stored by this handler: left out
    bool v = false;
    if (cfg.read(configKey(), v))
        handleFlag(v, out);
}

// ---- wordFlagHandler_t ----------------------------------------------------

wordFlagHandler_t::~wordFlagHandler_t() = default;

void wordFlagHandler_t::takeSnapshot(std::ostream& os)
{
    vorn::snapshot_def_t row(snapshotTitle(), 0);
    if (isCacheValid())
        row.set(value() ? yes : no);
    os << row;
}

void wordFlagHandler_t::saveSettings(ZQConfig& cfg)
{
    if (isCacheValid())
        cfg.set(configKey(), value() ? yes : no);
}

void wordFlagHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    // a word that is neither is no flag: left out (and noted for the log),
    // never sent as "no"
    std::string word;
    if (!cfg.get(configKey(), word))
        return;
    if (word == yes || word == no)
        handleFlag(word == yes, out);
    else
        cfg.noteDropped(configKey(), word);
}

// ---- the settings ---------------------------------------------------------

#define HEADING_FLAG_DEF(cls, msg, query, kind, key, title, word)                                  \
    const subHandlerInfo_t cls::info = {msg, query, ::hemisphere::kind, key, title, jm::word};      \
    cls::cls(attitudeHandler_t* handler) : flagHandler_t(handler, &info) {}                        \
    cls::~cls() = default;

HEADING_FLAG_DEF(exactModeHandler_t, MSG_ANTENNA_SEP_EXACT_MODE, 37, typeJattExact, flagKeyExact, flagTitleExact, cmdEXACT)
HEADING_FLAG_DEF(flipBoardModeHandler_t, MSG_FLIP_BOARD_MODE, 38, typeJattFlipBrd, flagKeyFlip, flagTitleFlip, cmdFLIPBRD)
HEADING_FLAG_DEF(gyroAidingModeHandler_t, MSG_GYRO_AIDING_MODE, 39, typeJattGyroAid, flagKeyGyro, flagTitleGyro, cmdGYROAID)
HEADING_FLAG_DEF(highMultipathModeHandler_t, MSG_HIGH_MULTIPATH_MODE, 40, typeJattHighMp, flagKeyHighMp, flagTitleHighMp,
                 cmdHIGHMP)
HEADING_FLAG_DEF(levelModeHandler_t, MSG_LEVEL_MODE, 41, typeJattLevel, flagKeyLevel, flagTitleLevel, cmdLEVEL)
HEADING_FLAG_DEF(movingBaseModeHandler_t, MSG_MOVING_BASE_MODE, 42, typeJattMoveBas, flagKeyMoveBase, flagTitleMoveBase,
                 cmdMOVEBAS)
HEADING_FLAG_DEF(negTiltModeHandler_t, MSG_NEGATIVE_TILT_MODE, 43, typeJattNegTilt, flagKeyNegTilt, flagTitleNegTilt,
                 cmdNEGTILT)
HEADING_FLAG_DEF(tiltAidingModeHandler_t, MSG_TILT_AIDING_MODE, 44, typeJattTiltAid, flagKeyTiltAid, flagTitleTiltAid,
                 cmdTILTAID)

#undef HEADING_FLAG_DEF

const subHandlerInfo_t rollModeHandler_t::info = {MSG_ROLL_MODE, 45, ::hemisphere::typeJattRoll, flagKeyRoll, flagTitleRoll,
                                                  jm::cmdROLL};
rollModeHandler_t::rollModeHandler_t(attitudeHandler_t* handler) : wordFlagHandler_t(handler, &info, wordRoll, wordPitch)
{
}
rollModeHandler_t::~rollModeHandler_t() = default;

const subHandlerInfo_t headingPrefixHandler_t::info = {MSG_HEADING_PREFIX, 51, ::hemisphere::typeJattNmeaHe,
                                                       flagKeyPrefixHe, flagTitlePrefixHe, jm::cmdNMEAHE};
headingPrefixHandler_t::headingPrefixHandler_t(attitudeHandler_t* handler)
    : wordFlagHandler_t(handler, &info, wordHE, wordGP)
{
}
headingPrefixHandler_t::~headingPrefixHandler_t() = default;

} // namespace vorn::hemisphere::device
