/*
 * Turns a stream of device messages into an object that Qt code can read, watch and command.
 * Incoming messages enter through handleDeviceMessage(), land in the state behind d_, and are
 * announced by signals; the getters read that same state. Slots go the other way and return
 * nothing, so their outcome has to be picked up from a later signal. For an item with a valid bit,
 * test its ...Valid() getter before using the value. The look-ups by key give a bool or a pointer
 * instead, as a key may not have been reported yet.
 */
#ifndef VORN_MESSAGE_DALREK_REMOTEDALREKDEVICE_H
#define VORN_MESSAGE_DALREK_REMOTEDALREKDEVICE_H

// The application's proxy of a dalrek receiver. It caches the last value of
// every setting and status item the driver reports, each with a valid bit
// that is set on the item's first report and never cleared, and signals each
// new value. Setters, commands and queries send one device message each; a
// setter's effect shows once the driver reports the item again.

#include "vorn-message-dalrek/dalrekExport.h"
#include "vorn-message-dalrek/dalrekMessages.h"
#include "vorn-message-dalrek/remoteDalrekLogDevice.h"

#include "vorn-common-qt/remoteDevice.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <string>
#include <vector>

namespace vorn_common_qt {

// Besides being the proxy, the class name is the tag that dalrekTypes.h passes to the devmsg
// templates to get the enumerations of this family. That header only forward declares it, so
// renaming the class means changing both places, and those templates must do with an incomplete
// type.
class DALREK_EXPORT remoteDalrekDevice_t : public remoteDevice_t {
    Q_OBJECT
public:
    using measUse_t = QMap<std::string, bool>;
    using trackingModes_t = QMap<std::string, bool>;
    using geofence_t = QList<dalrekGeofence_t>;
    using sbasPrns_t = QList<unsigned char>;
    using portOutputs_t = QMap<std::string, dalrekMessageOutput_t>;
    using ntripAutoConnectPoints_t = QList<std::string>;

    remoteDalrekDevice_t(remotePort_t* port, QObject* parent);
    // Defined out of line because private_t is incomplete here, and deleting through d_ needs the
    // full type.
    ~remoteDalrekDevice_t() override;

    qualitySettings_t* createQualitySettings() override;
    qcSettingsBase_t* createQcSettings() override;

