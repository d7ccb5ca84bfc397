// The pannix (torvel) proxy's dispatch, second part: the rows of the later
// half of the messages (the first half and the table are in
// remotePannixDispatch.cpp).

#include "remotePannixDevicePrivate.h"

#include "vorn-proxy-common/linkItems.h"

namespace vorn_common_qt {

// Builds the rows for the later messages, each tying a message type to what its arrival does. A
// store row names three members: the item that caches the value, the message field it is read from
// and the signal emitted afterwards. Where one message fills several values, a keyed map or
// depends on a condition, a lambda does the work instead. Lambdas that both cache and emit write
// the cache first, so a slot that reads the proxy back from inside the signal already gets the new
// value; keep that order in new rows.
dispatchRows_t<PXQ_PROXY::private_t> PXQ_PROXY::private_t::secondRows()
{
    using P = private_t;
    using D = PXQ_PROXY;
    return {
        store<PXQ_N(MbrtkExtrapolateMsg_t)>(&P::mbrtkExtrapolate, &PXQ_N(MbrtkExtrapolateMsg_t)::enabled, &D::mbrtkExtrapolateUpdated),
        store<PXQ_N(MbrtkFixBaselineMsg_t)>(&P::mbrtkFixBaseline, &PXQ_N(MbrtkFixBaselineMsg_t)::config, &D::mbrtkFixBaselineUpdated),
        store<PXQ_N(MbrtkInclineMsg_t)>(&P::mbrtkIncline, &PXQ_N(MbrtkInclineMsg_t)::config, &D::mbrtkInclineUpdated),
        onMessage<PXQ_N(MeasUseMsg_t), P>([](P& p, PXQ_N(MeasUseMsg_t)& m) {
            // Added to, never emptied: names missing from the message stay.
            for (const auto& e : m.measUse)
                p.measUse.insert(e.name, e.use);
            // The signal carries the whole accumulated map, not just this message's entries, and
            // is emitted once after the loop. After a message with two names, an empty one still
            // emits, again with two entries.
            emit p.owner()->measUseUpdated(p.measUse);
        }),
        store<PXQ_N(NmeaStandardMsg_t)>(&P::nmeaStandard, &PXQ_N(NmeaStandardMsg_t)::standard, &D::nmeaStandardUpdated),
        store<PXQ_N(NtripPPPMsg_t)>(&P::ntripPPP, &PXQ_N(NtripPPPMsg_t)::ppp, &D::ntripPPPModeUpdated),
        onMessage<PXQ_N(OutputMsg_t), P>([](P& p, PXQ_N(OutputMsg_t)& m) {
            // The port's entry is created also for an empty list; entries
            // absent from the message stay.
            portOutputs_t& port = p.outputs[m.port];
            for (const auto& e : m.outputs) {
                port.insert(e.message, e.output);
                // One signal goes out per entry, so an empty list emits nothing. While the first
                // entry is signalled, the later ones of the same message are not yet in the map.
                emit p.owner()->outputConfigUpdated(m.port, e.message, e.output);
            }
        }),
        store<PXQ_N(PdopLimitMsg_t)>(&P::pdopLimit, &PXQ_N(PdopLimitMsg_t)::limit, &D::pdopLimitUpdated),
        store<PXQ_N(PpsConfigMsg_t)>(&P::pps, &PXQ_N(PpsConfigMsg_t)::config, &D::ppsConfigUpdated),
        onMessage<PXQ_N(ProductInfoMsg_t), P>([](P& p, PXQ_N(ProductInfoMsg_t)& m) {
            // The model is cached here and the serial number goes through the owner's setter. Both
            // come before the signal so that a slot sees a matching pair.
            p.modelName.store(m.model);
            p.owner()->setSerialNumber(m.serial);
            emit p.owner()->productInfoUpdated(m.model, m.serial);
        }),
        onMessage<PXQ_N(ProfileMsg_t), P>([](P& p, PXQ_N(ProfileMsg_t)& m) {
            // Only the "use" action names the active profile.
            if (m.action != 5)
                return;
            // Other actions have returned above, leaving the cached name and its valid bit as they
            // were.
            p.activeProfile.store(m.name);
            emit p.owner()->activeProfileUpdated(m.name);
        }),
        onMessage<PXQ_N(ProfileListMsg_t), P>([](P& p, PXQ_N(ProfileListMsg_t)& m) {
            // Keyed by name: a second report of the same profile replaces its timestamp instead of
            // adding an entry, and the signal is emitted either way.
            p.profiles.insert(m.name, m.timestamp);
            emit p.owner()->profileUpdated(m.name, m.timestamp);
        }),
        onMessage<PXQ_N(ProfileDumpMsg_t), P>([](P& p, PXQ_N(ProfileDumpMsg_t)& m) {
            // A result rather than a state: nothing is cached, so a receiver that is not connected
            // at this moment cannot read it later.
            emit p.owner()->profileDumpDone(m.path, m.success, m.description);
        }),
        store<PXQ_N(RapidRecoveryMsg_t)>(&P::rapidRecovery, &PXQ_N(RapidRecoveryMsg_t)::config, &D::rapidRecoveryConfigUpdated),
        store<PXQ_N(RtcmVersionMsg_t)>(&P::rtcmVersion, &PXQ_N(RtcmVersionMsg_t)::version, &D::rtcmVersionUpdated),
        store<PXQ_N(RtgUseModeMsg_t)>(&P::rtgUseMode, &PXQ_N(RtgUseModeMsg_t)::mode, &D::rtgUseModeUpdated),
        store<PXQ_N(RtkGlonassMsg_t)>(&P::rtkGlonass, &PXQ_N(RtkGlonassMsg_t)::config, &D::rtkGlonassConfigUpdated),
        store<PXQ_N(RtkFixModeMsg_t)>(&P::rtkFixMode, &PXQ_N(RtkFixModeMsg_t)::mode, &D::rtkFixModeUpdated),
        store<PXQ_N(RtkFloatTimeoutMsg_t)>(&P::rtkFloatTimeout, &PXQ_N(RtkFloatTimeoutMsg_t)::timeout, &D::rtkFloatTimeoutUpdated),
        store<PXQ_N(RtkL1Msg_t)>(&P::rtkL1, &PXQ_N(RtkL1Msg_t)::enabled, &D::rtkL1Updated),
        onMessage<PXQ_N(RtkMaxAgeMsg_t), P>([](P& p, PXQ_N(RtkMaxAgeMsg_t)& m) {
            // The age is cut to whole seconds, 12.9 becoming 12. The signal reads the item back
            // instead of converting again, so the cached and the signalled value cannot differ.
            p.rtkMaxAge.store(truncatedAge(m.maxAge));
            emit p.owner()->rtkMaxAgeUpdated(p.rtkMaxAge.value());
        }),
        store<PXQ_N(RtkMultipathMsg_t)>(&P::rtkMultipath, &PXQ_N(RtkMultipathMsg_t)::mode, &D::rtkMultipathModeUpdated),
        store<PXQ_N(RtkXMsg_t)>(&P::rtkX, &PXQ_N(RtkXMsg_t)::enabled, &D::rtkXUpdated),
        store<PXQ_N(SbasGeofenceMsg_t)>(&P::sbasGeofence, &PXQ_N(SbasGeofenceMsg_t)::enabled, &D::sbasGeofenceUpdated),
        onMessage<PXQ_N(SbasPrnsMsg_t), P>([](P& p, PXQ_N(SbasPrnsMsg_t)& m) {
            // The mode and the list form one item under one valid bit. The list is stored in
            // automatic mode too, so a reader has to look at the mode before using it.
            p.sbasPrns.store({m.automatic, m.prns});
            if (m.automatic)
                emit p.owner()->sbasPrnsAutoModeSet();
            else
                emit p.owner()->sbasPrnsUpdated(p.sbasPrns.value().prns);
        }),
        onMessage<PXQ_N(SelfSurveyStatusMsg_t), P>([](P& p, PXQ_N(SelfSurveyStatusMsg_t)& m) {
            // Passed straight on without a cached copy; the signal's argument is the one place
            // this row delivers the status.
            emit p.owner()->selfSurveyStatusUpdated(m.status);
        }),
        onMessage<PXQ_N(SerialRs232ModeMsg_t), P>([](P& p, PXQ_N(SerialRs232ModeMsg_t)& m) {
            // One entry per port: a new report for the same port replaces the earlier mode and
            // leaves the other ports alone.
            p.rs232Modes.insert(m.port, m.rs232);
            emit p.owner()->serialRs232ModeUpdated(m.port, m.rs232);
        }),
        onMessage<PXQ_N(SerialPortConfigMsg_t), P>([](P& p, PXQ_N(SerialPortConfigMsg_t)& m) {
            p.serialConfigs.insert(m.port, m.config);
            // Recomputed before the signal, so that a slot on serialConfigUpdated which asks for
            // the navigation rates gets the refreshed list.
            p.owner()->updateValidNavRates();
            emit p.owner()->serialConfigUpdated(m.port, m.config);
        }),
        store<PXQ_N(StarfireAlmStatusMsg_t)>(&P::newStarfireAlmReady, &PXQ_N(StarfireAlmStatusMsg_t)::newAlmanacReady, &D::starfireAlmStatusUpdated),
        store<PXQ_N(StarfireAlmSwitchModeMsg_t)>(&P::almSwitchPolicy, &PXQ_N(StarfireAlmSwitchModeMsg_t)::policy, &D::starfireAlmSwitchPolicyUpdated),
        store<PXQ_N(SolidEarthTideMsg_t)>(&P::useSolidEarthTide, &PXQ_N(SolidEarthTideMsg_t)::use, &D::useSolidEarthTideUpdated),
        store<PXQ_N(TalkerIdMsg_t)>(&P::talkerIdMode, &PXQ_N(TalkerIdMsg_t)::mode, &D::talkerIdModeUpdated),
        store<PXQ_N(TxRxInfoMsg_t)>(&P::txRx, &PXQ_N(TxRxInfoMsg_t)::infos, &D::portTxRxInfoUpdated),
        store<PXQ_N(UsbModeMsg_t)>(&P::usbMode, &PXQ_N(UsbModeMsg_t)::mode, &D::usbModeUpdated),
        onMessage<PXQ_N(UserDefinedSatMsg_t), P>([](P& p, PXQ_N(UserDefinedSatMsg_t)& m) { storeUserSat(p, m); }),
        store<PXQ_N(VerticalModeMsg_t)>(&P::vertical, &PXQ_N(VerticalModeMsg_t)::config, &D::verticalConfigUpdated),
        store<PXQ_N(WebControlMsg_t)>(&P::webUiEnabled, &PXQ_N(WebControlMsg_t)::enabled, &D::webControlUpdated),
        onMessage<PXQ_N(WebUiUploadStateMsg_t), P>([](P& p, PXQ_N(WebUiUploadStateMsg_t)& m) {
            // State and description are plain members here, without a valid bit. Both are set
            // before the signal because it has no arguments and slots must read them from the
            // proxy.
            p.webUiUploadState = m.state;
            p.webUiUploadDescription = m.description;
            emit p.owner()->webUiUploadStateUpdated();
        }),
        onMessage<PXQ_N(WebUiUploadPercentMsg_t), P>([](P& p, PXQ_N(WebUiUploadPercentMsg_t)& m) {
            p.webUiUploadPercent = m.percent;
            emit p.owner()->webUiUploadPercentUpdated(m.percent);
        }),
        onMessage<PXQ_N(WiFiClientMsg_t), P>([](P& p, PXQ_N(WiFiClientMsg_t)&) {
            // The message's contents are not used. The row records that a report came and
            // announces it.
            p.wiFiClient.markValid();
            emit p.owner()->wiFiClientUpdated();
        }),
        onMessage<PXQ_N(WiFiClientApMsg_t), P>([](P& p, PXQ_N(WiFiClientApMsg_t)& m) {
            // The map is keyed by the QString form of the name, which is converted as UTF-8. Two
            // access points with the same name share one entry, the later replacing the earlier,
            // yet each is signalled.
            const QString ssid = QString::fromStdString(m.ap.ssid);
            p.wiFiAps.insert(ssid, m.ap);
            emit p.owner()->wiFiAccessPointAdded(ssid, m.ap);
        }),
        onId<P>(PXQ_N(WiFiClientApStartMsg_t)::messageId, [](P& p) {
            // Marks the start of a new list: the old entries go first, then the access point
            // messages that follow fill the map again. Without this, access points from earlier
            // lists would stay.
            p.wiFiAps.clear();
            emit p.owner()->wiFiAccesPointListReset();
        }),
        onMessage<PXQ_N(WiFiClientStatusMsg_t), P>([](P& p, PXQ_N(WiFiClientStatusMsg_t)& m) {
            // The flag and the name are stored in one step, so a reader cannot pair a new
            // connection state with an old name.
            p.wiFiClientStatus.store({m.connected, m.ssid});
            emit p.owner()->wiFiClientStatusUpdated(m.connected, m.ssid);
        }),
        onMessage<PXQ_N(WiFiControlMsg_t), P>([](P& p, PXQ_N(WiFiControlMsg_t)& m) {
            p.wiFiControl.store({m.state, m.role, m.band});
            emit p.owner()->wiFiControlUpdated(m.state, m.role, m.band);
        }),
        onMessage<PXQ_N(WiFiPasskeyMsg_t), P>([](P& p, PXQ_N(WiFiPasskeyMsg_t)& m) {
            p.wiFiPasskey.store({m.security, m.passkey});
            emit p.owner()->wiFiPasskeyUpdated(m.security, m.passkey);
        }),
        store<PXQ_N(WiFiVersionMsg_t)>(&P::wiFiVersion, &PXQ_N(WiFiVersionMsg_t)::version, &D::wiFiVersionUpdated),
        onMessage<PXQ_N(WrappedCorrOutputMsg_t), P>([](P& p, PXQ_N(WrappedCorrOutputMsg_t)& m) {
            // The signal has no arguments, so a slot reads the flag and the port from this item,
            // which therefore has to be stored first.
            p.wrappedCorrOutput.store({m.enabled, m.port});
            emit p.owner()->wrappedCorrOutputUpdated();
        }),
    };
}

} // namespace vorn_common_qt
