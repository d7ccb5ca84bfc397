// Golden contents of every Hemisphere message class.

#include "golden_rows.h"

#include "hemisphere_uimsg/messages.h"

namespace hemi_test {

namespace {

namespace hemi = vorn::hemisphere;

// Builds a row for a message class with its own ID. M is named by the caller and F is deduced from
// the fill callable. The expected contents come in ready made rather than from encoding the
// message, so a change in the message's wire layout shows up as a difference and does not move the
// expectation along with it.
template <typename M, typename F>
golden_row_t golden(const char* name, F fill, const bytes_t& contents)
{
    // The braces follow the member order of golden_row_t: name, id, make, contents. Reordering the
    // struct means reordering this list and the one in golden_bare_flag.
    return {name, M::ID,
            [fill]() -> std::unique_ptr<vorn::msg_t> {
                // Each call makes a fresh message, so a caller may alter or consume one without
                // affecting the next. The fill is captured by value because the row outlives this
                // call, and since the lambda is not mutable, the fill must be callable as const.
                auto m = std::make_unique<M>();
                fill(*m);
                // The pointer converts to the base type as it is returned, and the caller becomes
                // the owner.
                return m;
            },
            contents};
}

// A message left at its defaults.
template <typename M>
golden_row_t golden_default(const char* name, const bytes_t& contents)
{
    // The empty fill means the expected contents pin down what M's default constructor sets.
    // Changing a default changes these rows.
    return golden<M>(name, [](M&) {}, contents);
}

// The bare flags 99, 101, 102: flagMsg_t built with the identifier.
golden_row_t golden_bare_flag(const char* name, std::uint32_t id, bool on)
{
    // There is no M::ID to take here, so the caller's identifier is used twice: as the row's id
    // and, captured by value, as the constructor argument. The two cannot drift apart.
    return {name, id,
            [id, on]() -> std::unique_ptr<vorn::msg_t> {
                // flagMsg_t takes its identifier at run time, which is why golden(), with its
                // default construction, cannot serve these rows.
                auto m = std::make_unique<hemi::flagMsg_t>(id);
                m->value = on;
                return m;
            },
            wire_t().flag(on)};
}

// For classes whose whole contents are one flag byte in a member called value. The same argument
// fills the message and the expectation, so a row cannot contradict itself.
template <typename M>
golden_row_t golden_flag(const char* name, bool on)
{
    return golden<M>(name, [on](M& m) { m.value = on; }, wire_t().flag(on));
}

// Message and expectation start from the same double, so values without an exact binary form, such
// as 0.03, still agree bit for bit and need no tolerance.
template <typename M>
golden_row_t golden_f64(const char* name, double v)
{
    return golden<M>(name, [v](M& m) { m.value = v; }, wire_t().f64(v));
}

// The expectation is always four bytes wide, however small the number: a position precision of 7
// takes as much room as a boot loader version of 0x01020304.
template <typename M>
golden_row_t golden_u32(const char* name, std::uint32_t v)
{
    return golden<M>(name, [v](M& m) { m.value = v; }, wire_t().u32(v));
}

// The capture copies the string itself, not the reference. That matters because callers pass
// literals, whose temporary std::string is gone before make is ever called.
template <typename M>
golden_row_t golden_str(const char* name, const std::string& v)
{
    return golden<M>(name, [v](M& m) { m.value = v; }, wire_t().str(v));
}

// The first stretch of the table. The order inside each of these functions, and the order in which
// all_rows() joins them, is the final order, so a new row belongs at the place of its identifier
// and not simply at the end.
std::vector<golden_row_t> first_rows()
{
    // The expected bytes are built right here, while the messages are only described: each fill
    // runs later, when the row's make is called.
    return {
        golden<hemi::queryMsg_t>("query", [](auto& m) { m.id = 57; }, wire_t().u8(57)),
        golden<hemi::activePortMsg_t>("active port", [](auto& m) { m.value = hemi::PORT_C; }, wire_t().u8(2)),
        golden<hemi::elevationMaskMsg_t>("elevation mask", [](auto& m) { m.value = 15; }, wire_t().u8(15)),
        golden_u32<hemi::maxDiffAgeMsg_t>("max diff age", 2700),
        golden<hemi::serialPortConfigMsg_t>(
            "serial port config",
            [](auto& m) {
                // The port travels as one byte, 1 for PORT_B, ahead of the four-byte rate, giving
                // 5 bytes in all.
                m.port = hemi::PORT_B;
                m.baudRate = 115200;
            },
            wire_t().u8(1).u32(115200)),
        golden<hemi::sbasPrnsMsg_t>(
            "SBAS PRNs", [](auto& m) { m.prns = {131, 133, 138}; m.automatic = false; },
            wire_t().u8(3).u32(131).u32(133).u32(138).flag(false)),
        golden_default<hemi::sbasPrnsMsg_t>("SBAS PRNs default", wire_t().u8(0).flag(true)),
        golden_default<hemi::rebootMsg_t>("reboot default", wire_t().flag(false)),
        golden<hemi::rebootMsg_t>("reboot OMNI", [](auto& m) { m.value = true; }, wire_t().flag(true)),
        golden<hemi::diffSourceTypeMsg_t>(
            "diff source and type",
            [](auto& m) {
                // Bit 0 of the mask brings the source and bit 1 the type. With both set the source
                // goes first: 3, then 5 for L-band, then 1 for Atlas.
                m.mask = 3;
                m.source = hemi::DIFF_SRC_LBAND;
                m.diffType = hemi::DIFF_TYPE_ATLAS;
            },
            wire_t().u8(3).u8(5).u8(1)),
        golden<hemi::diffSourceTypeMsg_t>(
            "diff type only",
            [](auto& m) {
                // Only bit 1 is set, so the source assigned below must stay out of the contents.
                // The bytes are 2 and 10, the latter being DIFF_TYPE_RTCM3.
                m.mask = 2;
                m.source = hemi::DIFF_SRC_BEACON;
                m.diffType = hemi::DIFF_TYPE_RTCM3;
            },
            wire_t().u8(2).u8(10)),
        golden<hemi::diffSourceTypeMsg_t>("diff source only", [](auto& m) {
            // The opposite case: only the source follows the mask, as 11, and the type is left at
            // its default because it does not travel.
            m.mask = 1;
            m.source = hemi::DIFF_SRC_RTK;
        }, wire_t().u8(1).u8(11)),
        golden_default<hemi::diffSourceTypeMsg_t>("diff source and type default", wire_t().u8(0)),
        golden<hemi::diffTypesAvailableMsg_t>(
            "diff types available", [](auto& m) { m.types = {hemi::DIFF_TYPE_SBAS, hemi::DIFF_TYPE_ROX}; },
            wire_t().u8(2).u8(11).u8(7)),
        golden<hemi::diffTypesEnabledMsg_t>(
            "diff types enabled",
            [](auto& m) { m.entries = {{hemi::DIFF_TYPE_CMR, true}, {hemi::DIFF_TYPE_DFX, false}}; },
            wire_t().u8(2).u8(4).flag(true).u8(5).flag(false)),
        golden<hemi::diffConstellationsMsg_t>(
            "diff constellations",
            [](auto& m) { m.entries = {{hemi::DIFF_CONST_GLONASS, true}, {hemi::DIFF_CONST_BEIDOU, false}}; },
            wire_t().u8(2).u8(1).flag(true).u8(2).flag(false)),
        golden_flag<hemi::flashDriveConnectedMsg_t>("flash drive connected", true),
        golden<hemi::flashDriveOpenFileMsg_t>(
            "flash drive open file", [](auto& m) { m.fileName = "log01.bin"; m.append = false; },
            wire_t().str("log01.bin").flag(false)),
        golden_default<hemi::flashDriveOpenFileMsg_t>("flash drive open file default", wire_t().str("").flag(true)),
        golden_default<hemi::flashDriveCloseFileMsg_t>("flash drive close file", wire_t()),
        golden<hemi::flashDriveFreeSpaceMsg_t>("flash drive free space",
                                               [](auto& m) { m.value = 0x123456789AULL; },
                                               wire_t().u64(0x123456789AULL)),
        golden_default<hemi::flashDriveDirStartMsg_t>("flash drive dir start", wire_t()),
        golden_str<hemi::flashDriveDirEntryMsg_t>("flash drive dir entry", "TRACK.TXT"),
        golden_default<hemi::outputStartMsg_t>("output start", wire_t()),
        golden<hemi::outputAsciiMsg_t>(
            "output ascii",
            [](auto& m) {
                // A port byte and a count byte precede the blocks, and each block is a name
                // followed by its f64. With a four-byte length before each three-letter name, a
                // block takes 15 bytes and the whole message 32.
                m.port = hemi::PORT_D;
                m.blocks = {{"GGA", 1.0}, {"GSV", 0.2}};
            },
            wire_t().u8(3).u8(2).str("GGA").f64(1.0).str("GSV").f64(0.2)),
        golden<hemi::outputBinaryMsg_t>(
            "output binary",
            [](auto& m) {
                // Same shape as the ASCII message, but a block is identified by a u16 instead of a
                // string. Each block takes 10 bytes, so two of them with the port and count bytes
                // make 22.
                m.port = hemi::PORT_U;
                m.blocks = {{1, 10.0}, {209, 0.5}};
            },
            wire_t().u8(4).u8(2).u16(1).f64(10.0).u16(209).f64(0.5)),
        golden<hemi::outputOffMsg_t>("output off", [](auto& m) { m.value = hemi::PORT_FLASH_DRIVE; }, wire_t().u8(5)),
        golden_f64<hemi::courseSmoothingMsg_t>("course smoothing", 3.5),
        golden_f64<hemi::speedSmoothingMsg_t>("speed smoothing", 0.25),
        golden<hemi::receiverTypeMsg_t>(
            "receiver type",
            [](auto& m) {
                // The type code goes first, then engine and mode as one byte each, here 4 and 6.
                // The row after this one sets only the code, so its 6 and 8 are the record's
                // defaults for engine and mode.
                m.record.typeCode = "VS131";
                m.record.engine = hemi::ENGINE_CRESCENT_VECTOR;
                m.record.mode = hemi::RX_MODE_SBAS;
            },
            wire_t().str("VS131").u8(4).u8(6)),
        golden<hemi::receiverTypeMsg_t>("receiver type unrecognised", [](auto& m) { m.record.typeCode = "XZ9"; },
                                        wire_t().str("XZ9").u8(6).u8(8)),
        golden<hemi::receiverInfoMsg_t>(
            "receiver info all",
            [](auto& m) {
                // 0x3F sets all six bits, and the fields follow the mask byte in bit order: serial
                // number for bit 0 up to DSP version for bit 5.
                m.record.mask = 0x3F;
                m.record.serialNumber = "SN123";
                m.record.fleetNumber = 77;
                m.record.hardwareVersion = 3;
                m.record.productionDate = "2019-04";
                m.record.appVersion = "5.9Cb1";
                // A value with two different nonzero bytes makes a wrong byte order visible, which
                // a number like 0 would not.
                m.record.dspVersion = 0x0A0B;
            },
            wire_t().u8(0x3F).str("SN123").u32(77).u32(3).str("2019-04").str("5.9Cb1").u32(0x0A0B)),
        golden<hemi::receiverInfoMsg_t>(
            "receiver info serial and DSP",
            [](auto& m) {
                // 0x21 is bit 0 plus bit 5, so the serial number is followed directly by the DSP
                // version with nothing standing in for the four fields between them.
                m.record.mask = 0x21;
                m.record.serialNumber = "A1";
                // Set although bit 1 is clear, to show that a filled field without its bit is left
                // out.
                m.record.fleetNumber = 9;
                m.record.dspVersion = 12;
            },
            wire_t().u8(0x21).str("A1").u32(12)),
        golden_u32<hemi::bootLoaderVersionMsg_t>("boot loader version", 0x01020304),
        golden<hemi::prnsExcludedMsg_t>(
            "PRNs excluded both",
            [](auto& m) {
                // Bit 0 brings the GPS list and bit 1 the GLONASS list. Each list is a count byte
                // and then one byte per PRN: 3, then 2, 4, 17, then 1, 65. In the next row both
                // lists are empty, and a set bit still brings a count of zero.
                m.flags = 3;
                m.gpsPrns = {4, 17};
                m.glonassPrns = {65};
            },
            wire_t().u8(3).u8(2).u8(4).u8(17).u8(1).u8(65)),
        golden<hemi::prnsExcludedMsg_t>("PRNs excluded empty lists", [](auto& m) { m.flags = 3; },
                                        wire_t().u8(3).u8(0).u8(0)),
        golden<hemi::prnsExcludedMsg_t>(
            "PRNs excluded GLONASS only",
            [](auto& m) {
                // With only bit 1 set, the GLONASS list comes straight after the flags byte. The
                // GPS list holds an entry on purpose, and that entry must not appear.
                m.flags = 2;
                m.gpsPrns = {1};
                m.glonassPrns = {70, 71};
            },
            wire_t().u8(2).u8(2).u8(70).u8(71)),
        golden<hemi::errorTextMsg_t>(
            "error text",
            [](auto& m) {
                // The error code is a single byte, 1 here, ahead of the text.
                m.error = hemi::ERROR_RTK_BASE_STATION_ID;
                m.text = "$>JRTK,1,FAILED";
            },
            wire_t().u8(1).str("$>JRTK,1,FAILED")),
        golden<hemi::rtkRefPositionMsg_t>("RTK reference current", [](auto& m) {
            // A true flag ends the message. The latitude set next is there to prove that no
            // coordinate follows, even when one has been filled in.
            m.useCurrentPosition = true;
            m.record.latitude = 9.0;
        }, wire_t().flag(true)),
        golden<hemi::rtkRefPositionMsg_t>(
            "RTK reference given",
            [](auto& m) {
                // With the flag false the three coordinates follow as f64, making 25 bytes.
                m.useCurrentPosition = false;
                // The values are given by position, so the record's member order matters here. All
                // three differ, so two swapped fields would change the bytes.
                m.record = {0.9, -0.05, 41.25};
            },
            wire_t().flag(false).f64(0.9).f64(-0.05).f64(41.25)),
        golden_flag<hemi::rtkTransmitEnabledMsg_t>("RTK transmit enabled", true),
        golden<hemi::rtkTransmitStatusMsg_t>(
            "RTK transmit status",
            [](auto& m) {
                // Bit 0 brings the seconds, bit 1 the ready ports and bit 2 the transmitting
                // ports. Each list has its own count byte: 2, 0, 2 for ports A and C, then 1, 1
                // for port B.
                m.record.mask = 7;
                m.record.secondsToTransmit = 30;
                m.record.portsReady = {hemi::PORT_A, hemi::PORT_C};
                m.record.portsTransmitting = {hemi::PORT_B};
            },
            wire_t().u8(7).u32(30).u8(2).u8(0).u8(2).u8(1).u8(1)),
        golden<hemi::rtkBasePositionMsg_t>("RTK base position", [](auto& m) { m.record = {-0.6, 2.5, -12.0}; },
                                           wire_t().f64(-0.6).f64(2.5).f64(-12.0)),
        golden<hemi::rtkDistancesMsg_t>("RTK distances", [](auto& m) { m.record = {1500.5, 1200.0, -900.25, 3.0}; },
                                        wire_t().f64(1500.5).f64(1200.0).f64(-900.25).f64(3.0)),
        golden_f64<hemi::rtkBearingMsg_t>("RTK bearing", 1.25),
        golden_u32<hemi::rtkBaseStationIdMsg_t>("RTK base station id", 4095),
        golden_str<hemi::antennaNameMsg_t>("antenna name", "HEMA45"),
        golden<hemi::rtcm3MsgsEnabledMsg_t>(
            "RTCM 3 messages enabled",
            [](auto& m) { m.entries = {{hemi::RTCM3_1005, true}, {hemi::RTCM3_MSM4, true}, {hemi::RTCM3_1033, false}}; },
            wire_t().u8(3).u8(1).flag(true).u8(9).flag(true).u8(6).flag(false)),
    };
}

// Rows whose contents are one bare value, or nothing at all for the two force commands. Many share
// the same contents, since a flag is a single byte, so it is the id taken from the class that
// tells them apart.
std::vector<golden_row_t> heading_rows()
{
    return {
        golden_f64<hemi::calcAntennaSepMsg_t>("calculated antenna separation", 0.5),
        golden_f64<hemi::manualAntennaSepMsg_t>("manual antenna separation", 1.75),
        golden_flag<hemi::antennaSepExactModeMsg_t>("antenna separation exact", true),
        golden_flag<hemi::flipBoardModeMsg_t>("flip board", false),
        golden_flag<hemi::gyroAidingModeMsg_t>("gyro aiding", true),
        golden_flag<hemi::highMultipathModeMsg_t>("high multipath", true),
        golden_flag<hemi::levelModeMsg_t>("level", false),
        golden_flag<hemi::movingBaseModeMsg_t>("moving base", true),
        golden_flag<hemi::negativeTiltModeMsg_t>("negative tilt", true),
        golden_flag<hemi::tiltAidingModeMsg_t>("tilt aiding", false),
        golden_flag<hemi::rollModeMsg_t>("roll", true),
        golden_flag<hemi::headingPrefixMsg_t>("heading prefix", true),
        golden_f64<hemi::headingBiasMsg_t>("heading bias", -0.0125),
        golden_f64<hemi::pitchRollBiasMsg_t>("pitch roll bias", 0.03),
        golden_f64<hemi::headingSmoothingMsg_t>("heading smoothing", 20.0),
        golden_f64<hemi::rateOfTurnSmoothingMsg_t>("rate of turn smoothing", 2.0),
        golden_f64<hemi::pitchSmoothingMsg_t>("pitch smoothing", 10.5),
        golden_default<hemi::forceHeadingSearchMsg_t>("force heading search", wire_t()),
        golden_default<hemi::forceTiltCalibrationMsg_t>("force tilt calibration", wire_t()),
    };
}

// Mostly single flags again, apart from the masked RAIM record at the top and a few strings and
// numbers.
std::vector<golden_row_t> mode_rows()
{
    return {
        golden<hemi::raimSettingsMsg_t>(
            "RAIM HPR and false alarm",
            [](auto& m) {
                // Mask 5 is bit 0 plus bit 2, so the HPR and the false alarm probability travel.
                // The contents are 1 + 8 + 8 = 17 bytes.
                m.record.mask = 5;
                m.record.hpr = 10.0;
                // Belongs to bit 1, which is clear. Its value differs from both neighbours, so it
                // would be noticed if it slipped into the contents.
                m.record.outsideHprProbability = 0.5;
                m.record.falseAlarmProbability = 0.001;
            },
            wire_t().u8(5).f64(10.0).f64(0.001)),
        golden_str<hemi::modelNameMsg_t>("model name", "V320"),
        golden_str<hemi::menuVersionMsg_t>("menu version", "1.7"),
        golden_flag<hemi::baseModeMsg_t>("base", true),
        golden_flag<hemi::beidouOffModeMsg_t>("BeiDou off", false),
        golden_flag<hemi::cmrPlusModeMsg_t>("CMR+", true),
        golden_flag<hemi::fixedBaseModeMsg_t>("fixed base", true),
        golden_flag<hemi::forestModeMsg_t>("forest", false),
        golden_flag<hemi::glonassOffModeMsg_t>("GLONASS off", true),
        golden_flag<hemi::glonassRtcm3ModeMsg_t>("GLONASS RTCM 3", true),
        golden_flag<hemi::gpsOffModeMsg_t>("GPS off", false),
        golden_flag<hemi::gpsOnlyModeMsg_t>("GPS only", true),
        golden_flag<hemi::l1OnlyModeMsg_t>("L1 only", true),
        golden_flag<hemi::nmeaNullFieldsModeMsg_t>("NMEA null fields", false),
        golden_flag<hemi::nmeaUpdateTimeModeMsg_t>("NMEA update time", true),
        golden_flag<hemi::sbasRangingModeMsg_t>("SBAS ranging", true),
        golden_flag<hemi::sbasRangingNoRtkModeMsg_t>("SBAS ranging without RTK", false),
        golden_flag<hemi::sureTrackModeMsg_t>("SureTrack", true),
        golden_flag<hemi::tunnelModeMsg_t>("tunnel", true),
        golden_flag<hemi::uncorrectedSatsModeMsg_t>("uncorrected satellites", false),
        golden_u32<hemi::bdsOffsetMsg_t>("BDS offset", 14),
        golden_flag<hemi::ggaAllGnssMsg_t>("GGA all GNSS", true),
        golden_u32<hemi::positionPrecisionMsg_t>("position precision", 7),
    };
}

// The end of the table, with the largest masked records and the messages where a mode value, not a
// mask, decides which field follows.
std::vector<golden_row_t> last_rows()
{
    return {
        golden<hemi::lbandSelectedSatMsg_t>(
            "L-band selected all",
            [](auto& m) {
                auto& r = m.record;
                // All six bits are set and the fields travel in bit order, with the satellite id
                // as a u16 at the end: 1 + 8 + 8 + 4 + 8 + 1 + 2 = 32 bytes.
                r.mask = 0x3F;
                r.requestedFrequency = 1545.9;
                r.frequency = 1545.885;
                r.baudRate = 1200;
                r.longitude = -1.7;
                r.autoMode = true;
                r.satId = 98;
            },
            wire_t().u8(0x3F).f64(1545.9).f64(1545.885).u32(1200).f64(-1.7).flag(true).u16(98)),
        golden<hemi::lbandSelectedSatMsg_t>(
            "L-band selected longitude and id",
            [](auto& m) {
                // 0x28 is bit 3 plus bit 5, the longitude and the satellite id, so the contents
                // are 11 bytes.
                m.record.mask = 0x28;
                m.record.longitude = 0.25;
                m.record.satId = 15;
                // Bit 2 is clear, so this rate must not be sent.
                m.record.baudRate = 600;
            },
            wire_t().u8(0x28).f64(0.25).u16(15)),
        golden<hemi::lbandSatInfoMsg_t>(
            "L-band satellite",
            [](auto& m) {
                // The bits here do not mean the same as in the selected satellite record: bit 0 is
                // the frequency itself, and there is no requested frequency or automatic flag.
                m.record.mask = 0x0F;
                m.record.frequency = 1557.8;
                m.record.baudRate = 2400;
                m.record.longitude = 1.9;
                m.record.satId = 25;
            },
            wire_t().u8(0x0F).f64(1557.8).u32(2400).f64(1.9).u16(25)),
        golden_default<hemi::lbandSatInfoStartMsg_t>("L-band satellite list start", wire_t()),
        golden<hemi::lbandSatSelectMsg_t>("L-band select automatic", [](auto& m) {
            // As with the RTK reference, a true flag ends the message and the frequency assigned
            // next must be dropped.
            m.automatic = true;
            m.frequency = 1.0;
        }, wire_t().flag(true)),
        golden<hemi::lbandSatSelectMsg_t>(
            "L-band select manual",
            [](auto& m) {
                // A false flag is followed by the frequency and the baud rate, 13 bytes in all.
                m.automatic = false;
                m.frequency = 1545.845;
                m.baudRate = 4800;
            },
            wire_t().flag(false).f64(1545.845).u32(4800)),
        golden<hemi::sbasSelectedSatMsg_t>(
            "SBAS selected",
            [](auto& m) {
                // All three fields travel. The two frequencies differ only in the fourth decimal,
                // which is enough to change the bytes if they were swapped.
                m.record.mask = 7;
                m.record.prn = 133;
                m.record.requestedFrequency = 1575.42;
                m.record.frequency = 1575.4201;
            },
            wire_t().u8(7).u32(133).f64(1575.42).f64(1575.4201)),
        golden<hemi::sbasSatInfoMsg_t>(
            "SBAS satellite",
            [](auto& m) {
                // The PRN belongs to the message and not to its record, so it goes out first as a
                // u32, ahead of the record's mask byte, and no mask bit governs it.
                m.prn = 138;
                // Mask 6 brings the elevation and the azimuth. The longitude set next belongs to
                // bit 0 and stays behind.
                m.record.mask = 6;
                m.record.longitude = -2.0;
                m.record.elevation = 0.6;
                m.record.azimuth = 3.1;
            },
            wire_t().u32(138).u8(6).f64(0.6).f64(3.1)),
        golden_default<hemi::sbasSatInfoStartMsg_t>("SBAS satellite list start", wire_t()),
        golden<hemi::resetMsg_t>("reset all", [](auto& m) { m.value = hemi::RESET_ALL; }, wire_t().u8(1)),
        golden_default<hemi::saveSettingsMsg_t>("save settings", wire_t()),
        golden<hemi::rtkFixProgressMsg_t>(
            "RTK fix progress all",
            [](auto& m) {
                auto& r = m.record;
                // Seven bits give only six fields, because bits 0 and 1 share the flags byte. The
                // order is not bit order either: the base constellations of bit 6 come second, so
                // the contents begin 0x7F, 3, 2, 11 before the three sums.
                r.mask = 0x7F;
                r.flags = 3;
                r.baseConstellations = 2;
                r.satCount = 11;
                r.sum1 = 1.5;
                r.sum2 = 2.5;
                r.sum3 = 3.5;
            },
            wire_t().u8(0x7F).u8(3).u8(2).u8(11).f64(1.5).f64(2.5).f64(3.5)),
        golden<hemi::rtkFixProgressMsg_t>("RTK fix progress base constellations", [](auto& m) {
            // Only bit 6 is set. The flags value below needs bit 0 or bit 1, so the contents are
            // just 0x40 and 1.
            m.record.mask = 0x40;
            m.record.baseConstellations = 1;
            m.record.flags = 3;
        }, wire_t().u8(0x40).u8(1)),
        golden<hemi::rtkStatsMsg_t>(
            "RTK statistics all",
            [](auto& m) {
                auto& r = m.record;
                // Nine mask bits do not fit in a byte, so this record's mask is a u16. Bits 0 and
                // 1 share the slip flags, leaving eight optional fields.
                r.mask = 0x1FF;
                r.slipFlags = 2;
                r.fixMode = hemi::RTK_FIX_FLOAT;
                r.diffType = hemi::DIFF_TYPE_RTCM3;
                // Larger than 255, so the row also shows that the status keeps both bytes of its
                // u16.
                r.accuracyStatus = 0x1A5;
                r.diffAge = 3;
                r.baseDistance = 5234.5;
                r.horizontalAccuracy = 0.02;
                r.scintillation = 6;
                // No mask bit covers the signals. A count byte is followed by type, quality and a
                // number for each entry: 0, 0, 9 and then 10, 2, 4. The empty row after this one
                // still carries that count, as a zero behind the u16 mask.
                r.signals = {{hemi::SIG_TYPE_L1, hemi::SIG_QUALITY_A, 9}, {hemi::SIG_TYPE_E5AB, hemi::SIG_QUALITY_C, 4}};
            },
            wire_t()
                .u16(0x1FF)
                .u8(2)
                .u8(3)
                .u8(10)
                .u16(0x1A5)
                .u32(3)
                .f64(5234.5)
                .f64(0.02)
                .u32(6)
                .u8(2)
                .u8(0)
                .u8(0)
                .u8(9)
                .u8(10)
                .u8(2)
                .u8(4)),
        golden_default<hemi::rtkStatsMsg_t>("RTK statistics empty", wire_t().u16(0).u8(0)),
        golden<hemi::lbandStatsMsg_t>(
            "L-band statistics",
            [](auto& m) {
                // Mask 5 selects agc and ber2. The 99 in ber1 belongs to bit 1 and must be left
                // out.
                m.record.mask = 5;
                m.record.agc = 140;
                m.record.ber1 = 99;
                m.record.ber2 = 7;
                // The time stamp is a member of the message, not of the record, so it follows the
                // record without a mask bit of its own. A half second is exact in a double.
                m.timeStamp = 1700000000.5;
            },
            wire_t().u8(5).u32(140).u32(7).f64(1700000000.5)),
        golden<hemi::extNavInfoMsg_t>(
            "extended navigation info",
            [](auto& m) { m.record = {1700000001.0, 2290, 345600.5, 0.75, 1.25, -0.5, 0.125}; },
            wire_t().f64(1700000001.0).u32(2290).f64(345600.5).f64(0.75).f64(1.25).f64(-0.5).f64(0.125)),
        golden<hemi::altitudeAidingConfigMsg_t>(
            "altitude aiding sat count",
            [](auto& m) {
                // The mode decides which single value follows it. Mode 2 brings the satellite
                // threshold as one byte, so the PDOP threshold set below must not travel.
                m.record.mode = hemi::ALT_AID_SAT_COUNT;
                m.record.satCountThreshold = 7;
                m.record.pdopThreshold = 4.0;
            },
            wire_t().u8(2).u8(7)),
        golden<hemi::altitudeAidingConfigMsg_t>(
            "altitude aiding PDOP",
            [](auto& m) {
                // Mode 1 brings the PDOP threshold as an f64, so this message is 9 bytes where the
                // satellite count one is 2.
                m.record.mode = hemi::ALT_AID_PDOP;
                m.record.pdopThreshold = 4.5;
            },
            wire_t().u8(1).f64(4.5)),
        golden<hemi::altitudeAidingConfigMsg_t>(
            "altitude aiding geoidal",
            [](auto& m) {
                // Mode 4 brings the fixed height instead, with the same f64 width as the PDOP
                // threshold.
                m.record.mode = hemi::ALT_AID_GEOIDAL;
                m.record.fixedHeight = 12.5;
            },
            wire_t().u8(4).f64(12.5)),
        golden<hemi::altitudeAidingConfigMsg_t>("altitude aiding never", [](auto& m) {
            // The mode stays at its default, which travels as 0 with no value behind it, even
            // though a height has been set.
            m.record.fixedHeight = 3.0;
        }, wire_t().u8(0)),
        golden<hemi::altitudeAidingConfigMsg_t>("altitude aiding unknown mode", [](auto& m) {
            // A mode that none of the rows above uses. The expectation is that the number itself
            // goes out as the mode byte and that no value follows.
            m.record.mode = static_cast<hemi::altitudeAidingMode_t>(9);
            m.record.fixedHeight = 3.0;
        }, wire_t().u8(9)),
        golden<hemi::smartLinkConfigMsg_t>("SmartLink", [](auto& m) { m.record.fom = 0.35; }, wire_t().f64(0.35)),
        golden_bare_flag("BeiDou signals", hemi::MSG_SIGNAL_BEIDOU, true),
        golden_flag<hemi::signalGalileoMsg_t>("Galileo signals", true),
        golden_bare_flag("GLONASS signals", hemi::MSG_SIGNAL_GLONASS, false),
        golden_bare_flag("GPS signals", hemi::MSG_SIGNAL_GPS, true),
        golden<hemi::dynamicModeConfigMsg_t>(
            "dynamic mode",
            [](auto& m) {
                // The mode travels as one byte, 2 here, and the vector flag follows it.
                m.record.mode = hemi::DYN_MODE_TRANSIT;
                m.record.isVector = true;
            },
            wire_t().u8(2).flag(true)),
    };
}

// Joins the four parts into one table without sorting or checking for duplicates, so the order is
// purely that of the source.
std::vector<golden_row_t> all_rows()
{
    std::vector<golden_row_t> rows;
    // The parts are visited in the order written in the braces, which has to stay first, heading,
    // mode, last to keep the table in order.
    for (auto part : {first_rows(), heading_rows(), mode_rows(), last_rows()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

} // namespace

// Hands out the same table on every call. The reference and the rows in it stay valid until the
// program's statics are destroyed, so callers may hold on to them.
const std::vector<golden_row_t>& goldenRows()
{
    // Built on the first call, and only once even if several threads arrive together. Being local,
    // it does not depend on the order in which the source files' globals are set up.
    static const std::vector<golden_row_t> rows = all_rows();
    return rows;
}

} // namespace hemi_test