    // Items with a valid bit.
    bool activePortValid() const;
    // Test activePortValid() first. The value alone cannot tell: 0 is itself a port number, and
    // the value for none is dalrek_no_port, not 0.
    dalrekPort_t activePort() const;
    bool activeProfileValid() const;
    // Refers to a string the proxy holds, as do the other getters that return a reference. A later
    // report can change the text behind it, so copy it if it has to last beyond the current slot.
    const std::string& activeProfile() const;
    bool antennaAlignmentValid() const;
    // Mode and user angle are one item with one valid bit, yet each has its own update signal. A
    // slot that needs both can read the other one here.
    dalrekAntennaAlignmentMode_t antennaAlignmentMode() const;
    float antennaAlignmentUserAngle() const;
    bool antennaHeightValid() const;
    const dalrekAntennaHeight_t& antennaHeight() const;
    bool antennaInfoValid() const;
    const dalrekAntennaInfo_t& antennaInfo() const;
    bool antennaListValid() const;
    // The names come one per message after a start message, and dalrekMessages.h defines no
    // message for the end. A list that is valid may therefore still be growing; follow
    // antennaNameAdded() rather than taking one snapshot.
    const QStringList& antennaList() const;
    bool antennaRemoteValid() const;
    const dalrekAntennaRemote_t& antennaRemote() const;
    bool autoScheduleDtmValid() const;
    bool autoScheduleDtmEnabled() const;
    bool baseNameValid() const;
    const std::string& baseName() const;
    bool basePositionValid() const;
    const dalrekBasePosition_t& basePosition() const;
    bool bluetoothAddressValid() const;
    const std::string& bluetoothAddress() const;
    bool bluetoothPinValid() const;
    const std::string& bluetoothPin() const;
    bool bluetoothEnabledValid() const;
    bool bluetoothEnabled() const;
    bool wqlAlmanacInfoValid() const;
    const dalrekWqlAlmanacInfo_t& wqlAlmanacInfo() const;
    bool com2SerialModeValid() const;
    bool com2SerialModeIsRs232() const;
    bool corrSatSelectionValid() const;
    // Look at this before corrSatSelected(). The automatic case has a signal of its own,
    // corrSatAutoSelected(), which carries no id.
    bool corrSatSelectionIsAuto() const;
    int corrSatSelected() const;
    bool corrSatStatsValid() const;
    // The satId in this record is a signed 32-bit number, whereas corrSats() is keyed by unsigned
    // short. Check the range before using it as a key: -1 would turn into 65535 and 65537 into 1.
    const dalrekCorrSatStats_t& corrSatStats() const;
    bool datumConfigValid() const;
    const dalrekDatumConfig_t& datumConfig() const;
    bool diffConfigValid() const;
    const dalrekDiffConfig_t& diffConfig() const;
    bool dynamicConfigValid() const;
    const dalrekDynamicConfig_t& dynamicConfig() const;
    bool elevationMaskValid() const;
    double elevationMask() const;
    bool ethernetConfigValid() const;
    // Shares ethernetConfigValid() with the address settings, since one message carries both the
    // flag and the configuration.
    bool ethernetConfigUsesDhcp() const;
    const ethernetConfig_t& ethernetConfig() const;
    bool extendedNavInfoValid() const;
    const dalrekExtendedNavInfo_t& extendedNavInfo() const;
    bool flashStatusValid() const;
    const std::string& flashStatus() const;
    bool geoidalModelValid() const;
    dalrekGeoidalModel_t geoidalModel() const;
    bool ggaModeValid() const;
    dalrekGgaMode_t ggaMode() const;
    // Covered by ggaModeValid(); mode and quality have no separate valid bits.
    ggaQuality_t ggaQuality() const;
    bool greetingValid() const;
    bool greetingEnabled() const;
    bool l1FallbackValid() const;
    bool l1Fallback() const;
    bool logAutoStartValid() const;
    bool logAutoStartEnabled() const;
    bool mbrtkExtrapolateValid() const;
    bool mbrtkExtrapolate() const;
    bool mbrtkFixBaselineValid() const;
    const dalrekMbrtkFixBaseline_t& mbrtkFixBaseline() const;
    bool mbrtkInclineValid() const;
    const dalrekMbrtkIncline_t& mbrtkIncline() const;
    bool productInfoValid() const;
    // The serial number that arrives with the model has no getter. It is available from
    // productInfoUpdated() and, as part of the login, from makeWqlIpLogin().
    const std::string& modelName() const;
    bool monitorRateValid() const;
    // Widened from the single byte of the message, so a reported rate lies in 0 .. 255.
    unsigned monitorRate() const;
    bool netPriorityValid() const;
    dalrekNetPriority_t netPriority() const;
    bool starfireAlmStatusValid() const;
    bool newStarfireAlmReady() const;
    bool nmeaStandardValid() const;
    dalrekNmeaStandard_t nmeaStandard() const;
    bool ntripActivityValid() const;
    const dalrekNtripActivity_t& ntripActivity() const;
    bool ntripAutoConnectValid() const;
    bool ntripAutoConnectEnabled() const;
    const ntripAutoConnectPoints_t& ntripAutoConnectPoints() const;
    bool ntripConfigValid() const;
    const dalrekNtripConfig_t& ntripConfig() const;
    bool ntripStateValid() const;
    const dalrekNtripState_t& ntripState() const;
    bool pdopLimitValid() const;
    double pdopLimit() const;
    bool ppsConfigValid() const;
    const dalrekPpsConfig_t& ppsConfig() const;
    bool rapidRecoveryConfigValid() const;
    const dalrekRapidRecoveryConfig_t& rapidRecoveryConfig() const;
    bool rtcmVersionValid() const;
    dalrekRtcmVersion_t rtcmVersion() const;
    bool rtgUseModeValid() const;
    dalrekRtgUseMode_t rtgUseMode() const;
    bool rtkFixModeValid() const;
    dalrekRtkFixMode_t rtkFixMode() const;
    bool rtkFloatTimeoutValid() const;
    // Unlike the RTK maximum age, which is a double in its message, this is an unsigned 32-bit
    // integer on the wire as well.
    unsigned rtkFloatTimeout() const;
    bool rtkGlonassConfigValid() const;
    const dalrekRtkGlonassConfig_t& rtkGlonassConfig() const;
    bool rtkL1Valid() const;
    bool rtkL1() const;
    bool rtkMaxAgeValid() const;
    // The message holds a double but this interface uses whole numbers, so a fraction such as the
    // .5 of 12.5 cannot be seen here or set through setRtkMaxAge().
    unsigned rtkMaxAge() const;
    bool rtkMultipathModeValid() const;
    dalrekMultipathMode_t rtkMultipathMode() const;
    bool rtkXValid() const;
    bool rtkX() const;
    bool sbasGeofenceValid() const;
    bool sbasGeofence() const;
    bool sbasPrnsValid() const;
    bool sbasPrnsAutoMode() const;
    // An entry is one byte wide, which is enough for the SBAS range 120 .. 158. Read it together
    // with sbasPrnsAutoMode(), which tells whether the receiver chooses by itself.
    const sbasPrns_t& sbasPrns() const;
    bool starfireAlmSwitchPolicyValid() const;
    const dalrekStarfireAlmSwitchPolicy_t& starfireAlmSwitchPolicy() const;
    bool starfireSourceValid() const;
    dalrekStarfireSource_t starfireSource() const;
    bool talkerIdModeValid() const;
    dalrekTalkerIdMode_t talkerIdMode() const;
    bool usbModeValid() const;
    dalrekUsbMode_t usbMode() const;
    bool useSolidEarthTideValid() const;
    bool useSolidEarthTide() const;
    bool userCorrSatValid() const;
    // There are three cases to tell apart: not reported yet (userCorrSatValid() is false),
    // reported as not defined, and defined. The id and the frequency below mean something just in
    // the last one.
    bool userCorrSatDefined() const;
    int userCorrSatId() const;
    float userCorrSatFrequency() const;
    bool verticalConfigValid() const;
    const dalrekVerticalConfig_t& verticalConfig() const;
    bool webControlValid() const;
    // Its valid bit is webControlValid(); the item goes by two names in this interface.
    bool webUiEnabled() const;
    bool wrappedCorrOutputValid() const;
    // The port below belongs to the same item and matters when this is true.
    bool wrappedCorrOutputEnabled() const;
    dalrekPort_t wrappedCorrOutputPort() const;

