#ifndef HEMISPHERE_COMMAND_MSG_H
#define HEMISPHERE_COMMAND_MSG_H

// Base of the receiver's reply sentences, the reply kinds, the root reply
// factory and the pieces the reply families share. A reply refers to the
// parsed sentence it was built on and never copies it.

#include "rxp/word_table.h"

#include "vorn-decode/nmea_msg.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace hemisphere {

// Reply kinds: the keys of the reply routing tables. 20 is not used.
enum commandMsgType_t : int {
    typeJair = 1,
    typeJatt = 2, typeJattCogTau, typeJattCsep, typeJattExact, typeJattFlipBrd, typeJattGyroAid,
    typeJattHBias, typeJattHighMp, typeJattHrTau, typeJattHTau, typeJattLevel, typeJattMsep,
    typeJattMoveBas, typeJattNegTilt, typeJattNmeaHe, typeJattPBias, typeJattPTau, typeJattRoll,
    typeJattSpdTau = 21, typeJattTiltAid,
    typeJbaud = 23,
    typeJdiff = 24,
    typeJdiffx = 25, typeJdiffxSource, typeJdiffxType, typeJdiffxAvailable, typeJdiffxInclude,
    typeJdiffxExclude, typeJdiffxGnssOut,
    typeJflash = 32, typeJflashDirFilename, typeJflashFileClosed, typeJflashFileOpened,
    typeJflashOpenFilename, typeJflashNoFileOpen, typeJflashFreeSpace, typeJflashConnected,
    typeJflashDisconnected,
    typeJgeo = 41,
    typeJi = 42,
    typeJlbeam = 44, typeJlbeamSelectedSat, typeJlbeamSatInfo,
    typeJmode = 47,
    typeJnmea = 48, typeJnmeaBdsOffset, typeJnmeaGgaAllGnss, typeJnmeaPrecision,
    typeJphoenix = 52,
    typeJprn = 53,
    typeJquery = 54,
    typeJraim = 55,
    typeJrtcm3 = 56, typeJrtcm3AntName, typeJrtcm3Include, typeJrtcm3Exclude,
    typeJrtk = 60, typeJrtk1, typeJrtk5, typeJrtk6, typeJrtk17, typeJrtk18, typeJrtk28,
    typeJshow = 67, typeJshowAge, typeJshowAir, typeJshowAlt, typeJshowAsc, typeJshowBaud,
    typeJshowBin, typeJshowConf, typeJshowDiff, typeJshowFreq, typeJshowLimit, typeJshowMask,
    typeJshowPos, typeJshowThisPort,
    typeJsignal = 81,
    typeJsmooth = 82,
    typeJsysver = 83,
    typeJt = 84,
    typeJtau = 85,
    typeJversion = 86,
    typeJwaasprn = 87,
    typePsat = 88, typePsatGbs, typePsatRtkProg, typePsatRtkStat, typePsatSmartBase,
    typeRd1 = 93,
};

class commandMsg_t : public vorn::nmeaMsg_t {
public:
    commandMsg_t(commandMsgType_t type, const vorn::nmeaFormat_t& format);
    ~commandMsg_t() override;

    commandMsgType_t commandMsgType() const { return m_commandMsgType; }

    // "YES" true, "NO" false; anything else fails and leaves out unchanged.
    bool decodeYesNo(const vorn::nmeaField_t& field, bool& out) const;
    // Unsigned decimal 1 true, 0 false; anything else fails and leaves out unchanged.
    bool decodeOneZero(const vorn::nmeaField_t& field, bool& out) const;

    static const std::string tokenYES;
    static const std::string tokenNO;
    static const std::string tokenOTHER;
    static const std::string tokenAUTO;
    static const std::string tokenNONE;
    static const std::string tokenALL;
    static const std::string tokenPORTA;
    static const std::string tokenPORTB;
    static const std::string tokenPORTC;
    static const std::string tokenPORTD;
    static const std::string tokenPORTU;
    static const std::string tokenFILE;
    static const std::string tokenSAVE;

protected:
    // One-field readers beyond those of the sentence base; false when the
    // field is missing or does not decode.
    bool fieldHex(unsigned index, unsigned& out) const;
    bool fieldFloat(unsigned index, float& out) const;
    bool fieldYesNo(unsigned index, bool& out) const;
    bool fieldOneZero(unsigned index, bool& out) const;
    // The field's text where it stands in the sentence (valid as long as
    // the sentence); false when the field is missing.
    bool fieldWord(unsigned index, std::string_view& out) const;
    // True when any field from `start` on is exactly `text`.
    bool anyFieldFrom(unsigned start, const std::string& text) const;

private:
    commandMsgType_t m_commandMsgType;
};

