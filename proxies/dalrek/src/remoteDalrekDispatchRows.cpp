// The dalrek proxy's dispatch, second part: the rows of the later half of
// the messages (the first half and the table are in remoteDalrekDispatch.cpp).

#include "remoteDalrekDevicePrivate.h"

namespace vorn_common_qt {

// Builds the later rows of the dispatch table and returns them by value. A store row names the
// item, the message field it comes from and the signal that reports it. The onMessage rows handle
// messages that fill several items, change a container or keep nothing, and the onId rows match on
// the id alone and get no message. The handlers written out here change the device before they
// emit, so a slot that reads the device sees the new value; keep that order in new rows.
dispatchRows_t<remoteDalrekDevice_t::private_t> remoteDalrekDevice_t::private_t::secondRows()
{
    using P = private_t;
    using D = remoteDalrekDevice_t;
    return {
        onMessage<dalrekProfileListMsg_t, P>([](P& p, dalrekProfileListMsg_t& m) {
            // A name reported again replaces its earlier timestamp, so the map holds one entry for
            // each profile name.
            p.profiles.insert(m.name, m.timestamp);
            emit p.owner()->profileUpdated(m.name, m.timestamp);
        }),
        onMessage<dalrekProfileDumpMsg_t, P>([](P& p, dalrekProfileDumpMsg_t& m) {
            // The result is passed on and not kept, so a listener that connects after the signal
            // can't read it back.
            emit p.owner()->profileDumpDone(m.path, m.success, m.description);
        }),
        store<dalrekGeoidalModelMsg_t>(&P::geoidalModel, &dalrekGeoidalModelMsg_t::model, &D::geoidalModelUpdated),
        onMessage<dalrekGgaModeMsg_t, P>([](P& p, dalrekGgaModeMsg_t& m) {
            // Mode and quality go into one item and so become valid together. The signal has no
            // arguments, so a slot reads both from the device.
            p.gga.store({m.mode, m.quality});
            emit p.owner()->ggaModeUpdated();
        }),
        onMessage<dalrekProductInfoMsg_t, P>([](P& p, dalrekProductInfoMsg_t& m) {
            // Model and serial are both set before the signal, because a slot may join them at
            // once, as a login of the form DR1.123.
            p.modelName.store(m.model);
            p.owner()->setSerialNumber(m.serial);
            emit p.owner()->productInfoUpdated(m.model, m.serial);
        }),
        store<dalrekUsbModeMsg_t>(&P::usbMode, &dalrekUsbModeMsg_t::mode, &D::usbModeUpdated),
        onMessage<dalrekLogStateMsg_t, P>([](P& p, dalrekLogStateMsg_t& m) {
            // logDevice() returns null for a number that is no log channel, such as 2, and the
            // message is then dropped. For a known channel it creates the proxy on first use, so a
            // report isn't lost when nobody has asked for that channel yet.
            if (auto* dev = p.owner()->logDevice(m.device))
                dev->updateLogState(m.state, m.text);
        }),
        onMessage<dalrekLogDriveInfoMsg_t, P>([](P& p, dalrekLogDriveInfoMsg_t& m) {
            if (auto* dev = p.owner()->logDevice(m.device))
                dev->updateDriveInfo(m.info);
        }),
        onMessage<dalrekLogDriveFormatStateMsg_t, P>([](P& p, dalrekLogDriveFormatStateMsg_t& m) {
            // The text goes to the channel named in the message; an unknown channel drops it, as
            // in the two rows above.
            if (auto* dev = p.owner()->logDevice(m.device))
                dev->updateFormatDesc(m.text);
        }),
        store<dalrekLogAutoStartMsg_t>(&P::logAutoStart, &dalrekLogAutoStartMsg_t::enabled, &D::logAutoStartUpdated),
        store<dalrekSerialModeMsg_t>(&P::com2Rs232, &dalrekSerialModeMsg_t::rs232, &D::com2SerialModeUpdated),
        store<dalrekMonitorRateMsg_t>(&P::monitorRate, &dalrekMonitorRateMsg_t::rate, &D::monitorRateUpdated),
        onMessage<dalrekFirmwareUpdateProgressMsg_t, P>([](P& p, dalrekFirmwareUpdateProgressMsg_t& m) {
            // Progress is reported as it comes in and isn't stored in the device.
            emit p.owner()->firmwareUpdateProgress(m.components);
        }),
        onMessage<dalrekMeasUseMsg_t, P>([](P& p, dalrekMeasUseMsg_t& m) {
            // Entries are merged: a name that is absent from this message keeps its earlier value.
            // After L1 on and L2 off, a message with just L2 on leaves both names in the map, now
            // both on.
            for (const auto& e : m.measUse)
                p.measUse.insert(e.name, e.use);
            // The signal carries the whole merged map, not just the entries of this message.
            emit p.owner()->measUseUpdated(p.measUse);
        }),
        onMessage<dalrekGeofenceMsg_t, P>([](P& p, dalrekGeofenceMsg_t& m) {
            // The new list replaces the old one as a whole, so a message without entries empties
            // it.
            p.geofence = m.entries;
            emit p.owner()->geofenceUpdated(p.geofence);
        }),
        store<dalrekSbasGeofenceMsg_t>(&P::sbasGeofence, &dalrekSbasGeofenceMsg_t::enabled, &D::sbasGeofenceUpdated),
        onMessage<dalrekSbasPrnsMsg_t, P>([](P& p, dalrekSbasPrnsMsg_t& m) {
            // The flag and the list are stored in both modes, but the signal differs: automatic
            // mode is announced without a list. A listener that follows both modes has to connect
            // to both signals.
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
            // Configurations are kept by port, so a report for one port leaves the others as they
            // were.
            p.vcomConfigs.insert(m.port, m.config);
            emit p.owner()->vcomConfigUpdated(m.port, m.config);
        }),
        store<dalrekGreetingMsg_t>(&P::greeting, &dalrekGreetingMsg_t::enabled, &D::greetingUpdated),
        store<dalrekNtripConfigMsg_t>(&P::ntripConfig, &dalrekNtripConfigMsg_t::config, &D::ntripConfigUpdated),
        store<dalrekNtripStateMsg_t>(&P::ntripState, &dalrekNtripStateMsg_t::state, &D::ntripStateUpdated),
        onId<P>(dalrekNtripTableStartMsg_t::messageId, [](P& p) {
            // A new table starts empty. The stream messages that follow append to this list, and
            // without the clear the streams of the previous table would stay in front of the new
            // ones.
            p.ntripStreams.clear();
            emit p.owner()->ntripStreamsCleared();
        }),
        onMessage<dalrekNtripStreamMsg_t, P>([](P& p, dalrekNtripStreamMsg_t& m) {
            // Mount points aren't checked for duplicates. A repeated one is kept twice, and a
            // lookup by mount point returns the first.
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
            // Here the map is replaced, unlike the measurement use above: after A and B, a message
            // with just C leaves C alone. Without the clear, signals no longer reported would
            // linger.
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
            // While disabled, an empty list is stored whatever points the message holds, so a
            // reader doesn't find points for a connection that is off.
            p.ntripAutoConnect.store({m.enabled, m.enabled ? m.points : D::ntripAutoConnectPoints_t{}});
            emit p.owner()->ntripAutoConnectUpdated();
        }),
        store<dalrekNmeaStandardMsg_t>(&P::nmeaStandard, &dalrekNmeaStandardMsg_t::standard, &D::nmeaStandardUpdated),
        store<dalrekStarfireAlmStatusMsg_t>(&P::newStarfireAlmReady, &dalrekStarfireAlmStatusMsg_t::newAlmanacReady, &D::starfireAlmStatusUpdated),
        store<dalrekStarfireAlmSwitchModeMsg_t>(&P::almSwitchPolicy, &dalrekStarfireAlmSwitchModeMsg_t::policy, &D::starfireAlmSwitchPolicyUpdated),
        store<dalrekRapidRecoveryMsg_t>(&P::rapidRecovery, &dalrekRapidRecoveryMsg_t::config, &D::rapidRecoveryConfigUpdated),
        store<dalrekWebControlMsg_t>(&P::webUiEnabled, &dalrekWebControlMsg_t::enabled, &D::webControlUpdated),
        onMessage<dalrekWebUiUploadStateMsg_t, P>([](P& p, dalrekWebUiUploadStateMsg_t& m) {
            // Both members are set before the signal, which has no arguments and leaves the slot
            // to read them from the device.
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
            // The valid rates are worked out again first, so a slot of badBaudDetected() already
            // reads the current set.
            p.owner()->updateValidNavRates();
            emit p.owner()->badBaudDetected();
        }),
        store<dalrekDatumMsg_t>(&P::datum, &dalrekDatumMsg_t::config, &D::datumConfigUpdated),
    };
}

} // namespace vorn_common_qt
