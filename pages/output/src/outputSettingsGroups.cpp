// The six format groups: what each shows of a configuration (update) and
// how it seeds its edits (reset).

#include "outputSettingsPrivate.h"

#include "vorn-common-qt/strings.h"

namespace vorn_common_qt_gui {

using vorn_common_qt::outputCfg_t;
using namespace output_page;

namespace {

// Turns the stored code into the quality shown: 1 gives "2" and 2 gives "5". Any other code, 0
// included, shows the no-data text.
QString wqlQualityText(int quality)
{
    if (quality == 1)
        return QStringLiteral("2");
    if (quality == 2)
        return QStringLiteral("5");
    return vorn_common_qt::NoDataString;
}

void seedYesNo(QComboBox* combo, bool on) { combo->setCurrentIndex(on ? 1 : 0); }

} // namespace

// Like the other update methods, writes labels and leaves the edits alone, so it can run on every
// report without disturbing what the operator has entered.
void outputUiSettings_t::updateNmeaOutputConfig(const outputCfg_t& cfg)
{
    auto& f = d->form;
    // The version is used as a list index. One outside the list, such as -1, shows the no-data
    // text instead of an empty label.
    const bool versionKnown = cfg.nmeaVersion >= 0 && cfg.nmeaVersion < f.nmeaVersionCombo->count();
    f.nmeaVersionLabel->setText(versionKnown ? f.nmeaVersionCombo->itemText(cfg.nmeaVersion)
                                             : vorn_common_qt::NoDataString);
    f.strictNmeaLabel->setText(yesNoText(cfg.strictNmea));
    // The same row table drives the reset below, so each sentence's label and list stand for the
    // same enable bit.
    for (const bitRow_t& row : nmeaSentenceRows(f))
        row.label->setText(yesNoText(enableBit(cfg, row.bit)));
    f.forceTalkerLabel->setText(comboItemText(f.forceTalkerCombo, cfg.forceTalker));
    f.ggaRefLabel->setText(comboItemText(f.ggaRefCombo, cfg.ggaRefId));
    f.ggaWqlQualityLabel->setText(wqlQualityText(cfg.ggaWqlQuality));
    f.nmeaSettingsLabel->setText(summaryText(cfg, summaryBits(nmeaGroup)));
}

// Bits 13 and 14 must stay the same here and in resetVornOutputConfig, or the label and the list
// would speak of different outputs.
void outputUiSettings_t::updateVornOutputConfig(const outputCfg_t& cfg)
{
    auto& f = d->form;
    f.outputNavqLabel->setText(yesNoText(enableBit(cfg, 13)));
    f.outputSatsLabel->setText(yesNoText(enableBit(cfg, 14)));
    f.vornSettingsLabel->setText(summaryText(cfg, summaryBits(vornGroup)));
}

void outputUiSettings_t::updateDpggaOutputConfig(const outputCfg_t& cfg)
{
    auto& f = d->form;
    f.outputDpggaLabel->setText(yesNoText(enableBit(cfg, 19)));
    f.dpggaPrefixLabel->setText(comboItemText(f.dpggaPrefixCombo, cfg.dpggaPrefix));
    f.dpggaFixModeMaxLabel->setText(yesNoText(cfg.limitFixModeMax));
    f.dpggaStationIdLimitLabel->setText(yesNoText(cfg.limitRefStationId));
    f.filterOutputLabel->setText(yesNoText(cfg.filterOutput));
    // At most six significant digits with trailing zeros dropped, so 2.5 shows as "2.5".
    f.maxHdopLabel->setText(QString::number(double(cfg.maxHdop), 'g', 6));
    f.maxErrorLabel->setText(QString::number(double(cfg.maxError), 'g', 6));
    f.minSatsLabel->setText(QString::number(cfg.minSats));
    f.min3dTimeLabel->setText(QString::number(cfg.min3dTime));
    f.dpggaSettingsLabel->setText(summaryText(cfg, summaryBits(dpggaGroup)));
}

// The raw rows stand for the bits of the input chosen in the selector: a
// newly chosen input shows what the device holds for that input's bits.
void outputUiSettings_t::updateRawOutputConfig(const outputCfg_t& cfg)
{
    auto& f = d->form;
    // The rows follow the chosen input, or the reported one while none is chosen, so the same
    // configuration can read differently after a new choice.
    const rawRows_t rows = rawRowsFor(d->rawType(cfg));
    const auto labels = rawValueLabels(f);
    // The raw summary cannot use a fixed bit list as the other groups do, since the bits depend on
    // the input type.
    std::vector<int> counted;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The input type lacks this row; its label keeps the "No" that followRawRows wrote when
        // the input was chosen.
        if (rows[i] == rawUntouched)
            continue;
        labels[i]->setText(yesNoText(enableBit(cfg, rows[i])));
        // A rawNone row is -1: it shows "No" but stands for no bit, so it must stay out of the
        // count.
        if (rows[i] >= 0)
            counted.push_back(rows[i]);
    }
    f.rawSettingsLabel->setText(summaryText(cfg, counted));
}