    // Items without a valid bit: empty until their first report.
    const QMap<std::string, std::string>& firmwareVersions() const;
    // A type that is missing from the map has not been reported, which is not the same as
    // disabled. QMap::value() would give false for both, so use getCorrectionEnabled() where the
    // difference counts.
    const QMap<dalrekCorrectionType_t, bool>& correctionsEnabled() const;
    const QMap<dalrekCorrectionType_t, unsigned>& correctionsMaxAge() const;
    const QMap<dalrekPort_t, dalrekSerialPortConfig_t>& serialConfigs() const;
    // Two levels: first the port, then the message name. messageOutput() walks both levels without
    // inserting anything.
    const QMap<dalrekPort_t, portOutputs_t>& allOutputs() const;
    const QMap<unsigned short, dalrekCorrSat_t>& corrSats() const;
    // Maps a profile name to the timestamp that profileUpdated() reports with it.
    const QMap<std::string, unsigned>& profiles() const;
    const measUse_t& measUse() const;
    const geofence_t& geofence() const;
    const QMap<dalrekPort_t, dalrekVcomConfig_t>& vcomConfigs() const;
    // Filled one stream per message, so while a source table is coming in this holds just the part
    // received so far.
    const QList<dalrekNtripStream_t>& ntripStreams() const;
    const trackingModes_t& trackingModes() const;
    // A plain enumeration value cannot show whether any report has come in. Wait for
    // webUiUploadStateUpdated() before relying on it.
    dalrekWebUiUploadState_t webUiUploadState() const;
    const std::string& webUiUploadDescription() const;
    double webUiUploadPercent() const;
    // Ascending rates in Hz the monitor rate may take on the current link.
    const std::vector<unsigned>& validNavRates() const;
    bool showDtmWarning() const;
    // A local setting that sends nothing.
    void setShowDtmWarning(bool show);

