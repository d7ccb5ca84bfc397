// The second part of the Hemisphere dispatch table: ids 35 to 103.

#include "remoteBramletDispatch.h"

#include "vorn-common-qt/strings.h"

#include <utility>

namespace vorn_common_qt {

using namespace hemisphere_rows;

namespace {

// Rows for the messages that carry one member called value, numbers as well as flags. The field is
// the same throughout, so storeValue needs only the cache item and the signal. These are the
// messages HEMI_VALUE_SETTER sends, plus the calculated antenna separation, which has no setter
// there. The item and signal in a row must belong to the same message: many share the type bool,
// so a mix-up would compile.
dispatchRows_t<P> hemiFlagRows()
{
    return {
        storeValue<hemisphereAntennaSepExactModeMsg_t>(&P::antennaSepExactMode, &D::antennaSepExactModeUpdated),
        storeValue<hemisphereGyroAidingModeMsg_t>(&P::gyroAidingMode, &D::gyroAidingModeUpdated),
        storeValue<hemisphereHighMultipathModeMsg_t>(&P::highMultipathMode, &D::highMultipathModeUpdated),
        storeValue<hemisphereMovingBaseModeMsg_t>(&P::movingBaseMode, &D::movingBaseModeUpdated),
        storeValue<hemisphereNegativeTiltModeMsg_t>(&P::negativeTiltMode, &D::negativeTiltModeUpdated),
        storeValue<hemisphereTiltAidingModeMsg_t>(&P::tiltAidingMode, &D::tiltAidingModeUpdated),
        storeValue<hemisphereRollModeMsg_t>(&P::rollMode, &D::rollModeUpdated),
        storeValue<hemisphereBaseModeMsg_t>(&P::baseMode, &D::baseModeUpdated),
        storeValue<hemisphereBeidouOffModeMsg_t>(&P::beidouOffMode, &D::beidouOffModeUpdated),
        storeValue<hemisphereCmrPlusModeMsg_t>(&P::cmrPlusMode, &D::cmrPlusModeUpdated),
        storeValue<hemisphereFixedBaseModeMsg_t>(&P::fixedBaseMode, &D::fixedBaseModeUpdated),
        storeValue<hemisphereForestModeMsg_t>(&P::forestMode, &D::forestModeUpdated),
        storeValue<hemisphereGlonassOffModeMsg_t>(&P::glonassOffMode, &D::glonassOffModeUpdated),
        storeValue<hemisphereGlonassRtcm3ModeMsg_t>(&P::glonassRtcm3Mode, &D::glonassRtcm3ModeUpdated),
        storeValue<hemisphereGpsOffModeMsg_t>(&P::gpsOffMode, &D::gpsOffModeUpdated),
        storeValue<hemisphereL1OnlyModeMsg_t>(&P::l1OnlyMode, &D::l1OnlyModeUpdated),
        storeValue<hemisphereNmeaNullFieldsModeMsg_t>(&P::nmeaNullFieldsMode, &D::nmeaNullFieldsModeUpdated),
        storeValue<hemisphereNmeaUpdateTimeModeMsg_t>(&P::nmeaUpdateTimeMode, &D::nmeaUpdateTimeModeUpdated),
        storeValue<hemisphereSbasRangingModeMsg_t>(&P::sbasRangingMode, &D::sbasRangingModeUpdated),
        storeValue<hemisphereSbasRangingNoRtkModeMsg_t>(&P::sbasRangingNoRtkMode, &D::sbasRangingNoRtkModeUpdated),
        storeValue<hemisphereSureTrackModeMsg_t>(&P::sureTrackMode, &D::sureTrackModeUpdated),
        storeValue<hemisphereTunnelModeMsg_t>(&P::tunnelMode, &D::tunnelModeUpdated),
        storeValue<hemisphereUncorrectedSatsModeMsg_t>(&P::uncorrectedSatsMode, &D::uncorrectedSatsModeUpdated),
        storeValue<hemisphereGgaAllGnssMsg_t>(&P::ggaAllGnss, &D::ggaAllGnssUpdated),
        storeValue<hemisphereSignalGalileoMsg_t>(&P::signalGalileo, &D::signalGalileoUpdated),
        storeValue<hemisphereCalcAntennaSepMsg_t>(&P::calcAntennaSep, &D::calcAntennaSepUpdated),
        storeValue<hemisphereManualAntennaSepMsg_t>(&P::manualAntennaSep, &D::manualAntennaSepUpdated),
        storeValue<hemisphereHeadingBiasMsg_t>(&P::headingBias, &D::headingBiasUpdated),
        storeValue<hemispherePitchRollBiasMsg_t>(&P::pitchRollBias, &D::pitchRollBiasUpdated),
        storeValue<hemisphereHeadingSmoothingMsg_t>(&P::headingSmoothing, &D::headingSmoothingUpdated),
        storeValue<hemisphereRateOfTurnSmoothingMsg_t>(&P::rateOfTurnSmoothing, &D::rateOfTurnSmoothingUpdated),
        storeValue<hemispherePitchSmoothingMsg_t>(&P::pitchSmoothing, &D::pitchSmoothingUpdated),
    };
}

// Rows for the remaining messages, whose data sits in a named field or which need more than a
// plain copy.
dispatchRows_t<P> hemiStatusRows()
{
    return {
        store<hemisphereRtkBaseStationIdMsg_t>(&P::rtkBaseStationId, &hemisphereRtkBaseStationIdMsg_t::stationId,
                                               &D::rtkBaseStationIdUpdated),
        store<hemisphereAntennaNameMsg_t>(&P::antennaName, &hemisphereAntennaNameMsg_t::name, &D::antennaNameUpdated),
        onMessage<hemisphereRtcm3MsgsEnabledMsg_t, P>([](P& p, hemisphereRtcm3MsgsEnabledMsg_t& m) {
            // Entries are added or replaced one by one, each with its own signal. Nothing is
            // removed here, which is why queryRtcm3Msgs clears the container before it asks.
            for (const auto& e : m.entries) {
                p.rtcm3Msgs.insert(e.type, e.enabled);
                emit p.owner()->rtcm3MsgUpdated(e.type, e.enabled);
            }
        }),
        store<hemisphereRaimSettingsMsg_t>(&P::raimSettings, &hemisphereRaimSettingsMsg_t::settings,
                                           &D::raimSettingsUpdated),
        store<hemisphereModelNameMsg_t>(&P::modelName, &hemisphereModelNameMsg_t::name, &D::modelNameUpdated),
        store<hemisphereMenuVersionMsg_t>(&P::menuVersion, &hemisphereMenuVersionMsg_t::version,
                                          &D::menuVersionUpdated),
        store<hemisphereBdsOffsetMsg_t>(&P::bdsOffset, &hemisphereBdsOffsetMsg_t::offset, &D::bdsOffsetUpdated),
        store<hemispherePositionPrecisionMsg_t>(&P::positionPrecision, &hemispherePositionPrecisionMsg_t::precision,
                                                &D::positionPrecisionUpdated),
        onMessage<hemisphereLbandSelectedSatMsg_t, P>([](P& p, hemisphereLbandSelectedSatMsg_t& m) {
            // The whole struct is replaced, mask included. Nothing is merged, so a field reported
            // earlier but not in this message no longer counts as known.
            p.lbandSelectedSatInfo = m.info;
            emit p.owner()->lbandSelectedSatInfoUpdated();
            // The satellite id is passed on only if its bit is set; otherwise a field the receiver
            // did not report would be taken as the correction satellite. The time comes from
            // dataTimestamp(), not from the message.
            if (m.info.mask & hemisphereLbandSelectedSatInfo_t::bits::SAT_ID)
                p.owner()->updateCorrSatId(m.info.satId, dataTimestamp());
        }),
        onMessage<hemisphereLbandSatInfoMsg_t, P>([](P& p, hemisphereLbandSatInfoMsg_t& m) {
            // Appended without looking for an earlier entry of the same satellite, so the list
            // stays free of repeats only because the start message below empties it before a new
            // listing.
            p.lbandSatInfo.append(m.info);
            emit p.owner()->lbandSatInfoUpdated(m.info);
        }),
        onId<P>(hemisphereLbandSatInfoStartMsg_t::messageId, [](P& p) {
            // The only place that empties this list: queryLbandSatInfo just sends its query and
            // leaves the old entries until this message arrives.
            p.lbandSatInfo.clear();
            emit p.owner()->lbandSatInfoCleared();
        }),
        store<hemisphereRtkFixProgressMsg_t>(&P::rtkFixProgress, &hemisphereRtkFixProgressMsg_t::progress,
                                             &D::rtkFixProgressUpdated),
        store<hemisphereRtkStatsMsg_t>(&P::rtkStats, &hemisphereRtkStatsMsg_t::stats, &D::rtkStatsUpdated),
        onMessage<hemisphereLbandStatsMsg_t, P>([](P& p, hemisphereLbandStatsMsg_t& m) {
            // The statistics keep the time of their own message, so a reader can tell how old they
            // are.
            p.lbandStats.set(m.stats, m.timestamp);
            // The receiver reports no signal-to-noise value of the L-band
            // satellite: its AGC level is a gain, not an SNR, so the
            // correction satellite's SNR stays unknown.
            emit p.owner()->lbandStatsUpdated();
        }),
        store<hemisphereExtNavInfoMsg_t>(&P::extNavInfo, &hemisphereExtNavInfoMsg_t::info, &D::extNavInfoUpdated),
        store<hemisphereAltitudeAidingConfigMsg_t>(&P::altitudeAidingConfig,
                                                   &hemisphereAltitudeAidingConfigMsg_t::config,
                                                   &D::altitudeAidingConfigUpdated),
        store<hemisphereSmartLinkConfigMsg_t>(&P::smartLinkConfig, &hemisphereSmartLinkConfigMsg_t::config,
                                              &D::smartLinkConfigUpdated),
        // The message's vector-device flag is not kept: the cached one
        // tells what this proxy is.
        onMessage<hemisphereDynamicModeConfigMsg_t, P>([](P& p, hemisphereDynamicModeConfigMsg_t& m) {
            // A fresh config is filled in rather than m.config being stored whole, so a field
            // added to the type must be copied here to reach the cache.
            hemisphereDynamicModeConfig_t config;
            config.mode = m.config.mode;
            // If a report says "no vector device" but this proxy is one, the cached flag is still
            // true. setDynamicModeConfig tests this flag, so a cached config with a changed mode,
            // passed back to it, also sends the matching smoothing presets.
            config.isVectorDevice = p.owner()->isVector();
            p.dynamicModeConfig.store(config);
            // The signal carries no value, so listeners read the config from the proxy; it must be
            // stored before this line.
            emit p.owner()->dynamicModeConfigUpdated();
        }),
    };
}

} // namespace

// Joins the two groups into one list, the single-value rows first. They are split only within this
// file, so a new row can go into either group as long as its message has no row yet.
dispatchRows_t<P> P::secondRows()
{
    dispatchRows_t<P> rows = hemiFlagRows();
    // The temporary list lives until the loop ends, so its rows can be moved out instead of
    // copied; nothing reads them afterwards.
    for (auto& r : hemiStatusRows())
        rows.push_back(std::move(r));
    return rows;
}

} // namespace vorn_common_qt
