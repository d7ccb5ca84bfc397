// The Hemisphere proxy's dispatch of the driver's messages, one row per
// handled message: the message goes in as the driver sends it; the item,
// its valid bit and the update signal with its arguments come out. Then the
// ignored ids, a short message, and the edge cases of single rows.

#include "qtest_group.h"

#include "hemisphereFixture.h"

#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/qualityWidgets.h"

#include <QSignalSpy>

#include <functional>
#include <set>

namespace dispatch_cases {

using namespace vorn_common_qt;
using namespace hemisphere_test;

namespace {

using D = remoteBramlet_t;
using d_t = const D&;
using a_t = const signalArgs_t&;

// Pairs a table row with the function that injects its message. The send lambdas capture nothing,
// which lets them convert to this plain function pointer; a lambda with a capture would not
// compile here.
struct row_t {
    dispatchRowOf<D> row;
    void (*send)(vectorFixture_t&);
};

// Works for any message with a value member that takes a bool. The flag sent is true, which is
// what flagOn expects to find afterwards.
template <typename M>
void sendOn(vectorFixture_t& f)
{
    M m;
    m.value = true;
    f.inject(m);
}

// 2.5 has an exact binary form, even as a float, so valueIs25 can compare with == and needs no
// tolerance.
template <typename M>
void sendValue(vectorFixture_t& f)
{
    M m;
    m.value = 2.5;
    f.inject(m);
}

// The getter is a template argument, so each instance is a plain function with no state that fits
// into a table row. The flag must be on both in the cache and in the signal's first argument; one
// without the other fails the row.
template <bool (D::*get)() const>
bool flagOn(d_t d, a_t a)
{
    return (d.*get)() && arg<bool>(a, 0);
}

// The double counterpart of flagOn: the cached item and the signal's argument must both be exactly
// the 2.5 that sendValue put in.
template <double (D::*get)() const>
bool valueIs25(d_t d, a_t a)
{
    return (d.*get)() == 2.5 && arg<double>(a, 0) == 2.5;
}

// The item's name yields three things. FLAG_ROW(48, rollMode, ...) gives the signature
// "rollModeUpdated(bool)", the valid getter D::rollModeValid and the getter D::rollMode, so the
// macro fits only items whose three names follow this pattern.
#define FLAG_ROW(id, item, M)                                                                      \
    row_t{{id, "on", #item "Updated(bool)", &D::item##Valid, &flagOn<&D::item>}, &sendOn<M>}
// Same pattern with a double in the signature. An item whose message field has another name than
// value, such as the seconds of the course smoothing, needs a row written out by hand.
#define VALUE_ROW(id, item, M)                                                                     \
    row_t{{id, "2.5", #item "Updated(double)", &D::item##Valid, &valueIs25<&D::item>}, &sendValue<M>}

// Despite its name this also holds the double items, which follow the flags at the end of the
// list. What the rows share is a message with a single value member.
std::vector<row_t> flagRows()
{
    return {
        FLAG_ROW(40, antennaSepExactMode, hemisphereAntennaSepExactModeMsg_t),
        FLAG_ROW(42, gyroAidingMode, hemisphereGyroAidingModeMsg_t),
        FLAG_ROW(43, highMultipathMode, hemisphereHighMultipathModeMsg_t),
        FLAG_ROW(45, movingBaseMode, hemisphereMovingBaseModeMsg_t),
        FLAG_ROW(46, negativeTiltMode, hemisphereNegativeTiltModeMsg_t),
        FLAG_ROW(47, tiltAidingMode, hemisphereTiltAidingModeMsg_t),
        FLAG_ROW(48, rollMode, hemisphereRollModeMsg_t),
        FLAG_ROW(60, baseMode, hemisphereBaseModeMsg_t),
        FLAG_ROW(61, beidouOffMode, hemisphereBeidouOffModeMsg_t),
        FLAG_ROW(62, cmrPlusMode, hemisphereCmrPlusModeMsg_t),
        FLAG_ROW(63, fixedBaseMode, hemisphereFixedBaseModeMsg_t),
        FLAG_ROW(64, forestMode, hemisphereForestModeMsg_t),
        FLAG_ROW(65, glonassOffMode, hemisphereGlonassOffModeMsg_t),
        FLAG_ROW(66, glonassRtcm3Mode, hemisphereGlonassRtcm3ModeMsg_t),
        FLAG_ROW(67, gpsOffMode, hemisphereGpsOffModeMsg_t),
        FLAG_ROW(69, l1OnlyMode, hemisphereL1OnlyModeMsg_t),
        FLAG_ROW(70, nmeaNullFieldsMode, hemisphereNmeaNullFieldsModeMsg_t),
        FLAG_ROW(71, nmeaUpdateTimeMode, hemisphereNmeaUpdateTimeModeMsg_t),
        FLAG_ROW(72, sbasRangingMode, hemisphereSbasRangingModeMsg_t),
        FLAG_ROW(73, sbasRangingNoRtkMode, hemisphereSbasRangingNoRtkModeMsg_t),
        FLAG_ROW(74, sureTrackMode, hemisphereSureTrackModeMsg_t),
        FLAG_ROW(75, tunnelMode, hemisphereTunnelModeMsg_t),
        FLAG_ROW(76, uncorrectedSatsMode, hemisphereUncorrectedSatsModeMsg_t),
        FLAG_ROW(78, ggaAllGnss, hemisphereGgaAllGnssMsg_t),
        FLAG_ROW(100, signalGalileo, hemisphereSignalGalileoMsg_t),
        VALUE_ROW(38, calcAntennaSep, hemisphereCalcAntennaSepMsg_t),
        VALUE_ROW(39, manualAntennaSep, hemisphereManualAntennaSepMsg_t),
        VALUE_ROW(50, headingBias, hemisphereHeadingBiasMsg_t),
        VALUE_ROW(51, pitchRollBias, hemispherePitchRollBiasMsg_t),
        VALUE_ROW(52, headingSmoothing, hemisphereHeadingSmoothingMsg_t),
        VALUE_ROW(53, rateOfTurnSmoothing, hemisphereRateOfTurnSmoothingMsg_t),
        VALUE_ROW(54, pitchSmoothing, hemispherePitchSmoothingMsg_t),
    };
}
#undef FLAG_ROW
#undef VALUE_ROW

// The mask announces the fix mode and the age only. The signal list has no mask bit set here, yet
// the row for id 90 expects its one entry back, so the list must travel whatever the mask says.
hemisphereRtkStats_t sampleStats()
{
    hemisphereRtkStats_t s;
    s.mask = hemisphereRtkStats_t::bits::FIX_MODE | hemisphereRtkStats_t::bits::DIFF_AGE;
    s.fixMode = hemisphere_family::RTK_FIX_FIXED;
    s.diffAge = 7;
    s.signalStats.push_back({hemisphere_family::SIG_TYPE_L2, hemisphere_family::SIG_QUALITY_B, 9});
    return s;
}

// Rows whose payload or check does not fit the two macros. The valid getter is null in rows that
// judge the item by its content alone. A trailing 2 stands for a message with two entries, which
// raises one signal for each; the arguments checked are then those of the first signal.
std::vector<row_t> firstRows()
{
    return {
        {{2, "port C", "activePortUpdated(vorn_common_qt::hemispherePort_t)", &D::activePortValid,
          [](d_t d, a_t a) { return d.activePort() == hemisphere_family::PORT_C && arg<hemispherePort_t>(a, 0) == hemisphere_family::PORT_C; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereActivePortMsg_t::port, hemisphere_family::PORT_C)); }},
        {{3, "15", "elevationMaskUpdated(endian::u8_t)", &D::elevationMaskValid,
          [](d_t d, a_t a) { return d.elevationMask() == 15 && arg<endian::u8_t>(a, 0) == 15; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereElevationMaskMsg_t::mask, std::uint8_t(15))); }},
        {{4, "2700", "maxDiffAgeUpdated(endian::u32_t)", &D::maxDiffAgeValid,
          [](d_t d, a_t a) { return d.maxDiffAge() == 2700 && arg<endian::u32_t>(a, 0) == 2700; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereMaxDiffAgeMsg_t::maxAge, 2700u)); }},
        {{5, "port B", "serialConfigUpdated(vorn_common_qt::hemispherePort_t,vorn_common_qt::hemisphereSerialPortConfig_t)",
          nullptr,
          [](d_t d, a_t a) {
              // The configuration is kept per port, and a port without a report gives null. The
              // first test therefore has to stand before the dereference, and the test of port A
              // shows that a report for B does not spill over to another port.
              return d.serialConfig(hemisphere_family::PORT_B) && d.serialConfig(hemisphere_family::PORT_B)->baudRate == 115200 &&
                     !d.serialConfig(hemisphere_family::PORT_A) && arg<hemisphereSerialPortConfig_t>(a, 1).baudRate == 115200;
          }},
         [](vectorFixture_t& f) {
             f.inject(withFields(&hemisphereSerialPortConfigMsg_t::port, hemisphere_family::PORT_B,
                                 &hemisphereSerialPortConfigMsg_t::baudRate, 115200u));
         }},
        {{6, "list", "sbasPrnsUpdated(vorn_common_qt::sbasPrns_t)", &D::sbasPrnsValid,
          [](d_t d, a_t a) {
              // The list has to come back with the same numbers in the same order, and the signal
              // has to carry the whole list.
              return !d.sbasPrnsAutoMode() && d.sbasPrns() == sbasPrns_t{129, 138} && arg<sbasPrns_t>(a, 0) == d.sbasPrns();
          }},
         [](vectorFixture_t& f) {
             hemisphereSbasPrnsMsg_t m;
             m.prns = {129, 138};
             // Has to be cleared by hand: the "auto" row below sends a message as it is
             // constructed and expects automatic mode with an empty list. One id thus has two
             // outcomes, each with its own signal.
             m.automatic = false;
             f.inject(m);
         }},
        {{6, "auto", "sbasPrnsAutoModeSet()", &D::sbasPrnsValid,
          [](d_t d, a_t) { return d.sbasPrnsAutoMode() && d.sbasPrns().isEmpty(); }},
         [](vectorFixture_t& f) { f.inject(hemisphereSbasPrnsMsg_t()); }},
        {{8, "source", "diffSourceUpdated(vorn_common_qt::hemisphereDiffSource_t)", &D::diffSourceValid,
          [](d_t d, a_t a) {
              // The message holds RTCM3 as its type, but the mask does not announce it. The type
              // must therefore stay both invalid and different from RTCM3, while the source is
              // stored.
              return d.diffSource() == hemisphere_family::DIFF_SRC_BEACON && d.diffType() != hemisphere_family::DIFF_TYPE_RTCM3 &&
                     !d.diffTypeValid() && arg<hemisphereDiffSource_t>(a, 0) == hemisphere_family::DIFF_SRC_BEACON;
          }},
         [](vectorFixture_t& f) {
             hemisphereDiffSourceTypeMsg_t m;
             // Only the source is announced. The type is filled in all the same, so that a proxy
             // that took it over without looking at the mask would be caught.
             m.mask = hemisphereDiffSourceTypeMsg_t::bits::SOURCE;
             m.source = hemisphere_family::DIFF_SRC_BEACON;
             m.type = hemisphere_family::DIFF_TYPE_RTCM3;
             f.inject(m);
         }},
        {{8, "both", "diffTypeUpdated(vorn_common_qt::hemisphereDiffType_t)", &D::diffTypeValid,
          [](d_t d, a_t a) {
              // One message updates two items here. The row watches the signal of the type and
              // reads the source from the cache, as the source's signal has its turn in the row
              // above.
              return d.diffSourceValid() && d.diffSource() == hemisphere_family::DIFF_SRC_SBAS &&
                     d.diffType() == hemisphere_family::DIFF_TYPE_SBAS && arg<hemisphereDiffType_t>(a, 0) == hemisphere_family::DIFF_TYPE_SBAS;
          }},
         [](vectorFixture_t& f) {
             hemisphereDiffSourceTypeMsg_t m;
             m.mask = hemisphereDiffSourceTypeMsg_t::bits::SOURCE | hemisphereDiffSourceTypeMsg_t::bits::TYPE;
             m.source = hemisphere_family::DIFF_SRC_SBAS;
             m.type = hemisphere_family::DIFF_TYPE_SBAS;
             f.inject(m);
         }},
        {{10, "two", "diffTypeEnabledUpdated(vorn_common_qt::hemisphereDiffType_t,bool)", &D::diffTypesEnabledValid,
          [](d_t d, a_t a) {
              // The default passed to value() is the opposite of what was sent. If CMR were
              // missing from the map, value() would return true and the row would fail, so this
              // tells a stored false from an absent key.
              return d.diffTypesEnabled().size() == 2 && d.diffTypesEnabled().value(hemisphere_family::DIFF_TYPE_RTCM3) &&
                     !d.diffTypesEnabled().value(hemisphere_family::DIFF_TYPE_CMR, true) &&
                     arg<hemisphereDiffType_t>(a, 0) == hemisphere_family::DIFF_TYPE_CMR && !arg<bool>(a, 1);
          },
          2},
         [](vectorFixture_t& f) {
             hemisphereDiffTypesEnabledMsg_t m;
             // The order matters: the check reads the arguments of the first signal and expects
             // CMR with false. With the entries swapped it would see RTCM3 with true.
             m.entries = {{hemisphere_family::DIFF_TYPE_CMR, false}, {hemisphere_family::DIFF_TYPE_RTCM3, true}};
             f.inject(m);
         }},
        {{11, "two", "diffConstellationUpdated(vorn_common_qt::hemisphereDiffConstellation_t,bool)", nullptr,
          [](d_t d, a_t a) {
              // GPS was sent as false, so its presence shows in the size of 2 and in the first
              // signal's arguments; the lookup covers BeiDou, the second entry.
              return d.diffConstellations().size() == 2 && d.diffConstellations().value(hemisphere_family::DIFF_CONST_BEIDOU) &&
                     arg<hemisphereDiffConstellation_t>(a, 0) == hemisphere_family::DIFF_CONST_GPS && !arg<bool>(a, 1);
          },
          2},
         [](vectorFixture_t& f) {
             hemisphereDiffConstellationsMsg_t m;
             m.entries = {{hemisphere_family::DIFF_CONST_GPS, false}, {hemisphere_family::DIFF_CONST_BEIDOU, true}};
             f.inject(m);
         }},
        {{12, "connected", "flashDriveConnectedUpdated(bool)", &D::flashDriveConnectedValid,
          [](d_t d, a_t a) { return d.flashDriveConnected() && arg<bool>(a, 0); }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereFlashDriveConnectedMsg_t::connected, true)); }},
        {{13, "log.bin", "flashDriveOpenFileUpdated()", &D::flashDriveOpenFileValid,
          [](d_t d, a_t) { return d.flashDriveOpenFile() == "log.bin"; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereFlashDriveOpenFileMsg_t::fileName, std::string("log.bin"))); }},
        {{15, "free", "flashDriveFreeSpaceUpdated()", &D::flashDriveFreeSpaceValid,
          [](d_t d, a_t) { return d.flashDriveFreeSpace() == 5000000000ull; }},
         [](vectorFixture_t& f) {
             // Larger than 32 bits can hold (4294967296 and up). Cut to 32 bits it would come back
             // as 705032704, and the comparison would fail.
             f.inject(withField(&hemisphereFlashDriveFreeSpaceMsg_t::freeSpace, std::uint64_t(5000000000ull)));
         }},
        {{16, "start", "flashDriveFilesCleared()", nullptr, [](d_t d, a_t) { return d.flashDriveFiles().isEmpty(); }},
         [](vectorFixture_t& f) {
             // An entry goes in first so that the directory start has something to clear. On a
             // fresh proxy the listing would be empty anyway and the row would prove nothing about
             // clearing.
             f.inject(withField(&hemisphereFlashDriveDirEntryMsg_t::fileName, std::string("old.bin")));
             f.inject(hemisphereFlashDriveDirStartMsg_t());
         }},
        {{17, "entry", "flashDriveFileAdded(std::string)", nullptr,
          [](d_t d, a_t a) {
              // Comparing the whole listing also shows that the entry was added once and that
              // nothing else came with it.
              return d.flashDriveFiles() == remoteBramlet_t::flashDriveFiles_t{"a.bin"} && arg<std::string>(a, 0) == "a.bin";
          }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereFlashDriveDirEntryMsg_t::fileName, std::string("a.bin"))); }},
        {{18, "start", "outputsCleared()", nullptr, [](d_t d, a_t) { return d.allOutputs().isEmpty(); }},
         [](vectorFixture_t& f) {
             // As with the directory start, an output is reported first to give the output start
             // something to remove. That report raises a different signal, so it does not disturb
             // the one this row watches.
             hemisphereOutputAsciiMsg_t m;
             m.entries = {{"GPGGA", 1.0}};
             f.inject(m);
             f.inject(hemisphereOutputStartMsg_t());
         }},
        {{19, "text", "outputConfigUpdated(vorn_common_qt::hemispherePort_t,vorn_common_qt::hemisphereMessageId_t,double)",
          nullptr,
          [](d_t d, a_t a) {
              // An output is looked up by port and by message id, where true marks a text message.
              // 0.2 has no exact binary form, so a rate that passed through a float on its way
              // would fail the == here.
              return d.messageOutput(hemisphere_family::PORT_B, {"GPGGA", true}) == 5.0 &&
                     d.messageOutput(hemisphere_family::PORT_B, {"GPVTG", true}) == 0.2 &&
                     arg<hemisphereMessageId_t>(a, 1).id == "GPGGA" && arg<double>(a, 2) == 5.0;
          },
          2},
         [](vectorFixture_t& f) {
             hemisphereOutputAsciiMsg_t m;
             m.port = hemisphere_family::PORT_B;
             m.entries = {{"GPGGA", 5.0}, {"GPVTG", 0.2}};
             f.inject(m);
         }},
        {{20, "binary", "outputConfigUpdated(vorn_common_qt::hemispherePort_t,vorn_common_qt::hemisphereMessageId_t,double)",
          nullptr,
          [](d_t d, a_t a) {
              // portOutputs() gives null for a port without a report. The null and size tests
              // stand first because firstKey() may only be called on a map that has an entry.
              const portOutputs_t* u = d.portOutputs(hemisphere_family::PORT_U);
              return u && u->size() == 1 && !u->firstKey().ascii && u->firstKey().id == "99" &&
                     d.messageOutput(hemisphere_family::PORT_U, {"99", false}) == 10.0 && arg<hemispherePort_t>(a, 0) == hemisphere_family::PORT_U;
          }},
         [](vectorFixture_t& f) {
             hemisphereOutputBinaryMsg_t m;
             m.port = hemisphere_family::PORT_U;
             // A binary message has a numeric id on the wire, while the cache keys by text: 99
             // must turn up as "99" with the ascii flag off.
             m.entries = {{99, 10.0}};
             f.inject(m);
         }},
        {{22, "3.5", "courseSmoothingUpdated(double)", &D::courseSmoothingValid,
          [](d_t d, a_t a) { return d.courseSmoothing() == 3.5 && arg<double>(a, 0) == 3.5; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereCourseSmoothingMsg_t::seconds, 3.5)); }},
        {{23, "4.5", "speedSmoothingUpdated(double)", &D::speedSmoothingValid,
          [](d_t d, a_t a) { return d.speedSmoothing() == 4.5 && arg<double>(a, 0) == 4.5; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereSpeedSmoothingMsg_t::seconds, 4.5)); }},
        {{24, "crescent", "receiverTypeInfoUpdated(vorn_common_qt::hemisphereReceiverTypeInfo_t)", &D::receiverTypeInfoValid,
          [](d_t d, a_t a) {
              return d.receiverTypeInfo().typeCode == "CV" && d.receiverTypeInfo().gpsEngine == hemisphere_family::ENGINE_CRESCENT &&
                     d.receiverTypeInfo().receiverMode == hemisphere_family::RX_MODE_ROVER &&
                     arg<hemisphereReceiverTypeInfo_t>(a, 0).typeCode == "CV";
          }},
         [](vectorFixture_t& f) {
             hemisphereReceiverTypeMsg_t m;
             // The braces fill typeCode, gpsEngine and receiverMode in this order, and the check
             // reads the three back one by one.
             m.info = {"CV", hemisphere_family::ENGINE_CRESCENT, hemisphere_family::RX_MODE_ROVER};
             f.inject(m);
         }},
        {{25, "serial", "receiverInfoUpdated(vorn_common_qt::hemisphereReceiverInfo_t)", &D::receiverInfoValid,
          [](d_t d, a_t a) {
              // The serial number has to arrive in two places: in the stored receiver info and in
              // the proxy's general serialNumber().
              return d.receiverInfo().serialNumber == "SN123" && d.receiverInfo().dspVersion == 17 &&
                     d.serialNumber() == "SN123" && arg<hemisphereReceiverInfo_t>(a, 0).dspVersion == 17;
          }},
         [](vectorFixture_t& f) {
             hemisphereReceiverInfoMsg_t m;
             // A field counts only when its bit is set. Without SERIAL_NUMBER here the text below
             // would not be taken as a reported serial number.
             m.info.mask = hemisphereReceiverInfo_t::bits::SERIAL_NUMBER | hemisphereReceiverInfo_t::bits::DSP_VERSION;
             m.info.serialNumber = "SN123";
             m.info.dspVersion = 17;
             f.inject(m);
         }},
        {{26, "3", "bootLoaderVersionUpdated(endian::u32_t)", &D::bootLoaderVersionValid,
          [](d_t d, a_t a) { return d.bootLoaderVersion() == 3 && arg<endian::u32_t>(a, 0) == 3; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereBootLoaderVersionMsg_t::version, 3u)); }},
        {{29, "position", "rtkRefPositionUpdated()", &D::rtkRefPositionValid,
          [](d_t d, a_t) { return d.rtkRefPosition().latitude == 0.5 && d.rtkRefPosition().height == 12.0; }},
         [](vectorFixture_t& f) {
             hemisphereRtkRefPositionMsg_t m;
             // Three different values, so that a mix-up in their order would show: 0.5 has to land
             // in latitude and 12.0 in height. Both have exact binary forms and can be compared
             // with ==.
             m.position = {0.5, -1.25, 12.0};
             f.inject(m);
         }},
    };
}

