#ifndef VORN_MESSAGE_HEMISPHERE_REMOTEBRAMLET_H
#define VORN_MESSAGE_HEMISPHERE_REMOTEBRAMLET_H

// The application's proxy of a Hemisphere receiver. It caches what the
// driver reports, one valid bit per item (set by the item's first report;
// only the flash drive's open file and free space are cleared again, by a
// disconnection or a closed file), and signals every change after the cache
// holds it. Setters, commands and queries send device messages and leave the
// cache alone, except the three queries that empty a list before asking.
// A scalar getter's value before the item's first report is not defined:
// test the valid bit first.
//
// remoteBramlet_t is abstract; the plug-in builds the model class of the
// port's device type (remoteHemisphereModels.h).

#include "vorn-message-hemisphere/hemisphereEnums.h"
#include "vorn-message-hemisphere/hemisphereExport.h"
#include "vorn-message-hemisphere/hemisphereMessages.h"
#include "vorn-message-hemisphere/hemisphereTypes.h"

#include "vorn-common-qt/dataItem.h"
#include "vorn-common-qt/endian.h"
#include "vorn-common-qt/remoteDevice.h"

#include <QList>
#include <QMap>

#include <string>
#include <vector>

namespace vorn_common_qt {

class HEMI_EXPORT remoteBramlet_t : public remoteDevice_t {
    Q_OBJECT
public:
    using serialConfigs_t = QMap<hemispherePort_t, hemisphereSerialPortConfig_t>;
    using allOutputs_t = QMap<hemispherePort_t, portOutputs_t>;
    using diffTypesEnabled_t = QMap<hemisphereDiffType_t, bool>;
    using diffConstellations_t = QMap<hemisphereDiffConstellation_t, bool>;
    using rtcm3Msgs_t = QMap<hemisphereRtcm3MsgType_t, bool>;
    using flashDriveFiles_t = QList<std::string>;
    using lbandSatInfoList_t = QList<hemisphereLbandSatInfo_t>;
    using diffTypeEntries_t = std::vector<hemisphereDiffTypesEnabledMsg_t::entry_t>;

    remoteBramlet_t(const deviceInfo_t& info, remotePort_t* port, QObject* parent);
    ~remoteBramlet_t() override;

    // A new hemisphereQualitySettings_t, owned by the caller.
    qualitySettings_t* createQualitySettings() override;
    // True for the heading receivers (V500, Vector).
    virtual bool isVector() const = 0;

