// The stream coders of the Hemisphere value types (one walk of each type's
// fields, hemisphereRecordFields.h) and their few operations.

#include "vorn-message-hemisphere/hemisphereRecordFields.h"
#include "vorn-message-hemisphere/hemisphereTypes.h"

#include "vorn-proxy-common/wireWalk.h"

namespace vorn_common_qt {

// Gives the Hemisphere value types their stream operators, then defines the clearing and search of
// the RTK statistics and the choice of heading and rate-of-turn presets. Both operators of a type
// call the same walk in hemisphere_fields, so the field order is set in one place for encoding and
// decoding. Each operator returns its stream, so calls can be chained.
#define HEMI_RECORD_CODEC(T, walk)                                                                 \
    msgEncoder_t& operator<<(msgEncoder_t& e, const T& v)                                          \
    {                                                                                              \
        encodeWalk_t w(e);                                                                         \
        hemisphere_fields::walk(w, v);                                                             \
        return e;                                                                                  \
    }                                                                                              \
    msgDecoder_t& operator>>(msgDecoder_t& d, T& v)                                                \
    {                                                                                              \
        decodeWalk_t w(d);                                                                         \
        hemisphere_fields::walk(w, v);                                                             \
        return d;                                                                                  \
    }

// The walk named here must accept a const object for encoding and a changeable one for decoding,
// since both operators call it.
HEMI_RECORD_CODEC(hemisphereAltitudeAidingConfig_t, altitudeAidingConfig)
HEMI_RECORD_CODEC(hemisphereDynamicModeConfig_t, dynamicModeConfig)
HEMI_RECORD_CODEC(hemisphereExtNavInfo_t, extNavInfo)
HEMI_RECORD_CODEC(hemisphereLbandSatInfo_t, lbandSatInfo)
HEMI_RECORD_CODEC(hemisphereLbandSelectedSatInfo_t, lbandSelectedSatInfo)
HEMI_RECORD_CODEC(hemisphereLbandStats_t, lbandStats)
HEMI_RECORD_CODEC(hemisphereRaimSettings_t, raimSettings)
HEMI_RECORD_CODEC(hemisphereReceiverInfo_t, receiverInfo)
HEMI_RECORD_CODEC(hemisphereReceiverTypeInfo_t, receiverTypeInfo)
HEMI_RECORD_CODEC(hemisphereRtkFixProgress_t, rtkFixProgress)
HEMI_RECORD_CODEC(hemisphereRtkPosition_t, rtkPosition)
HEMI_RECORD_CODEC(hemisphereRtkStats_t, rtkStats)
HEMI_RECORD_CODEC(hemisphereSignalStats_t, signalStats)
HEMI_RECORD_CODEC(hemisphereSmartLinkConfig_t, smartLinkConfig)
#undef HEMI_RECORD_CODEC

void hemisphereRtkStats_t::reset()
{
    mask = 0;
    // Emptying the list ends the life of its entries, so a pointer got earlier from
    // signalStatsForType() must not be used after a reset.
    signalStats.clear();
}

// Searches in list order and returns the first entry of the type, so a later duplicate is never
// seen. The pointer leads into signalStats itself and holds only until that list changes; null
// means that no entry has the type.
const hemisphereSignalStats_t* hemisphereRtkStats_t::signalStatsForType(hemisphereSignalType_t type) const
{
    for (const auto& s : signalStats)
        if (s.type == type)
            return &s;
    return nullptr;
}

double hemisphereDynamicModeConfig_t::headingPreset(hemisphereDynamicMode_t mode)
{
    switch (mode) {
    case hemisphere_family::DYN_MODE_SURVEY: return vectorAttHTauSurvey;
    case hemisphere_family::DYN_MODE_TRANSIT: return vectorAttHTauTransit;
    case hemisphere_family::DYN_MODE_HIGH: return vectorAttHTauHigh;
    // Takes every mode without a case above, including a number outside the enumeration, so the
    // caller gets a usable preset and no error.
    default: return vectorAttHTauDp;
    }
}

// Must be kept in step with headingPreset(): the same three modes have their own case, and the
// rest share the Dp value. A mode added to one switch alone would pair its own heading preset with
// the Dp rate of turn, or the reverse.
double hemisphereDynamicModeConfig_t::rateOfTurnPreset(hemisphereDynamicMode_t mode)
{
    switch (mode) {
    case hemisphere_family::DYN_MODE_SURVEY: return vectorAttHrTauSurvey;
    case hemisphere_family::DYN_MODE_TRANSIT: return vectorAttHrTauTransit;
    case hemisphere_family::DYN_MODE_HIGH: return vectorAttHrTauHigh;
    default: return vectorAttHrTauDp;
    }
}

} // namespace vorn_common_qt