// The written-out rows from id 35 upwards, built by the same rules as firstRows(). Several items
// here are structures with a mask of their own, so their senders set the mask bit together with
// the field.
std::vector<row_t> secondRows()
{
    return {
        {{35, "1023", "rtkBaseStationIdUpdated()", &D::rtkBaseStationIdValid,
          [](d_t d, a_t) { return d.rtkBaseStationId() == 1023; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereRtkBaseStationIdMsg_t::stationId, 1023u)); }},
        {{36, "name", "antennaNameUpdated()", &D::antennaNameValid, [](d_t d, a_t) { return d.antennaName() == "AT300"; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereAntennaNameMsg_t::name, std::string("AT300"))); }},
        {{37, "two", "rtcm3MsgUpdated(vorn_common_qt::hemisphereRtcm3MsgType_t,bool)", nullptr,
          [](d_t d, a_t a) {
              // The first signal must be about RTCM3_1005, the first entry sent; the second entry
              // is checked through the map.
              return d.rtcm3Msgs().size() == 2 && d.rtcm3Msgs().value(hemisphere_family::RTCM3_MSM4) &&
                     arg<hemisphereRtcm3MsgType_t>(a, 0) == hemisphere_family::RTCM3_1005 && arg<bool>(a, 1);
          },
          2},
         [](vectorFixture_t& f) {
             hemisphereRtcm3MsgsEnabledMsg_t m;
             m.entries = {{hemisphere_family::RTCM3_1005, true}, {hemisphere_family::RTCM3_MSM4, true}};
             f.inject(m);
         }},
        {{57, "raim", "raimSettingsUpdated(vorn_common_qt::hemisphereRaimSettings_t)", &D::raimSettingsValid,
          [](d_t d, a_t a) { return d.raimSettings().mask == 1 && d.raimSettings().hpr == 10.0 && arg<hemisphereRaimSettings_t>(a, 0).hpr == 10.0; }},
         [](vectorFixture_t& f) {
             hemisphereRaimSettingsMsg_t m;
             // The mask is stored along with the settings: the check expects it back as 1, which
             // is the HPR bit alone.
             m.settings.mask = hemisphereRaimSettings_t::bits::HPR;
             m.settings.hpr = 10.0;
             f.inject(m);
         }},
        {{58, "model", "modelNameUpdated(std::string)", &D::modelNameValid,
          [](d_t d, a_t a) { return d.modelName() == "VS1000" && arg<std::string>(a, 0) == "VS1000"; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereModelNameMsg_t::name, std::string("VS1000"))); }},
        {{59, "menu", "menuVersionUpdated(std::string)", &D::menuVersionValid,
          [](d_t d, a_t a) { return d.menuVersion() == "2.1" && arg<std::string>(a, 0) == "2.1"; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereMenuVersionMsg_t::version, std::string("2.1"))); }},
        {{77, "14", "bdsOffsetUpdated(endian::u32_t)", &D::bdsOffsetValid,
          [](d_t d, a_t a) { return d.bdsOffset() == 14 && arg<endian::u32_t>(a, 0) == 14; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereBdsOffsetMsg_t::offset, 14u)); }},
        {{79, "8", "positionPrecisionUpdated(endian::u32_t)", &D::positionPrecisionValid,
          [](d_t d, a_t a) { return d.positionPrecision() == 8 && arg<endian::u32_t>(a, 0) == 8; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemispherePositionPrecisionMsg_t::precision, 8u)); }},
        // The longitude arrives in radians and is kept so.
        {{80, "selected", "lbandSelectedSatInfoUpdated()", nullptr,
          [](d_t d, a_t) {
              // 0x0b is 1 + 2 + 8, the three bits joined in the sender below. The longitude is
              // compared exactly, so a conversion would fail: -1.7453 rad is about -100 degrees.
              return d.lbandSelectedSatInfo().mask == 0x0b && d.lbandSelectedSatInfo().longitude == -1.7453 &&
                     d.lbandSelectedSatInfo().usedFrequency == 1545.9;
          }},
         [](vectorFixture_t& f) {
             hemisphereLbandSelectedSatMsg_t m;
             m.info.mask = hemisphereLbandSelectedSatInfo_t::bits::REQUESTED_FREQUENCY |
                           hemisphereLbandSelectedSatInfo_t::bits::FREQUENCY | hemisphereLbandSelectedSatInfo_t::bits::LONGITUDE;
             // The requested and the used frequency are separate fields with separate mask bits;
             // the check reads the used one.
             m.info.requestedFrequency = 1545.9;
             m.info.usedFrequency = 1545.9;
             m.info.longitude = -1.7453;
             f.inject(m);
         }},
        {{81, "one", "lbandSatInfoUpdated(vorn_common_qt::hemisphereLbandSatInfo_t)", nullptr,
          [](d_t d, a_t a) {
              // The satellites are kept as a list that grows with each report, so one report must
              // leave one element. The id is read from the cache and the frequency from the
              // signal, which covers both copies of the structure.
              return d.lbandSatInfo().size() == 1 && d.lbandSatInfo().first().satId == 7 &&
                     arg<hemisphereLbandSatInfo_t>(a, 0).frequency == 1539.8325;
          }},
         [](vectorFixture_t& f) {
             hemisphereLbandSatInfoMsg_t m;
             m.info.mask = hemisphereLbandSatInfo_t::bits::FREQUENCY | hemisphereLbandSatInfo_t::bits::SAT_ID;
             m.info.frequency = 1539.8325;
             m.info.satId = 7;
             f.inject(m);
         }},
        {{82, "start", "lbandSatInfoCleared()", nullptr, [](d_t d, a_t) { return d.lbandSatInfo().isEmpty(); }},
         [](vectorFixture_t& f) {
             // A satellite report goes in before the start message, in the same way as for the
             // file listing and the outputs above.
             f.inject(hemisphereLbandSatInfoMsg_t());
             f.inject(hemisphereLbandSatInfoStartMsg_t());
         }},
        {{89, "progress", "rtkFixProgressUpdated(vorn_common_qt::hemisphereRtkFixProgress_t)", &D::rtkFixProgressValid,
          [](d_t d, a_t a) { return d.rtkFixProgress().satCount == 11 && arg<hemisphereRtkFixProgress_t>(a, 0).satCount == 11; }},
         [](vectorFixture_t& f) {
             hemisphereRtkFixProgressMsg_t m;
             // The progress structure has a mask too, and the satellite count is the only field
             // announced here.
             m.progress.mask = hemisphereRtkFixProgress_t::bits::SAT_COUNT;
             m.progress.satCount = 11;
             f.inject(m);
         }},
        {{90, "stats", "rtkStatsUpdated(vorn_common_qt::hemisphereRtkStats_t)", &D::rtkStatsValid,
          [](d_t d, a_t a) {
              // The cache is checked for the age and for the signal entry, and the signal's copy
              // for the fix mode, so between them they cover what sampleStats() filled in.
              return d.rtkStats().diffAge == 7 && d.rtkStats().signalStats.size() == 1 &&
                     arg<hemisphereRtkStats_t>(a, 0).fixMode == hemisphere_family::RTK_FIX_FIXED;
          }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereRtkStatsMsg_t::stats, sampleStats())); }},
        {{93, "stats", "lbandStatsUpdated()", nullptr,
          [](d_t d, a_t) {
              // This item carries its own valid flag and time stamp next to the value, which is
              // why the row has no separate valid getter.
              return d.lbandStats().valid && d.lbandStats().time == 1700000000.5 && d.lbandStats().value.ber1 == 12;
          }},
         [](vectorFixture_t& f) {
             hemisphereLbandStatsMsg_t m;
             m.stats.mask = hemisphereLbandStats_t::bits::BER1;
             m.stats.ber1 = 12;
             // The time stamp belongs to the message, beside the stats and not inside them. The
             // half second shows that the time is kept as a double: a float of this size cannot
             // even tell single seconds apart.
             m.timestamp = 1700000000.5;
             f.inject(m);
         }},
        {{94, "nav", "extNavInfoUpdated(vorn_common_qt::hemisphereExtNavInfo_t)", &D::extNavInfoValid,
          [](d_t d, a_t a) { return d.extNavInfo().gpsWeek == 2290 && arg<hemisphereExtNavInfo_t>(a, 0).velocityUp == -0.25; }},
         [](vectorFixture_t& f) {
             // The week is checked in the cache and the velocity in the signal's argument. The
             // negative value would also reveal a lost sign.
             hemisphereExtNavInfoMsg_t m;
             m.info.gpsWeek = 2290;
             m.info.velocityUp = -0.25;
             f.inject(m);
         }},
        {{95, "pdop", "altitudeAidingConfigUpdated()", &D::altitudeAidingConfigValid,
          [](d_t d, a_t) {
              return d.altitudeAidingConfig().mode == hemisphere_family::ALT_AID_PDOP && d.altitudeAidingConfig().pdop == 4.5;
          }},
         [](vectorFixture_t& f) {
             hemisphereAltitudeAidingConfigMsg_t m;
             // The mode and its limit belong together, so the check wants both: the PDOP mode and
             // the 4.5 that goes with it.
             m.config.mode = hemisphere_family::ALT_AID_PDOP;
             m.config.pdop = 4.5;
             f.inject(m);
         }},
        {{96, "fom", "smartLinkConfigUpdated(vorn_common_qt::hemisphereSmartLinkConfig_t)", &D::smartLinkConfigValid,
          [](d_t d, a_t a) { return d.smartLinkConfig().fom == 0.75 && arg<hemisphereSmartLinkConfig_t>(a, 0).fom == 0.75; }},
         [](vectorFixture_t& f) { f.inject(withField(&hemisphereSmartLinkConfigMsg_t::config, hemisphereSmartLinkConfig_t{0.75})); }},
        // The message's vector-device flag is not kept: the cache says what
        // the proxy is.
        {{103, "transit", "dynamicModeConfigUpdated()", &D::dynamicModeConfigValid,
          [](d_t d, a_t) {
              return d.dynamicModeConfig().mode == hemisphere_family::DYN_MODE_TRANSIT && d.dynamicModeConfig().isVectorDevice;
          }},
         [](vectorFixture_t& f) {
             hemisphereDynamicModeConfigMsg_t m;
             m.config.mode = hemisphere_family::DYN_MODE_TRANSIT;
             // Sent as false on purpose. The check expects true, so a proxy that copied the flag
             // from the message would fail the row.
             m.config.isVectorDevice = false;
             f.inject(m);
         }},
    };
}

