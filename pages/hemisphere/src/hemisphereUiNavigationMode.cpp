#include "vorn-gui-hemisphere/hemisphereUiNavigationMode.h"

#include "ui_hemisphereUiNavigationMode.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/helpLink.h"

#include <cstdint>
#include <vector>

namespace vorn_common_qt_gui {

using vorn_common_qt::hemisphereAltitudeAidingConfig_t;
using vorn_common_qt::hemisphereAltitudeAidingMode_t;
using vorn_common_qt::hemisphereDynamicMode_t;
using vorn_common_qt::hemisphereDynamicModeConfig_t;
using vorn_common_qt::remoteBramlet_t;

namespace {

constexpr unsigned altitudeModeCount = 5;  // Never .. Always (Geoidal)
constexpr unsigned dynamicModeCount = 4;   // DP .. High

// One on/off row: the proxy item's operations and the row's widgets by
// name. An inverted row shows "Yes" when the receiver's item is false.
struct switchRow_t {
    bool (remoteBramlet_t::*valid)() const;
    bool (remoteBramlet_t::*value)() const;
    void (remoteBramlet_t::*updated)(bool);
    void (remoteBramlet_t::*set)(bool);
    void (remoteBramlet_t::*query)();
    const char* label;
    const char* combo;
    bool inverted;
};

#define NAV_SWITCH(item, Item, widgets, inverted)                                                                     \
    switchRow_t{&remoteBramlet_t::item##Valid, &remoteBramlet_t::item, &remoteBramlet_t::item##Updated,              \
                &remoteBramlet_t::set##Item, &remoteBramlet_t::query##Item, widgets "Label", widgets "Combo", inverted}

// The rows in submit and query order.
const std::vector<switchRow_t>& switchRows()
{
    static const std::vector<switchRow_t> rows = {
        NAV_SWITCH(sbasRangingMode, SbasRangingMode, "sbasRanging", false),
        NAV_SWITCH(sureTrackMode, SureTrackMode, "sureTrack", false),
        NAV_SWITCH(forestMode, ForestMode, "forest", false),
        NAV_SWITCH(tunnelMode, TunnelMode, "tunnel", false),
        NAV_SWITCH(uncorrectedSatsMode, UncorrectedSatsMode, "mixed", false),
        NAV_SWITCH(gpsOffMode, GpsOffMode, "gps", true),
        NAV_SWITCH(l1OnlyMode, L1OnlyMode, "l1Only", false),
        NAV_SWITCH(glonassOffMode, GlonassOffMode, "glonass", true),
        NAV_SWITCH(glonassRtcm3Mode, GlonassRtcm3Mode, "glonassRtcm3", false),
        NAV_SWITCH(beidouOffMode, BeidouOffMode, "beidou", true),
        NAV_SWITCH(signalGalileo, SignalGalileo, "galileo", false),
    };
    return rows;
}

#undef NAV_SWITCH

// The mode's name with the parameter the mode uses: "PDOP Threshold, 2.5".
QString altitudeAidingText(const hemisphereAltitudeAidingConfig_t& c)
{
    QString text = vorn_common_qt::toString(c.mode);
    switch (unsigned(c.mode)) {
    case 1:
        return text + QStringLiteral(", %1").arg(c.pdop, 0, 'f', 1);
    case 2:
        return text + QStringLiteral(", %1").arg(unsigned(c.satCount));
    case 3:
    case 4:
        return text + QStringLiteral(", %1").arg(vorn_common_qt::distanceString(
                          c.fixedHeight, guiSettings_t::get()->distanceUnit(), 1));
    default:
        return text;
    }
}

unsigned comboMode(const QComboBox* combo, unsigned none)
{
    bool ok = false;
    const unsigned mode = combo->currentData().toUInt(&ok);
    return ok ? mode : none;
}

} // namespace

struct hemisphereUiNavigationMode_t::private_t {
    remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiNavigationMode form;
    pageBinding_t binding;
    std::vector<bindingGroup_t*> switches;
    bindingGroup_t* altitudeAiding = nullptr;
    bindingGroup_t* dynamicMode = nullptr;
};

hemisphereUiNavigationMode_t::hemisphereUiNavigationMode_t(remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    d->proxy = proxy;
    auto& f = d->form;
    f.setupUi(this);
    for (unsigned m = 0; m < altitudeModeCount; ++m)
        f.altitudeAidingModeCombo->addItem(vorn_common_qt::toString(hemisphereAltitudeAidingMode_t(m)), m);
    connect(f.altitudeAidingModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &hemisphereUiNavigationMode_t::updateAltitudeAidingMode);
    updateAltitudeAidingMode();
    f.fixedHeightEdit->setPrecision(1);
    f.fixedHeightEdit->allowNegative(true);
    for (unsigned m = 0; m < dynamicModeCount; ++m)
        f.dynamicModeCombo->addItem(vorn_common_qt::toString(hemisphereDynamicMode_t(m)), m);
    linkLabelToHelp(f.noteLabel, QStringLiteral("hemisphere/navModes.html"));
    connectFrameButtons(this, f.buttonBox);
    bindSwitches();
    bindAltitudeAiding();
    bindDynamicMode();
    d->binding.updateAll();
}

hemisphereUiNavigationMode_t::~hemisphereUiNavigationMode_t()
{
    delete d;
}

void hemisphereUiNavigationMode_t::bindSwitches()
{
    remoteBramlet_t* p = d->proxy;
    for (const switchRow_t& row : switchRows()) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(row.label));
        auto* combo = findChild<QComboBox*>(QString::fromLatin1(row.combo));
        auto& group = d->binding.yesNo([p, row] { return (p->*row.valid)(); },
                                       [p, row] { return (p->*row.value)() != row.inverted; }, label, combo);
        // A row starts on "No" and keeps its last choice while the receiver
        // says nothing; it is sent only once the receiver has reported it.
        group.keepItemWhileUnknown({combo});
        d->binding.follow(p, row.updated, group);
        d->switches.push_back(&group);
    }
}