void outputUiSettings_t::updateOtherOutputConfig(const outputCfg_t& cfg)
{
    auto& f = d->form;
    f.outputRtcmLabel->setText(yesNoText(enableBit(cfg, 17)));
    f.outputTss1Label->setText(yesNoText(enableBit(cfg, 18)));
    f.otherSettingsLabel->setText(summaryText(cfg, summaryBits(otherGroup)));
}

// The summary counts only enable bits; the talker, the target number and the vertical range are
// plain members with labels of their own.
void outputUiSettings_t::updateMbrtkOutputConfig(const outputCfg_t& cfg)
{
    auto& f = d->form;
    f.outputHehdtLabel->setText(yesNoText(enableBit(cfg, 15)));
    f.hdtTalkerLabel->setText(comboItemText(f.hdtTalkerCombo, cfg.hdtTalker));
    f.outputTtmLabel->setText(yesNoText(enableBit(cfg, 16)));
    f.ttmTargetNumLabel->setText(QString::number(unsigned(cfg.ttmTargetNumber)));
    f.rangeVerticalLabel->setText(yesNoText(cfg.rangeIncludesVertical));
    f.mbrtkSettingsLabel->setText(summaryText(cfg, summaryBits(mbrtkGroup)));
}

// Copies the device's values into the edits, replacing whatever was entered there.
void outputUiSettings_t::resetNmeaOutputConfig(const outputCfg_t& cfg)
{
    auto& f = d->form;
    // A version outside the list leaves the current choice as it is.
    if (cfg.nmeaVersion >= 0 && cfg.nmeaVersion < f.nmeaVersionCombo->count())
        f.nmeaVersionCombo->setCurrentIndex(cfg.nmeaVersion);
    seedYesNo(f.strictNmeaCombo, cfg.strictNmea);
    for (const bitRow_t& row : nmeaSentenceRows(f))
        seedYesNo(row.combo, enableBit(cfg, row.bit));
    // A value the list does not hold leaves no item chosen, so Apply keeps
    // the device's value instead of sending another.
    selectComboValue(f.forceTalkerCombo, cfg.forceTalker);
    selectComboValue(f.ggaRefCombo, cfg.ggaRefId);
    // The device counts qualities from 1 and the list from 0: quality 2 selects value 1, and 0
    // becomes -1, which leaves no item chosen.
    selectComboValue(f.ggaWqlQualityCombo, cfg.ggaWqlQuality - 1);
}

void outputUiSettings_t::resetVornOutputConfig(const outputCfg_t& cfg)
{
    seedYesNo(d->form.outputNavqCombo, enableBit(cfg, 13));
    seedYesNo(d->form.outputSatsCombo, enableBit(cfg, 14));
}

void outputUiSettings_t::resetDpggaOutputConfig(const outputCfg_t& cfg)
{
    auto& f = d->form;
    seedYesNo(f.outputDpggaCombo, enableBit(cfg, 19));
    // The prefix follows the same rule as the forced talker: a value the list does not hold leaves
    // no item chosen.
    selectComboValue(f.dpggaPrefixCombo, cfg.dpggaPrefix);
    seedYesNo(f.dpggaFixModeMaxCombo, cfg.limitFixModeMax);
    seedYesNo(f.dpggaStationIdLimitCombo, cfg.limitRefStationId);
    seedYesNo(f.filterOutputCombo, cfg.filterOutput);
    setEditDouble(f.maxHdopLineEdit, double(cfg.maxHdop), 4, 1, 'f', QLatin1Char('0'));
    setEditDouble(f.maxErrorLineEdit, double(cfg.maxError), 4, 1, 'f', QLatin1Char('0'));
    setEditUInt(f.minSatsLineEdit, cfg.minSats, 2, 10, QLatin1Char('0'));
    setEditUInt(f.min3dTimeLineEdit, cfg.min3dTime, 4, 10, QLatin1Char('0'));
}

