// The first part of the Hemisphere dispatch table: ids 2 to 29.

#include "remoteBramletDispatch.h"

#include <string>

namespace vorn_common_qt {

using namespace hemisphere_rows;

// Each row ties a message type or id to the code that handles it. The store rows name a cache
// member, the message field copied into it and the signal that announces it; rows with several
// steps, conditions or entries are written as lambdas.
dispatchRows_t<P> P::firstRows()
{
    using ActivePort = hemisphereActivePortMsg_t;
    using ElevationMask = hemisphereElevationMaskMsg_t;
    using MaxDiffAge = hemisphereMaxDiffAgeMsg_t;
    return {
        store<ActivePort>(&P::activePort, &ActivePort::port, &D::activePortUpdated),
        store<ElevationMask>(&P::elevationMask, &ElevationMask::mask, &D::elevationMaskUpdated),
        store<MaxDiffAge>(&P::maxDiffAge, &MaxDiffAge::maxAge, &D::maxDiffAgeUpdated),
        onMessage<hemisphereSerialPortConfigMsg_t, P>([](P& p, hemisphereSerialPortConfigMsg_t& m) {
            // The config is built from the baud rate alone, mirroring setSerialConfig, which sends
            // nothing else of it.
            hemisphereSerialPortConfig_t config;
            config.baudRate = m.baudRate;
            p.serialConfigs.insert(m.port, config);
            emit p.owner()->serialConfigUpdated(m.port, config);
        }),
        onMessage<hemisphereSbasPrnsMsg_t, P>([](P& p, hemisphereSbasPrnsMsg_t& m) {
            // The list and the mode are both in place before either signal goes out. The mode's
            // valid bit also vouches for the list, so the two must be updated together.
            p.sbasPrns = sbasPrns_t(m.prns.begin(), m.prns.end());
            p.sbasPrnsAutoMode.store(m.automatic);
            // Exactly one signal is emitted per report. In automatic mode the list is still
            // cached, but sbasPrnsUpdated is not emitted for it.
            if (m.automatic)
                emit p.owner()->sbasPrnsAutoModeSet();
            else
                emit p.owner()->sbasPrnsUpdated(p.sbasPrns);
        }),
        onMessage<hemisphereDiffSourceTypeMsg_t, P>([](P& p, hemisphereDiffSourceTypeMsg_t& m) {
            // Source and type are independent: a report with both bits set updates and signals
            // both, one with a single bit leaves the other cached value alone, and one with
            // neither does nothing.
            if (m.mask & hemisphereDiffSourceTypeMsg_t::bits::SOURCE) {
                p.diffSource.store(m.source);
                emit p.owner()->diffSourceUpdated(m.source);
            }
            if (m.mask & hemisphereDiffSourceTypeMsg_t::bits::TYPE) {
                p.diffType.store(m.type);
                emit p.owner()->diffTypeUpdated(m.type);
            }
        }),
        // Valid with the first report, even one without entries; entries
        // are added or replaced, never removed.
        onMessage<hemisphereDiffTypesEnabledMsg_t, P>([](P& p, hemisphereDiffTypesEnabledMsg_t& m) {
            p.diffTypesEnabled.markValid();
            for (const auto& e : m.entries) {
                // edit() gives access to the cached map itself, so entries from earlier reports
                // are kept. Two entries for the same type in one report leave the later one, with
                // a signal for each.
                p.diffTypesEnabled.edit().insert(e.type, e.enabled);
                emit p.owner()->diffTypeEnabledUpdated(e.type, e.enabled);
            }
        }),
        onMessage<hemisphereDiffConstellationsMsg_t, P>([](P& p, hemisphereDiffConstellationsMsg_t& m) {
            // A report without entries changes nothing and emits nothing; the old entries are
            // removed by queryDiffConstellations, not here.
            for (const auto& e : m.entries) {
                p.diffConstellations.insert(e.type, e.enabled);
                emit p.owner()->diffConstellationUpdated(e.type, e.enabled);
            }
        }),
        // A removed drive takes its open file, free space and listing with it.
        onMessage<hemisphereFlashDriveConnectedMsg_t, P>([](P& p, hemisphereFlashDriveConnectedMsg_t& m) {
            // Stored before the dependent items are dropped, so a listener to any of the signals
            // below already finds the drive marked as gone.
            p.flashDriveConnected.store(m.connected);
            if (!m.connected) {
                p.flashDriveOpenFile.invalidate();
                emit p.owner()->flashDriveOpenFileUpdated();
                p.flashDriveFreeSpace.invalidate(0);
                emit p.owner()->flashDriveFreeSpaceUpdated();
                p.flashDriveFiles.clear();
                emit p.owner()->flashDriveFilesCleared();
            }
            // Emitted last, after the clean-up, so whoever reacts to the removal finds no file
            // name, free space or listing left over.
            emit p.owner()->flashDriveConnectedUpdated(m.connected);
        }),
        // The append flag is not kept.
        store<hemisphereFlashDriveOpenFileMsg_t>(&P::flashDriveOpenFile, &hemisphereFlashDriveOpenFileMsg_t::fileName,
                                                 &D::flashDriveOpenFileUpdated),
        onId<P>(hemisphereFlashDriveCloseFileMsg_t::messageId, [](P& p) {
            // The close message carries no name. The same signal serves opening and closing, so a
            // listener has to check whether the item is valid.
            p.flashDriveOpenFile.invalidate();
            emit p.owner()->flashDriveOpenFileUpdated();
        }),
        store<hemisphereFlashDriveFreeSpaceMsg_t>(&P::flashDriveFreeSpace,
                                                  &hemisphereFlashDriveFreeSpaceMsg_t::freeSpace,
                                                  &D::flashDriveFreeSpaceUpdated),
        onId<P>(hemisphereFlashDriveDirStartMsg_t::messageId, [](P& p) {
            // Starts a new listing: the entries follow one per message and are appended, so
            // without this clear a second listing would show every file twice.
            p.flashDriveFiles.clear();
            emit p.owner()->flashDriveFilesCleared();
        }),
        onMessage<hemisphereFlashDriveDirEntryMsg_t, P>([](P& p, hemisphereFlashDriveDirEntryMsg_t& m) {
            p.flashDriveFiles.append(m.fileName);
            emit p.owner()->flashDriveFileAdded(m.fileName);
        }),
        onId<P>(hemisphereOutputStartMsg_t::messageId, [](P& p) {
            // The driver can start a new output listing on its own, so the container is emptied
            // here as well as in queryAllOutputs.
            p.allOutputs.clear();
            emit p.owner()->outputsCleared();
        }),
        storeOutputs<hemisphereOutputAsciiMsg_t>(
            [](const hemisphereOutputAsciiMsg_t::entry_t& e) { return hemisphereMessageId_t(e.name, true); }),
        storeOutputs<hemisphereOutputBinaryMsg_t>([](const hemisphereOutputBinaryMsg_t::entry_t& e) {
            // The decimal text is the form hemisphereBlockNumber reads back, so block 99 becomes
            // "99" and can be passed to setOutput unchanged. The false marks the id as binary and
            // keeps it apart from an ASCII message of the same name.
            return hemisphereMessageId_t(std::to_string(e.blockId), false);
        }),
        store<hemisphereCourseSmoothingMsg_t>(&P::courseSmoothing, &hemisphereCourseSmoothingMsg_t::seconds,
                                              &D::courseSmoothingUpdated),
        store<hemisphereSpeedSmoothingMsg_t>(&P::speedSmoothing, &hemisphereSpeedSmoothingMsg_t::seconds,
                                             &D::speedSmoothingUpdated),
        store<hemisphereReceiverTypeMsg_t>(&P::receiverTypeInfo, &hemisphereReceiverTypeMsg_t::info,
                                           &D::receiverTypeInfoUpdated),
        // The serial number goes to the base also when the receiver gave
        // none (the text is then empty).
        onMessage<hemisphereReceiverInfoMsg_t, P>([](P& p, hemisphereReceiverInfoMsg_t& m) {
            // Cache first, then the serial number, then the signal: a listener to
            // receiverInfoUpdated can read both and finds them in step.
            p.receiverInfo.store(m.info);
            p.owner()->setSerialNumber(m.info.serialNumber);
            emit p.owner()->receiverInfoUpdated(p.receiverInfo.value());
        }),
        store<hemisphereBootLoaderVersionMsg_t>(&P::bootLoaderVersion, &hemisphereBootLoaderVersionMsg_t::version,
                                                &D::bootLoaderVersionUpdated),
        // The position whatever the use-current flag says.
        store<hemisphereRtkRefPositionMsg_t>(&P::rtkRefPosition, &hemisphereRtkRefPositionMsg_t::position,
                                             &D::rtkRefPositionUpdated),
    };
}

} // namespace vorn_common_qt
