// The pannix (torvel) proxy's dispatch: one row per message the driver
// reports. Each row decodes its whole message, stores, sets the valid bit,
// then emits, so a slot connected to the signal sees the new state.

#include "remotePannixDevicePrivate.h"

#include "vorn-proxy-common/correctionSatRows.h"
#include "vorn-proxy-common/linkItems.h"

namespace vorn_common_qt {

// The table's first part: the rows up to the one before PXQ_N(MbrtkExtrapolateMsg_t);
// the rest are in remotePannixDispatchRows.cpp.
dispatchRows_t<PXQ_PROXY::private_t> PXQ_PROXY::private_t::firstRows()
{
    using P = private_t;
    using D = PXQ_PROXY;
    // Builds the rows that carry driver reports into the proxy's record and on to its signals. A
    // store row covers the simple case by naming the cached item, the message field and the
    // signal; onMessage rows run a lambda when a report needs more, such as a map entry, a
    // condition or a second signal. onId rows react to the message id alone and read no content.
    // The handlers get the record as an argument and reach the proxy through owner(), so one table
    // can serve several proxies. table() joins these rows with the second part.
    return {
        onMessage<PXQ_N(ActivePortMsg_t), P>([](P& p, PXQ_N(ActivePortMsg_t)& m) {
            p.activePort.store(m.port);
            // Called after the store, so the proxy works from the new port, and before the signal,
            // so slots run when the rates have been brought up to date.
            p.owner()->updateValidNavRates();
            emit p.owner()->activePortUpdated(m.port);
        }),
        onMessage<PXQ_N(AntennaAlignmentMsg_t), P>([](P& p, PXQ_N(AntennaAlignmentMsg_t)& m) {
            // The user angle travels, and is kept, only with the user mode.
            const bool withAngle = m.mode == PXQ_N(AntennaAlignmentMode_t)::user;
            // An angle missing from the report is filled from the cache. With the user mode and
            // 12.5 stored, a report of another mode keeps 12.5 beside the new mode; a later user
            // report with 3.0 replaces it.
            p.alignment.store({m.mode, withAngle ? m.userAngle : p.alignment.value().userAngle});
            emit p.owner()->antennaAlignmentModeUpdated(m.mode);
            // The angle signal is held back when no angle came, so listeners are not given a value
            // that the receiver did not send.
            if (withAngle)
                emit p.owner()->antennaAlignmentUserAngleUpdated(m.userAngle);
        }),
        onMessage<PXQ_N(AntennaDualModeMsg_t), P>([](P& p, PXQ_N(AntennaDualModeMsg_t)& m) {
            // The message carries the bare mode, so it is wrapped into the struct that the cache
            // and the signal use, the reverse of setAntennaDualMode.
            p.dualMode.store(PXQ_N(AntennaDualMode_t){m.mode});
            emit p.owner()->antennaDualModeUpdated(p.dualMode.value());
        }),
        store<PXQ_N(AntennaHeightMsg_t)>(&P::heights, &PXQ_N(AntennaHeightMsg_t)::heights, &D::antennaHeightsUpdated),
        store<PXQ_N(AntennaInfoMsg_t)>(&P::infos, &PXQ_N(AntennaInfoMsg_t)::infos, &D::antennaInfosUpdated),
        onMessage<PXQ_N(AntennaListMsg_t), P>([](P& p, PXQ_N(AntennaListMsg_t)& m) {
            // Marked before the duplicate check, so that a report of a known name also makes the
            // list valid.
            p.antennaList.markValid();
            const QString name = QString::fromStdString(m.name);
            // Names arrive one per message and may be repeated. A known one is neither added nor
            // signalled again, which keeps the list free of duplicates.
            if (p.antennaList.value().contains(name))
                return;
            p.antennaList.edit().append(name);
            emit p.owner()->antennaNameAdded(name);
        }),
        onId<P>(PXQ_N(AntennaListStartMsg_t)::messageId, [](P& p) {
            // Announces a new listing: old names go before the new ones come in, or antennas no
            // longer listed would remain.
            p.antennaList.edit().clear();
            emit p.owner()->antennaListReset();
        }),
        store<PXQ_N(AntennaRemoteMsg_t)>(&P::antennaRemote, &PXQ_N(AntennaRemoteMsg_t)::remote, &D::antennaRemoteUpdated),
        store<PXQ_N(AutoScheduleDtmMsg_t)>(&P::autoScheduleDtm, &PXQ_N(AutoScheduleDtmMsg_t)::enabled, &D::autoScheduleDtmUpdated),
        onId<P>(PXQ_N(BadBaudMsg_t)::messageId, [](P& p) { p.owner()->updateValidNavRates(); }),
        store<PXQ_N(BaseNameMsg_t)>(&P::baseName, &PXQ_N(BaseNameMsg_t)::name, &D::baseNameUpdated),
        store<PXQ_N(BasePositionMsg_t)>(&P::basePosition, &PXQ_N(BasePositionMsg_t)::position, &D::basePositionUpdated),
        store<PXQ_N(BluetoothAddressMsg_t)>(&P::bluetoothAddress, &PXQ_N(BluetoothAddressMsg_t)::address, &D::bluetoothAddressUpdated),
        store<PXQ_N(BluetoothPinMsg_t)>(&P::bluetoothPin, &PXQ_N(BluetoothPinMsg_t)::pin, &D::bluetoothPinUpdated),
        store<PXQ_N(BluetoothStateMsg_t)>(&P::bluetoothEnabled, &PXQ_N(BluetoothStateMsg_t)::enabled, &D::bluetoothEnabledUpdated),
        store<PXQ_N(WqlAlmanacInfoMsg_t)>(&P::wqlAlmanacInfo, &PXQ_N(WqlAlmanacInfoMsg_t)::info, &D::wqlAlmanacInfoUpdated),
        onMessage<PXQ_N(CorrectionEnableMsg_t), P>([](P& p, PXQ_N(CorrectionEnableMsg_t)& m) {
            // One report covers one correction type, so only that entry is replaced and the others
            // stay.
            p.correctionsEnabled.insert(m.type, m.enabled);
            emit p.owner()->correctionEnabledUpdated(m.type, m.enabled);
            // The StarFire source travels only with the correction service.
            if (m.type != PXQ_N(CorrectionType_t)::starfire)
                return;
            // setCorrectionEnabled reads this item when it switches the service, so it must hold
            // the receiver's last reported source.
            p.starfireSource.store(m.starfireSource);
            emit p.owner()->starfireSourceUpdated(m.starfireSource);
        }),
        onMessage<PXQ_N(CorrectionMaxAgeMsg_t), P>([](P& p, PXQ_N(CorrectionMaxAgeMsg_t)& m) {
            p.correctionsMaxAge.insert(m.type, m.maxAge);
            emit p.owner()->correctionMaxAgeUpdated(m.type, m.maxAge);
        }),
        store<PXQ_N(CorrectionNetPriorityMsg_t)>(&P::netPriority, &PXQ_N(CorrectionNetPriorityMsg_t)::priority, &D::netPriorityUpdated),
        correctionSatListRow<PXQ_N(CorrectionSatListMsg_t), P>(),
        correctionSatSelectRow<PXQ_N(CorrectionSatSelectMsg_t), P>(),
        correctionSatStatsRow<PXQ_N(CorrectionSatStatsMsg_t), P>(
            [](P& p, const PXQ_N(CorrectionSatStats_t)& s) { p.owner()->updateWqlInfo(s); }),
        store<PXQ_N(CorrectionSelectionMsg_t)>(&P::correctionSelection, &PXQ_N(CorrectionSelectionMsg_t)::selection, &D::correctionSelectionUpdated),
        store<PXQ_N(DatumMsg_t)>(&P::datum, &PXQ_N(DatumMsg_t)::config, &D::datumConfigUpdated),
        store<PXQ_N(DiffModeMsg_t)>(&P::diff, &PXQ_N(DiffModeMsg_t)::config, &D::diffConfigUpdated),
        store<PXQ_N(DynamicsMsg_t)>(&P::dynamics, &PXQ_N(DynamicsMsg_t)::config, &D::dynamicConfigUpdated),
        store<PXQ_N(ElevationMaskMsg_t)>(&P::elevationMask, &PXQ_N(ElevationMaskMsg_t)::mask, &D::elevationMaskUpdated),
        onMessage<PXQ_N(EthernetConfigMsg_t), P>([](P& p, PXQ_N(EthernetConfigMsg_t)& m) {
            // Both maps are written under the same source before the signal, so this row keeps
            // them in step.
            p.ethernetDhcps.insert(m.source, m.useDhcp);
            p.ethernetConfigs.insert(m.source, m.config);
            emit p.owner()->ethernetConfigUpdated(m.useDhcp, m.config);
        }),
        onMessage<PXQ_N(EthernetVcomMsg_t), P>([](P& p, PXQ_N(EthernetVcomMsg_t)& m) {
            p.vcomConfigs.insert(m.port, m.config);
            emit p.owner()->vcomConfigUpdated(m.port, m.config);
        }),
        store<PXQ_N(ExtendedNavInfoMsg_t)>(&P::extNav, &PXQ_N(ExtendedNavInfoMsg_t)::info, &D::extendedNavInfoUpdated),
        onMessage<PXQ_N(FirmwareUpdateProgressMsg_t), P>([](P& p, PXQ_N(FirmwareUpdateProgressMsg_t)& m) {
            // Progress is passed on and not kept, so a slot connected later misses the earlier
            // steps.
            emit p.owner()->firmwareUpdateProgress(m.components);
        }),
        onMessage<PXQ_N(FirmwareVersionMsg_t), P>([](P& p, PXQ_N(FirmwareVersionMsg_t)& m) {
            p.firmwareVersions.insert(m.component, m.version);
            emit p.owner()->firmwareVersionUpdated(m.component, m.version);
        }),
        store<PXQ_N(GeoidalModelMsg_t)>(&P::geoidalModel, &PXQ_N(GeoidalModelMsg_t)::model, &D::geoidalModelUpdated),
        onMessage<PXQ_N(GeofenceMsg_t), P>([](P& p, PXQ_N(GeofenceMsg_t)& m) {
            // The report brings the complete list, which replaces the old one instead of being
            // merged into it.
            p.geofence = m.entries;
            emit p.owner()->geofenceUpdated(p.geofence);
        }),
        onMessage<PXQ_N(GgaModeMsg_t), P>([](P& p, PXQ_N(GgaModeMsg_t)& m) {
            p.gga.store({m.mode, m.quality, m.scaling});
            // The signal below has no arguments, so its slots must read the state themselves. The
            // record and the scaling therefore both have to be up to date before it is emitted.
            p.owner()->applyGgaScaling(m.scaling);
            emit p.owner()->ggaModeUpdated();
        }),
        onMessage<PXQ_N(IrdmStatMsg_t), P>([](P& p, PXQ_N(IrdmStatMsg_t)& m) {
            // The texts go straight to the signal in message order and are not cached.
            emit p.owner()->irdmStatUpdated(m.texts[0], m.texts[1], m.texts[2]);
        }),
        onMessage<PXQ_N(LeapSecondMsg_t), P>([](P& p, PXQ_N(LeapSecondMsg_t)& m) {
            emit p.owner()->leapSecondsUpdated(m.texts[0], m.texts[1], m.texts[2], m.texts[3]);
        }),
        // The texts in the reverse of their wire order; the switch is not
        // used here.
        onMessage<PXQ_N(LteModemStatMsg_t), P>([](P& p, PXQ_N(LteModemStatMsg_t)& m) {
            // With the texts a, b, c in the message, the signal gets c, b, a. None of them is
            // stored, so a late listener has to call queryLteModemStatus.
            emit p.owner()->lteModemStatUpdated(m.texts[2], m.texts[1], m.texts[0]);
        }),
    };
}

const dispatchTable_t<PXQ_PROXY::private_t>& PXQ_PROXY::private_t::table()
{
    // Built once, at the first call, and shared by all proxies from then on; C++ makes this
    // initialisation safe when threads race for it. The returned reference stays valid while the
    // program runs, and the rows must hold no state of a single proxy.
    static const dispatchTable_t<private_t> table(firstRows(), secondRows());
    return table;
}

} // namespace vorn_common_qt