// The one place where the tables come together. The dispatch test runs these rows, and
// otherIdsAreIgnored() takes its handled ids from them, so a row added to any table enters the
// first test and leaves the second.
std::vector<row_t> allRows()
{
    std::vector<row_t> rows = firstRows();
    // The two functions have the same type, so their addresses can form one list. Each part() call
    // returns a temporary vector that lives until the inner loop is done, and the rows are copied
    // out of it.
    for (auto* part : {&secondRows, &flagRows})
        for (auto& r : part())
            rows.push_back(r);
    return rows;
}

// Every signal of the proxy's class (its own, not the base's), spied on.
struct allSignals_t {
    // The object's real class is scanned through metaObject(), so for a heading receiver the
    // signals added by the derived proxy are spied on as well.
    explicit allSignals_t(QObject* o)
    {
        const QMetaObject* mo = o->metaObject();
        // Qt numbers the methods of a class after those of its bases. Starting at the method count
        // of remoteDevice_t therefore skips what the base declares. The "2" put before each
        // signature is the mark that the SIGNAL() macro adds and that QSignalSpy expects.
        for (int i = remoteDevice_t::staticMetaObject.methodCount(); i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                spies.emplace_back(new QSignalSpy(o, (QByteArray("2") + mo->method(i).methodSignature()).constData()));
    }
    // The spies are held by raw pointer and deleted here, so an object of this type must not be
    // copied: both copies would delete the same spies.
    ~allSignals_t()
    {
        for (auto* s : spies)
            delete s;
    }
    // Gives the signature of the first spy, in the order of Qt's method numbers, that has caught
    // something, and an empty string when none has. The spies are not reset, so a signal once
    // caught stays visible in later calls.
    QString fired() const
    {
        for (auto* s : spies)
            if (!s->isEmpty())
                return QString::fromLatin1(s->signal());
        return QString();
    }
    std::vector<QSignalSpy*> spies;
};

} // namespace

