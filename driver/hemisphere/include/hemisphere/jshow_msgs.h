#ifndef HEMISPHERE_JSHOW_MSGS_H
#define HEMISPHERE_JSHOW_MSGS_H

// "$>JSHOW" replies: one line per setting, chosen by the word of field 1.

#include "hemisphere/command_msg.h"

namespace hemisphere {

class jshowMsg_t : public commandMsg_t {
public:
    HEMISPHERE_FAMILY_BASE(jshowMsg_t, typeJshow)
    HEMISPHERE_TEXT(decodeCommand, 1)
    static const std::string cmdAGE, cmdAIR, cmdALT, cmdASC, cmdBAUD, cmdBIN, cmdCONF, cmdDIFF,
        cmdFREQ, cmdLIMIT, cmdMASK, cmdPOS, cmdTHISPORT;
};

class jshowAgeMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowAgeMsg_t, jshowMsg_t, typeJshowAge)
    HEMISPHERE_DECIMAL(decodeMaxDiffAge, 2)
};

class jshowAirMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowAirMsg_t, jshowMsg_t, typeJshowAir)
    HEMISPHERE_TEXT(decodeAirAutoMode, 2)
    HEMISPHERE_TEXT(decodeAirTrackMode, 3)
};

// Field 3 means what the mode of field 2 says; the caller picks the accessor.
class jshowAltMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowAltMsg_t, jshowMsg_t, typeJshowAlt)
    HEMISPHERE_TEXT(decodeMode, 2)
    HEMISPHERE_REAL(decodePdopThreshold, 3)
    HEMISPHERE_DECIMAL(decodeSatCount, 3)
    HEMISPHERE_REAL(decodeFixedHeight, 3)
};

class jshowAscMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowAscMsg_t, jshowMsg_t, typeJshowAsc)
    HEMISPHERE_TEXT(decodeMessage, 2)
    HEMISPHERE_REAL(decodeRate, 3)
    HEMISPHERE_TEXT(decodePort, 4)
};

class jshowBaudMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowBaudMsg_t, jshowMsg_t, typeJshowBaud)
    HEMISPHERE_DECIMAL(decodeRate, 2)
    HEMISPHERE_TEXT(decodePort, 3)
};

class jshowBinMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowBinMsg_t, jshowMsg_t, typeJshowBin)
    HEMISPHERE_DECIMAL(decodeMessage, 2)
    HEMISPHERE_REAL(decodeRate, 3)
    HEMISPHERE_TEXT(decodePort, 4)
};

class jshowConfMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowConfMsg_t, jshowMsg_t, typeJshowConf)
    HEMISPHERE_TEXT(decodeAltIndicator, 2)
    HEMISPHERE_REAL(decodeAltValue, 3)
    HEMISPHERE_REAL(decodeResidualLimit, 4)
    HEMISPHERE_DECIMAL(decodeElevationMask, 5)
    HEMISPHERE_TEXT(decodeAirModeType, 6)
    HEMISPHERE_TEXT(decodeAirMode, 7)
    HEMISPHERE_DECIMAL(decodeMaxDiffAge, 8)
    HEMISPHERE_TEXT(decodeDiffMode, 9)
};

class jshowDiffMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowDiffMsg_t, jshowMsg_t, typeJshowDiff)
    HEMISPHERE_TEXT(decodeDiffMode, 2)
};

class jshowFreqMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowFreqMsg_t, jshowMsg_t, typeJshowFreq)
    HEMISPHERE_REAL(decodeFrequency, 2)
    HEMISPHERE_DECIMAL(decodeBitRate, 3)
    bool decodeAutoMode() const { return anyFieldFrom(2, tokenAUTO); }
};

class jshowLimitMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowLimitMsg_t, jshowMsg_t, typeJshowLimit)
    HEMISPHERE_REAL(decodeResidualLimit, 2)
};

class jshowMaskMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowMaskMsg_t, jshowMsg_t, typeJshowMask)
    HEMISPHERE_DECIMAL(decodeElevationMask, 2)
};

class jshowPosMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowPosMsg_t, jshowMsg_t, typeJshowPos)
    HEMISPHERE_RADIANS(decodeLatitude, 2)
    HEMISPHERE_RADIANS(decodeLongitude, 3)
};

class jshowThisPortMsg_t : public jshowMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jshowThisPortMsg_t, jshowMsg_t, typeJshowThisPort)
    HEMISPHERE_TEXT(decodePort, 2)
    HEMISPHERE_WORD(portWord, 2)
};

class jshowMsgFactory_t : public familyFactory_t<jshowMsgFactory_t, jshowMsg_t, std::string> {
public:
    commandMsg_t* createMsg(const jshowMsg_t& msg) const { return createByWord(msg); }

private:
    friend class familyFactory_t<jshowMsgFactory_t, jshowMsg_t, std::string>;
    jshowMsgFactory_t();
};

} // namespace hemisphere

#endif