void outputUiSettings_t::resetRawOutputConfig(const outputCfg_t& cfg)
{
    // Uses the type on the reported port, not the chosen input as updateRawOutputConfig does,
    // because the bits in the record belong to the input the device really forwards.
    const rawRows_t rows = rawRowsFor(deviceTypeOn(d->controller, cfg.inputPortId));
    const auto combos = rawCombos(d->form);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != rawUntouched)
            seedYesNo(combos[i], enableBit(cfg, rows[i]));
    // Remembers whose rows the lists now hold, so followRawRows does not seed them again while
    // that device stays chosen. It is null when the reported port has no device.
    d->rawSeededFor = d->reportedInput(cfg);
}

// Another input chosen: the raw lists start from that input's own rows. The
// reported input starts from what the device holds; any other input from
// nothing on, since what the lists held were another input's messages. A
// row the input type does not have (dalrek's raw measurements 3B) is never
// sent; it shows "No" too rather than the other input's value.
void outputUiSettings_t::followRawRows()
{
    // Before the first valid configuration has seeded the page the lists show no item, and filling
    // them with "No" would pass for a choice.
    if (!d->device || !d->configFilled || !d->device->outputCfgValid())
        return;
    vorn_common_qt::remoteDevice_t* chosen = d->chosenDevice();
    // The lists already belong to this input, so edits made in them are kept when the rules run
    // again.
    if (chosen == d->rawSeededFor)
        return;
    const outputCfg_t& cfg = d->device->outputCfg();
    // The null test matters: with nothing chosen and no device on the reported port, both sides
    // would be null and compare equal.
    if (chosen && chosen == d->reportedInput(cfg)) {
        resetRawOutputConfig(cfg);
    } else {
        // With nothing chosen the type is empty, the same lookup as for a port without a device.
        const rawRows_t rows = rawRowsFor(chosen ? chosen->deviceInfo().type() : std::string());
        const auto combos = rawCombos(d->form);
        const auto labels = rawValueLabels(d->form);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // All five lists go to "No", but only the labels of missing rows are written here; the
            // others still come from updateRawOutputConfig.
            seedYesNo(combos[i], false);
            // a row the type lacks: the device forwards none of it
            if (rows[i] == rawUntouched)
                labels[i]->setText(yesNoText(false));
        }
        // The other branch needs no such line, because resetRawOutputConfig records the reported
        // input itself.
        d->rawSeededFor = chosen;
    }
    // Comes after both branches, so the raw binding group is updated with the new list values in
    // place.
    d->groups[std::size_t(rawGroup)]->update();
}

// RTCM is bit 17 and TSS1 is bit 18, the same pair that updateOtherOutputConfig shows.
void outputUiSettings_t::resetOtherOutputConfig(const outputCfg_t& cfg)
{
    seedYesNo(d->form.outputRtcmCombo, enableBit(cfg, 17));
    seedYesNo(d->form.outputTss1Combo, enableBit(cfg, 18));
}

void outputUiSettings_t::resetMbrtkOutputConfig(const outputCfg_t& cfg)
{
    auto& f = d->form;
    seedYesNo(f.outputHehdtCombo, enableBit(cfg, 15));
    // A talker the list does not hold leaves no item chosen, while the Yes/No lists around it
    // always get one.
    selectComboValue(f.hdtTalkerCombo, cfg.hdtTalker);
    seedYesNo(f.outputTtmCombo, enableBit(cfg, 16));
    seedYesNo(f.rangeVerticalCombo, cfg.rangeIncludesVertical);
    setEditUInt(f.ttmTargetNumLineEdit, unsigned(cfg.ttmTargetNumber), 2, 10, QLatin1Char('0'));
}

} // namespace vorn_common_qt_gui
