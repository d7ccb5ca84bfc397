// Which format groups and outputs the page offers, by the type word and
// the capability bits of the input device chosen in the selector.

#include "outputSettingsPrivate.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/strings.h"

#include <QPushButton>

namespace vorn_common_qt_gui {

using namespace output_page;
namespace vcq = vorn_common_qt;

namespace {

// Sets a closed output to "No"; while no configuration is known the lists
// show no item and stay so.
void setNo(QComboBox* combo, bool known)
{
    if (known)
        combo->setCurrentIndex(0);
}

// A combo the device cannot feed is closed and set to "No"; one it can
// feed is opened with its choice kept.
void followDevice(QComboBox* combo, bool offered, bool known)
{
    combo->setEnabled(offered);
    // A list that is opened again later shows this "No"; the choice it had before closing does not
    // come back.
    if (!offered)
        setNo(combo, known);
}

// The page's enabled state also decides whether the group can be sent, so the button and the page
// must change together.
void openGroup(QPushButton* button, QWidget* page, bool open)
{
    button->setEnabled(open);
    page->setEnabled(open);
}

// In the order of the raw rows: almanac, ephemeris, measurements 1B and 3B, PVT. The label array
// in applyInputRules must keep the same order.
const char* const rawCaptions[5] = {"ALM1B: Almanac", "EPHEM1B: Ephemeris", "MEAS1B: Raw Meas.", "MEAS3B: Raw Meas.",
                                    "PVT1B: PVT"};

} // namespace

// Handles a change of the chosen input. The forced talker is set only here, so running the rules
// again does not undo the operator's own talker. The raw lists are seeded before the rules run,
// because the rules may then set closed lists to "No"; in the other order seeding could switch
// them on again.
void outputUiSettings_t::checkInputDevice()
{
    const vcq::remoteDevice_t* device = d->chosenDevice();
    if (device && device->deviceInfo().type() == vcq::deviceNameGaltrin)
        d->form.forceTalkerCombo->setCurrentIndex(6);
    followRawRows();
    applyInputRules();
}

void outputUiSettings_t::applyInputRules()
{
    auto& f = d->form;
    const vcq::remoteDevice_t* device = d->chosenDevice();
    // With no device chosen the type is empty and no capability bit is set, so every has() test
    // fails and the outputs that depend on one are closed.
    const std::string type = device ? device->deviceInfo().type() : std::string();
    const int caps = device ? device->deviceInfo().capabilities() : 0;
    // Bits count from 0: capabilities 5 is binary 101, so has(0) and has(2) hold and has(1) does
    // not.
    auto has = [caps](int bit) { return ((caps >> bit) & 1) != 0; };
    const bool known = d->device && d->device->outputCfgValid();

    followDevice(f.outputGstCombo, has(2), known);
    followDevice(f.outputGsvCombo, has(5), known);
    followDevice(f.outputDtmCombo,
                 type == vcq::deviceNameMisket || type == vcq::deviceNameDalrek || type == vcq::deviceNameNmea, known);
    // Bit 9 is needed in any case; a galtrin or NMEA input needs nothing more, other types need
    // bit 18 as well.
    followDevice(f.outputRotCombo,
                 has(9) && (type == vcq::deviceNameGaltrin || type == vcq::deviceNameNmea || has(18)), known);

    const auto raw = rawCombos(f);
    auto closeRaw = [&] {
        openGroup(f.rawSettingsButton, d->groupPage(rawGroup), false);
        for (QComboBox* c : raw)
            setNo(c, known);
    };
    // Three bits open the proprietary group, but only 0 and 19 also open the raw group. An input
    // with bit 18 alone gets the group with the NAVQ list disabled and the raw group closed.
    if (has(0) || has(18) || has(19)) {
        openGroup(f.proprietarySettingsButton, d->groupPage(vornGroup), true);
        f.outputNavqCombo->setEnabled(has(0) || has(19));
        if (has(0) || has(19)) {
            openGroup(f.rawSettingsButton, d->groupPage(rawGroup), true);
            QLabel* captions[5] = {f.almanacLabel, f.ephemerisLabel, f.rawMeas1Label, f.rawMeas3Label, f.pvtLabel};
            for (int i = 0; i < 5; ++i)
                captions[i]->setText(QString::fromLatin1(rawCaptions[i]));
            // Without bit 0 only PVT is offered; the PVT combo stays open.
            for (int i = 0; i < 4; ++i)
                raw[std::size_t(i)]->setEnabled(has(0));
        } else {
            closeRaw();
        }
    } else {
        openGroup(f.proprietarySettingsButton, d->groupPage(vornGroup), false);
        setNo(f.outputNavqCombo, known);
        setNo(f.outputSatsCombo, known);
        closeRaw();
    }

    const bool mbrtk = type == vcq::deviceNameMisket || type == vcq::deviceNameDalrek;
    openGroup(f.mbrtkSettingsButton, d->groupPage(mbrtkGroup), mbrtk);
    // This list is updated and seeded with the NMEA group, so closing the MBRTK page does not
    // reach it and it needs its own rule.
    f.ggaWqlQualityCombo->setEnabled(mbrtk);
    if (!mbrtk) {
        setNo(f.outputHehdtCombo, known);
        setNo(f.outputTtmCombo, known);
        setNo(f.rangeVerticalCombo, known);
        setNo(f.ggaWqlQualityCombo, known);
        f.ttmTargetNumLineEdit->setText(QString::number(0));
    }

    // A position output needs bits 1 and 2 together. The group opens when at least one of three
    // conditions holds, then each list follows its own: with bit 8 alone the group is open, TSS1
    // is offered, and RTCM and GGA are closed.
    const bool position = has(1) && has(2);
    openGroup(f.otherSettingsButton, d->groupPage(otherGroup), position || has(8) || has(15));
    followDevice(f.outputTss1Combo, has(8), known);
    followDevice(f.outputRtcmCombo, has(15), known);
    followDevice(f.outputGgaCombo, position, known);
    followDevice(f.outputGsaCombo, position, known);
    openGroup(f.dpggaSettingsButton, d->groupPage(dpggaGroup), position);
    if (!position)
        setNo(f.outputDpggaCombo, known);
    // The reference needs both a position and bit 16, so bit 16 alone leaves this list closed.
    followDevice(f.ggaRefCombo, position && has(16), known);
    followDevice(f.outputHdtCombo, has(9), known);
    followDevice(f.outputThsCombo, has(9), known);
}

} // namespace vorn_common_qt_gui