    // Items with a valid bit.
    bool activePortValid() const;
    hemispherePort_t activePort() const;
    bool elevationMaskValid() const;
    endian::u8_t elevationMask() const;
    bool maxDiffAgeValid() const;
    endian::u32_t maxDiffAge() const;
    // One bit for the automatic flag and the list.
    bool sbasPrnsValid() const;
    bool sbasPrnsAutoMode() const;
    const sbasPrns_t& sbasPrns() const;
    bool bootLoaderVersionValid() const;
    endian::u32_t bootLoaderVersion() const;
    bool receiverInfoValid() const;
    const hemisphereReceiverInfo_t& receiverInfo() const;
    bool receiverTypeInfoValid() const;
    const hemisphereReceiverTypeInfo_t& receiverTypeInfo() const;
    bool modelNameValid() const;
    const std::string& modelName() const;
    bool menuVersionValid() const;
    const std::string& menuVersion() const;
    bool diffSourceValid() const;
    const hemisphereDiffSource_t& diffSource() const;
    bool diffTypeValid() const;
    const hemisphereDiffType_t& diffType() const;
    // Set by the first report, which may list no type; types are added or
    // replaced, never removed.
    bool diffTypesEnabledValid() const;
    const diffTypesEnabled_t& diffTypesEnabled() const;
    bool bdsOffsetValid() const;
    endian::u32_t bdsOffset() const;
    bool positionPrecisionValid() const;
    endian::u32_t positionPrecision() const;
    bool ggaAllGnssValid() const;
    bool ggaAllGnss() const;
    bool courseSmoothingValid() const;
    double courseSmoothing() const;
    bool speedSmoothingValid() const;
    double speedSmoothing() const;
    bool nmeaNullFieldsModeValid() const;
    bool nmeaNullFieldsMode() const;
    bool nmeaUpdateTimeModeValid() const;
    bool nmeaUpdateTimeMode() const;
    bool raimSettingsValid() const;
    const hemisphereRaimSettings_t& raimSettings() const;
    bool flashDriveConnectedValid() const;
    bool flashDriveConnected() const;
    // Cleared (and 0) while no drive is connected.
    bool flashDriveFreeSpaceValid() const;
    std::uint64_t flashDriveFreeSpace() const;
    // The file being written; cleared (and empty) once it is closed or the
    // drive is gone.
    bool flashDriveOpenFileValid() const;
    const std::string& flashDriveOpenFile() const;
    bool rtkRefPositionValid() const;
    const hemisphereRtkPosition_t& rtkRefPosition() const;
    bool antennaNameValid() const;
    const std::string& antennaName() const;
    bool baseModeValid() const;
    bool baseMode() const;
    bool beidouOffModeValid() const;
    bool beidouOffMode() const;
    bool fixedBaseModeValid() const;
    bool fixedBaseMode() const;
    bool forestModeValid() const;
    bool forestMode() const;
    bool glonassOffModeValid() const;
    bool glonassOffMode() const;
    bool glonassRtcm3ModeValid() const;
    bool glonassRtcm3Mode() const;
    bool gpsOffModeValid() const;
    bool gpsOffMode() const;
    bool l1OnlyModeValid() const;
    bool l1OnlyMode() const;
    bool sbasRangingModeValid() const;
    bool sbasRangingMode() const;
    bool sbasRangingNoRtkModeValid() const;
    bool sbasRangingNoRtkMode() const;
    bool sureTrackModeValid() const;
    bool sureTrackMode() const;
    bool tunnelModeValid() const;
    bool tunnelMode() const;
    bool uncorrectedSatsModeValid() const;
    bool uncorrectedSatsMode() const;
    bool rtkBaseStationIdValid() const;
    endian::u32_t rtkBaseStationId() const;
    bool calcAntennaSepValid() const;
    double calcAntennaSep() const;
    bool manualAntennaSepValid() const;
    double manualAntennaSep() const;
    bool antennaSepExactModeValid() const;
    bool antennaSepExactMode() const;
    bool gyroAidingModeValid() const;
    bool gyroAidingMode() const;
    bool highMultipathModeValid() const;
    bool highMultipathMode() const;
    bool movingBaseModeValid() const;
    bool movingBaseMode() const;
    bool negativeTiltModeValid() const;
    bool negativeTiltMode() const;
    bool tiltAidingModeValid() const;
    bool tiltAidingMode() const;
    bool rollModeValid() const;
    bool rollMode() const;
    bool headingBiasValid() const;
    double headingBias() const;
    bool pitchRollBiasValid() const;
    double pitchRollBias() const;
    bool headingSmoothingValid() const;
    double headingSmoothing() const;
    bool rateOfTurnSmoothingValid() const;
    double rateOfTurnSmoothing() const;
    bool pitchSmoothingValid() const;
    double pitchSmoothing() const;
    bool rtkFixProgressValid() const;
    const hemisphereRtkFixProgress_t& rtkFixProgress() const;
    bool rtkStatsValid() const;
    const hemisphereRtkStats_t& rtkStats() const;
    bool cmrPlusModeValid() const;
    bool cmrPlusMode() const;
    bool extNavInfoValid() const;
    const hemisphereExtNavInfo_t& extNavInfo() const;
    bool altitudeAidingConfigValid() const;
    const hemisphereAltitudeAidingConfig_t& altitudeAidingConfig() const;
    bool smartLinkConfigValid() const;
    const hemisphereSmartLinkConfig_t& smartLinkConfig() const;
    bool dynamicModeConfigValid() const;
    const hemisphereDynamicModeConfig_t& dynamicModeConfig() const;

    // Items valid when present.
    const serialConfigs_t& serialConfigs() const;
    // Per receiver port, the rate of each output message.
    const allOutputs_t& allOutputs() const;
    const flashDriveFiles_t& flashDriveFiles() const;
    const diffConstellations_t& diffConstellations() const;
    const rtcm3Msgs_t& rtcm3Msgs() const;
    // Its own valid flag and time stamp.
    const dataItem_t<hemisphereLbandStats_t>& lbandStats() const;
    // Its presence mask tells what is known.
    const hemisphereLbandSelectedSatInfo_t& lbandSelectedSatInfo() const;
    const lbandSatInfoList_t& lbandSatInfo() const;

