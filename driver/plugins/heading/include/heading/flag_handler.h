#ifndef HEADING_FLAG_HANDLER_H
#define HEADING_FLAG_HANDLER_H

// The yes/no heading settings: "$JATT,word,YES|NO", stored as a boolean
// under "att_flag_" and the setting's key. Two of them are shown and
// stored as a word (roll or pitch, the heading sentences' prefix).

#include "heading/sub_handler.h"

namespace vorn::hemisphere::device {

class flagHandler_t : public subHandler_t {
public:
    flagHandler_t(attitudeHandler_t* handler, const subHandlerInfo_t* info) : subHandler_t(handler, info) {}
    ~flagHandler_t() override;

    std::string configKey() const override;
    HEADING_SUB_OVERRIDES

    void handleFlag(bool value, msg_list_t& out);
    bool value() const { return flag; }

private:
    bool flag = false;
};

// A flag shown and stored as one of two words.
class wordFlagHandler_t : public flagHandler_t {
public:
    wordFlagHandler_t(attitudeHandler_t* handler, const subHandlerInfo_t* info, const std::string& trueWord,
                      const std::string& falseWord)
        : flagHandler_t(handler, info), yes(trueWord), no(falseWord)
    {
    }
    ~wordFlagHandler_t() override;

    void takeSnapshot(std::ostream& os) override;
    void saveSettings(ZQConfig& cfg) override;
    // Any stored text but the true word sets the flag false.
    void loadSettings(ZQConfig& cfg, msg_list_t& out) override;

private:
    const std::string& yes;
    const std::string& no;
};

#define HEADING_FLAG_CLASS(cls, base)                                                              \
    class cls : public base {                                                                      \
    public:                                                                                        \
        static const subHandlerInfo_t info;                                                        \
        explicit cls(attitudeHandler_t* handler);                                                  \
        ~cls() override;                                                                           \
    };

HEADING_FLAG_CLASS(exactModeHandler_t, flagHandler_t)
HEADING_FLAG_CLASS(flipBoardModeHandler_t, flagHandler_t)
HEADING_FLAG_CLASS(gyroAidingModeHandler_t, flagHandler_t)
HEADING_FLAG_CLASS(highMultipathModeHandler_t, flagHandler_t)
HEADING_FLAG_CLASS(levelModeHandler_t, flagHandler_t)
HEADING_FLAG_CLASS(movingBaseModeHandler_t, flagHandler_t)
HEADING_FLAG_CLASS(negTiltModeHandler_t, flagHandler_t)
HEADING_FLAG_CLASS(tiltAidingModeHandler_t, flagHandler_t)
// true "Roll", false "Pitch"
HEADING_FLAG_CLASS(rollModeHandler_t, wordFlagHandler_t)
// true "HE", false "GP"
HEADING_FLAG_CLASS(headingPrefixHandler_t, wordFlagHandler_t)

#undef HEADING_FLAG_CLASS

} // namespace vorn::hemisphere::device

#endif
