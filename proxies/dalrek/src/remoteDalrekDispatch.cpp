// The dalrek proxy's dispatch: one row per message the driver reports. Each
// row stores, sets the valid bit, then emits, so a slot connected to the
// signal sees the new state.

#include "remoteDalrekDevicePrivate.h"

namespace vorn_common_qt {

// The table's first part: the rows up to the one before dalrekProfileListMsg_t;
// the rest are in remoteDalrekDispatchRows.cpp.
dispatchRows_t<remoteDalrekDevice_t::private_t> remoteDalrekDevice_t::private_t::firstRows()
{
    using P = private_t;
    using D = remoteDalrekDevice_t;
    // Three kinds of row appear below. store() covers the plain case with three member pointers:
    // the cached item, the message field and the signal to emit. onMessage() takes a lambda for
    // rows that do more, and onId() serves a message of which only the arrival matters. The
    // lambdas capture nothing; all state comes in through p.
    return {
        onMessage<dalrekActivePortMsg_t, P>([](P& p, dalrekActivePortMsg_t& m) {
            p.activePort.store(m.port);
            // Called between storing and emitting, so that the rates are worked out from the new
            // port and are up to date when a slot reads them. The serial configuration row does
            // the same.
            p.owner()->updateValidNavRates();
            emit p.owner()->activePortUpdated(m.port);
        }),
        onMessage<dalrekFirmwareVersionMsg_t, P>([](P& p, dalrekFirmwareVersionMsg_t& m) {
            // One component comes per message. Inserting replaces an earlier version of the same
            // component and leaves the others.
            p.firmwareVersions.insert(m.component, m.version);
            emit p.owner()->firmwareVersionUpdated(m.component, m.version);
        }),
        store<dalrekElevationMaskMsg_t>(&P::elevationMask, &dalrekElevationMaskMsg_t::mask, &D::elevationMaskUpdated),
        store<dalrekPdopLimitMsg_t>(&P::pdopLimit, &dalrekPdopLimitMsg_t::limit, &D::pdopLimitUpdated),
        store<dalrekSolidEarthTideMsg_t>(&P::useSolidEarthTide, &dalrekSolidEarthTideMsg_t::use, &D::useSolidEarthTideUpdated),
        store<dalrekL1FallbackMsg_t>(&P::l1Fallback, &dalrekL1FallbackMsg_t::enabled, &D::l1FallbackUpdated),
        onMessage<dalrekAntennaAlignmentMsg_t, P>([](P& p, dalrekAntennaAlignmentMsg_t& m) {
            // The user angle travels, and is kept, only with the user mode.
            const bool withAngle = m.mode == dalrekAntennaAlignmentMode_t::user;
            // The new pair is built before store() is called, so the old angle can still be read.
            // After user with 12.5, a report of another mode stores that mode with 12.5, and no
            // angle signal follows.
            p.alignment.store({m.mode, withAngle ? m.userAngle : p.alignment.value().userAngle});
            emit p.owner()->antennaAlignmentModeUpdated(m.mode);
            if (withAngle)
                emit p.owner()->antennaAlignmentUserAngleUpdated(m.userAngle);
        }),
        store<dalrekAntennaHeightMsg_t>(&P::antennaHeight, &dalrekAntennaHeightMsg_t::height, &D::antennaHeightUpdated),
        store<dalrekAntennaInfoMsg_t>(&P::antennaInfo, &dalrekAntennaInfoMsg_t::info, &D::antennaInfoUpdated),
        onMessage<dalrekAntennaListMsg_t, P>([](P& p, dalrekAntennaListMsg_t& m) {
            // Marked valid even if the name turns out to be known already, since any report shows
            // that the list has been received.
            p.antennaList.markValid();
            const QString name = QString::fromStdString(m.name);
            // Names arrive one per message. A repeated name is neither added again nor announced,
            // so each entry is signalled once until the list is reset.
            if (!p.antennaList.value().contains(name)) {
                p.antennaList.edit().append(name);
                emit p.owner()->antennaNameAdded(name);
            }
        }),
        onId<P>(dalrekAntennaListStartMsg_t::messageId, [](P& p) {
            // The start message opens a new listing: names from the previous one are dropped here,
            // before the rows above add the new ones.
            p.antennaList.edit().clear();
            emit p.owner()->antennaListReset();
        }),
        store<dalrekAntennaRemoteMsg_t>(&P::antennaRemote, &dalrekAntennaRemoteMsg_t::remote, &D::antennaRemoteUpdated),
        onMessage<dalrekCorrectionEnableMsg_t, P>([](P& p, dalrekCorrectionEnableMsg_t& m) {
            p.correctionsEnabled.insert(m.type, m.enabled);
            emit p.owner()->correctionEnabledUpdated(m.type, m.enabled);
            // The StarFire source travels only with the StarFire type.
            if (m.type == dalrekCorrectionType_t::starfire) {
                // This comes after correctionEnabledUpdated(), so a slot on that signal still
                // reads the previous source; starfireSourceUpdated() is the signal to use for the
                // new one.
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
            // The signal carries the stored whole number and not the double from the message, so
            // slots and cache agree.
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
            // A report adds to the port's outputs or overwrites them by message name; outputs it
            // does not list stay. The signal goes out per entry, so during the loop a slot sees
            // the entries handled so far. An empty list changes nothing.
            for (const auto& o : m.outputs) {
                p.outputs[m.port].insert(o.message, o.output);
                emit p.owner()->outputConfigUpdated(m.port, o.message, o.output);
            }
        }),
        store<dalrekDiffModeMsg_t>(&P::diff, &dalrekDiffModeMsg_t::config, &D::diffConfigUpdated),
        store<dalrekBaseNameMsg_t>(&P::baseName, &dalrekBaseNameMsg_t::name, &D::baseNameUpdated),
        store<dalrekBasePositionMsg_t>(&P::basePosition, &dalrekBasePositionMsg_t::position, &D::basePositionUpdated),
        onMessage<dalrekSelfSurveyStatusMsg_t, P>([](P& p, dalrekSelfSurveyStatusMsg_t& m) {
            // A passing status: nothing is cached, so a slot connected later has to wait for the
            // next report.
            emit p.owner()->selfSurveyStatusUpdated(m.status);
        }),
        onMessage<dalrekCorrSatListMsg_t, P>([](P& p, dalrekCorrSatListMsg_t& m) {
            // Here the message holds the complete list, so the old one is dropped. If an id occurs
            // twice, the later record wins.
            p.corrSats.clear();
            for (const auto& s : m.sats)
                p.corrSats.insert(s.satId, s);
            // Emitted once after the loop, so that slots find the finished list.
            emit p.owner()->corrSatsUpdated();
        }),
        onMessage<dalrekCorrSatStatsMsg_t, P>([](P& p, dalrekCorrSatStatsMsg_t& m) {
            p.corrSatStats.store(m.stats);
            emit p.owner()->corrSatStatsUpdated();
            // Runs after the signal, so slots of corrSatStatsUpdated() are called before this
            // update of the owner.
            p.owner()->updateCorrSatBase(m.stats);
        }),
        onMessage<dalrekCorrSatSelectMsg_t, P>([](P& p, dalrekCorrSatSelectMsg_t& m) {
            // A manual selection carries the satellite; the automatic one
            // keeps the last selected id.
            p.corrSatSelection.store({!m.manual, m.manual ? m.satId : p.corrSatSelection.value().selected});
            // Two signals tell the cases apart, as only the manual one has an id to pass. A manual
            // report of 120 followed by an automatic one leaves {true, 120} in the cache.
            if (m.manual)
                emit p.owner()->corrSatSelected(m.satId);
            else
                emit p.owner()->corrSatAutoSelected();
        }),
        onMessage<dalrekUserDefinedSatMsg_t, P>([](P& p, dalrekUserDefinedSatMsg_t& m) {
            // Deleting keeps the last defined satellite's id and frequency.
            const bool defined = m.action == 0;
            // A reference into the cached item, not a copy. It can be used below because the new
            // value is complete before store() overwrites the old one.
            const auto& old = p.userSat.value();
            // With id 5 and frequency 1545 defined, a report of any other action stores {false, 5,
            // 1545}.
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
    };
}

const dispatchTable_t<remoteDalrekDevice_t::private_t>& remoteDalrekDevice_t::private_t::table()
{
    // Built once, on the first call, and then kept until the program ends, so the returned
    // reference stays valid. C++ does not fix which of the two arguments is evaluated first, so
    // firstRows() and secondRows() must not depend on each other.
    static const dispatchTable_t<private_t> table(firstRows(), secondRows());
    return table;
}

} // namespace vorn_common_qt
