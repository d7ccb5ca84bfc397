// The misket proxy: construction and the dispatch of the driver's messages
// into the cache.

#include "remoteMisketDevicePrivate.h"

#include "vorn-message-misket/deviceInfoMisket.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"

#include <algorithm>

namespace vorn_common_qt {

remoteMisketDevice_t::remoteMisketDevice_t(remotePort_t* port, QObject* parent)
    : remoteDevice_t(deviceInfoMisket_t::instance(), port, parent), d_(new private_t)
{
    updateValidNavRates();
}

remoteMisketDevice_t::~remoteMisketDevice_t() { delete d_; }

qualitySettings_t* remoteMisketDevice_t::createQualitySettings() { return new misketQualitySettings_t; }

qcSettingsBase_t* remoteMisketDevice_t::createQcSettings() { return new qcSettings_t; }

bool remoteMisketDevice_t::valid(int bit) const { return d_->validBits.testBit(bit); }

// Each row decodes its whole message before it stores anything, so a short
// message (the decoder throws; the base logs and drops it) changes nothing.
void remoteMisketDevice_t::handleDeviceMessage(msgDecoder_t* dec)
{
    private_t& p = *d_;
    const auto set = [&p](int bit) { p.validBits.setBit(bit); };
    switch (dec->type()) {
    case 2: {
        misketActivePortMsg_t m(*dec);
        p.activePort = m.port;
        set(0);
        updateValidNavRates();
        emit activePortUpdated(m.port);
        break;
    }
    case 3: {
        misketAntennaAlignmentMsg_t m(*dec);
        p.alignmentMode = m.mode;
        const bool withAngle = m.mode == misketAntennaAlignmentUser;
        if (withAngle)
            p.alignmentUserAngle = m.userAngle;
        set(2);
        emit antennaAlignmentModeUpdated(m.mode);
        if (withAngle)
            emit antennaAlignmentUserAngleUpdated(m.userAngle);
        break;
    }
    case 4: {
        misketAntennaDualModeMsg_t m(*dec);
        p.dualMode.mode = m.mode;
        set(3);
        emit antennaDualModeUpdated(p.dualMode);
        break;
    }
    case 5: {
        misketAntennaHeightMsg_t m(*dec);
        p.heights = m.heights;
        set(4);
        emit antennaHeightsUpdated();
        break;
    }
    case 6: {
        misketAntennaInfoMsg_t m(*dec);
        p.infos = m.infos;
        set(5);
        emit antennaInfosUpdated();
        break;
    }
    case 7: {
        misketAntennaListMsg_t m(*dec);
        set(6);
        const QString name = QString::fromStdString(m.name);
        if (!p.antennaList.contains(name)) {
            p.antennaList.append(name);
            emit antennaNameAdded(name);
        }
        break;
    }
    case 8:
        p.antennaList.clear();
        emit antennaListReset();
        break;
    case 9: {
        misketAntennaRemoteMsg_t m(*dec);
        p.antennaRemote = m.remote;
        set(7);
        emit antennaRemoteUpdated(m.remote);
        break;
    }
    case 10: {
        misketAutoScheduleDtmMsg_t m(*dec);
        p.autoScheduleDtm = m.enabled;
        set(8);
        emit autoScheduleDtmUpdated(m.enabled);
        break;
    }
    case 11:
        updateValidNavRates();
        break;
    case 12: {
        misketBaseNameMsg_t m(*dec);
        p.baseName = m.name;
        set(9);
        emit baseNameUpdated(m.name);
        break;
    }
    case 13: {
        misketBasePositionMsg_t m(*dec);
        p.basePosition = m.position;
        set(10);
        emit basePositionUpdated(m.position);
        break;
    }
    case 14: {
        misketBluetoothAddressMsg_t m(*dec);
        p.bluetoothAddress = m.address;
        set(11);
        emit bluetoothAddressUpdated(m.address);
        break;
    }
    case 16: {
        misketBluetoothPinMsg_t m(*dec);
        p.bluetoothPin = m.pin;
        set(12);
        emit bluetoothPinUpdated(m.pin);
        break;
    }
    case 17: {
        misketBluetoothStateMsg_t m(*dec);
        p.bluetoothEnabled = m.enabled;
        set(13);
        emit bluetoothEnabledUpdated(m.enabled);
        break;
    }
    case 21: {
        misketWqlAlmanacInfoMsg_t m(*dec);
        p.wqlAlmanacInfo = m.info;
        set(14);
        emit wqlAlmanacInfoUpdated();
        break;
    }
    case 22: {
        misketCorrectionEnableMsg_t m(*dec);
        p.correctionsEnabled.insert(m.type, m.enabled);
        const bool rtg = m.type == misketCorrectionRtg;
        if (rtg) {
            p.starfireSource = m.starfireSource;
            set(55);
        }
        emit correctionEnabledUpdated(m.type, m.enabled);
        if (rtg)
            emit starfireSourceUpdated(m.starfireSource);
        break;
    }
    case 23: {
        misketCorrectionMaxAgeMsg_t m(*dec);
        p.correctionsMaxAge.insert(m.type, m.maxAge);
        emit correctionMaxAgeUpdated(m.type, m.maxAge);
        break;
    }
    case 24: {
        misketCorrectionNetPriorityMsg_t m(*dec);
        p.netPriority = m.priority;
        set(30);
        emit netPriorityUpdated(m.priority);
        break;
    }
    case 25: {
        misketCorrectionSatListMsg_t m(*dec);
        p.correctionSats.clear();
        for (const auto& s : m.sats)
            p.correctionSats.insert(s.satId, s);
        emit correctionSatsUpdated();
        break;
    }
    case 26: {
        misketCorrectionSatSelectMsg_t m(*dec);
        p.correctionSatAuto = !m.manual;
        if (m.manual)
            p.correctionSatSelected = m.satId;
        set(16);
        if (m.manual)
            emit correctionSatSelected(m.satId);
        else
            emit correctionSatAutoSelected();
        break;
    }
    case 27: {
        misketCorrectionSatStatsMsg_t m(*dec);
        p.correctionSatStats.clear();
        for (const auto& s : m.stats) {
            p.correctionSatStats.insert(static_cast<unsigned short>(s.satId), s);
            if (s.beam == m.hubId)
                updateWqlInfo(s);
        }
        emit correctionSatStatsUpdated();
        break;
    }
    case 28: {
        misketCorrectionSelectionMsg_t m(*dec);
        p.correctionSelection = m.selection;
        set(17);
        emit correctionSelectionUpdated(m.selection);
        break;
    }
    case 29: {
        misketDatumMsg_t m(*dec);
        p.datum = m.config;
        set(18);
        emit datumConfigUpdated(m.config);
        break;
    }
    case 30: {
        misketDiffModeMsg_t m(*dec);
        p.diff = m.config;
        set(19);
        emit diffConfigUpdated(m.config);
        break;
    }
    case 31: {
        misketDynamicsMsg_t m(*dec);
        p.dynamics = m.config;
        set(20);
        emit dynamicConfigUpdated(m.config);
        break;
    }
    case 32: {
        misketElevationMaskMsg_t m(*dec);
        p.elevationMask = m.mask;
        set(21);
        emit elevationMaskUpdated(m.mask);
        break;
    }
    case 33: {
        misketEthernetConfigMsg_t m(*dec);
        p.ethernetDhcps.insert(m.source, m.useDhcp);
        p.ethernetConfigs.insert(m.source, m.config);
        emit ethernetConfigUpdated(m.useDhcp, m.config);
        break;
    }
    case 34: {
        misketEthernetVcomMsg_t m(*dec);
        p.vcomConfigs.insert(m.port, m.config);
        emit vcomConfigUpdated(m.port, m.config);
        break;
    }
    case 35: {
        misketExtendedNavInfoMsg_t m(*dec);
        p.extNav = m.info;
        set(22);
        emit extendedNavInfoUpdated();
        break;
    }
    case 36: {
        misketFirmwareUpdateProgressMsg_t m(*dec);
        emit firmwareUpdateProgress(m.components);
        break;
    }
    case 38: {
        misketFirmwareVersionMsg_t m(*dec);
        p.firmwareVersions.insert(m.component, m.version);
        emit firmwareVersionUpdated(m.component, m.version);
        break;
    }
    case 39: {
        misketGeoidalModelMsg_t m(*dec);
        p.geoidalModel = m.model;
        set(23);
        emit geoidalModelUpdated(m.model);
        break;
    }
    case 40: {
        misketGeofenceMsg_t m(*dec);
        p.geofence = m.entries;
        emit geofenceUpdated(m.entries);
        break;
    }
    case 41: {
        misketGgaModeMsg_t m(*dec);
        p.ggaMode = m.mode;
        p.ggaQuality = m.quality;
        set(24);
        emit ggaModeUpdated();
        break;
    }
    case 42: {
        misketGreetingMsg_t m(*dec);
        p.greeting = m.enabled;
        set(25);
        emit greetingUpdated(m.enabled);
        break;
    }
    case 46: {
        misketMbrtkExtrapolateMsg_t m(*dec);
        p.mbrtkExtrapolate = m.enabled;
        set(26);
        emit mbrtkExtrapolateUpdated(m.enabled);
        break;
    }
    case 47: {
        misketMbrtkFixBaselineMsg_t m(*dec);
        p.mbrtkFixBaseline = m.config;
        set(27);
        emit mbrtkFixBaselineUpdated(m.config);
        break;
    }
    case 48: {
        misketMbrtkInclineMsg_t m(*dec);
        p.mbrtkIncline = m.config;
        set(28);
        emit mbrtkInclineUpdated(m.config);
        break;
    }
    case 49: {
        misketMeasUseMsg_t m(*dec);
        for (const auto& e : m.measUse)
            p.measUse.insert(e.name, e.use);
        emit measUseUpdated(p.measUse);
        break;
    }
    case 50: {
        misketMonitorRateMsg_t m(*dec);
        p.monitorRate = m.rate;
        set(29);
        emit monitorRateUpdated(p.monitorRate);
        break;
    }
    case 51: {
        misketNmeaStandardMsg_t m(*dec);
        p.nmeaStandard = m.standard;
        set(31);
        emit nmeaStandardUpdated();
        break;
    }
    case 52: {
        misketNtripAutoConnectMsg_t m(*dec);
        p.ntripAutoConnect = m.enabled;
        p.ntripAutoConnectPoints = m.enabled ? m.points : ntripAutoConnectPoints_t();
        set(33);
        emit ntripAutoConnectUpdated();
        break;
    }
    case 53: {
        misketNtripActivityMsg_t m(*dec);
        p.ntripActivity = m.activity;
        set(32);
        emit ntripActivityUpdated(m.activity);
        break;
    }
    case 55: {
        misketNtripConfigMsg_t m(*dec);
        p.ntripConfig = m.config;
        set(34);
        emit ntripConfigUpdated(m.config);
        break;
    }
    case 56: {
        misketNtripStateMsg_t m(*dec);
        p.ntripState = m.state;
        set(35);
        emit ntripStateUpdated(m.state);
        break;
    }
    case 57: {
        misketNtripStreamMsg_t m(*dec);
        p.ntripStreams.append(m.stream);
        emit ntripStreamUpdated(m.stream);
        break;
    }
    case 58:
        p.ntripStreams.clear();
        emit ntripStreamsCleared();
        break;
    case 59: {
        misketOutputMsg_t m(*dec);
        portOutputs_t& port = p.outputs[m.port];
        for (const auto& e : m.outputs)
            port.insert(e.message, e.output);
        for (const auto& e : m.outputs)
            emit outputConfigUpdated(m.port, e.message, e.output);
        break;
    }
    case 61: {
        misketPdopLimitMsg_t m(*dec);
        p.pdopLimit = m.limit;
        set(36);
        emit pdopLimitUpdated(m.limit);
        break;
    }
    case 62: {
        misketPpsConfigMsg_t m(*dec);
        p.pps = m.config;
        set(37);
        emit ppsConfigUpdated(m.config);
        break;
    }
    case 63: {
        misketProductInfoMsg_t m(*dec);
        p.modelName = m.model;
        setSerialNumber(m.serial);
        set(38);
        emit productInfoUpdated(m.model, m.serial);
        break;
    }
    case 64: {
        misketProfileMsg_t m(*dec);
        if (m.action == 5) {
            p.activeProfile = m.name;
            set(1);
            emit activeProfileUpdated(m.name);
        }
        break;
    }
    case 65: {
        misketProfileListMsg_t m(*dec);
        p.profiles.insert(m.name, m.timestamp);
        emit profileUpdated(m.name, m.timestamp);
        break;
    }
    case 66: {
        misketProfileDumpMsg_t m(*dec);
        emit profileDumpDone(m.path, m.success, m.description);
        break;
    }
    case 67: {
        misketRapidRecoveryMsg_t m(*dec);
        p.rapidRecovery = m.config;
        set(39);
        emit rapidRecoveryConfigUpdated();
        break;
    }
    case 69: {
        misketRtcmVersionMsg_t m(*dec);
        p.rtcmVersion = m.version;
        set(40);
        emit rtcmVersionUpdated(m.version);
        break;
    }
    case 70: {
        misketRtgUseModeMsg_t m(*dec);
        p.rtgUseMode = m.mode;
        set(41);
        emit rtgUseModeUpdated(m.mode);
        break;
    }
    case 71: {
        misketRtkGlonassMsg_t m(*dec);
        p.rtkGlonass = m.config;
        set(44);
        emit rtkGlonassConfigUpdated();
        break;
    }
    case 72: {
        misketRtkFixModeMsg_t m(*dec);
        p.rtkFixMode = m.mode;
        set(42);
        emit rtkFixModeUpdated(m.mode);
        break;
    }
    case 73: {
        misketRtkFloatTimeoutMsg_t m(*dec);
        p.rtkFloatTimeout = m.timeout;
        set(43);
        emit rtkFloatTimeoutUpdated(m.timeout);
        break;
    }
    case 74: {
        misketRtkL1Msg_t m(*dec);
        p.rtkL1 = m.enabled;
        set(45);
        emit rtkL1Updated(m.enabled);
        break;
    }
    case 75: {
        misketRtkMaxAgeMsg_t m(*dec);
        // Truncated toward zero; out-of-range values are held at the ends
        // rather than converted with undefined behaviour.
        const double age = m.maxAge;
        p.rtkMaxAge = !(age > 0) ? 0u : age >= 4294967295.0 ? 4294967295u : static_cast<unsigned int>(age);
        set(46);
        emit rtkMaxAgeUpdated(p.rtkMaxAge);
        break;
    }
    case 76: {
        misketRtkMultipathMsg_t m(*dec);
        p.rtkMultipath = m.mode;
        set(47);
        emit rtkMultipathModeUpdated(m.mode);
        break;
    }
    case 77: {
        misketRtkXMsg_t m(*dec);
        p.rtkX = m.enabled;
        set(48);
        emit rtkXUpdated(m.enabled);
        break;
    }
    case 78: {
        misketSbasGeofenceMsg_t m(*dec);
        p.sbasGeofence = m.enabled;
        set(49);
        emit sbasGeofenceUpdated(m.enabled);
        break;
    }
    case 79: {
        misketSbasPrnsMsg_t m(*dec);
        p.sbasPrnsAuto = m.automatic;
        p.sbasPrns = m.prns;
        set(50);
        if (m.automatic)
            emit sbasPrnsAutoModeSet();
        else
            emit sbasPrnsUpdated(p.sbasPrns);
        break;
    }
    case 81: {
        misketSelfSurveyStatusMsg_t m(*dec);
        emit selfSurveyStatusUpdated(m.status);
        break;
    }
    case 82: {
        misketSerialRs232ModeMsg_t m(*dec);
        p.rs232Modes.insert(m.port, m.rs232);
        emit serialRs232ModeUpdated(m.port, m.rs232);
        break;
    }
    case 83: {
        misketSerialPortConfigMsg_t m(*dec);
        p.serialConfigs.insert(m.port, m.config);
        updateValidNavRates();
        emit serialConfigUpdated(m.port, m.config);
        break;
    }
    case 84: {
        misketStarfireAlmStatusMsg_t m(*dec);
        p.newStarfireAlmReady = m.newAlmanacReady;
        set(53);
        emit starfireAlmStatusUpdated();
        break;
    }
    case 85: {
        misketStarfireAlmSwitchModeMsg_t m(*dec);
        p.almSwitchPolicy = m.policy;
        set(54);
        emit starfireAlmSwitchPolicyUpdated();
        break;
    }
    case 88: {
        misketSolidEarthTideMsg_t m(*dec);
        p.useSolidEarthTide = m.use;
        set(52);
        emit useSolidEarthTideUpdated(m.use);
        break;
    }
    case 89: {
        misketTalkerIdMsg_t m(*dec);
        p.talkerIdMode = m.mode;
        set(56);
        emit talkerIdModeUpdated(m.mode);
        break;
    }
    case 90: {
        misketTxRxInfoMsg_t m(*dec);
        p.txRx = m.infos;
        set(57);
        emit portTxRxInfoUpdated();
        break;
    }
    case 91: {
        misketUsbModeMsg_t m(*dec);
        p.usbMode = m.mode;
        set(58);
        emit usbModeUpdated(m.mode);
        break;
    }
    case 93: {
        misketUserDefinedSatMsg_t m(*dec);
        p.userSatDefined = m.action == 0;
        if (p.userSatDefined) {
            p.userSatId = m.satId;
            p.userSatFrequency = m.frequency;
        }
        set(59);
        emit userCorrectionSatUpdated();
        break;
    }
    case 94: {
        misketVerticalModeMsg_t m(*dec);
        p.vertical = m.config;
        set(60);
        emit verticalConfigUpdated(m.config);
        break;
    }
    case 95: {
        misketWebControlMsg_t m(*dec);
        p.webUiEnabled = m.enabled;
        set(61);
        emit webControlUpdated();
        break;
    }
    case 97: {
        misketWebUiUploadStateMsg_t m(*dec);
        p.webUiUploadState = m.state;
        p.webUiUploadDescription = m.description;
        emit webUiUploadStateUpdated();
        break;
    }
    case 98: {
        misketWebUiUploadPercentMsg_t m(*dec);
        p.webUiUploadPercent = m.percent;
        emit webUiUploadPercentUpdated(m.percent);
        break;
    }
    case 99: {
        misketWiFiClientMsg_t m(*dec);
        set(62);
        emit wiFiClientUpdated();
        break;
    }
    case 100: {
        misketWiFiClientApMsg_t m(*dec);
        const QString ssid = QString::fromStdString(m.ap.ssid);
        p.wiFiAps.insert(ssid, m.ap);
        emit wiFiAccessPointAdded(ssid, m.ap);
        break;
    }
    case 101:
        p.wiFiAps.clear();
        emit wiFiAccesPointListReset();
        break;
    case 102: {
        misketWiFiClientStatusMsg_t m(*dec);
        p.wiFiConnected = m.connected;
        p.wiFiConnectedSsid = m.ssid;
        set(63);
        emit wiFiClientStatusUpdated(m.connected, m.ssid);
        break;
    }
    case 103: {
        misketWiFiControlMsg_t m(*dec);
        p.wiFiState = m.state;
        p.wiFiRole = m.role;
        p.wiFiBand = m.band;
        set(64);
        emit wiFiControlUpdated(m.state, m.role, m.band);
        break;
    }
    case 104: {
        misketWiFiPasskeyMsg_t m(*dec);
        p.wiFiSecurity = m.security;
        p.wiFiPasskey = m.passkey;
        set(65);
        emit wiFiPasskeyUpdated(m.security, m.passkey);
        break;
    }
    case 105: {
        misketWiFiVersionMsg_t m(*dec);
        p.wiFiVersion = m.version;
        set(66);
        emit wiFiVersionUpdated(m.version);
        break;
    }
    case 106: {
        misketWrappedCorrOutputMsg_t m(*dec);
        p.wrappedCorrOutput = m.enabled;
        p.wrappedCorrOutputPort = m.port;
        set(67);
        emit wrappedCorrOutputUpdated();
        break;
    }
    default:
        // The query (1), the ids that only carry commands to the receiver,
        // and unknown ids.
        break;
    }
}

// 1 and 2 Hz always; 5 and 10 Hz need 115200 baud on a serial active port,
// 25 Hz needs 230400. Announced on every recomputation.
void remoteMisketDevice_t::updateValidNavRates()
{
    auto& rates = d_->validNavRates;
    rates = {1, 2};
    const auto finish = [this] { emit validNavRatesUpdated(d_->validNavRates); };
    if (!valid(0) || d_->activePort == misketPortNone) {
        finish();
        return;
    }
    const bool serial = d_->activePort <= misketPortCom4;
    std::uint32_t baud = 0;
    if (serial) {
        remotePort_t* pcPort = port();
        remoteSerialPort_t* sp = pcPort && pcPort->controller() ? pcPort->controller()->serialPort(static_cast<int>(pcPort->id())) : nullptr;
        const serialPortCfg_t* cfg = sp ? sp->serialPortConfig() : nullptr;
        if (!cfg) {
            finish();
            return;
        }
        baud = cfg->speed;
    }
    if (!serial || baud >= 230400)
        rates.push_back(25);
    if (!serial || baud >= 115200) {
        rates.push_back(10);
        rates.push_back(5);
    }
    std::sort(rates.begin(), rates.end());
    finish();
}

void remoteMisketDevice_t::updateWqlInfo(const misketCorrectionSatStats_t& stats)
{
    d_->validBits.setBit(15);
    d_->correctionSatInUse = static_cast<int>(stats.satId);
    emit correctionSatInUseUpdated(d_->correctionSatInUse);
    const double t = dataTimestamp();
    updateCorrSatId(d_->correctionSatInUse, t);
    updateCorrSatSnr(stats.signalStrength, t);
    int net = 0;
    const auto it = d_->correctionSats.constFind(static_cast<unsigned short>(stats.satId));
    if (it != d_->correctionSats.cend())
        net = it->net1 ? 1 : it->net2 ? 2 : 0;
    updateCorrNetNumber(net, t);
}

} // namespace vorn_common_qt