// A value decoded at construction, handed out only when its validity bit is set.
template <typename T>
bool copyIfValid(std::uint32_t valid, std::uint32_t bit, const T& value, T& out)
{
    if (!(valid & bit))
        return false;
    out = value;
    return true;
}

// One-line accessors of a reply class: name, field index and decoding.
#define HEMISPHERE_TEXT(name, index) \
    bool name(std::string& out) const { return fieldText(index, out); }
#define HEMISPHERE_WORD(name, index) \
    bool name(std::string_view& out) const { return fieldWord(index, out); }
#define HEMISPHERE_DECIMAL(name, index) \
    bool name(unsigned int& out) const { return fieldUnsigned(index, out); }
#define HEMISPHERE_HEX(name, index) \
    bool name(unsigned int& out) const { return fieldHex(index, out); }
#define HEMISPHERE_REAL(name, index) \
    bool name(double& out) const { return fieldNumber(index, out); }
#define HEMISPHERE_FLOAT(name, index) \
    bool name(float& out) const { return fieldFloat(index, out); }
#define HEMISPHERE_RADIANS(name, index) \
    bool name(double& out) const { return fieldRadians(index, out); }
#define HEMISPHERE_YESNO(name, index) \
    bool name(bool& out) const { return fieldYesNo(index, out); }
#define HEMISPHERE_ONEZERO(name, index) \
    bool name(bool& out) const { return fieldOneZero(index, out); }

// The constructor of a reply of a family: its kind goes to the family base.
#define HEMISPHERE_FAMILY_REPLY(cls, base, kind) \
    explicit cls(const vorn::nmeaFormat_t& format) : base(kind, format) {}

// The constructors of a family's generic reply.
#define HEMISPHERE_FAMILY_BASE(cls, kind) \
    explicit cls(const vorn::nmeaFormat_t& format) : commandMsg_t(kind, format) {} \
    cls(commandMsgType_t type, const vorn::nmeaFormat_t& format) : commandMsg_t(type, format) {} \
    static const std::string id;

// The table of a reply family's factory: a key (the sub-command or number of
// field 1) to the creator of the reply class; words are kept in a word
// table, numbers in a map. The factory is a single instance, made on first
// use and destroyed with the module that holds it (a driver plug-in that is
// unloaded leaves none behind).
template <typename Self, typename Base, typename Key>
class familyFactory_t {
public:
    typedef Base* (*creator_t)(const vorn::nmeaFormat_t&);

    static Self* instance()
    {
        static Self self;
        return &self;
    }

    familyFactory_t(const familyFactory_t&) = delete;
    familyFactory_t& operator=(const familyFactory_t&) = delete;

protected:
    familyFactory_t() = default;
    ~familyFactory_t() = default;

    template <typename M> void add(const Key& key)
    {
        const creator_t make = [](const vorn::nmeaFormat_t& f) -> Base* { return new M(f); };
        if constexpr (byWord)
            m_table.add(key, make);
        else
            m_table[key] = make;
    }
    // The reply of `key` built on the generic reply's sentence, or null.
    commandMsg_t* create(const Key& key, const Base& generic) const
    {
        static_assert(!byWord, "a family keyed by words creates by the word of field 1");
        const auto it = m_table.find(key);
        return it == m_table.end() ? nullptr : it->second(generic.format());
    }
    // The reply of the word in field 1, or null without field 1; the word
    // is looked up where it stands in the sentence.
    commandMsg_t* createByWord(const Base& generic) const
    {
        static_assert(byWord, "only a family keyed by words creates by word");
        const vorn::nmeaField_t* word = generic.field(1);
        if (!word)
            return nullptr;
        const creator_t make = m_table.get(word->data(), word->size());
        return make ? make(generic.format()) : nullptr;
    }

private:
    static constexpr bool byWord = std::is_same_v<Key, std::string>;
    std::conditional_t<byWord, rxp::word_table_t<creator_t>, std::map<Key, creator_t>> m_table;
};

// The root factory: a typed reply by the sentence's address.
class commandMsgFactory_t {
public:
    typedef commandMsg_t* (*creator_t)(const vorn::nmeaFormat_t&);

    // The one factory, made on first use and destroyed with its module.
    static commandMsgFactory_t* instance();

    // A new reply owned by the caller, or null.
    commandMsg_t* createMsg(const vorn::nmeaFormat_t& format) const;

    commandMsgFactory_t(const commandMsgFactory_t&) = delete;
    commandMsgFactory_t& operator=(const commandMsgFactory_t&) = delete;

private:
    commandMsgFactory_t();
    ~commandMsgFactory_t();

    rxp::word_table_t<creator_t> m_table;
};

} // namespace hemisphere

#endif
