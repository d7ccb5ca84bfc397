/*
 * Holds the tables that tie the form's lists and labels to bit numbers in outputEnabled, and the
 * helpers that test, set, count and copy those bits. The settings page and its submit code both
 * work through them, so a bit number has to mean the same output here and in the read functions.
 * Raw data differs from the other groups in that its bits depend on the input device's type.
 */
#include "outputSettingsPrivate.h"

#include "vorn-common-qt/strings.h"

namespace vorn_common_qt_gui {

namespace output_page {

using vorn_common_qt::outputCfg_t;

// Bit 3 has no row, and DTM, bit 0, comes last. A sentence added here also needs its bit in
// summaryBits, or copyGroup will not carry it over.
std::vector<bitRow_t> nmeaSentenceRows(Ui_outputUiSettings& f)
{
    return {{f.outputGgaLabel, f.outputGgaCombo, 1},  {f.outputGllLabel, f.outputGllCombo, 2},
            {f.outputGsaLabel, f.outputGsaCombo, 4},  {f.outputGstLabel, f.outputGstCombo, 5},
            {f.outputGsvLabel, f.outputGsvCombo, 6},  {f.outputHdtLabel, f.outputHdtCombo, 7},
            {f.outputRmcLabel, f.outputRmcCombo, 8},  {f.outputRotLabel, f.outputRotCombo, 9},
            {f.outputThsLabel, f.outputThsCombo, 10}, {f.outputVtgLabel, f.outputVtgCombo, 11},
            {f.outputZdaLabel, f.outputZdaCombo, 12}, {f.outputDtmLabel, f.outputDtmCombo, 0}};
}

// Entries are picked by the enum's value, so their order must follow formatGroup_t. The table is
// static, which keeps the returned reference valid.
const std::vector<int>& summaryBits(formatGroup_t group)
{
    static const std::array<std::vector<int>, formatGroupCount> bits = {{
        {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {13, 14},
        {19},
        {},  // by input type
        {17, 18},
        {15, 16},
    }};
    return bits[std::size_t(group)];
}

// The five slots run parallel to rawCombos and rawValueLabels: almanac, ephemeris, two raw
// measurements, PVT. For Dalrek the PVT slot is bit 30. A type that matches no name, the empty one
// included, gets rawNone throughout.
rawRows_t rawRowsFor(const std::string& type)
{
    if (type == vorn_common_qt::deviceNameDalrek)
        return {27, 28, 29, rawUntouched, 30};
    if (type == vorn_common_qt::deviceNameMisket)
        return {31, 32, 33, 34, 35};
    if (type == vorn_common_qt::deviceNamePannix)
        return {rawNone, rawNone, rawNone, rawNone, 36};
    if (type == vorn_common_qt::deviceNameTorvel)
        return {rawNone, rawNone, rawNone, rawNone, 37};
    return {rawNone, rawNone, rawNone, rawNone, rawNone};
}

std::array<QComboBox*, 5> rawCombos(Ui_outputUiSettings& f)
{
    return {f.outputAlmanacCombo, f.outputEphemerisCombo, f.outputRawMeas1Combo, f.outputRawMeas3Combo,
            f.outputPvtCombo};
}

std::array<QLabel*, 5> rawValueLabels(Ui_outputUiSettings& f)
{
    return {f.outputAlmanacLabel, f.outputEphemerisLabel, f.outputRawMeas1Label, f.outputRawMeas3Label,
            f.outputPvtLabel};
}

// A bit outside the array reads as off, so a short record from the device needs no special care:
// bit 19 of a 15-bit array is false.
bool enableBit(const outputCfg_t& cfg, int bit)
{
    return bit >= 0 && bit < cfg.outputEnabled.size() && cfg.outputEnabled.testBit(bit);
}

// Grows the array first when the bit lies beyond it: bit 19 in a 15-bit array makes it 20 long,
// even when switching off. Negative bits are not caught, so callers must filter them, as readRaw
// does.
void setEnableBit(outputCfg_t& cfg, int bit, bool on)
{
    if (bit >= cfg.outputEnabled.size())
        cfg.outputEnabled.resize(bit + 1);
    cfg.outputEnabled.setBit(bit, on);
}

QString yesNoText(bool on) { return on ? vorn_common_qt::YesString : vorn_common_qt::NoString; }

// With bits 13 and 14 given and only 14 on, the text is "1 Enabled".
QString summaryText(const outputCfg_t& cfg, const std::vector<int>& bits)
{
    int count = 0;
    for (int bit : bits)
        count += enableBit(cfg, bit) ? 1 : 0;
    return count == 0 ? QStringLiteral("Disabled") : QStringLiteral("%1 Enabled").arg(count);
}

// Gives an empty string when there is no controller or no device on the port, so callers can
// compare the result without a null check.
std::string deviceTypeOn(const vorn_common_qt::remoteController_t* controller, int portId)
{
    const vorn_common_qt::remoteDevice_t* device = controller ? controller->device(portId) : nullptr;
    return device ? device->deviceInfo().type() : std::string();
}

// Touches only the named group's fields in the target, so groups can be copied one by one in any
// order.
void copyGroup(formatGroup_t group, const outputCfg_t& from, outputCfg_t& to)
{
    // Both ends are included: copyBits(19, 19) copies one bit.
    auto copyBits = [&](int first, int last) {
        for (int bit = first; bit <= last; ++bit)
            setEnableBit(to, bit, enableBit(from, bit));
    };
    switch (group) {
    case nmeaGroup:
        to.nmeaVersion = from.nmeaVersion;
        to.strictNmea = from.strictNmea;
        for (int bit : summaryBits(nmeaGroup))
            setEnableBit(to, bit, enableBit(from, bit));
        to.forceTalker = from.forceTalker;
        to.ggaRefId = from.ggaRefId;
        to.ggaWqlQuality = from.ggaWqlQuality;
        break;
    case vornGroup:
        copyBits(13, 14);
        break;
    case dpggaGroup:
        copyBits(19, 19);
        to.dpggaPrefix = from.dpggaPrefix;
        to.limitFixModeMax = from.limitFixModeMax;
        to.limitRefStationId = from.limitRefStationId;
        to.filterOutput = from.filterOutput;
        to.maxHdop = from.maxHdop;
        to.maxError = from.maxError;
        to.minSats = from.minSats;
        to.min3dTime = from.min3dTime;
        break;
    case rawGroup:
        copyBits(27, 37);
        break;
    case otherGroup:
        copyBits(17, 18);
        break;
    case mbrtkGroup:
        copyBits(15, 16);
        to.hdtTalker = from.hdtTalker;
        to.ttmTargetNumber = from.ttmTargetNumber;
        to.rangeIncludesVertical = from.rangeIncludesVertical;
        break;
    case formatGroupCount:
        break;
    }
}

} // namespace output_page

} // namespace vorn_common_qt_gui