    // Keyed look-ups; none inserts a key.
    bool getCorrectionEnabled(dalrekCorrectionType_t type, bool& enabled) const;
    // Use maxAge only when the result is true; a type without an entry has no age to give.
    bool getCorrectionMaxAge(dalrekCorrectionType_t type, unsigned& maxAge) const;
    // Points into the cached map, or is null for a port without an entry. Do not store the
    // pointer: a later report may change or drop what it points to.
    const dalrekSerialPortConfig_t* serialConfig(dalrekPort_t port) const;
    const dalrekVcomConfig_t* vcomConfig(dalrekPort_t port) const;
    const portOutputs_t* portOutputs(dalrekPort_t port) const;
    // Null when either step fails. A port that has reported outputs still gives null for a message
    // name that is not among them.
    const dalrekMessageOutput_t* messageOutput(dalrekPort_t port, const std::string& message) const;
    bool getMeasUse(const std::string& name, bool& on) const;
    bool getTrackingMode(const std::string& name, bool& enabled) const;
    // Points into a QList, whose elements may move when another stream is added. Use the pointer
    // at once, or copy the record.
    const dalrekNtripStream_t* ntripStream(const std::string& mountPoint) const;
    // Null before the first report and for ports outside 0 .. 10.
    const dalrekPortTxRxInfo_t* portTxRxInfo(dalrekPort_t port) const;

    // The correction-service login "<model>.<serial>"; false before the
    // product information. With a null login only tells whether it can be
    // made.
    bool makeWqlIpLogin(std::string* login) const;

    // The proxy of one logging channel, created on first use; null for a
    // channel other than 0 and 1.
    remoteDalrekLogDevice_t* logDevice(dalrekLogDevice_t type);

