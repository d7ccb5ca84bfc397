/*
 * Connects the general output settings of a form with the proxy. The constructor prepares the
 * widgets, binds a group to each item and refreshes them all; update signals then keep labels and
 * edits current. submit() checks the groups one by one, sends those that may go out and gathers
 * the errors for a single report. The RAIM fields share one record whose mask tells which of them
 * count, both when shown and when sent. Receivers without a heading have no prefix group, so each
 * use of it depends on heading_.
 */
#include "hemisphereOutputSettings.h"

#include "ui_hemisphereUiOutputMessages.h"

#include "vorn-message-hemisphere/remoteBramlet.h"
#include "vorn-message-hemisphere/remoteHemisphereModels.h"

#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/errorText.h"

namespace vorn_common_qt_gui {

using vorn_common_qt::hemisphereRaimSettings_t;
using vorn_common_qt::NoDataString;
using vorn_common_qt::remoteBramlet_t;
using vorn_common_qt::remoteHemisphereHeadingDevice_t;

namespace {

// Inclusive limits: smoothing in seconds, radius in metres, probabilities in percent. The error
// texts spell out the same figures by hand, so change both together.
constexpr double smoothingMax = 200.0;
constexpr double radiusMin = 1.0;
constexpr double radiusMax = 10000.0;
constexpr double probabilityMin = 0.001;
constexpr double probabilityMax = 50.0;

QString percent3(double v)
{
    // Three decimals, enough to show the smallest accepted probability, 0.001.
    return QString::number(v, 'f', 3);
}

// A number in lo..hi read from the edit; else the line goes to errors.
bool outputSettingInRange(const QLineEdit* edit, double lo, double hi, const QString& line, errorText_t& errors,
                          double& value)
{
    bool ok = false;
    // value is overwritten even when the text is refused, so callers must look at the result
    // before using it. Empty or malformed text leaves ok false.
    value = edit->text().toDouble(&ok);
    if (ok && value >= lo && value <= hi)
        return true;
    errors << line << Qt::endl;
    return false;
}

} // namespace

hemisphereOutputSettings_t::hemisphereOutputSettings_t(Ui_hemisphereUiOutputMessages& ui, remoteBramlet_t* proxy,
                                                       QObject* parent)
    : QObject(parent), ui_(ui), proxy_(proxy), heading_(qobject_cast<remoteHemisphereHeadingDevice_t*>(proxy))
{
    ui_.hprDistanceEdit->setWidth(8);
    ui_.hprDistanceEdit->setPrecision(2);
    ui_.hprDistanceEdit->allowNegative(false);
    // For other receivers the prefix row is hidden and prefix_ stays null.
    if (!heading_) {
        ui_.prefixTextLabel->hide();
        ui_.prefixLabel->hide();
        ui_.prefixCombo->hide();
    }
    bindValues();
    bindRaim();
    // Runs once all the groups exist, so that values the proxy already holds appear at once.
    binding_.updateAll();
}

void hemisphereOutputSettings_t::bindValues()
{
    auto* p = proxy_;
    auto& b = binding_;
    precision_ = &b.uintEdit([p] { return p->positionPrecisionValid(); },
                             [p] { return unsigned(p->positionPrecision()); }, ui_.precisionLabel,
                             ui_.precisionLineEdit, 1);
    gga_ = &b.yesNo([p] { return p->ggaAllGnssValid(); }, [p] { return p->ggaAllGnss(); }, ui_.ggaAllGnssLabel,
                    ui_.ggaAllGnssCombo);
    course_ = &b.doubleEdit([p] { return p->courseSmoothingValid(); }, [p] { return p->courseSmoothing(); },
                            ui_.cogLabel, ui_.cogLineEdit, 6, 2);
    speed_ = &b.doubleEdit([p] { return p->speedSmoothingValid(); }, [p] { return p->speedSmoothing(); },
                           ui_.speedLabel, ui_.speedLineEdit, 6, 2);
    nullFields_ = &b.yesNo([p] { return p->nmeaNullFieldsModeValid(); }, [p] { return p->nmeaNullFieldsMode(); },
                           ui_.nullNmeaLabel, ui_.nullNmeaCombo);
    updateTime_ = &b.yesNo([p] { return p->nmeaUpdateTimeModeValid(); }, [p] { return p->nmeaUpdateTimeMode(); },
                           ui_.timeKeepLabel, ui_.timeKeepCombo);
    // Each group refreshes on the signal of its own item, so an update to one setting leaves the
    // other groups alone.
    b.follow(p, &remoteBramlet_t::positionPrecisionUpdated, *precision_);
    b.follow(p, &remoteBramlet_t::ggaAllGnssUpdated, *gga_);
    b.follow(p, &remoteBramlet_t::courseSmoothingUpdated, *course_);
    b.follow(p, &remoteBramlet_t::speedSmoothingUpdated, *speed_);
    b.follow(p, &remoteBramlet_t::nmeaNullFieldsModeUpdated, *nullFields_);
    b.follow(p, &remoteBramlet_t::nmeaUpdateTimeModeUpdated, *updateTime_);
    if (heading_) {
        auto* h = heading_;
        // True maps to index 1 here and submit() reads any index but 0 as true; the two must
        // agree.
        prefix_ = &b.combo([h] { return h->headingPrefixValid(); }, [h] { return h->headingPrefix() ? 1 : 0; },
                           ui_.prefixLabel, ui_.prefixCombo);
        b.follow(h, &remoteHemisphereHeadingDevice_t::headingPrefixUpdated, *prefix_);
    }
}

// Each RAIM field shows only when the receiver reported it.
void hemisphereOutputSettings_t::bindRaim()
{
    auto* p = proxy_;
    // Width 6 and three decimals match the setEditDouble() calls below, so typed and reported
    // numbers have the same form.
    alignNumberEdit(ui_.probHprLineEdit, 6, 3);
    alignNumberEdit(ui_.probFalseLineEdit, 6, 3);
    // One group serves three fields because the proxy reports them as a single record with a
    // single valid flag. The mask then decides field by field.
    raim_ = &binding_.add(
        [p] { return p->raimSettingsValid(); }, {ui_.hprLabel, ui_.probHprLabel, ui_.probFalseLabel},
        [this, p] {
            const hemisphereRaimSettings_t& r = p->raimSettings();
            showRadius();
            ui_.probHprLabel->setText(r.mask & hemisphereRaimSettings_t::bits::OUTSIDE_HPR ? percent3(r.outsideHpr)
                                                                                        : NoDataString);
            ui_.probFalseLabel->setText(r.mask & hemisphereRaimSettings_t::bits::FALSE_ALARM ? percent3(r.falseAlarm)
                                                                                         : NoDataString);
        },
        {ui_.probHprLineEdit, ui_.probFalseLineEdit, ui_.hprDistanceEdit},
        [this, p] {
            const hemisphereRaimSettings_t& r = p->raimSettings();
            // A field missing from the mask leaves its edit as it was. The radius is handed over
            // as metres, whatever unit the edit displays.
            if (r.mask & hemisphereRaimSettings_t::bits::HPR)
                ui_.hprDistanceEdit->setDistance(r.hpr, vorn_common_qt::distanceMeters);
            if (r.mask & hemisphereRaimSettings_t::bits::OUTSIDE_HPR)
                setEditDouble(ui_.probHprLineEdit, r.outsideHpr, 6, 3);
            if (r.mask & hemisphereRaimSettings_t::bits::FALSE_ALARM)
                setEditDouble(ui_.probFalseLineEdit, r.falseAlarm, 6, 3);
        });
    binding_.follow(p, &remoteBramlet_t::raimSettingsUpdated, *raim_);
}

void hemisphereOutputSettings_t::showRadius()
{
    // Also callable from outside the group, for a change of unit, so it has to deal with settings
    // that were never reported.
    if (!proxy_->raimSettingsValid()) {
        ui_.hprLabel->setText(NoDataString);
        ui_.hprDistanceEdit->setEnabled(false);
        return;
    }
    const hemisphereRaimSettings_t& r = proxy_->raimSettings();
    // The record holds metres and the label uses the edit's unit: a radius of 10 m reads 32.81
    // when the edit is set to feet.
    ui_.hprLabel->setText(
        r.mask & hemisphereRaimSettings_t::bits::HPR
            ? QString::number(vorn_common_qt::convertDistance(r.hpr, ui_.hprDistanceEdit->unit()), 'f', 2)
            : NoDataString);
}

void hemisphereOutputSettings_t::submit()
{
    errorText_t errors;
    unsigned precision = 0;
    // Each setting is judged alone: a refused one adds its line to errors and the rest still go
    // out.
    if (uintToSend(*precision_, ui_.precisionLineEdit, 1, 8, tr("Decimal precision must be "), errors, precision))
        proxy_->setPositionPrecision(precision);
    bool on = false;
    if (yesNoToSend(*gga_, ui_.ggaAllGnssCombo, on))
        proxy_->setGgaAllGnss(on);
    double seconds = 0;
    // sendable() is tested first, so a setting that may not go out is not range checked and raises
    // no error. The send is counted only after the setter was called.
    if (course_->sendable() && outputSettingInRange(ui_.cogLineEdit, 0.0, smoothingMax,
                                                    tr("CoG smoothing interval must be 0.0 - 200.0"), errors, seconds)) {
        proxy_->setCourseSmoothing(seconds);
        course_->countSend();
    }
    if (speed_->sendable() && outputSettingInRange(ui_.speedLineEdit, 0.0, smoothingMax,
                                                   tr("Speed smoothing interval must be 0.0 - 200.0"), errors, seconds)) {
        proxy_->setSpeedSmoothing(seconds);
        speed_->countSend();
    }
    if (yesNoToSend(*nullFields_, ui_.nullNmeaCombo, on))
        proxy_->setNmeaNullFieldsMode(on);
    if (yesNoToSend(*updateTime_, ui_.timeKeepCombo, on))
        proxy_->setNmeaUpdateTimeMode(on);
    submitRaim(errors);
    int index = 0;
    // heading_ must be tested before prefix_ is dereferenced, because prefix_ is null for
    // receivers without a heading.
    if (heading_ && comboToSend(*prefix_, ui_.prefixCombo, index))
        heading_->setHeadingPrefix(index != 0);
    errors.report();
}

// The fields that pass go out together; a record with none (settings never
// reported, or every field refused) is not sent.
void hemisphereOutputSettings_t::submitRaim(errorText_t& errors)
{
    if (!raim_->sendable())
        return;
    hemisphereRaimSettings_t r;
    // Read in metres so that one pair of limits serves both units: 100 ft is about 30.48 m and
    // passes. Only the error text depends on the unit.
    r.hpr = ui_.hprDistanceEdit->meters();
    if (r.hpr >= radiusMin && r.hpr <= radiusMax) {
        r.mask |= hemisphereRaimSettings_t::bits::HPR;
    } else {
        errors << tr("Horizontal protection radius must be ")
               << (ui_.hprDistanceEdit->unit() == vorn_common_qt::distanceMeters ? QStringLiteral("1.00 m - 10000.00 m")
                                                                                 : QStringLiteral("3.28 ft - 32808.33 ft"))
               << Qt::endl;
    }
    // The number is written into the record even when refused; the mask bit, set only on success,
    // is what marks it as meant.
    if (outputSettingInRange(ui_.probHprLineEdit, probabilityMin, probabilityMax,
                             tr("Maximum allowed probability of outside HPR must be 0.001% - 50.0%"), errors,
                             r.outsideHpr))
        r.mask |= hemisphereRaimSettings_t::bits::OUTSIDE_HPR;
    if (outputSettingInRange(ui_.probFalseLineEdit, probabilityMin, probabilityMax,
                             tr("Maximum allowed probability of false alarm must be 0.001% - 50.0%"), errors,
                             r.falseAlarm))
        r.mask |= hemisphereRaimSettings_t::bits::FALSE_ALARM;
    // A partial record is enough: with a radius of 0.5 m refused and both probabilities accepted,
    // two bits are set and the record goes out.
    if (r.mask != 0) {
        proxy_->setRaimSettings(r);
        raim_->countSend();
    }
}

void hemisphereOutputSettings_t::reset()
{
    binding_.resetAll();
}

void hemisphereOutputSettings_t::query()
{
    // Asks for every item, reported or not; the groups pick up changes through the signals they
    // follow.
    proxy_->queryPositionPrecision();
    proxy_->queryGgaAllGnss();
    proxy_->queryCourseSmoothing();
    proxy_->querySpeedSmoothing();
    proxy_->queryNmeaNullFieldsMode();
    proxy_->queryNmeaUpdateTimeMode();
    proxy_->queryRaimSettings();
    if (heading_)
        heading_->queryHeadingPrefix();
}

} // namespace vorn_common_qt_gui
