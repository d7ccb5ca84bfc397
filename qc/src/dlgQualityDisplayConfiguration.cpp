/*
 * Edits the thresholds and colour options by which quality values are displayed, using a widget
 * supplied by the device GUI. The settings object belongs to the device side and is changed in
 * place: useDefaults resets it, submit fills it from the widget, and loadSettings fills it from
 * older configuration keys. After each of these the widget is given the settings again, so it
 * shows what is stored.
 */
#include "tarsel/qc/dlgQualityDisplayConfiguration.h"

#include "qcSettingsForms.h"

#include "vorn-common-qt/qualitySettings.h"
#include "vorn_common_qt_gui/qcBases.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"

#include "zqconfig/config.h"

#include <QPushButton>

namespace tarsel {
namespace qc {

namespace {
using vorn_common_qt::qualitySettings_t;

// A threshold kept under an older key, read into its field.
struct olderKey_t
{
    const char *key;
    // A member pointer to the target field. Each table row sets either this one or unsignedField
    // and leaves the other null.
    float qualitySettings_t::*floatField;
    unsigned qualitySettings_t::*unsignedField;
};

// The read order of the older keys; the first one must be present for any
// of the others to be taken over.
const olderKey_t olderKeys[] = {
    {"qc_color_freq_ca", nullptr, &qualitySettings_t::colorFreqCa},
    {"qc_color_mode_auto_2d", nullptr, &qualitySettings_t::colorModeAuto2d},
    {"qc_pdop_less", &qualitySettings_t::pdopLess, nullptr},
    {"qc_pdop_greater", &qualitySettings_t::pdopGreater, nullptr},
    {"qc_hdop_less", &qualitySettings_t::hdopLess, nullptr},
    {"qc_hdop_greater", &qualitySettings_t::hdopGreater, nullptr},
    {"qc_vdop_less", &qualitySettings_t::vdopLess, nullptr},
    {"qc_vdop_greater", &qualitySettings_t::vdopGreater, nullptr},
    {"qc_age_less", nullptr, &qualitySettings_t::ageLess},
    {"qc_age_greater", nullptr, &qualitySettings_t::ageGreater},
    {"qc_sat_used_greater", nullptr, &qualitySettings_t::satUsedGreater},
    {"qc_sat_used_less", nullptr, &qualitySettings_t::satUsedLess},
    {"qc_fom_less", &qualitySettings_t::fomLess, nullptr},
    {"qc_fom_greater", &qualitySettings_t::fomGreater, nullptr},
    {"qc_snr_greater", &qualitySettings_t::snrGreater, nullptr},
    {"qc_snr_less", &qualitySettings_t::snrLess, nullptr},
    {"qc_type_corr_yellow", nullptr, &qualitySettings_t::typeCorrYellow},
    {"qc_type_corr_red", nullptr, &qualitySettings_t::typeCorrRed},
};

// Picks the overload of get by the field's type and returns its result. For qc_pdop_less
// floatField is set, so the value goes to s.pdopLess; for qc_age_less it is null, so the value
// goes to s.ageLess. A row with both pointers null would dereference a null member pointer.
bool readOlderKey(zqconfig::config_t &config, const std::string &key, const olderKey_t &k, qualitySettings_t &s)
{
    if (k.floatField)
        return config.get(key, s.*k.floatField);
    return config.get(key, s.*k.unsignedField);
}
} // namespace

struct dlgQualityDisplayConfiguration_t::private_t
{
    Ui_dlgQualityDisplayConfiguration ui;
};

dlgQualityDisplayConfiguration_t::dlgQualityDisplayConfiguration_t(tarsel::context_t *context, QWidget *parent)
    : qcDeviceDialog_t(context, parent), d(new private_t)
{
    d->ui.setupUi(this);
    connect(d->ui.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &dlgQualityDisplayConfiguration_t::submit);
    connect(d->ui.buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(d->ui.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, this,
            &dlgQualityDisplayConfiguration_t::reset);
    // Opening the dialog therefore resets the device's settings when they and a widget are
    // present; loadSettings can then put stored values over the defaults.
    useDefaults();
}

dlgQualityDisplayConfiguration_t::~dlgQualityDisplayConfiguration_t() { delete d; }

// Asked for anew on each call and not cached, so no stale pointer has to be tracked. The result
// can be null, and callers test it.
vorn_common_qt_gui::qualityConfigWidget_t *dlgQualityDisplayConfiguration_t::activeConfigWidget() const
{
    vorn_common_qt_gui::tarselDeviceGui_t *gui = deviceGui();
    return gui ? gui->qualityConfigWidget() : nullptr;
}

void dlgQualityDisplayConfiguration_t::useDefaults()
{
    qualitySettings_t *settings = deviceQualitySettings();
    vorn_common_qt_gui::qualityConfigWidget_t *widget = activeConfigWidget();
    // Both are needed before anything changes: without a widget the settings are not reset either.
    if (!settings || !widget)
        return;
    settings->reset();
    widget->setQualitySettings(settings);
    updateUi();
}

void dlgQualityDisplayConfiguration_t::updateUi()
{
    qualitySettings_t *settings = deviceQualitySettings();
    vorn_common_qt_gui::qualityConfigWidget_t *widget = activeConfigWidget();
    if (!settings || !widget) {
        // With nothing to edit the buttons are greyed out; a later call that finds both enables
        // them again.
        d->ui.buttonsGroup->setEnabled(false);
        return;
    }
    d->ui.buttonsGroup->setEnabled(true);
    // Adding is done once per widget, while the call to setCurrentWidget below brings the active
    // one to the front each time.
    if (d->ui.stackedWidget->indexOf(widget) < 0)
        d->ui.stackedWidget->addWidget(widget);
    widget->setQualitySettings(settings);
    d->ui.stackedWidget->setCurrentWidget(widget);
    reset();
}

// Only fills the widget; the settings themselves stay as they are, which is what drops unsubmitted
// edits.
void dlgQualityDisplayConfiguration_t::reset()
{
    qualitySettings_t *settings = deviceQualitySettings();
    if (vorn_common_qt_gui::qualityConfigWidget_t *widget = activeConfigWidget(); settings && widget)
        widget->setQualitySettings(settings);
}

void dlgQualityDisplayConfiguration_t::submit()
{
    qualitySettings_t *settings = deviceQualitySettings();
    vorn_common_qt_gui::qualityConfigWidget_t *widget = activeConfigWidget();
    if (!settings || !widget)
        return;
    widget->getQualitySettings(settings);
    // Given back at once, so the widget shows the values as the settings hold them.
    widget->setQualitySettings(settings);
    updateUi();
    emit configurationModified();
}

void dlgQualityDisplayConfiguration_t::loadSettings(zqconfig::config_t &config, int index)
{
    // Names tarselDialog_t directly, so any loading step that qcDeviceDialog_t adds is passed
    // over.
    vorn_common_qt_gui::tarselDialog_t::loadSettings(config, index);
    qualitySettings_t *settings = deviceQualitySettings();
    vorn_common_qt_gui::qualityConfigWidget_t *widget = activeConfigWidget();
    if (!settings || !widget)
        return;
    bool first = true;
    for (const olderKey_t &k : olderKeys) {
        const bool found = readOlderKey(config, outputKey(k.key), k, *settings);
        // Only the first key decides. Without qc_color_freq_ca the loop ends before qc_pdop_less
        // is even looked up; with it, a missing qc_fom_less does not keep qc_fom_greater from
        // being read.
        if (first && !found)
            return;
        first = false;
    }
    widget->setQualitySettings(settings);
    updateUi();
}

} // namespace qc
} // namespace tarsel