    // Asks the driver for every item.
    void queryAll();

public slots:
    void setElevationMask(double mask);
    void setPdopLimit(double limit);
    void setUseSolidEarthTide(bool use);
    void setL1Fallback(bool flag);
    // Leaving out userAngle passes 0, not the cached angle. To change the mode alone, pass
    // antennaAlignmentUserAngle() along.
    void setAntennaAlignment(vorn_common_qt::dalrekAntennaAlignmentMode_t mode, float userAngle = 0.0f);
    // Setters that take a record send it whole. To change one field, copy the cached record once
    // it is valid, edit the copy and pass that; a freshly made record would put its defaults in
    // the other fields.
    void setAntennaHeight(const vorn_common_qt::dalrekAntennaHeight_t& height);
    void setAntennaInfo(const vorn_common_qt::dalrekAntennaInfo_t& info);
    void setAntennaRemote(const vorn_common_qt::dalrekAntennaRemote_t& remote);
    void setCorrectionEnabled(vorn_common_qt::dalrekCorrectionType_t type, bool enabled);
    // The only setter with a parameter for the StarFire source; setCorrectionEnabled() has no
    // place for one.
    void setRtgEnabled(bool enabled, vorn_common_qt::dalrekStarfireSource_t source);
    void setCorrectionMaxAge(vorn_common_qt::dalrekCorrectionType_t type, unsigned maxAge);
    void setVerticalConfig(const vorn_common_qt::dalrekVerticalConfig_t& config);
    void setDynamicConfig(const vorn_common_qt::dalrekDynamicConfig_t& config);
    void setRtkMaxAge(unsigned maxAge);
    void setRtkMultipathMode(vorn_common_qt::dalrekMultipathMode_t mode);
    void setRtkFixMode(vorn_common_qt::dalrekRtkFixMode_t mode);
    void setRtkFloatTimeout(unsigned timeout);
    void setRtkL1(bool enabled);
    void setRtkGlonassConfig(const vorn_common_qt::dalrekRtkGlonassConfig_t& cfg);
    void setRtkX(bool enabled);
    void setMbrtkExtrapolate(bool enabled);
    void setMbrtkFixBaseline(const vorn_common_qt::dalrekMbrtkFixBaseline_t& value);
    void setMbrtkIncline(const vorn_common_qt::dalrekMbrtkIncline_t& value);
    void setSerialConfig(vorn_common_qt::dalrekPort_t port, const vorn_common_qt::dalrekSerialPortConfig_t& config);
    void setPpsConfig(const vorn_common_qt::dalrekPpsConfig_t& config);
    void setOutput(vorn_common_qt::dalrekPort_t port, const std::string& message,
                   const vorn_common_qt::dalrekMessageOutput_t& config);
    // Puts several outputs of one port in a single device message, where a loop over setOutput()
    // would send one message for each.
    void setOutputs(vorn_common_qt::dalrekPort_t port, const portOutputs_t& outputs);
    // Needs no list of names, because the message for this carries just the port.
    void turnOffAllOutput(vorn_common_qt::dalrekPort_t port);
    void setDiffConfig(const vorn_common_qt::dalrekDiffConfig_t& config);
    void setBaseName(const std::string& name);
    void setBasePosition(const vorn_common_qt::dalrekBasePosition_t& pos);
    // Sends command 0, and stopSelfSurvey() sends 1. Progress comes through
    // selfSurveyStatusUpdated(), and there is no getter for it.
    void startSelfSurvey();
    void stopSelfSurvey();
    void selectCorrSat(int id);
    void autoSelectCorrSat();
    // A float keeps about seven significant digits, so a longer frequency is rounded: 16777217
    // becomes 16777216.
    void defineUserCorrSat(int id, float freq);
    void deleteUserCorrSat();
    void setNetPriority(vorn_common_qt::dalrekNetPriority_t priority);
    // Deleting, saving, using and listing profiles share one message type and differ in its
    // command byte. The name is written for commands that carry one, which leaves out the list
    // command.
    void deleteProfile(const std::string& name);
    void saveAsProfile(const std::string& name);
    void useProfile(const std::string& name);
    void listProfiles();
    // The outcome is reported once, by profileDumpDone(), and is not kept for reading later.
    // Connect to that signal before calling this.
    void dumpAsProfile(const std::string& path);
    void setGeoidalModel(vorn_common_qt::dalrekGeoidalModel_t model);
    // Sets both values together. Pass the cached ggaQuality() to change just the mode.
    void setGgaMode(vorn_common_qt::dalrekGgaMode_t mode, vorn_common_qt::ggaQuality_t quality);
    void setUsbMode(vorn_common_qt::dalrekUsbMode_t mode);
    void setLogAutoStart(bool enabled);
    void setCom2SerialMode(bool rs232);
    // The rate travels as one byte: a rate above 255 is refused (logged).
    void setMonitorRate(unsigned rate);
    // Returns before the update has run; follow it through firmwareUpdateProgress(), which has no
    // matching getter.
    void startFirmwareUpdate(const QList<vorn_common_qt::dalrekFirmwareUpdateComponent_t>& components,
                             const std::string& uflPath);
    void setPosition(const vorn_common_qt::dalrekPosition_t& position);
    void setTime(const vorn_common_qt::dalrekTime_t& time);
    // Overloaded with the map version below, so a connection made by member pointer has to pick
    // one with qOverload or a cast.
    void setMeasUse(const std::string& type, bool on);
    void setMeasUse(const measUse_t& measUse);
    void setSbasGeofence(bool enabled);
    // Automatic choice has its own call because the list type has no entry that could stand for
    // it.
    void setSbasPrnsAuto();
    void setSbasPrns(const sbasPrns_t& prns);
    void setEthernetConfigDhcp();
    void setEthernetConfig(const vorn_common_qt::ethernetConfig_t& config);
    void setVcomConfig(vorn_common_qt::dalrekPort_t port, const vorn_common_qt::dalrekVcomConfig_t& config);
    void setGreetingEnabled(bool enabled);
    void setNtripConfig(const vorn_common_qt::dalrekNtripConfig_t& config);
    void ntripServerConnect();
    void ntripServerDisconnect();
    void ntripClientConnect();
    void ntripClientDisconnect();
    // Returns nothing in spite of its name. The table shows up through ntripStreamsCleared(),
    // ntripStreamUpdated() and ntripStreams().
    void getCurrentNtripSourceTable();
    void getNewNtripSourceTable();
    // This call and the two below share one message type, with the command bytes 0, 1 and 2 in
    // that order.
    void resetBluetoothModule();
    void bluetoothDisconnect();
    void bluetoothDisconnectAndClearPin();
    void setBluetoothPin(const std::string& pin);
    void setBluetoothEnabled(bool enabled);
    void setTalkerIdMode(vorn_common_qt::dalrekTalkerIdMode_t mode);
    void setRtgUseMode(vorn_common_qt::dalrekRtgUseMode_t mode);
    void setRtcmVersion(vorn_common_qt::dalrekRtcmVersion_t version);
    void setTrackingMode(const std::string& sigName, bool enabled);
    void setTrackingModes(const trackingModes_t& modes);
    void disableWrappedCorrOutput();
    void enableWrappedCorrOutput(vorn_common_qt::dalrekPort_t port);
    void disableNtripAutoConnect();
    void enableNtripAutoConnect(const ntripAutoConnectPoints_t& points);
    void setNmeaStandard(vorn_common_qt::dalrekNmeaStandard_t standard);
    void setStarfireAlmSwitchPolicy(const vorn_common_qt::dalrekStarfireAlmSwitchPolicy_t& policy);
    // The message is empty, so it cannot say which almanac is meant. newStarfireAlmReady() tells
    // whether the receiver has reported a new one.
    void useNewStarfireAlm();
    void setRapidRecoveryConfig(const vorn_common_qt::dalrekRapidRecoveryConfig_t& config);
    void setWebUiEnabled(bool enabled);
    void startWebUiUpload(const std::string& path);
    // Takes no path or handle, so it cannot single out one of several uploads.
    void cancelWebUiUpload();
    void setAutoScheduleDtm(bool enabled);
    void setDatumConfig(const vorn_common_qt::dalrekDatumConfig_t& config);
    // A restart does not clear the valid bits. Until new reports arrive, the getters go on giving
    // the values from before it, and ...Valid() stays true.
    void warmRestart();
    void coldRestart(bool useBuiltinAlmanac);
    // The delay is in seconds and unsigned. A negative argument would wrap to a huge one: -1
    // becomes 4294967295 where unsigned has 32 bits.
    void halt(unsigned delaySec = 0);
    void reboot(unsigned delaySec = 0);

