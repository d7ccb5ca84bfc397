// The dalrek proxy's dispatch: one row per message the driver reports. Each
// row stores, sets the valid bit, then emits, so a slot connected to the
// signal sees the new state.

#include "remoteDalrekDevicePrivate.h"

namespace vorn_common_qt {

const dispatchTable_t<remoteDalrekDevice_t::private_t>& remoteDalrekDevice_t::private_t::table()
{
    using P = private_t;
    using D = remoteDalrekDevice_t;
    static const dispatchTable_t<P> table{
        onMessage<dalrekActivePortMsg_t, P>([](P& p, dalrekActivePortMsg_t& m) {
            p.activePort.store(m.port);
            p.owner()->updateValidNavRates();
            emit p.owner()->activePortUpdated(m.port);
        }),
        onMessage<dalrekFirmwareVersionMsg_t, P>([](P& p, dalrekFirmwareVersionMsg_t& m) {
            p.firmwareVersions.insert(m.component, m.version);
            emit p.owner()->firmwareVersionUpdated(m.component, m.version);
        }),
        store<dalrekElevationMaskMsg_t>(&P::elevationMask, &dalrekElevationMaskMsg_t::mask, &D::elevationMaskUpdated),
        store<dalrekPdopLimitMsg_t>(&P::pdopLimit, &dalrekPdopLimitMsg_t::limit, &D::pdopLimitUpdated),
        store<dalrekSolidEarthTideMsg_t>(&P::useSolidEarthTide, &dalrekSolidEarthTideMsg_t::use, &D::useSolidEarthTideUpdated),
        store<dalrekL1FallbackMsg_t>(&P::l1Fallback, &dalrekL1FallbackMsg_t::enabled, &D::l1FallbackUpdated),
        onMessage<dalrekAntennaAlignmentMsg_t, P>([](P& p, dalrekAntennaAlignmentMsg_t& m) {
            // The user angle travels, and is kept, only with the user mode.
            const bool withAngle = m.mode == dalrekAlignmentUser;
            p.alignment.store({m.mode, withAngle ? m.userAngle : p.alignment.value().userAngle});
            emit p.owner()->antennaAlignmentModeUpdated(m.mode);
            if (withAngle)
                emit p.owner()->antennaAlignmentUserAngleUpdated(m.userAngle);
        }),
        store<dalrekAntennaHeightMsg_t>(&P::antennaHeight, &dalrekAntennaHeightMsg_t::height, &D::antennaHeightUpdated),
        store<dalrekAntennaInfoMsg_t>(&P::antennaInfo, &dalrekAntennaInfoMsg_t::info, &D::antennaInfoUpdated),
        onMessage<dalrekAntennaListMsg_t, P>([](P& p, dalrekAntennaListMsg_t& m) {
            p.antennaList.markValid();
            const QString name = QString::fromStdString(m.name);
            if (!p.antennaList.value().contains(name)) {
                p.antennaList.edit().append(name);
                emit p.owner()->antennaNameAdded(name);
            }
        }),
        onId<P>(dalrekAntennaListStartMsg_t::messageId, [](P& p) {
            p.antennaList.edit().clear();
            emit p.owner()->antennaListReset();
        }),
        store<dalrekAntennaRemoteMsg_t>(&P::antennaRemote, &dalrekAntennaRemoteMsg_t::remote, &D::antennaRemoteUpdated),
        onMessage<dalrekCorrectionEnableMsg_t, P>([](P& p, dalrekCorrectionEnableMsg_t& m) {
            p.correctionsEnabled.insert(m.type, m.enabled);
            emit p.owner()->correctionEnabledUpdated(m.type, m.enabled);
            // The StarFire source travels only with the StarFire type.
            if (m.type == dalrekCorrectionStarfire) {
                p.starfireSource.store(m.starfireSource);
                emit p.owner()->starfireSourceUpdated(m.starfireSource);
            }
        }),
        onMessage<dalrekCorrectionMaxAgeMsg_t, P>([](P& p, dalrekCorrectionMaxAgeMsg_t& m) {
            p.correctionsMaxAge.insert(m.type, m.maxAge);
            emit p.owner()->correctionMaxAgeUpdated(m.type, m.maxAge);
        }),
        store<dalrekVerticalModeMsg_t>(&P::vertical, &dalrekVerticalModeMsg_t::config, &D::verticalConfigUpdated),
        store<dalrekDynamicsMsg_t>(&P::dynamics, &dalrekDynamicsMsg_t::config, &D::dynamicConfigUpdated),
        onMessage<dalrekRtkMaxAgeMsg_t, P>([](P& p, dalrekRtkMaxAgeMsg_t& m) {
            p.rtkMaxAge.store(truncatedAge(m.maxAge));
            emit p.owner()->rtkMaxAgeUpdated(p.rtkMaxAge.value());
        }),
        store<dalrekRtkMultipathMsg_t>(&P::rtkMultipath, &dalrekRtkMultipathMsg_t::mode, &D::rtkMultipathModeUpdated),
        store<dalrekRtkFixModeMsg_t>(&P::rtkFixMode, &dalrekRtkFixModeMsg_t::mode, &D::rtkFixModeUpdated),
        store<dalrekRtkFloatTimeoutMsg_t>(&P::rtkFloatTimeout, &dalrekRtkFloatTimeoutMsg_t::timeout, &D::rtkFloatTimeoutUpdated),
        store<dalrekRtkL1Msg_t>(&P::rtkL1, &dalrekRtkL1Msg_t::enabled, &D::rtkL1Updated),
        store<dalrekRtkGlonassMsg_t>(&P::rtkGlonass, &dalrekRtkGlonassMsg_t::config, &D::rtkGlonassConfigUpdated),
        store<dalrekRtkXMsg_t>(&P::rtkX, &dalrekRtkXMsg_t::enabled, &D::rtkXUpdated),
        store<dalrekMbrtkExtrapolateMsg_t>(&P::mbrtkExtrapolate, &dalrekMbrtkExtrapolateMsg_t::enabled, &D::mbrtkExtrapolateUpdated),
        store<dalrekMbrtkFixBaselineMsg_t>(&P::mbrtkFixBaseline, &dalrekMbrtkFixBaselineMsg_t::config, &D::mbrtkFixBaselineUpdated),
        store<dalrekMbrtkInclineMsg_t>(&P::mbrtkIncline, &dalrekMbrtkInclineMsg_t::config, &D::mbrtkInclineUpdated),
        onMessage<dalrekSerialPortConfigMsg_t, P>([](P& p, dalrekSerialPortConfigMsg_t& m) {
            p.serialConfigs.insert(m.port, m.config);
            p.owner()->updateValidNavRates();
            emit p.owner()->serialConfigUpdated(m.port, m.config);
        }),
        store<dalrek1ppsConfigMsg_t>(&P::pps, &dalrek1ppsConfigMsg_t::config, &D::ppsConfigUpdated),
        onMessage<dalrekOutputMsg_t, P>([](P& p, dalrekOutputMsg_t& m) {
            for (const auto& o : m.outputs) {
                p.outputs[m.port].insert(o.message, o.output);
                emit p.owner()->outputConfigUpdated(m.port, o.message, o.output);
            }
        }),
        store<dalrekDiffModeMsg_t>(&P::diff, &dalrekDiffModeMsg_t::config, &D::diffConfigUpdated),
        store<dalrekBaseNameMsg_t>(&P::baseName, &dalrekBaseNameMsg_t::name, &D::baseNameUpdated),
        store<dalrekBasePositionMsg_t>(&P::basePosition, &dalrekBasePositionMsg_t::position, &D::basePositionUpdated),
        onMessage<dalrekSelfSurveyStatusMsg_t, P>([](P& p, dalrekSelfSurveyStatusMsg_t& m) {
            emit p.owner()->selfSurveyStatusUpdated(m.status);
        }),
        onMessage<dalrekCorrSatListMsg_t, P>([](P& p, dalrekCorrSatListMsg_t& m) {
            p.corrSats.clear();
            for (const auto& s : m.sats)
                p.corrSats.insert(s.satId, s);
            emit p.owner()->corrSatsUpdated();
        }),
        onMessage<dalrekCorrSatStatsMsg_t, P>([](P& p, dalrekCorrSatStatsMsg_t& m) {
            p.corrSatStats.store(m.stats);
            emit p.owner()->corrSatStatsUpdated();
            p.owner()->updateCorrSatBase(m.stats);
        }),
        onMessage<dalrekCorrSatSelectMsg_t, P>([](P& p, dalrekCorrSatSelectMsg_t& m) {
            // A manual selection carries the satellite; the automatic one
            // keeps the last selected id.
            p.corrSatSelection.store({!m.manual, m.manual ? m.satId : p.corrSatSelection.value().selected});
            if (m.manual)
                emit p.owner()->corrSatSelected(m.satId);
            else
                emit p.owner()->corrSatAutoSelected();
        }),
        onMessage<dalrekUserDefinedSatMsg_t, P>([](P& p, dalrekUserDefinedSatMsg_t& m) {
            // Deleting keeps the last defined satellite's id and frequency.
            const bool defined = m.action == 0;
            const auto& old = p.userSat.value();
            p.userSat.store({defined, defined ? m.satId : old.id, defined ? m.frequency : old.frequency});
            emit p.owner()->userCorrSatUpdated();
        }),
        store<dalrekCorrNetPriorityMsg_t>(&P::netPriority, &dalrekCorrNetPriorityMsg_t::priority, &D::netPriorityUpdated),
        onMessage<dalrekProfileMsg_t, P>([](P& p, dalrekProfileMsg_t& m) {
            // A received "use" names the active profile; other commands
            // change nothing here.
            if (m.command != 2)
                return;
            p.activeProfile.store(m.name);
            emit p.owner()->activeProfileUpdated(m.name);
        }),
        onMessage<dalrekProfileListMsg_t, P>([](P& p, dalrekProfileListMsg_t& m) {
            p.profiles.insert(m.name, m.timestamp);
            emit p.owner()->profileUpdated(m.name, m.timestamp);
        }),
        onMessage<dalrekProfileDumpMsg_t, P>([](P& p, dalrekProfileDumpMsg_t& m) {
            emit p.owner()->profileDumpDone(m.path, m.success, m.description);
        }),
        store<dalrekGeoidalModelMsg_t>(&P::geoidalModel, &dalrekGeoidalModelMsg_t::model, &D::geoidalModelUpdated),
        onMessage<dalrekGgaModeMsg_t, P>([](P& p, dalrekGgaModeMsg_t& m) {
            p.gga.store({m.mode, m.quality});
            emit p.owner()->ggaModeUpdated();
        }),
        onMessage<dalrekProductInfoMsg_t, P>([](P& p, dalrekProductInfoMsg_t& m) {
            p.modelName.store(m.model);
            p.owner()->setSerialNumber(m.serial);
            emit p.owner()->productInfoUpdated(m.model, m.serial);
        }),
        store<dalrekUsbModeMsg_t>(&P::usbMode, &dalrekUsbModeMsg_t::mode, &D::usbModeUpdated),
        onMessage<dalrekLogStateMsg_t, P>([](P& p, dalrekLogStateMsg_t& m) {
            if (auto* dev = p.owner()->logDevice(m.device))
                dev->updateLogState(m.state, m.text);
        }),
        onMessage<dalrekLogDriveInfoMsg_t, P>([](P& p, dalrekLogDriveInfoMsg_t& m) {
            if (auto* dev = p.owner()->logDevice(m.device))
                dev->updateDriveInfo(m.info);
        }),
        onMessage<dalrekLogDriveFormatStateMsg_t, P>([](P& p, dalrekLogDriveFormatStateMsg_t& m) {
            if (auto* dev = p.owner()->logDevice(m.device))
                dev->updateFormatDesc(m.text);
        }),
        store<dalrekLogAutoStartMsg_t>(&P::logAutoStart, &dalrekLogAutoStartMsg_t::enabled, &D::logAutoStartUpdated),
        store<dalrekSerialModeMsg_t>(&P::com2Rs232, &dalrekSerialModeMsg_t::rs232, &D::com2SerialModeUpdated),
        store<dalrekMonitorRateMsg_t>(&P::monitorRate, &dalrekMonitorRateMsg_t::rate, &D::monitorRateUpdated),
        onMessage<dalrekFirmwareUpdateProgressMsg_t, P>([](P& p, dalrekFirmwareUpdateProgressMsg_t& m) {
            emit p.owner()->firmwareUpdateProgress(m.components);
        }),
        onMessage<dalrekMeasUseMsg_t, P>([](P& p, dalrekMeasUseMsg_t& m) {
            for (const auto& e : m.measUse)
                p.measUse.insert(e.name, e.use);
            emit p.owner()->measUseUpdated(p.measUse);
        }),
        onMessage<dalrekGeofenceMsg_t, P>([](P& p, dalrekGeofenceMsg_t& m) {
            p.geofence = m.entries;
            emit p.owner()->geofenceUpdated(p.geofence);
        }),
        store<dalrekSbasGeofenceMsg_t>(&P::sbasGeofence, &dalrekSbasGeofenceMsg_t::enabled, &D::sbasGeofenceUpdated),
        onMessage<dalrekSbasPrnsMsg_t, P>([](P& p, dalrekSbasPrnsMsg_t& m) {
            p.sbasPrns.store({m.automatic, m.prns});
            if (m.automatic)
                emit p.owner()->sbasPrnsAutoModeSet();
            else
                emit p.owner()->sbasPrnsUpdated(m.prns);
        }),
        onMessage<dalrekEthernetConfigMsg_t, P>([](P& p, dalrekEthernetConfigMsg_t& m) {
            p.ethernet.store({m.useDhcp, m.config});
            emit p.owner()->ethernetConfigUpdated(m.useDhcp, m.config);
        }),
        onMessage<dalrekEthernetVcomMsg_t, P>([](P& p, dalrekEthernetVcomMsg_t& m) {
            p.vcomConfigs.insert(m.port, m.config);
            emit p.owner()->vcomConfigUpdated(m.port, m.config);
        }),
        store<dalrekGreetingMsg_t>(&P::greeting, &dalrekGreetingMsg_t::enabled, &D::greetingUpdated),
        store<dalrekNtripConfigMsg_t>(&P::ntripConfig, &dalrekNtripConfigMsg_t::config, &D::ntripConfigUpdated),
        store<dalrekNtripStateMsg_t>(&P::ntripState, &dalrekNtripStateMsg_t::state, &D::ntripStateUpdated),
        onId<P>(dalrekNtripTableStartMsg_t::messageId, [](P& p) {
            p.ntripStreams.clear();
            emit p.owner()->ntripStreamsCleared();
        }),
        onMessage<dalrekNtripStreamMsg_t, P>([](P& p, dalrekNtripStreamMsg_t& m) {
            p.ntripStreams.append(m.stream);
            emit p.owner()->ntripStreamUpdated(m.stream);
        }),
        store<dalrekNtripActivityMsg_t>(&P::ntripActivity, &dalrekNtripActivityMsg_t::activity, &D::ntripActivityUpdated),
        store<dalrekBluetoothAddressMsg_t>(&P::bluetoothAddress, &dalrekBluetoothAddressMsg_t::address, &D::bluetoothAddressUpdated),
        store<dalrekBluetoothPinMsg_t>(&P::bluetoothPin, &dalrekBluetoothPinMsg_t::pin, &D::bluetoothPinUpdated),
        store<dalrekBluetoothStateMsg_t>(&P::bluetoothEnabled, &dalrekBluetoothStateMsg_t::enabled, &D::bluetoothEnabledUpdated),
        store<dalrekTalkerIdMsg_t>(&P::talkerIdMode, &dalrekTalkerIdMsg_t::mode, &D::talkerIdModeUpdated),
        store<dalrekRtgUseModeMsg_t>(&P::rtgUseMode, &dalrekRtgUseModeMsg_t::mode, &D::rtgUseModeUpdated),
        store<dalrekRtcmVersionMsg_t>(&P::rtcmVersion, &dalrekRtcmVersionMsg_t::version, &D::rtcmVersionUpdated),
        store<dalrekFlashStatusMsg_t>(&P::flashStatus, &dalrekFlashStatusMsg_t::text, &D::flashStatusUpdated),
        onMessage<dalrekTrackingModeMsg_t, P>([](P& p, dalrekTrackingModeMsg_t& m) {
            p.trackingModes.clear();
            for (const auto& e : m.modes)
                p.trackingModes.insert(e.signal, e.tracked);
            emit p.owner()->trackingModesUpdated(p.trackingModes);
        }),
        onMessage<dalrekWrappedCorrOutputMsg_t, P>([](P& p, dalrekWrappedCorrOutputMsg_t& m) {
            p.wrappedCorrOutput.store({m.enabled, m.port});
            emit p.owner()->wrappedCorrOutputUpdated();
        }),
        onMessage<dalrekNtripAutoConnectMsg_t, P>([](P& p, dalrekNtripAutoConnectMsg_t& m) {
            p.ntripAutoConnect.store({m.enabled, m.enabled ? m.points : D::ntripAutoConnectPoints_t{}});
            emit p.owner()->ntripAutoConnectUpdated();
        }),
        store<dalrekNmeaStandardMsg_t>(&P::nmeaStandard, &dalrekNmeaStandardMsg_t::standard, &D::nmeaStandardUpdated),
        store<dalrekStarfireAlmStatusMsg_t>(&P::newStarfireAlmReady, &dalrekStarfireAlmStatusMsg_t::newAlmanacReady, &D::starfireAlmStatusUpdated),
        store<dalrekStarfireAlmSwitchModeMsg_t>(&P::almSwitchPolicy, &dalrekStarfireAlmSwitchModeMsg_t::policy, &D::starfireAlmSwitchPolicyUpdated),
        store<dalrekRapidRecoveryMsg_t>(&P::rapidRecovery, &dalrekRapidRecoveryMsg_t::config, &D::rapidRecoveryConfigUpdated),
        store<dalrekWebControlMsg_t>(&P::webUiEnabled, &dalrekWebControlMsg_t::enabled, &D::webControlUpdated),
        onMessage<dalrekWebUiUploadStateMsg_t, P>([](P& p, dalrekWebUiUploadStateMsg_t& m) {
            p.webUiUploadState = m.state;
            p.webUiUploadDescription = m.description;
            emit p.owner()->webUiUploadStateUpdated();
        }),
        onMessage<dalrekWebUiUploadPercentMsg_t, P>([](P& p, dalrekWebUiUploadPercentMsg_t& m) {
            p.webUiUploadPercent = m.percent;
            emit p.owner()->webUiUploadPercentUpdated(m.percent);
        }),
        store<dalrekAutoScheduleDtmMsg_t>(&P::autoScheduleDtm, &dalrekAutoScheduleDtmMsg_t::enabled, &D::autoScheduleDtmUpdated),
        store<dalrekExtendedNavInfoMsg_t>(&P::extNav, &dalrekExtendedNavInfoMsg_t::info, &D::extendedNavInfoUpdated),
        store<dalrekTxRxInfoMsg_t>(&P::txRx, &dalrekTxRxInfoMsg_t::infos, &D::portTxRxInfoUpdated),
        store<dalrekWqlAlmanacInfoMsg_t>(&P::wqlAlmanacInfo, &dalrekWqlAlmanacInfoMsg_t::info, &D::wqlAlmanacInfoUpdated),
        onId<P>(dalrekBadBaudMsg_t::messageId, [](P& p) {
            p.owner()->updateValidNavRates();
            emit p.owner()->badBaudDetected();
        }),
        store<dalrekDatumMsg_t>(&P::datum, &dalrekDatumMsg_t::config, &D::datumConfigUpdated),
    };
    return table;
}

} // namespace vorn_common_qt
