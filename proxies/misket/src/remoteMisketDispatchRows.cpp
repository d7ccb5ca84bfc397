// The misket proxy's dispatch, second part: the rows of the later half of
// the messages (the first half and the table are in remoteMisketDevice.cpp).

#include "remoteMisketDevicePrivate.h"

#include "vorn-message-misket/deviceInfoMisket.h"

#include "vorn-proxy-common/linkItems.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"

#include <algorithm>

namespace vorn_common_qt {

// Builds the rows that turn the driver's messages into cache updates and signals of the device. A
// plain copy is a store row, which names the cached item, the message's field and the signal. A
// lambda takes over where a message fills a map or list, joins several values in one item, needs a
// condition, or is only passed on. Lambdas that cache a value do so before they emit, so a slot
// that reads the device back finds the new state. Streams and access points arrive one per
// message, after a start message that empties the old list.
dispatchRows_t<remoteMisketDevice_t::private_t> remoteMisketDevice_t::private_t::secondRows()
{
    using P = private_t;
    using D = remoteMisketDevice_t;
    // The lambdas capture nothing: the table is static and shared, so each row reaches its device
    // only through the record it is handed, and emits through owner().
    return {
        store<misketNtripActivityMsg_t>(&P::ntripActivity, &misketNtripActivityMsg_t::activity, &D::ntripActivityUpdated),
        store<misketNtripConfigMsg_t>(&P::ntripConfig, &misketNtripConfigMsg_t::config, &D::ntripConfigUpdated),
        store<misketNtripStateMsg_t>(&P::ntripState, &misketNtripStateMsg_t::state, &D::ntripStateUpdated),
        onMessage<misketNtripStreamMsg_t, P>([](P& p, misketNtripStreamMsg_t& m) {
            // The list's size before the append is the position the new stream is about to get, so
            // this line must come first. emplace leaves an existing key alone: with two streams
            // "MP" the index stays at 0, the first one.
            p.ntripStreamIndex.emplace(m.stream.mountPoint, p.ntripStreams.size());
            // A repeated mount point is still appended, so the list can be longer than the index.
            p.ntripStreams.append(m.stream);
            // Slots get every stream from here, including a repeated one that a lookup by mount
            // point would not return.
            emit p.owner()->ntripStreamUpdated(m.stream);
        }),
        onId<P>(misketNtripTableStartMsg_t::messageId, [](P& p) {
            // List and index are emptied together, because a position left in the index would
            // point past the end or at an unrelated stream.
            p.ntripStreams.clear();
            p.ntripStreamIndex.clear();
            emit p.owner()->ntripStreamsCleared();
        }),
        onMessage<misketOutputMsg_t, P>([](P& p, misketOutputMsg_t& m) {
            // The port's entry is created also for an empty list; entries
            // absent from the message stay.
            portOutputs_t& port = p.outputs[m.port];
            // The whole message is merged before the first signal, so a slot called for the first
            // entry can already read the others.
            for (const auto& e : m.outputs)
                port.insert(e.message, e.output);
            // One signal per entry; an empty list therefore changes no output and emits nothing.
            for (const auto& e : m.outputs)
                emit p.owner()->outputConfigUpdated(m.port, e.message, e.output);
        }),
        store<misketPdopLimitMsg_t>(&P::pdopLimit, &misketPdopLimitMsg_t::limit, &D::pdopLimitUpdated),
        store<misketPpsConfigMsg_t>(&P::pps, &misketPpsConfigMsg_t::config, &D::ppsConfigUpdated),
        onMessage<misketProductInfoMsg_t, P>([](P& p, misketProductInfoMsg_t& m) {
            // The serial number is handed to the device object, while the model name is cached in
            // this record. Both are set before the signal that carries both.
            p.owner()->setSerialNumber(m.serial);
            p.modelName.store(m.model);
            emit p.owner()->productInfoUpdated(m.model, m.serial);
        }),
        onMessage<misketProfileMsg_t, P>([](P& p, misketProfileMsg_t& m) {
            // Only the "use" action names the active profile.
            if (m.action != 5)
                return;
            // For other actions the return above leaves the item and its valid bit as they were.
            p.activeProfile.store(m.name);
            emit p.owner()->activeProfileUpdated(m.name);
        }),
        onMessage<misketProfileListMsg_t, P>([](P& p, misketProfileListMsg_t& m) {
            // Each message brings one profile; the map gathers them by name, with the timestamp as
            // the value.
            p.profiles.insert(m.name, m.timestamp);
            emit p.owner()->profileUpdated(m.name, m.timestamp);
        }),
        onMessage<misketProfileDumpMsg_t, P>([](P& p, misketProfileDumpMsg_t& m) {
            // A result passed on without caching: a slot has to take the path, the outcome and the
            // text from the arguments.
            emit p.owner()->profileDumpDone(m.path, m.success, m.description);
        }),
        store<misketRapidRecoveryMsg_t>(&P::rapidRecovery, &misketRapidRecoveryMsg_t::config, &D::rapidRecoveryConfigUpdated),
        store<misketRtcmVersionMsg_t>(&P::rtcmVersion, &misketRtcmVersionMsg_t::version, &D::rtcmVersionUpdated),
        store<misketRtgUseModeMsg_t>(&P::rtgUseMode, &misketRtgUseModeMsg_t::mode, &D::rtgUseModeUpdated),
        store<misketRtkGlonassMsg_t>(&P::rtkGlonass, &misketRtkGlonassMsg_t::config, &D::rtkGlonassConfigUpdated),
        store<misketRtkFixModeMsg_t>(&P::rtkFixMode, &misketRtkFixModeMsg_t::mode, &D::rtkFixModeUpdated),
        store<misketRtkFloatTimeoutMsg_t>(&P::rtkFloatTimeout, &misketRtkFloatTimeoutMsg_t::timeout, &D::rtkFloatTimeoutUpdated),
        store<misketRtkL1Msg_t>(&P::rtkL1, &misketRtkL1Msg_t::enabled, &D::rtkL1Updated),
        onMessage<misketRtkMaxAgeMsg_t, P>([](P& p, misketRtkMaxAgeMsg_t& m) {
            // The fraction is cut off, so 2.9 is cached as 2. The signal below sends the cached
            // value and not the message's, which keeps it equal to what the getter returns.
            p.rtkMaxAge.store(truncatedAge(m.maxAge));
            emit p.owner()->rtkMaxAgeUpdated(p.rtkMaxAge.value());
        }),
        store<misketRtkMultipathMsg_t>(&P::rtkMultipath, &misketRtkMultipathMsg_t::mode, &D::rtkMultipathModeUpdated),
        store<misketRtkXMsg_t>(&P::rtkX, &misketRtkXMsg_t::enabled, &D::rtkXUpdated),
        store<misketSbasGeofenceMsg_t>(&P::sbasGeofence, &misketSbasGeofenceMsg_t::enabled, &D::sbasGeofenceUpdated),
        onMessage<misketSbasPrnsMsg_t, P>([](P& p, misketSbasPrnsMsg_t& m) {
            // Mode and list form one item and become valid together; the mode then decides which
            // of the two signals goes out.
            p.sbasPrns.store({m.automatic, m.prns});
            if (m.automatic)
                emit p.owner()->sbasPrnsAutoModeSet();
            else
                emit p.owner()->sbasPrnsUpdated(p.sbasPrns.value().prns);
        }),
        onMessage<misketSelfSurveyStatusMsg_t, P>([](P& p, misketSelfSurveyStatusMsg_t& m) {
            // Not cached either; the status exists only as the signal's argument.
            emit p.owner()->selfSurveyStatusUpdated(m.status);
        }),
        onMessage<misketSerialRs232ModeMsg_t, P>([](P& p, misketSerialRs232ModeMsg_t& m) {
            // Kept by port; having an entry is what marks a port's mode as known.
            p.rs232Modes.insert(m.port, m.rs232);
            emit p.owner()->serialRs232ModeUpdated(m.port, m.rs232);
        }),
        onMessage<misketSerialPortConfigMsg_t, P>([](P& p, misketSerialPortConfigMsg_t& m) {
            p.serialConfigs.insert(m.port, m.config);
            // Runs after the insert, so the rates are worked out with the port's new settings in
            // place, and before the signal, so its slots read the updated list.
            p.owner()->updateValidNavRates();
            emit p.owner()->serialConfigUpdated(m.port, m.config);
        }),
        store<misketStarfireAlmStatusMsg_t>(&P::newStarfireAlmReady, &misketStarfireAlmStatusMsg_t::newAlmanacReady, &D::starfireAlmStatusUpdated),
        store<misketStarfireAlmSwitchModeMsg_t>(&P::almSwitchPolicy, &misketStarfireAlmSwitchModeMsg_t::policy, &D::starfireAlmSwitchPolicyUpdated),
        store<misketSolidEarthTideMsg_t>(&P::useSolidEarthTide, &misketSolidEarthTideMsg_t::use, &D::useSolidEarthTideUpdated),
        store<misketTalkerIdMsg_t>(&P::talkerIdMode, &misketTalkerIdMsg_t::mode, &D::talkerIdModeUpdated),
        store<misketTxRxInfoMsg_t>(&P::txRx, &misketTxRxInfoMsg_t::infos, &D::portTxRxInfoUpdated),
        store<misketUsbModeMsg_t>(&P::usbMode, &misketUsbModeMsg_t::mode, &D::usbModeUpdated),
        onMessage<misketUserDefinedSatMsg_t, P>([](P& p, misketUserDefinedSatMsg_t& m) { storeUserSat(p, m); }),
        store<misketVerticalModeMsg_t>(&P::vertical, &misketVerticalModeMsg_t::config, &D::verticalConfigUpdated),
        store<misketWebControlMsg_t>(&P::webUiEnabled, &misketWebControlMsg_t::enabled, &D::webControlUpdated),
        onMessage<misketWebUiUploadStateMsg_t, P>([](P& p, misketWebUiUploadStateMsg_t& m) {
            // State and description are both assigned before the single signal, which has no
            // arguments and leaves slots to read the two getters.
            p.webUiUploadState = m.state;
            p.webUiUploadDescription = m.description;
            emit p.owner()->webUiUploadStateUpdated();
        }),
        onMessage<misketWebUiUploadPercentMsg_t, P>([](P& p, misketWebUiUploadPercentMsg_t& m) {
            // A direct assignment without a valid bit, unlike the items filled through store().
            p.webUiUploadPercent = m.percent;
            emit p.owner()->webUiUploadPercentUpdated(m.percent);
        }),
        onMessage<misketWiFiClientMsg_t, P>([](P& p, misketWiFiClientMsg_t&) {
            // The message's content is not used; its arrival alone sets the item to true.
            p.wiFiClient.store(true);
            emit p.owner()->wiFiClientUpdated();
        }),
        onMessage<misketWiFiClientApMsg_t, P>([](P& p, misketWiFiClientApMsg_t& m) {
            // The driver's std::string is read as UTF-8 and serves both as the map's key and as
            // the signal's argument.
            const QString ssid = QString::fromStdString(m.ap.ssid);
            p.wiFiAps.insert(ssid, m.ap);
            emit p.owner()->wiFiAccessPointAdded(ssid, m.ap);
        }),
        onId<P>(misketWiFiClientApStartMsg_t::messageId, [](P& p) {
            // Emptied before the signal, so a slot sees no access point of the previous list; the
            // row above fills it again.
            p.wiFiAps.clear();
            emit p.owner()->wiFiAccesPointListReset();
        }),
        onMessage<misketWiFiClientStatusMsg_t, P>([](P& p, misketWiFiClientStatusMsg_t& m) {
            // Connection state and SSID share one item, so neither can be valid without the other.
            p.wiFiClientStatus.store({m.connected, m.ssid});
            emit p.owner()->wiFiClientStatusUpdated(m.connected, m.ssid);
        }),
        onMessage<misketWiFiControlMsg_t, P>([](P& p, misketWiFiControlMsg_t& m) {
            // The braces fill the item by position: state, role, band.
            p.wiFiControl.store({m.state, m.role, m.band});
            emit p.owner()->wiFiControlUpdated(m.state, m.role, m.band);
        }),
        onMessage<misketWiFiPasskeyMsg_t, P>([](P& p, misketWiFiPasskeyMsg_t& m) {
            p.wiFiPasskey.store({m.security, m.passkey});
            emit p.owner()->wiFiPasskeyUpdated(m.security, m.passkey);
        }),
        store<misketWiFiVersionMsg_t>(&P::wiFiVersion, &misketWiFiVersionMsg_t::version, &D::wiFiVersionUpdated),
        onMessage<misketWrappedCorrOutputMsg_t, P>([](P& p, misketWrappedCorrOutputMsg_t& m) {
            // The signal carries nothing, so both values must be in the cache before it is
            // emitted.
            p.wrappedCorrOutput.store({m.enabled, m.port});
            emit p.owner()->wrappedCorrOutputUpdated();
        }),
    };
}

} // namespace vorn_common_qt