    // Queries: each asks the driver to report one item again.
    void queryActivePort();
    void queryFirmwareVersions();
    void queryElevationMask();
    void queryPdopLimit();
    void queryUseSolidEarthTide();
    void queryL1Fallback();
    void queryAntennaAlignment();
    void queryAntennaHeight();
    void queryAntennaInfo();
    void queryAntennaList();
    void queryAntennaRemote();
    // Takes no type, and the answers are cached by type, so expect correctionEnabledUpdated() to
    // name the type it concerns.
    void queryCorrectionsEnabled();
    void queryCorrectionsMaxAge();
    void queryVerticalConfig();
    void queryDynamicConfig();
    void queryRtkMaxAge();
    void queryRtkMultipathMode();
    void queryRtkFixMode();
    void queryRtkFloatTimeout();
    void queryRtkL1();
    void queryRtkGlonassConfig();
    void queryRtkX();
    void queryMbrtkExtrapolate();
    void queryMbrtkFixBaseline();
    void queryMbrtkIncline();
    void querySerialConfigs();
    void queryPpsConfig();
    // Empties the cached outputs first (outputsCleared), then asks.
    void queryAllOutputs();
    void queryDiffConfig();
    void queryBaseName();
    void queryBasePosition();
    void queryCorrSats();
    void queryCorrSatSelected();
    void queryNetPriority();
    void queryActiveProfile();
    void queryGeoidalModel();
    void queryGgaMode();
    // makeWqlIpLogin() depends on this item and returns false until it has been reported.
    void queryProductInfo();
    void queryUsbMode();
    // This class has neither a getter nor a signal for the logging state; the channel objects from
    // logDevice() are the place to look for it.
    void queryLogState();
    void queryLogDriveInfo();
    void queryLogAutoStart();
    void queryCom2SerialMode();
    void queryMonitorRate();
    void queryMeasUse();
    void queryGeofence();
    void querySbasGeofence();
    void querySbasPrns();
    void queryEthernetConfig();
    void queryVcomConfigs();
    void queryGreeting();
    void queryNtripConfig();
    void queryNtripState();
    void queryBluetoothAddress();
    void queryBluetoothPin();
    void queryBluetoothEnabled();
    void queryTalkerIdMode();
    void queryRtgUseMode();
    void queryRtcmVersion();
    void queryFlashStatus();
    void queryTrackingModes();
    void queryWrappedCorrOutput();
    void queryNtripAutoConnect();
    void queryNmeaStandard();
    void queryStarfireAlmStatus();
    void queryStarfireAlmSwitchPolicy();
    void queryRapidRecoveryConfig();
    void queryWebControl();
    void queryAutoScheduleDtm();
    void queryWqlAlmanacInfo();
    void queryDatumConfig();

signals:
    // Types in signals and slots are written with their full namespace because Qt compares
    // signatures as text in string-based connections, and looks up queued arguments by type name.
    // A shortened name could compile and still fail to connect.
    void activePortUpdated(vorn_common_qt::dalrekPort_t port);
    void activeProfileUpdated(std::string name);
    void antennaAlignmentModeUpdated(vorn_common_qt::dalrekAntennaAlignmentMode_t mode);
    void antennaAlignmentUserAngleUpdated(float angle);
    void antennaHeightUpdated(vorn_common_qt::dalrekAntennaHeight_t height);
    void antennaInfoUpdated(vorn_common_qt::dalrekAntennaInfo_t info);
    // Tells views to drop the names they show; the names that follow arrive one by one through
    // antennaNameAdded().
    void antennaListReset();
    void antennaNameAdded(QString name);
    void antennaRemoteUpdated(vorn_common_qt::dalrekAntennaRemote_t remote);
    void autoScheduleDtmUpdated(bool enabled);
    void baseNameUpdated(std::string name);
    void basePositionUpdated(vorn_common_qt::dalrekBasePosition_t pos);
    void bluetoothAddressUpdated(std::string address);
    void bluetoothPinUpdated(std::string pin);
    void bluetoothEnabledUpdated(bool enabled);
    // Carries no value, like several other signals here. The slot fetches the record with
    // wqlAlmanacInfo().
    void wqlAlmanacInfoUpdated();
    void com2SerialModeUpdated(bool rs232);
    void corrSatAutoSelected();
    void corrSatSelected(int id);
    void corrSatStatsUpdated();
    void corrSatsUpdated();
    void datumConfigUpdated(vorn_common_qt::dalrekDatumConfig_t config);
    void diffConfigUpdated(vorn_common_qt::dalrekDiffConfig_t config);
    void dynamicConfigUpdated(vorn_common_qt::dalrekDynamicConfig_t config);
    void elevationMaskUpdated(double mask);
    void ethernetConfigUpdated(bool useDhcp, vorn_common_qt::ethernetConfig_t config);
    void extendedNavInfoUpdated();
    void flashStatusUpdated(std::string text);
    void geoidalModelUpdated(vorn_common_qt::dalrekGeoidalModel_t model);
    void ggaModeUpdated();
    void greetingUpdated(bool enabled);
    void l1FallbackUpdated(bool flag);
    void logAutoStartUpdated(bool enabled);
    void mbrtkExtrapolateUpdated(bool enabled);
    void mbrtkFixBaselineUpdated(vorn_common_qt::dalrekMbrtkFixBaseline_t value);
    void mbrtkInclineUpdated(vorn_common_qt::dalrekMbrtkIncline_t value);
    // The one signal that gives the serial number by itself; keep it from here if it is needed
    // separately.
    void productInfoUpdated(std::string model, std::string serial);
    void monitorRateUpdated(unsigned rate);
    void netPriorityUpdated(vorn_common_qt::dalrekNetPriority_t priority);
    void starfireAlmStatusUpdated();
    void nmeaStandardUpdated();
    void ntripActivityUpdated(vorn_common_qt::dalrekNtripActivity_t activity);
    void ntripAutoConnectUpdated();
    void ntripConfigUpdated(vorn_common_qt::dalrekNtripConfig_t config);
    void ntripStateUpdated(vorn_common_qt::dalrekNtripState_t state);
    void pdopLimitUpdated(double limit);
    // Raised without a port, since one message holds the records of the whole port range. A slot
    // has to look at each port it cares about.
    void portTxRxInfoUpdated();
    void ppsConfigUpdated(vorn_common_qt::dalrekPpsConfig_t config);
    void rapidRecoveryConfigUpdated();
    void rtcmVersionUpdated(vorn_common_qt::dalrekRtcmVersion_t version);
    void rtgUseModeUpdated(vorn_common_qt::dalrekRtgUseMode_t mode);
    void rtkFixModeUpdated(vorn_common_qt::dalrekRtkFixMode_t mode);
    void rtkFloatTimeoutUpdated(unsigned timeout);
    void rtkGlonassConfigUpdated();
    void rtkL1Updated(bool enabled);
    void rtkMaxAgeUpdated(unsigned maxAge);
    void rtkMultipathModeUpdated(vorn_common_qt::dalrekMultipathMode_t mode);
    void rtkXUpdated(bool enabled);
    void sbasGeofenceUpdated(bool enabled);
    void sbasPrnsAutoModeSet();
    // The nested list type is spelled with its class name for the same reason as the namespaces
    // above.
    void sbasPrnsUpdated(vorn_common_qt::remoteDalrekDevice_t::sbasPrns_t prns);
    void starfireAlmSwitchPolicyUpdated();
    void starfireSourceUpdated(vorn_common_qt::dalrekStarfireSource_t source);
    void talkerIdModeUpdated(vorn_common_qt::dalrekTalkerIdMode_t mode);
    void usbModeUpdated(vorn_common_qt::dalrekUsbMode_t mode);
    void useSolidEarthTideUpdated(bool use);
    void userCorrSatUpdated();
    void verticalConfigUpdated(vorn_common_qt::dalrekVerticalConfig_t config);
    void webControlUpdated();
    void wrappedCorrOutputUpdated();

