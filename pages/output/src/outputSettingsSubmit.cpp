// Apply: one whole configuration record, every format group read from the
// form. A group the input device's rules have closed is read as it stands:
// the rules set its outputs to "No", so the record asks for none of them.
// A list left on no item keeps what the device reported.

#include "outputSettingsPrivate.h"

#include "vorn_common_qt_gui/deviceSelectWidget.h"
#include "vorn_common_qt_gui/errorText.h"

#include "vorn-common-qt/strings.h"

namespace vorn_common_qt_gui {

using vorn_common_qt::outputCfg_t;
using namespace output_page;

namespace {

// Builds an outputCfg_t from the form's lists and edits, and hands it to the output device only
// when the input port and the numbers are valid. submitOutputConfig starts each format group from
// a copy of the device's current values, then the read function for that group lays the form over
// it. The small take functions leave their target alone when a list has no item or a text is not a
// number. Failures gather in one errorText_t, which submit reports at the end.
void takeIndex(const QComboBox* combo, int& member)
{
    if (combo->currentIndex() >= 0)
        member = combo->currentIndex();
}

void takeFlag(const QComboBox* combo, bool& member)
{
    if (combo->currentIndex() >= 0)
        member = combo->currentIndex() != 0;
}

void takeBit(const QComboBox* combo, outputCfg_t& cfg, int bit)
{
    if (combo->currentIndex() >= 0)
        setEnableBit(cfg, bit, combo->currentIndex() != 0);
}

bool takeFloat(const QLineEdit* edit, float& member, const char* message, errorText_t& errors)
{
    bool ok = false;
    const double v = edit->text().toDouble(&ok);
    if (!ok) {
        errors << message << Qt::endl;
        return false;
    }
    member = float(v);
    return true;
}

template <typename T>
bool takeInt(const QLineEdit* edit, T& member, const char* message, errorText_t& errors)
{
    bool ok = false;
    // Base 10 is fixed, so "010" is ten and "0x10" fails.
    const int v = edit->text().toInt(&ok, 10);
    if (!ok) {
        errors << message << Qt::endl;
        return false;
    }
    member = T(v);
    return true;
}

void readNmea(Ui_outputUiSettings& f, outputCfg_t& cfg)
{
    takeIndex(f.nmeaVersionCombo, cfg.nmeaVersion);
    takeFlag(f.strictNmeaCombo, cfg.strictNmea);
    for (const bitRow_t& row : nmeaSentenceRows(f))
        takeBit(row.combo, cfg, row.bit);
    takeIndex(f.forceTalkerCombo, cfg.forceTalker);
    takeIndex(f.ggaRefCombo, cfg.ggaRefId);
    // The stored quality is the list index plus one: the first item gives 1, the third gives 3.
    if (f.ggaWqlQualityCombo->currentIndex() >= 0)
        cfg.ggaWqlQuality = f.ggaWqlQualityCombo->currentIndex() + 1;
}

void readVorn(Ui_outputUiSettings& f, outputCfg_t& cfg)
{
    takeBit(f.outputNavqCombo, cfg, 13);
    takeBit(f.outputSatsCombo, cfg, 14);
}

bool readDpgga(Ui_outputUiSettings& f, outputCfg_t& cfg, errorText_t& errors)
{
    takeBit(f.outputDpggaCombo, cfg, 19);
    takeIndex(f.dpggaPrefixCombo, cfg.dpggaPrefix);
    takeFlag(f.dpggaFixModeMaxCombo, cfg.limitFixModeMax);
    takeFlag(f.dpggaStationIdLimitCombo, cfg.limitRefStationId);
    takeFlag(f.filterOutputCombo, cfg.filterOutput);
    // The filter limits are read whatever the filter flag says.
    bool ok = takeFloat(f.maxHdopLineEdit, cfg.maxHdop, "Invalid DPGGA Max HDOP", errors);
    // The call stands left of "&& ok" so that it runs even after an earlier failure; the other way
    // round, a bad HDOP would hide the messages for the edits after it.
    ok = takeFloat(f.maxErrorLineEdit, cfg.maxError, "Invalid DPGGA Max Error", errors) && ok;
    ok = takeInt(f.minSatsLineEdit, cfg.minSats, "Invalid DPGGA Min Sats", errors) && ok;
    ok = takeInt(f.min3dTimeLineEdit, cfg.min3dTime, "Invalid DPGGA Min 3D Time", errors) && ok;
    return ok;
}

// Only the chosen input type's raw bits can be set.
void readRaw(Ui_outputUiSettings& f, outputCfg_t& cfg, const std::string& type)
{
    // copyGroup has just brought over the device's bits 27 to 37; clearing them drops what was
    // enabled for another input type.
    for (int bit = 27; bit <= 37; ++bit)
        setEnableBit(cfg, bit, false);
    const rawRows_t rows = rawRowsFor(type);
    const auto combos = rawCombos(f);
    // rows and combos run in parallel: for Misket, slot 4 holds 35, so the PVT list decides bit
    // 35. A list without an item counts as off here, as the bits are already cleared.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] >= 0)
            setEnableBit(cfg, rows[i], combos[i]->currentIndex() > 0);
}

void readOther(Ui_outputUiSettings& f, outputCfg_t& cfg)
{
    takeBit(f.outputRtcmCombo, cfg, 17);
    takeBit(f.outputTss1Combo, cfg, 18);
}

bool readMbrtk(Ui_outputUiSettings& f, outputCfg_t& cfg, errorText_t& errors)
{
    takeBit(f.outputHehdtCombo, cfg, 15);
    takeIndex(f.hdtTalkerCombo, cfg.hdtTalker);
    takeBit(f.outputTtmCombo, cfg, 16);
    // Parsed even with TTM output off, so a bad text here still holds back the whole record.
    const bool ok = takeInt(f.ttmTargetNumLineEdit, cfg.ttmTargetNumber, "Invalid TTM Target Number", errors);
    takeFlag(f.rangeVerticalCombo, cfg.rangeIncludesVertical);
    return ok;
}

} // namespace

void outputUiSettings_t::submit()
{
    errorText_t errors;
    submitOutputConfig(errors);
    errors.report(this);
}

void outputUiSettings_t::submitOutputConfig(errorText_t& errors)
{
    // Nothing goes out before the device's configuration has seeded the
    // form: the record would be the form's defaults.
    if (!d->device || !d->configFilled || !d->device->outputCfgValid())
        return;
    const outputCfg_t current = d->device->outputCfg();
    // Starts from the type's defaults, not from current: a field set neither by copyGroup nor
    // below goes out with its default.
    outputCfg_t cfg;
    bool ok = true;

    const unsigned id = d->form.deviceSelectWidget->selectedDevice();
    // A bad port does not return at once, so the number edits are still checked and their messages
    // come in the same report.
    if (id == deviceSelectWidget_t::NoDevice || int(id) < 0) {
        errors << "Invalid port id" << Qt::endl;
        ok = false;
    }
    cfg.inputPortId = std::uint8_t(id & 0xff);
    const std::string type = deviceTypeOn(d->controller, int(id));
    if (type == vorn_common_qt::deviceNamePannix)
        cfg.auxFlag = 0;

    auto& f = d->form;
    for (int g = 0; g < formatGroupCount; ++g) {
        const auto group = formatGroup_t(g);
        // Must come before the read functions: what they leave untouched would otherwise be a
        // default instead of the device's value.
        copyGroup(group, current, cfg);
        switch (group) {
        case nmeaGroup: readNmea(f, cfg); break;
        case vornGroup: readVorn(f, cfg); break;
        case dpggaGroup: ok = readDpgga(f, cfg, errors) && ok; break;
        case rawGroup: readRaw(f, cfg, type); break;
        case otherGroup: readOther(f, cfg); break;
        case mbrtkGroup: ok = readMbrtk(f, cfg, errors) && ok; break;
        case formatGroupCount: break;
        }
    }
    if (ok) {
        d->device->setOutputCfg(cfg);
        d->binding.countSend();
    }
}

} // namespace vorn_common_qt_gui