void hemisphereUiNavigationMode_t::bindAltitudeAiding()
{
    remoteBramlet_t* p = d->proxy;
    auto& f = d->form;
    alignNumberEdit(f.pdopThresholdLineEdit, 4, 1);
    d->altitudeAiding = &d->binding.add(
        [p] { return p->altitudeAidingConfigValid(); }, {f.altitudeAidingModeLabel},
        [p, &f] { f.altitudeAidingModeLabel->setText(altitudeAidingText(p->altitudeAidingConfig())); },
        {f.altitudeAidingModeCombo, f.pdopThresholdLineEdit, f.satCountLineEdit, f.fixedHeightEdit},
        [p, &f] {
            const auto& c = p->altitudeAidingConfig();
            f.altitudeAidingModeCombo->setCurrentIndex(f.altitudeAidingModeCombo->findData(unsigned(c.mode)));
            if (unsigned(c.mode) == 1)
                setEditDouble(f.pdopThresholdLineEdit, c.pdop, 4, 1);
            else if (unsigned(c.mode) == 2)
                setEditUInt(f.satCountLineEdit, c.satCount, 2);
            else if (unsigned(c.mode) == 3 || unsigned(c.mode) == 4)
                f.fixedHeightEdit->setDistance(c.fixedHeight, vorn_common_qt::distanceUnit_t(0));
        });
    // The mode list starts on "Never", as the stack below it does.
    d->altitudeAiding->keepItemWhileUnknown({f.altitudeAidingModeCombo});
    d->binding.follow(p, &remoteBramlet_t::altitudeAidingConfigUpdated, *d->altitudeAiding);
    // The fixed height in the label follows the unit preference at once, as
    // its edit does.
    connect(guiSettings_t::get(), &guiSettings_t::distanceUnitChanged, this, [p, &f] {
        if (p->altitudeAidingConfigValid())
            f.altitudeAidingModeLabel->setText(altitudeAidingText(p->altitudeAidingConfig()));
    });
}

// The receiver reports a dynamic mode only while its settings match one of
// the presets; in none of them it reports nothing. So the group opens as
// soon as the receiver answers this page at all: the label stays "--" and
// the list on no item until a preset comes back, and the operator can
// choose one and send it.
void hemisphereUiNavigationMode_t::bindDynamicMode()
{
    remoteBramlet_t* p = d->proxy;
    auto& f = d->form;
    auto answered = [p] {
        if (p->dynamicModeConfigValid() || p->altitudeAidingConfigValid())
            return true;
        for (const switchRow_t& row : switchRows())
            if ((p->*row.valid)())
                return true;
        return false;
    };
    d->dynamicMode = &d->binding.add(
        answered, {f.dynamicModeLabel},
        [p, &f] {
            f.dynamicModeLabel->setText(p->dynamicModeConfigValid() ? vorn_common_qt::toString(p->dynamicModeConfig().mode)
                                                                    : vorn_common_qt::NoDataString);
        },
        {f.dynamicModeCombo},
        [p, &f] {
            f.dynamicModeCombo->setCurrentIndex(
                p->dynamicModeConfigValid() ? f.dynamicModeCombo->findData(unsigned(p->dynamicModeConfig().mode)) : -1);
        });
    // Before any answer the list shows its first preset, disabled; an
    // answer without a preset empties it.
    d->dynamicMode->keepItemWhileUnknown({f.dynamicModeCombo});
    d->binding.follow(p, &remoteBramlet_t::dynamicModeConfigUpdated, *d->dynamicMode);
    d->binding.follow(p, &remoteBramlet_t::altitudeAidingConfigUpdated, *d->dynamicMode);
    for (const switchRow_t& row : switchRows())
        d->binding.follow(p, row.updated, *d->dynamicMode);
}

