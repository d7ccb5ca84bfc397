/*
 * Binds the heading settings on a page to the proxy. Two tables of member pointers, one for on/off
 * modes and one for numbers, drive binding, sending and querying alike. The constructor adds the
 * extra buttons, makes a binding group for each table row and then refreshes them all. Update
 * signals of the proxy feed the groups, while submit() walks the same tables and reads the widgets
 * directly, so modes_ and numbers_ must match their tables index for index. Angles are radians at
 * the proxy and signed degrees on the page.
 */
#include "headingConfigurationCore.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-page-binding/pageFrame.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace vorn_common_qt_gui {

using vorn_common_qt::remoteBramlet_t;

namespace {

// Used both to show radians as degrees and to turn typed degrees back into radians in submit().
constexpr double headingPi = 3.141592653589793;

// One on/off mode: the proxy item's operations and the row's widgets.
struct headingModeRow_t {
    // Member pointers let one loop serve all the modes. The updated pointer also identifies a row:
    // bindModes() compares it to find the roll mode.
    bool (remoteBramlet_t::*valid)() const;
    bool (remoteBramlet_t::*value)() const;
    void (remoteBramlet_t::*updated)(bool);
    void (remoteBramlet_t::*set)(bool);
    void (remoteBramlet_t::*query)();
    const char* label;
    const char* combo;
};

// Pastes the item name into the proxy's method names, so rollMode and RollMode give rollModeValid,
// setRollMode and queryRollMode. The widgets argument must be a string literal, because it is
// joined to its suffix: "orientation" becomes orientationLabel and orientationCombo.
#define HEADING_MODE(item, Item, widgets)                                                                            \
    headingModeRow_t{&remoteBramlet_t::item##Valid, &remoteBramlet_t::item, &remoteBramlet_t::item##Updated,         \
                     &remoteBramlet_t::set##Item, &remoteBramlet_t::query##Item, widgets "Label", widgets "Combo"}

const std::vector<headingModeRow_t>& headingModeRows()
{
    // This order is the order of binding, sending and querying. modes_ is filled by walking the
    // list, so modes_[i] belongs to row i.
    static const std::vector<headingModeRow_t> rows = {
        HEADING_MODE(gyroAidingMode, GyroAidingMode, "gyroAiding"),
        HEADING_MODE(tiltAidingMode, TiltAidingMode, "tiltAiding"),
        HEADING_MODE(highMultipathMode, HighMultipathMode, "highMultipath"),
        HEADING_MODE(negativeTiltMode, NegativeTiltMode, "negativeTilt"),
        HEADING_MODE(rollMode, RollMode, "orientation"),
        HEADING_MODE(movingBaseMode, MovingBaseMode, "movingBase"),
        HEADING_MODE(antennaSepExactMode, AntennaSepExactMode, "useSeparation"),
    };
    return rows;
}

#undef HEADING_MODE

// One number: the proxy item's operations, the widgets, the edit's width,
// whether it is an angle (radians at the proxy, signed degrees on the
// page), the accepted range and the error line.
struct headingNumberRow_t {
    bool (remoteBramlet_t::*valid)() const;
    double (remoteBramlet_t::*value)() const;
    void (remoteBramlet_t::*updated)(double);
    void (remoteBramlet_t::*set)(double);
    void (remoteBramlet_t::*query)();
    const char* label;
    const char* edit;
    const char* sign;  // null when the number has no sign combo
    int width;
    // Inclusive limits for the number as typed, before the sign and the unit conversion: 0 to 180
    // with a sign combo covers -180 to 180 degrees.
    double lo;
    double hi;
    const char* message;
};

#define HEADING_NUMBER(item, Item, label, edit, sign, width, lo, hi, message)                                        \
    headingNumberRow_t{&remoteBramlet_t::item##Valid, &remoteBramlet_t::item, &remoteBramlet_t::item##Updated,       \
                       &remoteBramlet_t::set##Item, &remoteBramlet_t::query##Item, label, edit, sign, width, lo, hi,  \
                       message}

const std::vector<headingNumberRow_t>& headingNumberRows()
{
    // The manual separation must stay first, because query() takes row 0 by itself to ask for the
    // calculated separation directly after it.
    static const std::vector<headingNumberRow_t> rows = {
        HEADING_NUMBER(manualAntennaSep, ManualAntennaSep, "separationLabel", "separationLineEdit", nullptr, 7, 0.1,
                       200.5, "Manual antenna separation must be 0.1 - 200.5"),
        HEADING_NUMBER(headingBias, HeadingBias, "headingBiasLabel", "headingBiasLineEdit", "headingBiasSignCombo", 7,
                       0, 180.0, "Heading bias must be -180.0 - 180.0"),
        HEADING_NUMBER(pitchRollBias, PitchRollBias, "pitchRollBiasLabel", "pitchRollBiasLineEdit",
                       "pitchRollBiasSignCombo", 6, 0, 15.0, "Pitch/roll bias must be -15.0 - 15.0"),
        HEADING_NUMBER(headingSmoothing, HeadingSmoothing, "headingSmoothingLabel", "headingSmoothingLineEdit", nullptr,
                       8, 0, 3600.0, "Heading smoothing interval must be 0.0 - 3600.0"),
        HEADING_NUMBER(rateOfTurnSmoothing, RateOfTurnSmoothing, "rotSmoothingLabel", "rotSmoothingLineEdit", nullptr,
                       8, 0, 3600.0, "Rotation smoothing interval must be 0.0 - 3600.0"),
        HEADING_NUMBER(pitchSmoothing, PitchSmoothing, "pitchSmoothingLabel", "pitchSmoothingLineEdit", nullptr, 8, 0,
                       3600.0, "Pitch smoothing interval must be 0.0 - 3600.0"),
    };
    return rows;
}

#undef HEADING_NUMBER

template <typename W>
W* headingWidget(QWidget* page, const char* name)
{
    // Yields null when no child has this name and type, so each name in the tables must exist on
    // every page given to this core.
    return page->findChild<W*>(QString::fromLatin1(name));
}

} // namespace

headingConfigurationCore_t::headingConfigurationCore_t(QWidget* page, remoteBramlet_t* proxy)
    : page_(page), proxy_(proxy)
{
    auto* box = headingWidget<QDialogButtonBox>(page, "buttonBox");
    // The two extra buttons call the proxy directly and send none of the values on the page.
    addActionButton(page, box, QStringLiteral("Reset Heading"), "resetHeadingButton", proxy,
                    [proxy] { proxy->forceHeadingSearch(); });
    addActionButton(page, box, QStringLiteral("Force Tilt Calibration"), "forceTiltCalibrationButton", proxy,
                    [proxy] { proxy->forceTiltCalibration(); });
    connectFrameButtons(page, box);
    bindModes();
    bindNumbers();
    // Comes after both bind calls so that their groups all take part, showing what the proxy
    // already knows before its next update signal.
    binding_.updateAll();
}

void headingConfigurationCore_t::bindModes()
{
    remoteBramlet_t* p = proxy_;
    auto* biasCaption = headingWidget<QLabel>(page_, "pitchRollBiasDescLabel");
    for (const headingModeRow_t& row : headingModeRows()) {
        auto* label = headingWidget<QLabel>(page_, row.label);
        auto* combo = headingWidget<QComboBox>(page_, row.combo);
        bindingGroup_t* group = nullptr;
        // Comparing the signal pointer singles out the roll mode, the one row that must also
        // change a widget outside itself, the caption of the bias row.
        if (row.updated == &remoteBramlet_t::rollModeUpdated) {
            // Orientation: the combo's own texts, and the bias row follows.
            group = &binding_.add([p, row] { return (p->*row.valid)(); }, {label},
                                  [p, row, label, combo, biasCaption] {
                                      const bool roll = (p->*row.value)();
                                      label->setText(combo->itemText(roll ? 1 : 0));
                                      biasCaption->setText(roll ? QObject::tr("Roll Bias (deg):")
                                                                : QObject::tr("Pitch Bias (deg):"));
                                  },
                                  {combo}, [p, row, combo] { combo->setCurrentIndex((p->*row.value)() ? 1 : 0); });
        } else {
            group = &binding_.yesNo([p, row] { return (p->*row.valid)(); }, [p, row] { return (p->*row.value)(); },
                                    label, combo);
        }
        // The form's first item ("No", "Pitch") stays while nothing is
        // reported: a flag list always shows one of its two values.
        group->keepItemWhileUnknown({combo});
        // The group is stored in table order, which submit() relies on when it pairs a row with
        // its group.
        binding_.follow(p, row.updated, *group);
        modes_.push_back(group);
    }
}

void headingConfigurationCore_t::bindNumbers()
{
    remoteBramlet_t* p = proxy_;
    for (const headingNumberRow_t& row : headingNumberRows()) {
        auto* label = headingWidget<QLabel>(page_, row.label);
        auto* edit = headingWidget<QLineEdit>(page_, row.edit);
        bindingGroup_t* group = nullptr;
        if (row.sign) {
            auto* sign = headingWidget<QComboBox>(page_, row.sign);
            // typed as the unsigned edits are: "2.5" reads 002.500
            alignNumberEdit(edit, row.width, 3);
            // Computed at each refresh rather than captured once, so label and edit show the
            // current value: 0.0436332 rad reads 2.500.
            const auto degrees = [p, row] { return (p->*row.value)() * 180.0 / headingPi; };
            group = &binding_.add([p, row] { return (p->*row.valid)(); }, {label},
                                  [label, degrees] { label->setText(QString::number(degrees(), 'f', 3)); },
                                  {edit, sign}, [edit, sign, degrees, row] {
                                      // The combo takes the sign and the edit the magnitude: -2.5
                                      // degrees selects index 1 and writes 2.5. Zero counts as
                                      // positive.
                                      const double d = degrees();
                                      sign->setCurrentIndex(d < 0 ? 1 : 0);
                                      setEditDouble(edit, std::fabs(d), row.width, 3);
                                  });
            // The form's "+" stays beside the form's 0 while nothing is
            // reported: Apply sends that 0 (see submit()).
            group->keepItemWhileUnknown({sign});
        } else {
            group = &binding_.doubleEdit([p, row] { return (p->*row.valid)(); }, [p, row] { return (p->*row.value)(); },
                                         label, edit, row.width, 3);
        }
        binding_.follow(p, row.updated, *group);
        numbers_.push_back(group);
        if (row.updated == &remoteBramlet_t::manualAntennaSepUpdated) {
            // The calculated separation is shown only, after the manual one.
            auto* calc = headingWidget<QLabel>(page_, "calcSeparationLabel");
            // With no input widgets and an empty fill step, this group has nothing to send. It is
            // kept out of numbers_, since an extra entry there would shift the later groups
            // against their rows.
            auto& shown = binding_.add([p] { return p->calcAntennaSepValid(); }, {calc},
                                       [p, calc] { calc->setText(QString::number(p->calcAntennaSep(), 'f', 3)); },
                                       {}, [] {});
            binding_.follow(p, &remoteBramlet_t::calcAntennaSepUpdated, shown);
        }
    }
}

// Every group goes out, reported or not, enabled or not: a group the
// receiver has never reported sends what the form holds, the flag false
// ("No", "Pitch"), a bias or smoothing interval of 0, and the separation's
// 0 fails its check.
void headingConfigurationCore_t::submit()
{
    // Collects the refusals, so that one bad field does not keep the others from being sent.
    errorText_t errors;
    const auto& modes = headingModeRows();
    for (size_t i = 0; i < modes.size(); ++i) {
        // An index of -1 means that nothing is selected; the mode is then neither sent nor
        // counted.
        const int index = headingWidget<QComboBox>(page_, modes[i].combo)->currentIndex();
        if (index < 0)
            continue;
        (proxy_->*modes[i].set)(index != 0);
        modes_[i]->countSend();
    }
    const auto& numbers = headingNumberRows();
    for (size_t i = 0; i < numbers.size(); ++i) {
        const headingNumberRow_t& row = numbers[i];
        bool ok = false;
        double value = headingWidget<QLineEdit>(page_, row.edit)->text().toDouble(&ok);
        // The check sees the unsigned entry. Empty or malformed text leaves ok false, and a typed
        // minus sign falls below lo, because the sign belongs to the combo.
        if (!ok || value < row.lo || value > row.hi) {
            errors << QObject::tr(row.message) << Qt::endl;
            continue;
        }
        if (row.sign) {
            if (headingWidget<QComboBox>(page_, row.sign)->currentIndex() != 0)
                value = -value;
            // Back to the proxy's unit after the range check in degrees: 2.5 with the minus
            // selected goes out as about -0.0436 rad.
            value = value * headingPi / 180.0;
        }
        (proxy_->*row.set)(value);
        numbers_[i]->countSend();
    }
    errors.report(page_);
}

void headingConfigurationCore_t::reset() { binding_.resetAll(); }

void headingConfigurationCore_t::query()
{
    for (const headingModeRow_t& row : headingModeRows())
        (proxy_->*row.query)();
    // Row 0 is the manual separation. The calculated one has no row in the table, so its query is
    // placed by hand between row 0 and the rest.
    const auto& numbers = headingNumberRows();
    (proxy_->*numbers[0].query)();
    proxy_->queryCalcAntennaSep();
    for (size_t i = 1; i < numbers.size(); ++i)
        (proxy_->*numbers[i].query)();
}

} // namespace vorn_common_qt_gui
