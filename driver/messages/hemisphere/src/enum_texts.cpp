// Display texts, settings words and their look-ups of the Hemisphere
// enumerations.

#include "hemisphere_uimsg/enums.h"

#include "text_table.h"

#include <hemisphere_family/family_data.h>

namespace vorn {
namespace hemisphere {

namespace {

namespace fam = hemisphere_family;
using detail::textTable_t;

// The position of a text in its table is the value of its enumerator: toString indexes with the
// value, and the look-ups cast the found position back. Reordering a family table therefore
// changes the meaning of its texts without any compile error.
const textTable_t port_text_table(fam::port_texts);
// Settings words are kept apart from display texts, so a display text can be reworded without
// making stored settings unreadable.
const textTable_t port_word_table(fam::port_words);
const textTable_t altitude_text_table(fam::altitude_aiding_texts);
const textTable_t altitude_word_table(fam::altitude_aiding_words);
const textTable_t dynamic_text_table(fam::dynamic_mode_texts);
const textTable_t dynamic_word_table(fam::dynamic_mode_words);
const textTable_t diff_source_table(fam::diff_source_texts);
const textTable_t diff_type_table(fam::diff_type_texts);
const textTable_t diff_constellation_table(fam::diff_constellation_texts);
const textTable_t rtk_fix_mode_table(fam::rtk_fix_mode_texts);
const textTable_t rtcm3_msg_table(fam::rtcm3_msg_texts);
const textTable_t error_type_table(fam::error_type_texts);
const textTable_t gps_engine_table(fam::gps_engine_texts);
const textTable_t receiver_mode_table(fam::receiver_mode_texts);
const textTable_t signal_table(fam::signal_texts);
const textTable_t signal_constellation_table(fam::signal_constellation_texts);
const textTable_t signal_filter_table(fam::signal_filter_texts);
const textTable_t signal_quality_table(fam::signal_quality_texts);
const textTable_t signal_type_table(fam::signal_type_texts);

// These checks stop the build when an enumerator is added without its text, or the reverse. They
// compare lengths only; two swapped texts would still pass.
static_assert(fam::count_of(fam::diff_source_texts) == DIFF_SRC_COUNT, "one text per source");
static_assert(fam::count_of(fam::diff_type_texts) == DIFF_TYPE_COUNT, "one text per type");
static_assert(fam::count_of(fam::diff_constellation_texts) == DIFF_CONST_COUNT, "one text per constellation");
// ENGINE_NONE, like RX_MODE_NONE below, equals the number of texts, so it lies one past the last
// entry and has no text of its own.
static_assert(fam::count_of(fam::gps_engine_texts) == ENGINE_NONE, "one text per engine");
static_assert(fam::count_of(fam::receiver_mode_texts) == RX_MODE_NONE, "one text per mode");
// The length is taken from the last enumerator plus one, as positions start at 0. A signal added
// after SIGNAL_E5B has to replace it in this check, and the same goes for SIG_TYPE_E6 and
// RTCM3_MSM4.
static_assert(fam::count_of(fam::signal_texts) == SIGNAL_E5B + 1, "one text per signal");
static_assert(fam::count_of(fam::signal_type_texts) == SIG_TYPE_E6 + 1, "one text per band");
static_assert(fam::count_of(fam::rtcm3_msg_texts) == RTCM3_MSM4 + 1, "one text per RTCM 3 message");

// Writes v only when the word is found, so after a false return the caller still has the value it
// put there.
template <typename E>
bool enum_from_word(const textTable_t& words, const std::string& word, E& v)
{
    unsigned found = 0;
    if (!words.find(word, found))
        return false;
    v = static_cast<E>(found);
    return true;
}

template <typename E>
E enum_from_text(const textTable_t& texts, const std::string& text)
{
    // The start value is one past the last text, and the result of find is not looked at. A text
    // that is not in the table thus gives this value, provided find leaves found alone on a miss.
    // With three texts at positions 0 to 2, an unknown text would give 3.
    unsigned found = static_cast<unsigned>(texts.size());
    texts.find(text, found);
    return static_cast<E>(found);
}

} // namespace

// The type of the argument picks the overload and with it the table; the value is passed on as the
// index without a range check here.
const std::string& toString(port_t v) { return port_text_table.at(v); }
const std::string& toString(altitudeAidingMode_t v) { return altitude_text_table.at(v); }
const std::string& toString(dynamicMode_t v) { return dynamic_text_table.at(v); }
const std::string& toString(diffSource_t v) { return diff_source_table.at(v); }
const std::string& toString(diffType_t v) { return diff_type_table.at(v); }
const std::string& toString(diffConstellation_t v) { return diff_constellation_table.at(v); }
const std::string& toString(rtkFixMode_t v) { return rtk_fix_mode_table.at(v); }
const std::string& toString(rtcm3MsgType_t v) { return rtcm3_msg_table.at(v); }
const std::string& toString(errorType_t v) { return error_type_table.at(v); }
const std::string& toString(gpsEngine_t v) { return gps_engine_table.at(v); }
const std::string& toString(receiverMode_t v) { return receiver_mode_table.at(v); }
const std::string& toString(signal_t v) { return signal_table.at(v); }
const std::string& toString(signalConstellation_t v) { return signal_constellation_table.at(v); }
const std::string& toString(signalFilter_t v) { return signal_filter_table.at(v); }
const std::string& toString(signalQuality_t v) { return signal_quality_table.at(v); }
const std::string& toString(signalType_t v) { return signal_type_table.at(v); }

// Words for the settings, not for display. The altitude and dynamic mode words are read back by
// fromConfigString below, so they must come from the same table in both directions.
const std::string& toConfigString(port_t v) { return port_word_table.at(v); }
const std::string& toConfigString(altitudeAidingMode_t v) { return altitude_word_table.at(v); }
const std::string& toConfigString(dynamicMode_t v) { return dynamic_word_table.at(v); }

bool fromConfigString(const std::string& word, altitudeAidingMode_t& v)
{
    return enum_from_word(altitude_word_table, word, v);
}

bool fromConfigString(const std::string& word, dynamicMode_t& v)
{
    return enum_from_word(dynamic_word_table, word, v);
}

// There is no failure flag: the value to test for is DIFF_SRC_COUNT, which the check above ties to
// the number of texts. The type and constellation look-ups below work alike with DIFF_TYPE_COUNT
// and DIFF_CONST_COUNT.
diffSource_t diffSourceFromString(const std::string& text)
{
    return enum_from_text<diffSource_t>(diff_source_table, text);
}

diffType_t diffTypeFromString(const std::string& text)
{
    return enum_from_text<diffType_t>(diff_type_table, text);
}

diffConstellation_t diffConstellationFromString(const std::string& text)
{
    return enum_from_text<diffConstellation_t>(diff_constellation_table, text);
}

} // namespace hemisphere
} // namespace vorn