    // Look-ups that never insert: null, or 0.0 for a rate, when absent.
    const hemisphereSerialPortConfig_t* serialConfig(hemispherePort_t port) const;
    const portOutputs_t* portOutputs(hemispherePort_t port) const;
    double messageOutput(hemispherePort_t port, const hemisphereMessageId_t& id) const;

public slots:
    bool signalGalileoValid() const;
    bool signalGalileo() const;

    // Queries: each asks the driver to report an item again.
    void queryAll();
    void queryActivePort();
    void queryElevationMask();
    void queryMaxDiffAge();
    void querySerialConfigs();
    void querySbasPrns();
    void queryDiffSourceType();
    void queryDiffTypesEnabled();
    // Empties diffConstellations() first (diffConstellationsCleared).
    void queryDiffConstellations();
    void queryFlashDriveConnected();
    void queryFlashDriveOpenFile();
    void queryFlashDriveFreeSpace();
    void queryFlashDriveFiles();
    // Empties allOutputs() first (outputsCleared), then asks for the text
    // and the binary outputs.
    void queryAllOutputs();
    void queryCourseSmoothing();
    void querySpeedSmoothing();
    void queryReceiverType();
    void queryReceiverInfo();
    void queryBootLoaderVersion();
    void queryRtkRefPosition();
    void queryRtkBaseStationId();
    void queryAntennaName();
    // Empties rtcm3Msgs() first (rtcm3MsgsCleared).
    void queryRtcm3Msgs();
    void queryCalcAntennaSep();
    void queryManualAntennaSep();
    void queryAntennaSepExactMode();
    void queryGyroAidingMode();
    void queryHighMultipathMode();
    void queryMovingBaseMode();
    void queryNegativeTiltMode();
    void queryTiltAidingMode();
    void queryRollMode();
    void queryHeadingBias();
    void queryPitchRollBias();
    void queryHeadingSmoothing();
    void queryRateOfTurnSmoothing();
    void queryPitchSmoothing();
    void queryRaimSettings();
    void queryModelName();
    void queryMenuVersion();
    void queryBaseMode();
    void queryBeidouOffMode();
    void queryCmrPlusMode();
    void queryFixedBaseMode();
    void queryForestMode();
    void queryGlonassOffMode();
    void queryGlonassRtcm3Mode();
    void queryGpsOffMode();
    void queryL1OnlyMode();
    void queryNmeaNullFieldsMode();
    void queryNmeaUpdateTimeMode();
    void querySbasRangingMode();
    void querySbasRangingNoRtkMode();
    void querySureTrackMode();
    void queryTunnelMode();
    void queryUncorrectedSatsMode();
    void queryBdsOffset();
    void queryGgaAllGnss();
    void queryPositionPrecision();
    void queryLbandSelectedSatInfo();
    void queryLbandSatInfo();
    void queryAltitudeAidingConfig();
    void querySmartLinkConfig();
    void querySignalGalileo();
    // The dynamic mode; on a heading receiver also the heading and
    // rate-of-turn smoothing.
    void queryDynamicModeConfig();