    void firmwareVersionUpdated(std::string component, std::string version);
    void correctionEnabledUpdated(vorn_common_qt::dalrekCorrectionType_t type, bool enabled);
    void correctionMaxAgeUpdated(vorn_common_qt::dalrekCorrectionType_t type, unsigned maxAge);
    void serialConfigUpdated(vorn_common_qt::dalrekPort_t port, vorn_common_qt::dalrekSerialPortConfig_t config);
    void outputConfigUpdated(vorn_common_qt::dalrekPort_t port, std::string message,
                             vorn_common_qt::dalrekMessageOutput_t config);
    // Pointers taken earlier from portOutputs() or messageOutput() must not be used after this,
    // because the entries they referred to are gone.
    void outputsCleared();
    void profileUpdated(std::string name, unsigned timestamp);
    void profilesCleared();
    void measUseUpdated(vorn_common_qt::remoteDalrekDevice_t::measUse_t measUse);
    void geofenceUpdated(vorn_common_qt::remoteDalrekDevice_t::geofence_t geofence);
    void vcomConfigUpdated(vorn_common_qt::dalrekPort_t port, vorn_common_qt::dalrekVcomConfig_t config);
    // Marks the start of a fresh table. Drop any pointer from ntripStream() here and rebuild from
    // the ntripStreamUpdated() signals that follow.
    void ntripStreamsCleared();
    void ntripStreamUpdated(vorn_common_qt::dalrekNtripStream_t stream);
    void trackingModesUpdated(vorn_common_qt::remoteDalrekDevice_t::trackingModes_t modes);
    void webUiUploadStateUpdated();
    void webUiUploadPercentUpdated(double percent);
    // Raised when a recomputation changes the set of valid rates.
    void validNavRatesUpdated(std::vector<unsigned> rates);