// Each test function builds its own fixture, so none depends on what another left in a cache or on
// the order in which they run. As the class is declared in a source file with Q_OBJECT, the moc
// output has to be included at the end.
class hemisphereDispatchTest : public QObject {
    Q_OBJECT
private slots:
    void eachHandledMessageStoresSetsItsBitAndSignals()
    {
        for (const row_t& r : allRows()) {
            // A member such as r.send cannot be named in a capture list, so the pointer is copied
            // to a local that the lambda takes by value.
            const auto send = r.send;
            // An empty string means that the row passed; otherwise the text says why it did not.
            // QVERIFY2 leaves the function at the first failing row, so later rows are not run in
            // that case.
            const QString why = dispatchRowFailure<vectorFixture_t, D>(
                r.row, QByteArray(r.row.signal), [send](vectorFixture_t& f) { send(f); });
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }

    // The cache holds the new value when the signal fires.
    void theCacheIsUpdatedBeforeTheSignal()
    {
        vectorFixture_t f;
        QVERIFY(f.dev);
        bool seen = false;
        // Within one thread the slot runs inside the emit, so the lambda reads the cache as it is
        // at that very moment. If the signal came before the store, or did not come at all, seen
        // would stay false.
        connect(f.dev, &D::activePortUpdated, this, [&] { seen = f.dev->activePortValid() && f.dev->activePort() == hemisphere_family::PORT_D; });
        f.inject(withField(&hemisphereActivePortMsg_t::port, hemisphere_family::PORT_D));
        QVERIFY(seen);
        // Reset before the second half; the true left over from the port would otherwise hide an
        // output signal that came too early.
        seen = false;
        // The lookup uses the signal's own arguments. An output not yet stored reads as 0.0, which
        // differs from the 2.0 sent below.
        connect(f.dev, &D::outputConfigUpdated, this, [&](hemispherePort_t port, const hemisphereMessageId_t& id, double rate) {
            seen = f.dev->messageOutput(port, id) == rate;
        });
        hemisphereOutputAsciiMsg_t out;
        out.entries = {{"GPRMC", 2.0}};
        f.inject(out);
        QVERIFY(seen);
    }

    // Ids without a row (the query, what only the application sends, the
    // heading prefix on a model without heading, unknown ids) change
    // nothing and raise nothing.
    void otherIdsAreIgnored()
    {
        // A set, because some ids have more than one row, such as 6 and 8.
        std::set<unsigned> handled;
        for (const row_t& r : allRows())
            handled.insert(r.row.id);
        handled.insert(14);  // its own case below
        // Twelve non-zero bytes are enough for a flag or a single number to decode in full. An id
        // that was handled after all would thus show up and not be dropped as too short.
        const std::vector<std::uint8_t> junk = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        // Two models are needed because of id 49: a model without heading has to ignore it, while
        // the vector model handles it.
        for (const char* word : {eclipseWord, vectorWord}) {
            modelFixture_t f(word);
            QVERIFY(f.dev);
            allSignals_t spies(f.dev);
            // Guards the test itself. Without spies fired() would be empty whatever happened, and
            // every check below would pass.
            QVERIFY(spies.spies.size() > 70);
            // Runs from 0 to 129, past the highest id in the tables, which is 103, so that ids
            // beyond the known range are tried too.
            for (unsigned id = 0; id < 130; ++id) {
                // Id 49 is left out for the vector model only. Making a QByteArray of the word
                // compares the text and not the two pointers.
                if (handled.count(id) || (id == 49 && QByteArray(word) == vectorWord))
                    continue;
                f.inject(id, junk);
                // Checked after each id because the spies keep what they caught; the first id that
                // raises a signal is then the one named in the message.
                QVERIFY2(spies.fired().isEmpty(), qPrintable(QString("id %1: %2").arg(id).arg(spies.fired())));
            }
            // Silence is not enough: an item could have been stored without a signal. These three
            // stand as samples for the cache.
            QVERIFY(!f.dev->activePortValid() && !f.dev->elevationMaskValid() && f.dev->allOutputs().isEmpty());
        }
    }

    // A row decodes the whole message before it stores: a message cut
    // short changes nothing.
    void aShortMessageChangesNothing()
    {
        vectorFixture_t f;
        QSignalSpy spy(f.dev, &D::diffSourceUpdated);
        // The source byte is there in full. A proxy that stored each field as soon as it was read
        // would already have taken it over before finding the type missing.
        f.inject(8, {0x03, 0x04});  // both fields announced, the type missing
        QCOMPARE(spy.count(), 0);
        QVERIFY(!f.dev->diffSourceValid());
        // The same rule for a message with a list: not even an empty entry for the port may be
        // left behind.
        f.inject(19, {0x00, 0x02, 0x00, 0x00, 0x00});  // two entries announced, none there
        QVERIFY(f.dev->allOutputs().isEmpty());
    }

    // Unlike the short message this one is complete; its mask simply announces nothing. All
    // signals are watched, so neither the source nor the type may be reported, and both stay
    // invalid.
    void diffSourceTypeWithoutFieldsChangesNothing()
    {
        vectorFixture_t f;
        allSignals_t spies(f.dev);
        f.inject(hemisphereDiffSourceTypeMsg_t());
        QVERIFY(spies.fired().isEmpty());
        QVERIFY(!f.dev->diffSourceValid() && !f.dev->diffTypeValid());
    }

    // Valid with a report that lists nothing; later reports add and replace
    // without clearing.
    void diffTypesEnabledAddUp()
    {
        vectorFixture_t f;
        QSignalSpy spy(f.dev, &D::diffTypeEnabledUpdated);
        // The item becomes valid because a report has come, not because it has entries. The signal
        // goes out per entry, so an empty report raises none.
        f.inject(hemisphereDiffTypesEnabledMsg_t());
        QVERIFY(f.dev->diffTypesEnabledValid());
        QCOMPARE(spy.count(), 0);
        hemisphereDiffTypesEnabledMsg_t m;
        m.entries = {{hemisphere_family::DIFF_TYPE_ATLAS, true}, {hemisphere_family::DIFF_TYPE_ROX, true}};
        f.inject(m);
        // The second report names ATLAS alone. The map goes from ATLAS on and ROX on to ATLAS off
        // and ROX on, so its size stays 2.
        m.entries = {{hemisphere_family::DIFF_TYPE_ATLAS, false}};
        f.inject(m);
        QCOMPARE(f.dev->diffTypesEnabled().size(), 2);
        // The default of true makes a missing ATLAS differ from one that was switched off.
        QCOMPARE(f.dev->diffTypesEnabled().value(hemisphere_family::DIFF_TYPE_ATLAS, true), false);
        QCOMPARE(f.dev->diffTypesEnabled().value(hemisphere_family::DIFF_TYPE_ROX), true);
    }

    // A removed drive takes the open file, the free space (both invalid
    // again) and the listing with it, each with its signal, and last the
    // connected flag; a closed file clears the open file.
    void flashDriveRemovalClearsItsItems()
    {
        vectorFixture_t f;
        // The four items are filled first, so that the removal has something to take away; the
        // check below makes sure that the file and the free space really were valid.
        f.inject(withField(&hemisphereFlashDriveConnectedMsg_t::connected, true));
        f.inject(withField(&hemisphereFlashDriveOpenFileMsg_t::fileName, std::string("run.bin")));
        f.inject(withField(&hemisphereFlashDriveFreeSpaceMsg_t::freeSpace, std::uint64_t(1024)));
        f.inject(withField(&hemisphereFlashDriveDirEntryMsg_t::fileName, std::string("run.bin")));
        QVERIFY(f.dev->flashDriveOpenFileValid() && f.dev->flashDriveFreeSpaceValid());

        // Each slot writes down the state it sees while its signal is raised. The list therefore
        // proves the order of the signals and also that each item was cleared before its own
        // signal.
        QStringList order;
        connect(f.dev, &D::flashDriveOpenFileUpdated, this, [&] {
            order << QString("file %1 %2").arg(f.dev->flashDriveOpenFileValid()).arg(QString::fromStdString(f.dev->flashDriveOpenFile()));
        });
        connect(f.dev, &D::flashDriveFreeSpaceUpdated, this, [&] {
            order << QString("space %1 %2").arg(f.dev->flashDriveFreeSpaceValid()).arg(f.dev->flashDriveFreeSpace());
        });
        connect(f.dev, &D::flashDriveFilesCleared, this, [&] { order << QString("files %1").arg(f.dev->flashDriveFiles().size()); });
        connect(f.dev, &D::flashDriveConnectedUpdated, this, [&](bool on) { order << QString("connected %1").arg(on); });
        f.inject(withField(&hemisphereFlashDriveConnectedMsg_t::connected, false));
        // "file 0 " ends in a space because the file name put after it is empty. The 0 is the
        // valid bit for the file and the space, the number of entries for the listing, and the
        // flag itself for the connection.
        QCOMPARE(order, QStringList({"file 0 ", "space 0 0", "files 0", "connected 0"}));
        // The connected flag is the exception: it stays valid, since "not connected" is itself a
        // reported value.
        QVERIFY(f.dev->flashDriveConnectedValid() && !f.dev->flashDriveConnected());

        f.inject(withField(&hemisphereFlashDriveOpenFileMsg_t::fileName, std::string("next.bin")));
        QVERIFY(f.dev->flashDriveOpenFileValid());
        // Opening next.bin has raised the file signal as well and left an entry in the list, which
        // must go before the close is compared.
        order.clear();
        f.inject(hemisphereFlashDriveCloseFileMsg_t());
        // Closing touches the open file alone. A signal for the free space, the listing or the
        // connection would add a line and fail the comparison.
        QCOMPARE(order, QStringList({"file 0 "}));
    }

    // Reports of one port add up; a known name replaces its rate; the
    // output start empties every port. A binary block and a text message of
    // the same text are one key.
    void outputReportsAddUpPerPort()
    {
        vectorFixture_t f;
        hemisphereOutputAsciiMsg_t a;
        a.port = hemisphere_family::PORT_A;
        a.entries = {{"GPGGA", 1.0}};
        f.inject(a);
        // Port A then holds two outputs: GPGSV is new, and GPGGA goes from 1.0 to 5.0 in place of
        // a second entry.
        a.entries = {{"GPGSV", 0.2}, {"GPGGA", 5.0}};
        f.inject(a);
        a.port = hemisphere_family::PORT_C;
        // A text message whose name is the digit 1, chosen to meet the binary block 1 further down
        // on the same port.
        a.entries = {{"1", 20.0}};
        f.inject(a);
        QCOMPARE(f.dev->portOutputs(hemisphere_family::PORT_A)->size(), 2);
        QCOMPARE(f.dev->messageOutput(hemisphere_family::PORT_A, {"GPGGA", true}), 5.0);
        // An output that was not reported reads as a rate of 0.0. The null check after it also
        // shows that merely asking for the rate did not create an entry for port B.
        QCOMPARE(f.dev->messageOutput(hemisphere_family::PORT_B, {"GPGGA", true}), 0.0);
        QVERIFY(!f.dev->portOutputs(hemisphere_family::PORT_B));

        hemisphereOutputBinaryMsg_t b;
        b.port = hemisphere_family::PORT_C;
        // The number 1 becomes the text "1" and so meets the key that is already there: the size
        // stays 1 and the rate goes from 20.0 to 10.0.
        b.entries = {{1, 10.0}};
        f.inject(b);
        QCOMPARE(f.dev->portOutputs(hemisphere_family::PORT_C)->size(), 1);
        // Asked for as text, yet the rate of the binary block is found: the ascii flag plays no
        // part when keys are compared.
        QCOMPARE(f.dev->messageOutput(hemisphere_family::PORT_C, {"1", true}), 10.0);
        // The key itself has to be the newer one too. A plain insert into a QMap over an equal key
        // changes the value and keeps the old key, which would leave the flag at true here.
        QVERIFY(!f.dev->portOutputs(hemisphere_family::PORT_C)->firstKey().ascii);

        // Ports A and C both hold outputs at this point, so the empty result shows that the start
        // message is not limited to one port.
        f.inject(hemisphereOutputStartMsg_t());
        QVERIFY(f.dev->allOutputs().isEmpty());
    }

    // A receiver that gives no serial number leaves the base's empty.
    void receiverInfoWithoutSerialClearsTheSerialNumber()
    {
        vectorFixture_t f;
        hemisphereReceiverInfoMsg_t m;
        m.info.mask = hemisphereReceiverInfo_t::bits::SERIAL_NUMBER;
        m.info.serialNumber = "A1";
        f.inject(m);
        QCOMPARE(f.dev->serialNumber(), std::string("A1"));
        // The structure still holds "A1", but its bit is gone. The mask decides, so the second
        // report counts as one without a serial number and the old number must not linger.
        m.info.mask = hemisphereReceiverInfo_t::bits::FLEET_NUMBER;
        m.info.fleetNumber = 4;
        f.inject(m);
        QCOMPARE(f.dev->serialNumber(), std::string());
        QCOMPARE(f.dev->receiverInfo().fleetNumber, 4u);
    }

    // The heading prefix is the heading receivers' alone.
    void headingPrefixPerModel()
    {
        // Two models without heading and two with it, so that both outcomes are tried on more than
        // one model.
        const struct {
            const char* word;
            bool handled;
        } models[] = {{eclipseWord, false}, {r623Word, false}, {v500Word, true}, {vectorWord, true}};
        for (const auto& model : models) {
            modelFixture_t f(model.word);
            QVERIFY2(f.dev, model.word);
            // Gives null unless the proxy is really of the heading class. Comparing that with the
            // table ties the class chosen for a model to what the model is expected to handle.
            auto* heading = qobject_cast<remoteHemisphereHeadingDevice_t*>(f.dev);
            QCOMPARE(heading != nullptr, model.handled);
            allSignals_t spies(f.dev);
            hemisphereHeadingPrefixMsg_t m;
            m.value = true;
            f.inject(m);
            // One check for both cases: a heading model has to raise a signal, and any other model
            // has to stay silent on the very same message.
            QCOMPARE(spies.fired().isEmpty(), !model.handled);
            if (heading) {
                QVERIFY(heading->headingPrefixValid() && heading->headingPrefix());
                // fired() names the first signal caught in method order, so a signal of the base
                // proxy raised along with this one would be named instead and fail the check.
                QVERIFY(spies.fired().contains("headingPrefixUpdated(bool)"));
            }
        }
    }

    // The selected satellite's id goes to the base's correction-satellite
    // items, with its time stamp; the AGC level is no SNR: the SNR stays
    // unknown, and the quality panel shows "--" with no light for it.
    void lbandReportsFeedTheCorrectionSatellite()
    {
        vectorFixture_t f;
        hemisphereLbandSelectedSatMsg_t sel;
        // No satellite id is announced, so the frequency alone must not make the correction
        // satellite valid.
        sel.info.mask = hemisphereLbandSelectedSatInfo_t::bits::FREQUENCY;
        f.inject(sel);
        QVERIFY(!f.dev->corrSatId().valid);
        // The mask is replaced and not extended, so this report announces the id and nothing else.
        sel.info.mask = hemisphereLbandSelectedSatInfo_t::bits::SAT_ID;
        sel.info.satId = 98;
        f.inject(sel);
        QVERIFY(f.dev->corrSatId().valid);
        QCOMPARE(f.dev->corrSatId().value, 98);

        hemisphereLbandStatsMsg_t stats;
        // An error-rate report without any signal level comes first, and it must not make the SNR
        // valid either.
        stats.stats.mask = hemisphereLbandStats_t::bits::BER2;
        stats.timestamp = 100.0;
        f.inject(stats);
        QVERIFY(!f.dev->corrSatSnr().valid);
        vorn_common_qt_gui::qualityPanel_t panel;
        panel.setDevice(f.dev);
        // The same time stamps the stats and refreshes the panel, so the reading is as fresh as it
        // can be and a missing SNR cannot be put down to old data.
        const double now = vorn_common_qt::dataTimestamp();
        // From here on the report announces the AGC level alone; BER2 drops out with the new mask.
        stats.stats.mask = hemisphereLbandStats_t::bits::AGC;
        stats.stats.agc = 1500;
        stats.timestamp = now;
        f.inject(stats);
        // Makes sure that the report was accepted, so that the invalid SNR after it means "not
        // given" and not "message lost".
        QVERIFY(f.dev->lbandStats().valid);
        QVERIFY(!f.dev->corrSatSnr().valid);
        panel.refresh(now);
        const auto lights = panel.lights();
        // Has to come before the index 4 below: the comparison ends the test when there are fewer
        // lights.
        QCOMPARE(lights.size(), 5);
        QCOMPARE(lights[4]->label(), QString("Corr. SNR"));
        QCOMPARE(lights[4]->valueText(), QString());   // drawn as "--"
        // The cast gives QCOMPARE the same type on both sides.
        QCOMPARE(lights[4]->quality(), int(vorn_common_qt_gui::qualityNone));
    }
};

} // namespace dispatch_cases

using dispatch_cases::hemisphereDispatchTest;

// The macro gets the class name without its namespace, which the using-declaration above makes
// possible.
SUITE_QTEST_CLASS(hemisphereDispatchTest)
#include "dispatchTest.moc"