    // Setters and commands: each sends its message(s) at once.
    void setElevationMask(endian::u8_t degrees);
    void setMaxDiffAge(endian::u32_t seconds);
    void setSerialConfig(vorn_common_qt::hemispherePort_t port, const vorn_common_qt::hemisphereSerialPortConfig_t& config);
    void setSbasPrnsAuto();
    void setSbasPrns(const vorn_common_qt::sbasPrns_t& prns);
    void eclipseRestart();
    void omniRestart();
    void setDiffSourceType(vorn_common_qt::hemisphereDiffSource_t source, vorn_common_qt::hemisphereDiffType_t type);
    void setDiffTypesEnabled(const vorn_common_qt::remoteBramlet_t::diffTypeEntries_t& entries);
    void setDiffConstellationEnabled(vorn_common_qt::hemisphereDiffConstellation_t constellation, bool enabled);
    void openFlashDriveFile(const std::string& fileName, bool append);
    void closeFlashDriveFile();
    // A binary identifier's text is read as a decimal block number (leading
    // blanks and a sign allowed, up to the first non-digit, 0 without
    // digits) and cut to 16 bits.
    void setOutput(vorn_common_qt::hemispherePort_t port, const vorn_common_qt::hemisphereMessageId_t& id, double rate);
    // One text and one binary output message for the port, in that order,
    // also when either is empty.
    void setOutputs(vorn_common_qt::hemispherePort_t port, const vorn_common_qt::portOutputs_t& outputs);
    void turnOffAllOutput(vorn_common_qt::hemispherePort_t port);
    void setCourseSmoothing(double seconds);
    void setSpeedSmoothing(double seconds);
    void useCurrentRtkRefPosition();
    void setRtkRefPosition(const vorn_common_qt::hemisphereRtkPosition_t& position);
    void setRtkBaseStationId(endian::u32_t id);
    void setAntennaName(const std::string& name);
    void setRtcm3MsgEnabled(vorn_common_qt::hemisphereRtcm3MsgType_t type, bool enabled);
    void setManualAntennaSep(double separation);
    void setAntennaSepExactMode(bool on);
    void setGyroAidingMode(bool on);
    void setHighMultipathMode(bool on);
    void setMovingBaseMode(bool on);
    void setNegativeTiltMode(bool on);
    void setTiltAidingMode(bool on);
    void setRollMode(bool on);
    void setHeadingBias(double bias);
    void setPitchRollBias(double bias);
    void setHeadingSmoothing(double seconds);
    void setRateOfTurnSmoothing(double seconds);
    void setPitchSmoothing(double seconds);
    void forceHeadingSearch();
    void forceTiltCalibration();
    void setRaimSettings(const vorn_common_qt::hemisphereRaimSettings_t& settings);
    void setBaseMode(bool on);
    void setBeidouOffMode(bool on);
    void setCmrPlusMode(bool on);
    void setFixedBaseMode(bool on);
    void setForestMode(bool on);
    void setGlonassOffMode(bool on);
    void setGlonassRtcm3Mode(bool on);
    void setGpsOffMode(bool on);
    void setL1OnlyMode(bool on);
    void setNmeaNullFieldsMode(bool on);
    void setNmeaUpdateTimeMode(bool on);
    void setSbasRangingMode(bool on);
    void setSbasRangingNoRtkMode(bool on);
    void setSureTrackMode(bool on);
    void setTunnelMode(bool on);
    void setUncorrectedSatsMode(bool on);
    void setBdsOffset(endian::u32_t offset);
    void setGgaAllGnss(bool on);
    void setPositionPrecision(endian::u32_t precision);
    void selectLbandSat(double frequency, endian::u32_t baudRate);
    void autoSelectLbandSat();
    void setAltitudeAidingConfig(const vorn_common_qt::hemisphereAltitudeAidingConfig_t& config);
    void setSmartLinkConfig(const vorn_common_qt::hemisphereSmartLinkConfig_t& config);
    void setSignalGalileo(bool on);
    // The dynamic mode; with the vector-device flag also the heading (id 52)
    // and rate-of-turn (id 53) smoothing presets of the requested mode (DP's
    // for a mode without presets).
    void setDynamicModeConfig(const vorn_common_qt::hemisphereDynamicModeConfig_t& config);
    // Resets the receiver; saves its current settings in its own memory.
    void resetReceiver(vorn_common_qt::hemisphereResetType_t type);
    void saveReceiverSettings();

signals:
    void activePortUpdated(vorn_common_qt::hemispherePort_t port);
    void elevationMaskUpdated(endian::u8_t mask);
    void maxDiffAgeUpdated(endian::u32_t seconds);
    void serialConfigUpdated(vorn_common_qt::hemispherePort_t port, const vorn_common_qt::hemisphereSerialPortConfig_t& config);
    void sbasPrnsAutoModeSet();
    void sbasPrnsUpdated(const vorn_common_qt::sbasPrns_t& prns);
    void bootLoaderVersionUpdated(endian::u32_t version);
    void receiverInfoUpdated(const vorn_common_qt::hemisphereReceiverInfo_t& info);
    void receiverTypeInfoUpdated(const vorn_common_qt::hemisphereReceiverTypeInfo_t& info);
    void outputConfigUpdated(vorn_common_qt::hemispherePort_t port, const vorn_common_qt::hemisphereMessageId_t& id, double rate);
    void outputsCleared();
    void modelNameUpdated(const std::string& name);
    void menuVersionUpdated(const std::string& version);
    void diffSourceUpdated(vorn_common_qt::hemisphereDiffSource_t source);
    void diffTypeUpdated(vorn_common_qt::hemisphereDiffType_t type);
    void extNavInfoUpdated(vorn_common_qt::hemisphereExtNavInfo_t info);
    void diffTypeEnabledUpdated(vorn_common_qt::hemisphereDiffType_t type, bool enabled);
    void bdsOffsetUpdated(endian::u32_t offset);
    void positionPrecisionUpdated(endian::u32_t precision);
    void ggaAllGnssUpdated(bool on);
    void courseSmoothingUpdated(double seconds);
    void speedSmoothingUpdated(double seconds);
    void nmeaNullFieldsModeUpdated(bool on);
    void nmeaUpdateTimeModeUpdated(bool on);
    void raimSettingsUpdated(const vorn_common_qt::hemisphereRaimSettings_t& settings);
    void flashDriveConnectedUpdated(bool connected);
    void flashDriveOpenFileUpdated();
    void flashDriveFreeSpaceUpdated();
    void flashDriveFilesCleared();
    void flashDriveFileAdded(const std::string& fileName);
    void rtkRefPositionUpdated();
    void antennaNameUpdated();
    void baseModeUpdated(bool on);
    void beidouOffModeUpdated(bool on);
    void fixedBaseModeUpdated(bool on);
    void forestModeUpdated(bool on);
    void glonassOffModeUpdated(bool on);
    void glonassRtcm3ModeUpdated(bool on);
    void gpsOffModeUpdated(bool on);
    void l1OnlyModeUpdated(bool on);
    void sbasRangingModeUpdated(bool on);
    void cmrPlusModeUpdated(bool on);
    void sbasRangingNoRtkModeUpdated(bool on);
    void sureTrackModeUpdated(bool on);
    void tunnelModeUpdated(bool on);
    void uncorrectedSatsModeUpdated(bool on);
    void rtkBaseStationIdUpdated();
    void diffConstellationsCleared();
    void diffConstellationUpdated(vorn_common_qt::hemisphereDiffConstellation_t constellation, bool enabled);
    void rtcm3MsgsCleared();
    void rtcm3MsgUpdated(vorn_common_qt::hemisphereRtcm3MsgType_t type, bool enabled);
    void lbandStatsUpdated();
    void lbandSelectedSatInfoUpdated();
    void lbandSatInfoCleared();
    void lbandSatInfoUpdated(const vorn_common_qt::hemisphereLbandSatInfo_t& info);
    void calcAntennaSepUpdated(double separation);
    void manualAntennaSepUpdated(double separation);
    void antennaSepExactModeUpdated(bool on);
    void gyroAidingModeUpdated(bool on);
    void highMultipathModeUpdated(bool on);
    void movingBaseModeUpdated(bool on);
    void negativeTiltModeUpdated(bool on);
    void tiltAidingModeUpdated(bool on);
    void rollModeUpdated(bool on);
    void headingBiasUpdated(double bias);
    void pitchRollBiasUpdated(double bias);
    void headingSmoothingUpdated(double seconds);
    void rateOfTurnSmoothingUpdated(double seconds);
    void pitchSmoothingUpdated(double seconds);
    void rtkFixProgressUpdated(const vorn_common_qt::hemisphereRtkFixProgress_t& progress);
    void rtkStatsUpdated(const vorn_common_qt::hemisphereRtkStats_t& stats);
    void altitudeAidingConfigUpdated();
    void smartLinkConfigUpdated(const vorn_common_qt::hemisphereSmartLinkConfig_t& config);
    void signalGalileoUpdated(bool on);
    void dynamicModeConfigUpdated();

protected:
    void handleDeviceMessage(msgDecoder_t* decoder) override;
    // Sends the query for one id; 0 asks for everything.
    void queryMessage(unsigned id);

public:
    struct private_t;

private:
    private_t* d_;
};

} // namespace vorn_common_qt

#endif
