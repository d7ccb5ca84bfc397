// The misket proxy: construction and the dispatch of the driver's messages
// into the cache.

#include "remoteMisketDevicePrivate.h"

#include "vorn-message-misket/deviceInfoMisket.h"

#include "vorn-proxy-common/correctionSatRows.h"
#include "vorn-proxy-common/linkItems.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"

#include <algorithm>

namespace vorn_common_qt {

remoteMisketDevice_t::remoteMisketDevice_t(remotePort_t* port, QObject* parent)
    : remoteDevice_t(deviceInfoMisket_t::instance(), port, parent), d_(new private_t(this))
{
    updateValidNavRates();
}

remoteMisketDevice_t::~remoteMisketDevice_t() { delete d_; }

qualitySettings_t* remoteMisketDevice_t::createQualitySettings() { return new misketQualitySettings_t; }

qcSettingsBase_t* remoteMisketDevice_t::createQcSettings() { return new qcSettings_t; }

// The query (1), the ids that only carry commands to the receiver and
// unknown ids have no row and are ignored.
void remoteMisketDevice_t::handleDeviceMessage(msgDecoder_t* dec) { private_t::dispatch().dispatch(*d_, *dec); }

// One row per message the driver reports. Each row stores, sets the valid
// bit, then emits, so a slot connected to the signal sees the new state.
// The table's first part: the rows up to the one before misketNtripActivityMsg_t;
// the rest are in remoteMisketDispatchRows.cpp.
dispatchRows_t<remoteMisketDevice_t::private_t> remoteMisketDevice_t::private_t::firstRows()
{
    using P = private_t;
    using D = remoteMisketDevice_t;
    return {
        onMessage<misketActivePortMsg_t, P>([](P& p, misketActivePortMsg_t& m) {
            p.activePort.store(m.port);
            p.owner()->updateValidNavRates();
            emit p.owner()->activePortUpdated(m.port);
        }),
        onMessage<misketAntennaAlignmentMsg_t, P>([](P& p, misketAntennaAlignmentMsg_t& m) {
            // The user angle travels, and is kept, only with the user mode.
            const bool withAngle = m.mode == misketAntennaAlignmentMode_t::user;
            p.alignment.store({m.mode, withAngle ? m.userAngle : p.alignment.value().userAngle});
            emit p.owner()->antennaAlignmentModeUpdated(m.mode);
            if (withAngle)
                emit p.owner()->antennaAlignmentUserAngleUpdated(m.userAngle);
        }),
        onMessage<misketAntennaDualModeMsg_t, P>([](P& p, misketAntennaDualModeMsg_t& m) {
            misketAntennaDualMode_t mode;
            mode.mode = m.mode;
            p.dualMode.store(mode);
            emit p.owner()->antennaDualModeUpdated(mode);
        }),
        store<misketAntennaHeightMsg_t>(&P::heights, &misketAntennaHeightMsg_t::heights, &D::antennaHeightsUpdated),
        store<misketAntennaInfoMsg_t>(&P::infos, &misketAntennaInfoMsg_t::infos, &D::antennaInfosUpdated),
        onMessage<misketAntennaListMsg_t, P>([](P& p, misketAntennaListMsg_t& m) {
            p.antennaList.markValid();
            const QString name = QString::fromStdString(m.name);
            if (!p.antennaList.value().contains(name)) {
                p.antennaList.edit().append(name);
                emit p.owner()->antennaNameAdded(name);
            }
        }),
        onId<P>(misketAntennaListStartMsg_t::messageId, [](P& p) {
            p.antennaList.edit().clear();
            emit p.owner()->antennaListReset();
        }),
        store<misketAntennaRemoteMsg_t>(&P::antennaRemote, &misketAntennaRemoteMsg_t::remote, &D::antennaRemoteUpdated),
        store<misketAutoScheduleDtmMsg_t>(&P::autoScheduleDtm, &misketAutoScheduleDtmMsg_t::enabled, &D::autoScheduleDtmUpdated),
        onId<P>(misketBadBaudMsg_t::messageId, [](P& p) { p.owner()->updateValidNavRates(); }),
        store<misketBaseNameMsg_t>(&P::baseName, &misketBaseNameMsg_t::name, &D::baseNameUpdated),
        store<misketBasePositionMsg_t>(&P::basePosition, &misketBasePositionMsg_t::position, &D::basePositionUpdated),
        store<misketBluetoothAddressMsg_t>(&P::bluetoothAddress, &misketBluetoothAddressMsg_t::address, &D::bluetoothAddressUpdated),
        store<misketBluetoothPinMsg_t>(&P::bluetoothPin, &misketBluetoothPinMsg_t::pin, &D::bluetoothPinUpdated),
        store<misketBluetoothStateMsg_t>(&P::bluetoothEnabled, &misketBluetoothStateMsg_t::enabled, &D::bluetoothEnabledUpdated),
        store<misketWqlAlmanacInfoMsg_t>(&P::wqlAlmanacInfo, &misketWqlAlmanacInfoMsg_t::info, &D::wqlAlmanacInfoUpdated),
        onMessage<misketCorrectionEnableMsg_t, P>([](P& p, misketCorrectionEnableMsg_t& m) {
            p.correctionsEnabled.insert(m.type, m.enabled);
            // The StarFire source travels only with the RTG type.
            const bool rtg = m.type == misketCorrectionType_t::starfire;
            if (rtg)
                p.starfireSource.store(m.starfireSource);
            emit p.owner()->correctionEnabledUpdated(m.type, m.enabled);
            if (rtg)
                emit p.owner()->starfireSourceUpdated(m.starfireSource);
        }),
        onMessage<misketCorrectionMaxAgeMsg_t, P>([](P& p, misketCorrectionMaxAgeMsg_t& m) {
            p.correctionsMaxAge.insert(m.type, m.maxAge);
            emit p.owner()->correctionMaxAgeUpdated(m.type, m.maxAge);
        }),
        store<misketCorrectionNetPriorityMsg_t>(&P::netPriority, &misketCorrectionNetPriorityMsg_t::priority, &D::netPriorityUpdated),
        correctionSatListRow<misketCorrectionSatListMsg_t, P>(),
        correctionSatSelectRow<misketCorrectionSatSelectMsg_t, P>(),
        correctionSatStatsRow<misketCorrectionSatStatsMsg_t, P>(
            [](P& p, const misketCorrectionSatStats_t& s) { p.owner()->updateWqlInfo(s); }),
        store<misketCorrectionSelectionMsg_t>(&P::correctionSelection, &misketCorrectionSelectionMsg_t::selection, &D::correctionSelectionUpdated),
        store<misketDatumMsg_t>(&P::datum, &misketDatumMsg_t::config, &D::datumConfigUpdated),
        store<misketDiffModeMsg_t>(&P::diff, &misketDiffModeMsg_t::config, &D::diffConfigUpdated),
        store<misketDynamicsMsg_t>(&P::dynamics, &misketDynamicsMsg_t::config, &D::dynamicConfigUpdated),
        store<misketElevationMaskMsg_t>(&P::elevationMask, &misketElevationMaskMsg_t::mask, &D::elevationMaskUpdated),
        onMessage<misketEthernetConfigMsg_t, P>([](P& p, misketEthernetConfigMsg_t& m) {
            p.ethernetDhcps.insert(m.source, m.useDhcp);
            p.ethernetConfigs.insert(m.source, m.config);
            emit p.owner()->ethernetConfigUpdated(m.useDhcp, m.config);
        }),
        onMessage<misketEthernetVcomMsg_t, P>([](P& p, misketEthernetVcomMsg_t& m) {
            p.vcomConfigs.insert(m.port, m.config);
            emit p.owner()->vcomConfigUpdated(m.port, m.config);
        }),
        store<misketExtendedNavInfoMsg_t>(&P::extNav, &misketExtendedNavInfoMsg_t::info, &D::extendedNavInfoUpdated),
        onMessage<misketFirmwareUpdateProgressMsg_t, P>([](P& p, misketFirmwareUpdateProgressMsg_t& m) {
            emit p.owner()->firmwareUpdateProgress(m.components);
        }),
        onMessage<misketFirmwareVersionMsg_t, P>([](P& p, misketFirmwareVersionMsg_t& m) {
            p.firmwareVersions.insert(m.component, m.version);
            emit p.owner()->firmwareVersionUpdated(m.component, m.version);
        }),
        store<misketGeoidalModelMsg_t>(&P::geoidalModel, &misketGeoidalModelMsg_t::model, &D::geoidalModelUpdated),
        onMessage<misketGeofenceMsg_t, P>([](P& p, misketGeofenceMsg_t& m) {
            p.geofence = m.entries;
            emit p.owner()->geofenceUpdated(m.entries);
        }),
        onMessage<misketGgaModeMsg_t, P>([](P& p, misketGgaModeMsg_t& m) {
            p.gga.store({m.mode, m.quality});
            emit p.owner()->ggaModeUpdated();
        }),
        store<misketGreetingMsg_t>(&P::greeting, &misketGreetingMsg_t::enabled, &D::greetingUpdated),
        store<misketMbrtkExtrapolateMsg_t>(&P::mbrtkExtrapolate, &misketMbrtkExtrapolateMsg_t::enabled, &D::mbrtkExtrapolateUpdated),
        store<misketMbrtkFixBaselineMsg_t>(&P::mbrtkFixBaseline, &misketMbrtkFixBaselineMsg_t::config, &D::mbrtkFixBaselineUpdated),
        store<misketMbrtkInclineMsg_t>(&P::mbrtkIncline, &misketMbrtkInclineMsg_t::config, &D::mbrtkInclineUpdated),
        onMessage<misketMeasUseMsg_t, P>([](P& p, misketMeasUseMsg_t& m) {
            // Added to, never emptied: names missing from the message stay.
            for (const auto& e : m.measUse)
                p.measUse.insert(e.name, e.use);
            emit p.owner()->measUseUpdated(p.measUse);
        }),
        store<misketMonitorRateMsg_t>(&P::monitorRate, &misketMonitorRateMsg_t::rate, &D::monitorRateUpdated),
        store<misketNmeaStandardMsg_t>(&P::nmeaStandard, &misketNmeaStandardMsg_t::standard, &D::nmeaStandardUpdated),
        onMessage<misketNtripAutoConnectMsg_t, P>([](P& p, misketNtripAutoConnectMsg_t& m) {
            p.ntripAutoConnect.store({m.enabled, m.enabled ? m.points : ntripAutoConnectPoints_t()});
            emit p.owner()->ntripAutoConnectUpdated();
        }),
    };
}

const dispatchTable_t<remoteMisketDevice_t::private_t>& remoteMisketDevice_t::private_t::dispatch()
{
    static const dispatchTable_t<private_t> table(firstRows(), secondRows());
    return table;
}

// 1 and 2 Hz always; 5 and 10 Hz need 115200 baud on a serial active port,
// 25 Hz needs 230400. Announced on every recomputation.
void remoteMisketDevice_t::updateValidNavRates()
{
    const bool known = d_->activePort.valid() && d_->activePort.value() != misket_no_port;
    const bool serial = known && d_->activePort.value() <= misket_com4;
    d_->validNavRates = misketLineNavRates<misketMonitorRate_t>(known, serial, serial ? pcSerialConfig(*this) : nullptr);
    emit validNavRatesUpdated(d_->validNavRates);
}

void remoteMisketDevice_t::updateWqlInfo(const misketCorrectionSatStats_t& stats)
{
    d_->correctionSatInUse.store(static_cast<int>(stats.satId));
    emit correctionSatInUseUpdated(d_->correctionSatInUse.value());
    updateCorrSatItems(*this, d_->correctionSatInUse.value(), stats.signalStrength, d_->correctionSats,
                       dataTimestamp());
}

} // namespace vorn_common_qt
