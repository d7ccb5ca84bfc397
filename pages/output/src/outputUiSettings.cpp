/*
 * Runs the output device's settings page: it binds six format groups to the device's configuration
 * and follows the input device that configuration names. updateOutputConfig runs once at
 * construction and again on each outputConfigUpdated, moving the device selector, refreshing the
 * groups and then applying the input rules. Reset takes the same steps from the stored
 * configuration. The page can outlive both devices, so their destroyed signals clear the pointers
 * that the other methods test.
 */
#include "outputSettingsPrivate.h"

#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>

namespace vorn_common_qt_gui {

using vorn_common_qt::outputCfg_t;
using vorn_common_qt::remoteDevice_t;
using namespace output_page;

namespace {

// The settings buttons in the order of the stacked pages.
std::array<QPushButton*, formatGroupCount> settingsButtons(Ui_outputUiSettings& f)
{
    return {f.nmeaSettingsButton, f.proprietarySettingsButton, f.dpggaSettingsButton,
            f.rawSettingsButton,  f.otherSettingsButton,       f.mbrtkSettingsButton};
}

// Input devices offering GGA/GSA, TSS1, HDT or RTCM (any of them).
constexpr int inputCapabilityMask = 0x8302;

} // namespace

remoteDevice_t* outputUiSettings_t::private_t::chosenDevice() const
{
    const unsigned id = form.deviceSelectWidget->selectedDevice();
    if (!controller || id == deviceSelectWidget_t::NoDevice)
        return nullptr;
    return controller->device(int(id));
}

remoteDevice_t* outputUiSettings_t::private_t::reportedInput(const outputCfg_t& cfg) const
{
    return controller ? controller->device(cfg.inputPortId) : nullptr;
}

// The chosen device's type wins over the reported one, so the raw rows can follow a selection not
// yet applied. Without a reported input the type is empty, even when a device is chosen.
std::string outputUiSettings_t::private_t::rawType(const outputCfg_t& cfg) const
{
    const remoteDevice_t* reported = reportedInput(cfg);
    if (!reported)
        return {};
    const remoteDevice_t* chosen = chosenDevice();
    return (chosen ? chosen : reported)->deviceInfo().type();
}

outputUiSettings_t::outputUiSettings_t(vorn_common_qt::remoteOutputDevice_t* device)
    : QWidget(nullptr), d(new private_t)
{
    d->device = device;
    // The controller is reached through the device's port, so a device without a port gives the
    // selector none to list from.
    if (device && device->port())
        d->controller = device->port()->controller();
    if (device)
        connect(device, &QObject::destroyed, this, &outputUiSettings_t::noticeDeviceDestroyed);
    auto& f = d->form;
    f.setupUi(this);
    alignNumberEdit(f.maxHdopLineEdit, 4, 1);
    alignNumberEdit(f.maxErrorLineEdit, 4, 1);
    f.deviceSelectWidget->init(d->controller);
    f.deviceSelectWidget->setInputOnly(true);
    // The mask 0x8302 is bits 1, 8, 9 and 15.
    f.deviceSelectWidget->setRequiredCapabilities(inputCapabilityMask, false);

    // Reads d->device at the time of the call, not the constructor's argument, so it turns false
    // once noticeDeviceDestroyed has cleared the pointer.
    auto valid = [this] { return d->device && d->device->outputCfgValid(); };
    // The show and fill functions use d->device unchecked and count on valid having been asked
    // first. They capture by value, since the binding keeps them after the constructor ends.
    auto bind = [&](formatGroup_t g, QList<QLabel*> labels, QWidget* box, void (outputUiSettings_t::*show)(const outputCfg_t&),
                    void (outputUiSettings_t::*fill)(const outputCfg_t&)) {
        // The address of the added entry is kept, so entries must not move when later groups are
        // added.
        d->groups[std::size_t(g)] = &d->binding.add(
            valid, std::move(labels), [this, show] { (this->*show)(d->device->outputCfg()); }, {box},
            [this, fill] { (this->*fill)(d->device->outputCfg()); });
    };
    QList<QLabel*> nmeaLabels{f.nmeaVersionLabel, f.strictNmeaLabel, f.forceTalkerLabel, f.ggaRefLabel,
                              f.ggaWqlQualityLabel};
    // Sentence labels come from the same table that readNmea uses, so a new row is shown and read
    // without a change here.
    for (const bitRow_t& row : nmeaSentenceRows(f))
        nmeaLabels << row.label;
    bind(nmeaGroup, nmeaLabels, f.nmeaSettingsGroupBox, &outputUiSettings_t::updateNmeaOutputConfig,
         &outputUiSettings_t::resetNmeaOutputConfig);
    bind(vornGroup, {f.outputNavqLabel, f.outputSatsLabel}, f.proprietarySettingsGroupBox,
         &outputUiSettings_t::updateVornOutputConfig, &outputUiSettings_t::resetVornOutputConfig);
    bind(dpggaGroup,
         {f.outputDpggaLabel, f.dpggaPrefixLabel, f.dpggaFixModeMaxLabel, f.dpggaStationIdLimitLabel,
          f.filterOutputLabel, f.maxHdopLabel, f.minSatsLabel, f.min3dTimeLabel, f.maxErrorLabel},
         f.dpggaSettingsGroupBox, &outputUiSettings_t::updateDpggaOutputConfig,
         &outputUiSettings_t::resetDpggaOutputConfig);
    const auto rawLabels = rawValueLabels(f);
    bind(rawGroup, QList<QLabel*>(rawLabels.begin(), rawLabels.end()), f.rawSettingsGroupBox,
         &outputUiSettings_t::updateRawOutputConfig, &outputUiSettings_t::resetRawOutputConfig);
    bind(otherGroup, {f.outputRtcmLabel, f.outputTss1Label}, f.otherSettingsGroupBox,
         &outputUiSettings_t::updateOtherOutputConfig, &outputUiSettings_t::resetOtherOutputConfig);
    bind(mbrtkGroup,
         {f.outputHehdtLabel, f.hdtTalkerLabel, f.outputTtmLabel, f.ttmTargetNumLabel, f.rangeVerticalLabel},
         f.mbrtkSettingsGroupBox, &outputUiSettings_t::updateMbrtkOutputConfig,
         &outputUiSettings_t::resetMbrtkOutputConfig);

    connectFrameButtons(this, f.buttonBox);
    for (QPushButton* b : settingsButtons(f))
        connect(b, &QPushButton::clicked, this, &outputUiSettings_t::updateSettingsGroup);
    connect(f.deviceSelectWidget, &deviceSelectWidget_t::selectedDeviceChanged, this,
            &outputUiSettings_t::checkInputDevice);
    connect(f.filterOutputCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &outputUiSettings_t::checkFilterOutput);
    if (device)
        connect(device, &vorn_common_qt::remoteOutputDevice_t::outputConfigUpdated, this,
                &outputUiSettings_t::updateOutputConfig);

    // The connections above report later changes only, so the starting state is set by direct
    // calls. updateOutputConfig goes first because it selects the input and fills the lists that
    // the checks then look at.
    updateOutputConfig();
    checkInputDevice();
    checkFilterOutput();
}

outputUiSettings_t::~outputUiSettings_t() { delete d; }

const vorn_common_qt::deviceInfo_t* outputUiSettings_t::deviceInfoFromPortId() const
{
    const remoteDevice_t* device = d->chosenDevice();
    return device ? &device->deviceInfo() : nullptr;
}

void outputUiSettings_t::updateOutputConfig()
{
    auto& f = d->form;
    const bool valid = d->device && d->device->outputCfgValid();
    if (valid) {
        const outputCfg_t& cfg = d->device->outputCfg();
        remoteDevice_t* input = d->controller ? d->controller->device(cfg.inputPortId) : nullptr;
        // Reconnects only when the input has changed; doing it on each report would pile up
        // duplicate connections.
        if (input != d->inputDevice) {
            // Drops the old input's connections to this page, so its renaming or end no longer
            // touches the label.
            if (d->inputDevice)
                d->inputDevice->disconnect(this);
            d->inputDevice = input;
            if (input) {
                connect(input, &remoteDevice_t::customNameChanged, this, &outputUiSettings_t::updateInputDeviceLabel);
                connect(input, &QObject::destroyed, this, &outputUiSettings_t::noticeInputDeviceDestroyed);
            }
        }
        // The selector moves before the groups are refreshed, because chosenDevice and rawType
        // read it.
        if (d->inputDevice && d->inputDevice->port())
            f.deviceSelectWidget->selectDevice(int(d->inputDevice->port()->id()));
    }
    // Shows every group; the first valid configuration seeds the edits.
    d->binding.updateAll();
    // configFilled opens the way for submitOutputConfig, so it is set only after the edits have
    // been seeded. The rules come after the refresh, which could otherwise undo what they set.
    if (valid) {
        d->configFilled = true;
        applyInputRules();
    }
    f.configurationGroup->setEnabled(valid);
    f.stackedWidget->setEnabled(valid);
    updateInputDeviceLabel();
}

void outputUiSettings_t::reset() { resetOutputConfig(); }

// Changes nothing on the form itself; that happens when outputConfigUpdated next fires.
void outputUiSettings_t::query()
{
    if (d->device)
        d->device->queryOutputCfg();
}

// Puts the last reported configuration back, dropping edits not applied. The port goes first and
// the rules last, the same order as in updateOutputConfig.
void outputUiSettings_t::resetOutputConfig()
{
    if (!d->device || !d->device->outputCfgValid())
        return;
    resetInputPort();
    d->binding.resetAll();
    applyInputRules();
}

void outputUiSettings_t::resetInputPort()
{
    if (!d->device || !d->device->outputCfgValid() || !d->controller)
        return;
    const remoteDevice_t* input = d->controller->device(d->device->outputCfg().inputPortId);
    // When the reported port holds no device, the selector stays where it is.
    if (input && input->port())
        d->form.deviceSelectWidget->selectDevice(int(input->port()->id()));
}

// Only greys the limits out: their text stays, and readDpgga still parses it, so a bad number in a
// disabled edit stops the record.
void outputUiSettings_t::checkFilterOutput()
{
    auto& f = d->form;
    const bool on = f.filterOutputCombo->currentIndex() != 0;
    for (QLineEdit* e : {f.maxHdopLineEdit, f.minSatsLineEdit, f.min3dTimeLineEdit, f.maxErrorLineEdit})
        e->setEnabled(on);
}

// Button i opens page i, so the raw button, fourth in the array, shows page 3. It depends on
// sender() and does nothing when called directly rather than by a button's click.
void outputUiSettings_t::updateSettingsGroup()
{
    const auto buttons = settingsButtons(d->form);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (sender() == buttons[i])
            d->form.stackedWidget->setCurrentIndex(int(i));
}

// QObject sends destroyed from its own destructor, when the derived part is already gone, so the
// device is not called here, only forgotten.
void outputUiSettings_t::noticeDeviceDestroyed()
{
    // The page stays open without its device: nothing to show or send.
    d->device = nullptr;
    auto& f = d->form;
    f.configurationGroup->setEnabled(false);
    f.stackedWidget->setEnabled(false);
    for (QAbstractButton* b : f.buttonBox->buttons())
        b->setEnabled(false);
}

void outputUiSettings_t::noticeInputDeviceDestroyed()
{
    // Cleared before the label is updated, which would otherwise call description() on a device
    // being destroyed.
    d->inputDevice = nullptr;
    updateInputDeviceLabel();
}

// Also runs when the input is renamed, so the label follows its custom name.
void outputUiSettings_t::updateInputDeviceLabel()
{
    d->form.inputDeviceLabel->setText(d->inputDevice
                                          ? d->inputDevice->description(remoteDevice_t::defaultMaxDescLength)
                                          : vorn_common_qt::NoDataString);
}

} // namespace vorn_common_qt_gui
