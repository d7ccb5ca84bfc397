// Display names of the Hemisphere enumerations, from the texts the driver
// shows too (hemisphere_family/family_data.h), and the port names. Where
// the application names a value otherwise, the difference is listed here.

#include "vorn-message-hemisphere/hemisphereEnums.h"

#include "hemisphere_family/family_data.h"

#include "vorn-common-qt/strings.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vorn_common_qt {

const QString HEMISPHERE_PORT_NAME_A = QStringLiteral("Port A");
const QString HEMISPHERE_PORT_NAME_B = QStringLiteral("Port B");
const QString HEMISPHERE_PORT_NAME_C = QStringLiteral("Port C");
const QString HEMISPHERE_PORT_NAME_D = QStringLiteral("Port D");
const QString HEMISPHERE_PORT_NAME_U = QStringLiteral("Port U");
const QString HEMISPHERE_PORT_NAME_FLASH_DRIVE = QStringLiteral("Flash Drive");

namespace {

namespace fam = hemisphere_family;

// (value, name) pairs in table order; a value without a pair reads as
// UnknownString. Tables are built on first use, when NoneString and
// UnknownString of the common library are set in every order of static
// initialisation.
class hemiNameTable_t {
public:
    // Every text of the family table by its index (nullptr: NoneString),
    // but for the values in skip, and with the texts of rename instead.
    template <std::size_t N>
    hemiNameTable_t(const char* const (&texts)[N], std::initializer_list<int> skip = {},
                    std::initializer_list<std::pair<int, const char*>> rename = {})
    {
        for (std::size_t i = 0; i < N; ++i) {
            const int value = static_cast<int>(i);
            if (std::find(skip.begin(), skip.end(), value) != skip.end())
                continue;
            const char* text = texts[i];
            for (const auto& r : rename)
                if (r.first == value)
                    text = r.second;
            pairs_.emplace_back(value, text ? QString::fromUtf8(text) : NoneString);
        }
    }

    const QString& name(int value) const
    {
        for (const auto& p : pairs_)
            if (p.first == value)
                return p.second;
        return UnknownString;
    }
    // The value of the first pair named exactly text; fallback when none.
    int value(const QString& text, int fallback) const
    {
        for (const auto& p : pairs_)
            if (p.second == text)
                return p.first;
        return fallback;
    }

private:
    std::vector<std::pair<int, QString>> pairs_;
};

const hemiNameTable_t& diffSourceNames()
{
    // "L-Band" is the application's spelling.
    static const hemiNameTable_t t(fam::diff_source_texts, {}, {{hemisphere_family::DIFF_SRC_LBAND, "L-Band"}});
    return t;
}

} // namespace

#define HEMI_NAMES(E, ...)                                                                  \
    const QString& toString(E v)                                                                   \
    {                                                                                              \
        static const hemiNameTable_t t(__VA_ARGS__);                                 \
        return t.name(v);                                                                          \
    }

HEMI_NAMES(hemisphereAltitudeAidingMode_t, fam::altitude_aiding_texts)
HEMI_NAMES(hemisphereDiffConstellation_t, fam::diff_constellation_texts)
// The automatic choice (2) has no name on this side.
HEMI_NAMES(hemisphereDiffType_t, fam::diff_type_texts, {hemisphere_family::DIFF_TYPE_AUTO})
HEMI_NAMES(hemisphereDynamicMode_t, fam::dynamic_mode_texts)
HEMI_NAMES(hemisphereGpsEngine_t, fam::gps_engine_texts)
HEMI_NAMES(hemisphereReceiverMode_t, fam::receiver_mode_texts)
HEMI_NAMES(hemisphereRtcm3MsgType_t, fam::rtcm3_msg_texts)
HEMI_NAMES(hemisphereRtkFixMode_t, fam::rtk_fix_mode_texts)
HEMI_NAMES(hemisphereSignalQuality_t, fam::signal_quality_texts)
HEMI_NAMES(hemisphereSignalType_t, fam::signal_type_texts)
#undef HEMI_NAMES

const QString& toString(hemisphereDiffSource_t v) { return diffSourceNames().name(v); }

hemisphereDiffSource_t diffSourceFromString(const QString& text)
{
    return static_cast<hemisphereDiffSource_t>(diffSourceNames().value(text, hemisphere_family::DIFF_SRC_COUNT));
}

QString hemispherePortName(hemispherePort_t port)
{
    switch (port) {
    case hemisphere_family::PORT_A: return HEMISPHERE_PORT_NAME_A;
    case hemisphere_family::PORT_B: return HEMISPHERE_PORT_NAME_B;
    case hemisphere_family::PORT_C: return HEMISPHERE_PORT_NAME_C;
    case hemisphere_family::PORT_D: return HEMISPHERE_PORT_NAME_D;
    case hemisphere_family::PORT_U: return HEMISPHERE_PORT_NAME_U;
    case hemisphere_family::PORT_FLASH_DRIVE: return HEMISPHERE_PORT_NAME_FLASH_DRIVE;
    }
    return UnknownString;
}

hemisphereType_t hemisphereTypeOfWord(const std::string& typeWord)
{
#define HEMI_TYPE_OF_WORD(name, row)                                                               \
    if (typeWord == fam::row.type_word)                                                            \
        return hemisphereType##name;
    HEMISPHERE_MODELS(HEMI_TYPE_OF_WORD)
#undef HEMI_TYPE_OF_WORD
    return hemisphereTypeUnknown;
}

} // namespace vorn_common_qt