    // This signal and the three after it report events that have no getter. A receiver that
    // connects too late misses them for good.
    void selfSurveyStatusUpdated(vorn_common_qt::dalrekSelfSurveyStatus_t status);
    void profileDumpDone(std::string path, bool success, std::string desc);
    void firmwareUpdateProgress(QList<vorn_common_qt::dalrekFirmwareUpdateProgress_t> components);
    void badBaudDetected();

protected:
    // Entry point for what the driver sends. A branch added here must store the value and set its
    // valid bit before it emits: directly connected slots run inside the emit, and those of
    // signals without arguments read the new value back through the getters.
    void handleDeviceMessage(msgDecoder_t* decoder) override;

private:
    // Works out validNavRates() anew and raises validNavRatesUpdated() just when the result
    // differs. It has to be called again after a change in anything the list is derived from, or
    // callers would be offered rates that no longer suit the link.
    void updateValidNavRates();
    void updateCorrSatBase(const dalrekCorrSatStats_t& stats);
    // Common path of the query slots: the id names the message type wanted back and fits the
    // one-byte requestedType of dalrekQueryMsg_t. Take ids from dalrek_family::device_msg, as the
    // DALREK_ID shorthand is undefined again at the end of dalrekMessages.h.
    void queryMessage(std::uint8_t id);

    // Complete only in the implementation, so cached items can be added without changing the size
    // of this exported class or recompiling the code that uses it.
    struct private_t;
    private_t* d_;
};

} // namespace vorn_common_qt

#endif