unsigned hemisphereUiNavigationMode_t::selectedAltitudeAidingMode() const
{
    return comboMode(d->form.altitudeAidingModeCombo, altitudeModeCount);
}

unsigned hemisphereUiNavigationMode_t::selectedDynamicMode() const
{
    return comboMode(d->form.dynamicModeCombo, dynamicModeCount);
}

void hemisphereUiNavigationMode_t::updateAltitudeAidingMode()
{
    auto& f = d->form;
    switch (selectedAltitudeAidingMode()) {
    case 1:
        f.altitudeAidingModeStack->setCurrentWidget(f.pdopPage);
        break;
    case 2:
        f.altitudeAidingModeStack->setCurrentWidget(f.satCountPage);
        break;
    case 3:
    case 4:
        f.altitudeAidingModeStack->setCurrentWidget(f.alwaysPage);
        break;
    default:
        f.altitudeAidingModeStack->setCurrentWidget(f.neverPage);
    }
}

// Rows in table order, then altitude aiding, then the dynamic mode; a row
// or group the receiver has not reported is left out, and so is altitude
// aiding while its parameter does not read (the operator is told).
void hemisphereUiNavigationMode_t::submit()
{
    remoteBramlet_t* p = d->proxy;
    const auto& rows = switchRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        bool yes = false;
        if (yesNoToSend(*d->switches[i], findChild<QComboBox*>(QString::fromLatin1(rows[i].combo)), yes))
            (p->*rows[i].set)(yes != rows[i].inverted);
    }
    errorText_t errors;
    hemisphereAltitudeAidingConfig_t aiding;
    if (altitudeAidingToSend(errors, aiding))
        p->setAltitudeAidingConfig(aiding);
    const unsigned dynamicMode = selectedDynamicMode();
    if (d->dynamicMode->sendable() && dynamicMode < dynamicModeCount) {
        hemisphereDynamicModeConfig_t c;
        c.mode = hemisphereDynamicMode_t(dynamicMode);
        c.isVectorDevice = p->isVector();
        p->setDynamicModeConfig(c);
        d->dynamicMode->countSend();
    }
    errors.report(this);
}

// The mode's one parameter as the operator sees it: an emptied threshold
// or a height that does not read is refused, never sent as 0 or as the
// last good value.
bool hemisphereUiNavigationMode_t::altitudeAidingToSend(errorText_t& errors,
                                                        hemisphereAltitudeAidingConfig_t& c) const
{
    auto& f = d->form;
    const bindingGroup_t& group = *d->altitudeAiding;
    const unsigned mode = selectedAltitudeAidingMode();
    if (!group.sendable() || mode >= altitudeModeCount)
        return false;
    c.mode = hemisphereAltitudeAidingMode_t(mode);
    if (mode == 1) {
        double pdop = 0.0;
        if (!doubleToSend(group, f.pdopThresholdLineEdit, 0.0, 99.9, tr("PDOP Threshold must be "), errors, pdop))
            return false;
        c.pdop = pdop;
        return true;
    }
    if (mode == 2) {
        unsigned count = 0;
        if (!uintToSend(group, f.satCountLineEdit, 0, 99, tr("Sat Count must be "), errors, count))
            return false;
        c.satCount = std::uint8_t(count);
        return true;
    }
    if (mode == 3 || mode == 4) {
        if (!f.fixedHeightEdit->isValid()) {
            errors << tr("Fixed Height is not a valid height") << Qt::endl;
            return false;
        }
        c.fixedHeight = f.fixedHeightEdit->meters();
    }
    group.countSend();
    return true;
}

void hemisphereUiNavigationMode_t::reset()
{
    d->binding.resetAll();
}

void hemisphereUiNavigationMode_t::query()
{
    remoteBramlet_t* p = d->proxy;
    for (const switchRow_t& row : switchRows())
        (p->*row.query)();
    p->queryAltitudeAidingConfig();
    p->queryDynamicModeConfig();
}

} // namespace vorn_common_qt_gui
