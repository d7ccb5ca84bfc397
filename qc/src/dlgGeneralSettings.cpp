/*
 * Lets the user view and edit the display settings, alarm sounds and ROT sample size. Most values
 * live in the shared guiSettings_t, the sample size in the controller, and the day and night
 * schedule in private_t. Each setting has a label with the stored value and an editor: submit
 * checks the editors and writes them to the stores, whose change signals run the update slots, and
 * these refresh the label and then the editor. The display mode takes a longer path, from
 * applyDisplaySettings or the timer through guiSettings_t to updateCurrentMode, which changes the
 * look of the whole application. Saving and loading carry the same values to and from the
 * configuration.
 */
#include "tarsel/qc/dlgGeneralSettings.h"

#include "generalSettingsForm.h"
#include "tarsel/qc/styleSheets.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/styleManager.h"

#include "zqconfig/config.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <sstream>

namespace tarsel {
namespace qc {

using vorn_common_qt_gui::alertSoundSettings_t;
using vorn_common_qt_gui::displayMode_t;
using vorn_common_qt_gui::displayModeDay;
using vorn_common_qt_gui::displayModeNight;
using vorn_common_qt_gui::guiSettings_t;

namespace {
// Milliseconds between two checks of the clock in automatic mode, so a switch comes about a second
// after its start time at the latest.
const int modeCheckMs = 1000;
const int defaultQualityInterval = 5;
// Bare file names, as in the sound lists and the settings; context()->soundFilePath turns them
// into paths when they are used.
const QString generalDefaultSound = QStringLiteral("general_alarm.wav");
const QString qualityDefaultSound = QStringLiteral("quality_alarm.wav");

// Changes only the window, base and button brushes of the palette passed in. Text and the
// remaining roles stay as they are by day, and of the disabled group only the button differs.
QPalette makeNightPalette(QPalette p)
{
    const QColor window(QStringLiteral("#999999")), light(QStringLiteral("#bbbbbb"));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setBrush(g, QPalette::Window, window);
        p.setBrush(g, QPalette::Base, light);
        p.setBrush(g, QPalette::Button, light);
    }
    p.setBrush(QPalette::Disabled, QPalette::Button, light);
    return p;
}

// Two is the least width, not a limit: 5 gives "05" and 120 gives "120".
QString twoDigits(long value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

template <typename T>
bool getKey(zqconfig::config_t &config, const std::string &key, T &value)
{
    return config.get(key, value);
}

// Leaves value untouched when the key is missing, so a caller can keep its current value or try
// another key.
bool getText(zqconfig::config_t &config, const std::string &key, QString &value)
{
    std::string text;
    if (!config.getValue(key, text))
        return false;
    value = QString::fromStdString(text);
    return true;
}
} // namespace

struct dlgGeneralSettings_t::private_t
{
    Ui_dlgGeneralSettings ui;
    bool autoMode = false;
    // The mode to use when autoMode is off. It keeps its last value while automatic mode is on.
    displayMode_t manualMode = displayModeDay;
    // Start times in local time, that is, with the UTC offset from guiSettings_t applied. Hours
    // run from 0 to 23 and minutes from 0 to 59, as parseTimeOfDay ensures.
    unsigned dayStartHour = 6;
    unsigned dayStartMinute = 0;
    unsigned nightStartHour = 19;
    unsigned nightStartMinute = 0;
    QPalette dayPalette;
    QPalette nightPalette;
    QTimer modeTimer;
    // The sheet last given to the application, kept so that updateCurrentMode can tell whether a
    // new one is needed.
    QString appliedStyleSheet;
    QFileSystemWatcher soundsWatcher;
};

dlgGeneralSettings_t::dlgGeneralSettings_t(tarsel::context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    d->ui.setupUi(this);
    // Taken before updateAll below, which can already switch the application to the night palette.
    d->dayPalette = QApplication::palette();
    d->nightPalette = makeNightPalette(d->dayPalette);
    d->modeTimer.setInterval(modeCheckMs);

    guiSettings_t *gs = guiSettings_t::get();
    QDialogButtonBox *box = d->ui.buttonBox;
    connect(box->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &dlgGeneralSettings_t::submit);
    connect(box, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(box->button(QDialogButtonBox::Reset), &QPushButton::clicked, this, &dlgGeneralSettings_t::reset);
    connect(&d->modeTimer, &QTimer::timeout, this, &dlgGeneralSettings_t::checkMode);
    connect(d->ui.generalAlarmsCombo, &QComboBox::currentIndexChanged, this,
            &dlgGeneralSettings_t::checkGeneralAlertSoundSettings);
    connect(d->ui.qualityAlarmsCombo, &QComboBox::currentIndexChanged, this,
            &dlgGeneralSettings_t::checkQualityAlertSoundSettings);
    connect(gs, &guiSettings_t::utcOffsetChanged, this, &dlgGeneralSettings_t::updateUtcOffset);
    connect(gs, &guiSettings_t::latLonFormatChanged, this, &dlgGeneralSettings_t::updateLatLonFormat);
    connect(gs, &guiSettings_t::distanceUnitChanged, this, &dlgGeneralSettings_t::updateDistanceUnit);
    connect(gs, &guiSettings_t::speedUnitChanged, this, &dlgGeneralSettings_t::updateSpeedUnit);
    connect(gs, &guiSettings_t::backgroundColorChanged, this, &dlgGeneralSettings_t::updateBackgroundGraphColor);
    connect(gs, &guiSettings_t::gridColorChanged, this, &dlgGeneralSettings_t::updateGridGraphColor);
    connect(gs, &guiSettings_t::textColorChanged, this, &dlgGeneralSettings_t::updateTextGraphColor);
    connect(gs, &guiSettings_t::displayModeChanged, this, &dlgGeneralSettings_t::updateCurrentMode);
    connect(gs, &guiSettings_t::generalAlertSoundSettingsChanged, this,
            &dlgGeneralSettings_t::updateGeneralAlertSoundSettings);
    connect(gs, &guiSettings_t::qualityAlertSoundSettingsChanged, this,
            &dlgGeneralSettings_t::updateQualityAlertSoundSettings);
    connect(context->controllerContext()->controller(), &vorn_common_qt::remoteController_t::rotSampleSizeUpdated, this,
            &dlgGeneralSettings_t::updateRotSampleSize);
    // Only an existing folder is watched; otherwise the sound lists are filled just once, by the
    // call below.
    if (QFileInfo(context->soundsDir()).isDir())
        d->soundsWatcher.addPath(context->soundsDir());
    connect(&d->soundsWatcher, &QFileSystemWatcher::directoryChanged, this, &dlgGeneralSettings_t::getSoundsList);

    // The lists must be filled before updateAll, which looks up the stored sound names in them and
    // would find nothing in empty combo boxes.
    getSoundsList();
    updateAll();
    reset();  // the editors start at the values shown beside them
    // Called directly because the combo boxes signal only a change of index; if the index did not
    // move, the enabled state would not have been set yet.
    checkGeneralAlertSoundSettings();
    checkQualityAlertSoundSettings();
}

dlgGeneralSettings_t::~dlgGeneralSettings_t() { delete d; }

bool dlgGeneralSettings_t::autoMode() const { return d->autoMode; }
displayMode_t dlgGeneralSettings_t::manualMode() const { return d->manualMode; }
bool dlgGeneralSettings_t::modeTimerActive() const { return d->modeTimer.isActive(); }

// ---- texts ----

QString dlgGeneralSettings_t::timeOfDayString(unsigned hour, unsigned minute)
{
    return QStringLiteral("%1:%2").arg(twoDigits(long(hour)), twoDigits(long(minute)));
}

// Writes hour and minute only on success, so callers may pass their stored values directly, as
// loadTime does. One digit is enough: "7:5" is read as 07:05.
bool dlgGeneralSettings_t::parseTimeOfDay(const QString &text, unsigned &hour, unsigned &minute)
{
    std::istringstream in(text.toStdString());
    unsigned h = 0, m = 0;
    char colon = 0;
    in >> h >> colon >> m;
    // a stream reads "-1" as a huge unsigned value; the range checks refuse it
    if (in.fail() || colon != ':' || h > 23 || m > 59)
        return false;
    hour = h;
    minute = m;
    return true;
}

// Division truncates toward zero and the minutes lose their sign, so the hour text alone carries
// it. An offset of -5400 gives "-1" and "30", 19800 gives "5" and "30", and -1800 gives "-0" and
// "30".
void dlgGeneralSettings_t::utcOffsetStrings(QString &hours, QString &minutes)
{
    const int s = guiSettings_t::get()->utcOffset();
    const int h = s / 3600;
    // an offset between -1 h and 0 keeps its sign as "-0"
    hours = (s < 0 && h == 0) ? QStringLiteral("-0") : QString::number(h);
    minutes = twoDigits(std::abs((s % 3600) / 60));
}

// ---- update and reset slots ----

void dlgGeneralSettings_t::updateUtcOffset()
{
    QString h, m;
    utcOffsetStrings(h, m);
    d->ui.utcOffsetLabel->setText(QStringLiteral("%1:%2").arg(h, m));
    resetUtcOffset();
    // A new offset moves the local time, which may cross a start time, so the automatic mode is
    // checked at once.
    checkMode();
}

void dlgGeneralSettings_t::resetUtcOffset()
{
    QString h, m;
    utcOffsetStrings(h, m);
    // findText returns -1 for a text that is not in the list, which leaves the combo box without a
    // selection.
    d->ui.utcOffsetHourCombo->setCurrentIndex(d->ui.utcOffsetHourCombo->findText(h));
    d->ui.utcOffsetMinuteCombo->setCurrentIndex(d->ui.utcOffsetMinuteCombo->findText(m));
}

namespace {
// The enum value of a setting serves as the index into its combo box, and submit casts the index
// back. The order of the items in the form must therefore match the order of the enum.
void showIndex(QLabel *label, QComboBox *combo, int index)
{
    label->setText(combo->itemText(index));
}
} // namespace

void dlgGeneralSettings_t::updateLatLonFormat()
{
    showIndex(d->ui.latLonFormatLabel, d->ui.latLonFormatCombo, guiSettings_t::get()->latLonFormat());
    resetLatLonFormat();
}
void dlgGeneralSettings_t::resetLatLonFormat()
{
    d->ui.latLonFormatCombo->setCurrentIndex(guiSettings_t::get()->latLonFormat());
}

void dlgGeneralSettings_t::updateDistanceUnit()
{
    showIndex(d->ui.distanceUnitLabel, d->ui.distanceUnitCombo, guiSettings_t::get()->distanceUnit());
    resetDistanceUnit();
}
void dlgGeneralSettings_t::resetDistanceUnit()
{
    d->ui.distanceUnitCombo->setCurrentIndex(guiSettings_t::get()->distanceUnit());
}

void dlgGeneralSettings_t::updateSpeedUnit()
{
    showIndex(d->ui.speedUnitLabel, d->ui.speedUnitCombo, guiSettings_t::get()->speedUnit());
    resetSpeedUnit();
}
void dlgGeneralSettings_t::resetSpeedUnit() { d->ui.speedUnitCombo->setCurrentIndex(guiSettings_t::get()->speedUnit()); }

void dlgGeneralSettings_t::updateBackgroundGraphColor()
{
    d->ui.backgroundGraphColorLabel->setText(guiSettings_t::get()->backgroundColor().name());
    resetBackgroundGraphColor();
}
void dlgGeneralSettings_t::resetBackgroundGraphColor()
{
    // With an argument selectedColor sets the colour of the button; without one, as in submit, it
    // returns it.
    d->ui.backgroundGraphColorButton->selectedColor(guiSettings_t::get()->backgroundColor());
}

void dlgGeneralSettings_t::updateGridGraphColor()
{
    d->ui.gridGraphColorLabel->setText(guiSettings_t::get()->gridColor().name());
    resetGridGraphColor();
}
void dlgGeneralSettings_t::resetGridGraphColor()
{
    d->ui.gridGraphColorButton->selectedColor(guiSettings_t::get()->gridColor());
}

void dlgGeneralSettings_t::updateTextGraphColor()
{
    d->ui.textGraphColorLabel->setText(guiSettings_t::get()->textColor().name());
    resetTextGraphColor();
}
void dlgGeneralSettings_t::resetTextGraphColor()
{
    d->ui.textGraphColorButton->selectedColor(guiSettings_t::get()->textColor());
}

void dlgGeneralSettings_t::updateGeneralAlertSoundSettings()
{
    const alertSoundSettings_t s = guiSettings_t::get()->generalAlertSoundSettings();
    d->ui.generalAlarmsLabel->setText(s.enabled() ? vorn_common_qt::YesString : vorn_common_qt::NoString);
    // Only the file name is shown. The combo boxes list bare names too, which is what lets the
    // reset slot find the stored sound among them.
    d->ui.generalSoundLabel->setText(QFileInfo(s.soundFile()).fileName());
    resetGeneralAlertSoundSettings();
}
void dlgGeneralSettings_t::resetGeneralAlertSoundSettings()
{
    const alertSoundSettings_t s = guiSettings_t::get()->generalAlertSoundSettings();
    d->ui.generalAlarmsCombo->setCurrentIndex(s.enabled() ? 1 : 0);
    // A sound that is no longer in the list gives -1 and so an empty selection.
    d->ui.generalSoundCombo->setCurrentIndex(
        d->ui.generalSoundCombo->findText(QFileInfo(s.soundFile()).fileName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void dlgGeneralSettings_t::updateQualityAlertSoundSettings()
{
    const alertSoundSettings_t s = guiSettings_t::get()->qualityAlertSoundSettings();
    d->ui.qualityAlarmsLabel->setText(s.enabled() ? vorn_common_qt::YesString : vorn_common_qt::NoString);
    d->ui.qualitySoundLabel->setText(QFileInfo(s.soundFile()).fileName());
    d->ui.timeIntervalLabel->setText(QString::number(s.interval()));
    resetQualityAlertSoundSettings();
}
void dlgGeneralSettings_t::resetQualityAlertSoundSettings()
{
    const alertSoundSettings_t s = guiSettings_t::get()->qualityAlertSoundSettings();
    d->ui.qualityAlarmsCombo->setCurrentIndex(s.enabled() ? 1 : 0);
    d->ui.qualitySoundCombo->setCurrentIndex(
        d->ui.qualitySoundCombo->findText(QFileInfo(s.soundFile()).fileName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The editor pads the number while the label does not: an interval of 5 reads "05" here and
    // "5" beside it.
    d->ui.timeIntervalLineEdit->setText(twoDigits(s.interval()));
}

void dlgGeneralSettings_t::updateRotSampleSize()
{
    // This value belongs to the controller and not to guiSettings_t, so the slot is connected to
    // the controller's own signal.
    d->ui.rotSampleSizeLabel->setText(
        QString::number(context()->controllerContext()->controller()->rotSampleSize()));
    resetRotSampleSize();
}
void dlgGeneralSettings_t::resetRotSampleSize()
{
    d->ui.rotSampleSizeLineEdit->setText(twoDigits(long(context()->controllerContext()->controller()->rotSampleSize())));
}

void dlgGeneralSettings_t::checkGeneralAlertSoundSettings()
{
    // Index 0 stands for alarms off, matching submit and the reset slots. With no selection the
    // index is -1, which also disables the sound list.
    d->ui.generalSoundCombo->setEnabled(d->ui.generalAlarmsCombo->currentIndex() > 0);
}

void dlgGeneralSettings_t::checkQualityAlertSoundSettings()
{
    const bool on = d->ui.qualityAlarmsCombo->currentIndex() > 0;
    // validateInputs looks at this enabled state and checks the interval only while the editor can
    // be used.
    d->ui.timeIntervalLineEdit->setEnabled(on);
    d->ui.qualitySoundCombo->setEnabled(on);
}

void dlgGeneralSettings_t::getSoundsList()
{
    // Both lists are rebuilt from scratch, here and whenever the watched folder changes, and get
    // the same files in the same order.
    d->ui.generalSoundCombo->clear();
    d->ui.qualitySoundCombo->clear();
    const QFileInfoList entries = QDir(context()->soundsDir()).entryInfoList({QStringLiteral("*.wav")});
    for (const QFileInfo &f : entries) {
        if (f.isDir())
            continue;
        d->ui.generalSoundCombo->addItem(QIcon(), f.fileName(), QVariant());
        d->ui.qualitySoundCombo->addItem(QIcon(), f.fileName(), QVariant());
    }
}

// ---- display mode ----

displayMode_t dlgGeneralSettings_t::modeAt(unsigned t, unsigned day, unsigned night)
{
    // All values are minutes since midnight, and a start time belongs to the mode it starts. With
    // day at 360 and night at 1140, 359 is night, 360 is day and 1140 is night again.
    if (day < night)
        return (t < day || t >= night) ? displayModeNight : displayModeDay;
    // Here the day runs over midnight. With day at 1200 and night at 300, 1300 and 100 are day and
    // 600 is night. Equal start times make the condition true for every t, so it is day all the
    // time.
    return (t < night || t >= day) ? displayModeDay : displayModeNight;
}

void dlgGeneralSettings_t::applyDisplaySettings()
{
    // The items of the mode list are used by position throughout: 0 is automatic, 1 day and 2
    // night.
    d->ui.modeLabel->setText(d->ui.modeCombo->itemText(d->autoMode ? 0 : (d->manualMode == displayModeNight ? 2 : 1)));
    d->ui.dayStartLabel->setText(timeOfDayString(d->dayStartHour, d->dayStartMinute));
    d->ui.nightStartLabel->setText(timeOfDayString(d->nightStartHour, d->nightStartMinute));
    if (d->autoMode) {
        // Sets the right mode now instead of after the first timer interval.
        checkMode();
        d->modeTimer.start();
    } else {
        // Stopped first, so that the schedule no longer competes with the mode chosen by hand.
        d->modeTimer.stop();
        guiSettings_t::get()->setDisplayMode(d->manualMode);
    }
}

void dlgGeneralSettings_t::checkMode()
{
    // Also called when the UTC offset changes, which must not override a manual mode.
    if (!d->autoMode)
        return;
    // The offset is added to the timestamp and the sum is then read as UTC, so the time zone of
    // the computer plays no part. 05:30 UTC with an offset of 7200 becomes 07:30, which makes t
    // 450.
    const double local = vorn_common_qt::dataTimestamp() + guiSettings_t::get()->utcOffset();
    const QTime time = QDateTime::fromSecsSinceEpoch(qint64(local), Qt::UTC).time();
    const unsigned t = unsigned(time.hour() * 60 + time.minute());
    const unsigned day = d->dayStartHour * 60 + d->dayStartMinute;
    const unsigned night = d->nightStartHour * 60 + d->nightStartMinute;
    guiSettings_t::get()->setDisplayMode(modeAt(t, day, night));
}

void dlgGeneralSettings_t::updateCurrentMode(displayMode_t mode)
{
    const bool night = mode == displayModeNight;
    const int b = night ? 2 : 1;
    d->ui.currentModeLabel->setText(d->ui.modeCombo->itemText(b));
    // The two labels can differ: in automatic mode this one keeps showing the automatic item,
    // while the one above names the mode in force.
    d->ui.modeLabel->setText(d->ui.modeCombo->itemText(d->autoMode ? 0 : b));
    d->ui.dayStartLabel->setText(timeOfDayString(d->dayStartHour, d->dayStartMinute));
    d->ui.nightStartLabel->setText(timeOfDayString(d->nightStartHour, d->nightStartMinute));
    QApplication::setPalette(night ? d->nightPalette : d->dayPalette);
    const QString &sheet = getStyleSheet(night ? styleSheetNight : styleSheetDay);
    // Setting an application style sheet makes Qt restyle its widgets, which is costly, so an
    // unchanged sheet is not set again.
    if (sheet != d->appliedStyleSheet) {
        d->appliedStyleSheet = sheet;
        qApp->setStyleSheet(sheet);
    }
    auto *styles = vorn_common_qt_gui::styleManager_t::get();
    // Works on the current set, so other global tags survive, and swaps the two mode tags so that
    // just one of them is present.
    vorn_common_qt_gui::styleTags_t tags = styles->globalTags();
    tags.remove(night ? guiSettings_t::dayModeTag : guiSettings_t::nightModeTag);
    tags.insert(night ? guiSettings_t::nightModeTag : guiSettings_t::dayModeTag);
    styles->setGlobalTags(tags);
}

// Fills only the editors, from the stored schedule. No update slot does this, so callers that
// change the schedule outside the editors need to call reset.
void dlgGeneralSettings_t::resetMode()
{
    d->ui.dayStartLineEdit->setText(timeOfDayString(d->dayStartHour, d->dayStartMinute));
    d->ui.nightStartLineEdit->setText(timeOfDayString(d->nightStartHour, d->nightStartMinute));
    d->ui.modeCombo->setCurrentIndex(d->autoMode ? 0 : (d->manualMode == displayModeNight ? 2 : 1));
}

// ---- apply, reset, refresh ----

bool dlgGeneralSettings_t::validateInputs()
{
    vorn_common_qt_gui::errorText_t errors;
    // The parsed times are thrown away; only the result of parsing counts here. The checks do not
    // stop at the first error, so the user gets all messages in one report.
    unsigned h = 0, m = 0;
    if (!parseTimeOfDay(d->ui.dayStartLineEdit->text(), h, m))
        errors << "Day start time is invalid" << Qt::endl;
    if (!parseTimeOfDay(d->ui.nightStartLineEdit->text(), h, m))
        errors << "Night start time is invalid" << Qt::endl;
    if (d->ui.timeIntervalLineEdit->isEnabled()) {
        bool ok = false;
        const int interval = d->ui.timeIntervalLineEdit->text().trimmed().toInt(&ok);
        // Zero is accepted as an interval; negative numbers and text that is not a number are
        // refused.
        if (!ok || interval < 0)
            errors << "Audio Time Interval is invalid" << Qt::endl;
    }
    bool ok = false;
    // Only ok matters here. toUInt refuses an empty text and a negative number, while 0 passes.
    d->ui.rotSampleSizeLineEdit->text().trimmed().toUInt(&ok);
    if (!ok)
        errors << "ROT sample size is invalid" << Qt::endl;
    if (errors.isEmpty())
        return true;
    errors.report(this);
    return false;
}

bool dlgGeneralSettings_t::submit()
{
    // Returns before anything is stored, so bad input leaves all settings as they were.
    if (!validateInputs())
        return false;
    guiSettings_t *gs = guiSettings_t::get();
    const QString hourText = d->ui.utcOffsetHourCombo->currentText();
    const int h = hourText.toInt();
    const int m = d->ui.utcOffsetMinuteCombo->currentText().toInt();
    // The sign is taken from the text because "-0" converts to plain 0. "-0" with 30 minutes gives
    // -1800, and "-3" with 30 gives -10800 - 1800 = -12600.
    const bool negative = hourText.startsWith(QLatin1Char('-'));
    gs->setUtcOffset(h * 3600 + (negative ? -m : m) * 60);
    // A setter may signal at once and make its update slot rewrite the editors. Each slot touches
    // only the editors of its own setting, so the entries still to be read below are kept.
    gs->setLatLonFormat(vorn_common_qt::latLonFormat_t(d->ui.latLonFormatCombo->currentIndex()));
    gs->setDistanceUnit(vorn_common_qt::distanceUnit_t(d->ui.distanceUnitCombo->currentIndex()));
    gs->setSpeedUnit(vorn_common_qt::speedUnit_t(d->ui.speedUnitCombo->currentIndex()));
    gs->setBackgroundColor(d->ui.backgroundGraphColorButton->selectedColor());
    gs->setGridColor(d->ui.gridGraphColorButton->selectedColor());
    gs->setTextColor(d->ui.textGraphColorButton->selectedColor());
    alertSoundSettings_t general(true, QString(), 1);
    general.setEnabled(d->ui.generalAlarmsCombo->currentIndex() != 0);
    general.setSoundFile(context()->soundFilePath(d->ui.generalSoundCombo->currentText()));
    gs->setGeneralAlertSoundSettings(general);
    alertSoundSettings_t quality(true, QString(), 1);
    quality.setEnabled(d->ui.qualityAlarmsCombo->currentIndex() != 0);
    quality.setSoundFile(context()->soundFilePath(d->ui.qualitySoundCombo->currentText()));
    // Every editor of the sound group is read before the setter below, whose signal writes the
    // stored values back into them.
    quality.setInterval(d->ui.timeIntervalLineEdit->text().trimmed().toInt());
    gs->setQualityAlertSoundSettings(quality);
    unsigned dh = 0, dm = 0, nh = 0, nm = 0;
    if (!parseTimeOfDay(d->ui.dayStartLineEdit->text(), dh, dm) || !parseTimeOfDay(d->ui.nightStartLineEdit->text(), nh, nm))
        return false;
    // The schedule is stored only after both times have been parsed, so it never changes by half.
    d->dayStartHour = dh;
    d->dayStartMinute = dm;
    d->nightStartHour = nh;
    d->nightStartMinute = nm;
    const int mode = d->ui.modeCombo->currentIndex();
    d->autoMode = mode == 0;
    if (!d->autoMode)
        d->manualMode = mode == 2 ? displayModeNight : displayModeDay;
    // Needs the mode and both start times in place, since it may compute the current mode from
    // them right away.
    applyDisplaySettings();
    context()->controllerContext()->controller()->setRotSampleSize(d->ui.rotSampleSizeLineEdit->text().trimmed().toUInt());
    emit configurationModified();
    return true;
}

// Puts the stored values back into the editors, dropping entries that were not applied. Nothing
// stored is changed.
void dlgGeneralSettings_t::reset()
{
    resetUtcOffset();
    resetLatLonFormat();
    resetDistanceUnit();
    resetSpeedUnit();
    resetBackgroundGraphColor();
    resetGridGraphColor();
    resetTextGraphColor();
    resetGeneralAlertSoundSettings();
    resetQualityAlertSoundSettings();
    resetRotSampleSize();
    resetMode();
}

// Every stored value into its label and editor, then the display mode.
void dlgGeneralSettings_t::updateAll()
{
    updateUtcOffset();
    updateLatLonFormat();
    updateDistanceUnit();
    updateSpeedUnit();
    updateBackgroundGraphColor();
    updateGridGraphColor();
    updateTextGraphColor();
    updateGeneralAlertSoundSettings();
    updateQualityAlertSoundSettings();
    updateRotSampleSize();
    applyDisplaySettings();
}

void dlgGeneralSettings_t::updateUi()
{
    updateAll();
    // The update slots have already refreshed most editors; this is needed for the mode and the
    // start times, which only resetMode fills.
    reset();
}

void dlgGeneralSettings_t::useDefaults()
{
    guiSettings_t *gs = guiSettings_t::get();
    gs->useDefaults();
    alertSoundSettings_t general(true, QString(), 1);
    general.setSoundFile(context()->soundFilePath(generalDefaultSound));
    general.setInterval(defaultQualityInterval);
    gs->setGeneralAlertSoundSettings(general);
    alertSoundSettings_t quality(true, QString(), 1);
    // Quality alarms are off by default, while the general ones keep the enabled state given to
    // the constructor.
    quality.setEnabled(false);
    quality.setSoundFile(context()->soundFilePath(qualityDefaultSound));
    quality.setInterval(defaultQualityInterval);
    gs->setQualityAlertSoundSettings(quality);
    context()->controllerContext()->controller()->setRotSampleSize(0);
}

// ---- settings file ----

void dlgGeneralSettings_t::saveSettings(zqconfig::config_t &config, int index)
{
    mainWindowDialog_t::saveSettings(config, index);
    guiSettings_t *gs = guiSettings_t::get();
    // These keys are built with -1 in place of index, which goes only to the base class.
    // loadSettings builds its keys the same way and must stay in step.
    auto key = [this](const char *k) { return outputKey(k, -1); };
    auto text = [&config](const std::string &k, const QString &v) { config.setValue(k, v.toStdString()); };
    config.set(key("timezone_offset"), gs->utcOffset());
    // Units and formats are stored as text and not as enum numbers, so the settings do not depend
    // on the order of the enums.
    text(key("dist_unit"), vorn_common_qt::distanceUnitString(gs->distanceUnit()));
    text(key("speed_unit"), vorn_common_qt::speedUnitString(gs->speedUnit()));
    text(key("latlon_unit"), vorn_common_qt::latLonFormatString(gs->latLonFormat()));
    text(key("graph_background_color"), gs->backgroundColor().name());
    text(key("graph_grid_color"), gs->gridColor().name());
    text(key("graph_text_color"), gs->textColor().name());
    text(key("display_mode"), d->autoMode ? QStringLiteral("auto")
                                          : (d->manualMode == displayModeNight ? QStringLiteral("night")
                                                                               : QStringLiteral("day")));
    text(key("display_day_mode_time"), timeOfDayString(d->dayStartHour, d->dayStartMinute));
    text(key("display_night_mode_time"), timeOfDayString(d->nightStartHour, d->nightStartMinute));
    const alertSoundSettings_t general = gs->generalAlertSoundSettings();
    const alertSoundSettings_t quality = gs->qualityAlertSoundSettings();
    config.set(key("enable_general_sounds"), general.enabled());
    // Stores the name without its folder; loading builds the path again, so the settings still
    // work when the sounds folder is elsewhere.
    text(key("general_alarm_sound"), QFileInfo(general.soundFile()).fileName());
    config.set(key("enable_quality_sounds"), quality.enabled());
    text(key("quality_alarm_sound"), QFileInfo(quality.soundFile()).fileName());
    config.set(key("quality_time"), unsigned(quality.interval()));
    config.set(key("rot_sample_size"), context()->controllerContext()->controller()->rotSampleSize());
}

// A missing key mostly leaves the current value alone. The alarm sounds are the exception, as they
// are built anew with fallbacks.
void dlgGeneralSettings_t::loadSettings(zqconfig::config_t &config, int index)
{
    guiSettings_t *gs = guiSettings_t::get();
    auto key = [this](const char *k) { return outputKey(k, -1); };
    // The older key is read only when the current one is missing, so settings saved under the
    // earlier names still load and the current name wins if both exist.
    auto either = [&](const char *current, const char *older, QString &value) {
        return getText(config, key(current), value) || getText(config, key(older), value);
    };
    int offset = 0;
    if (getKey(config, key("timezone_offset"), offset))
        gs->setUtcOffset(offset);
    QString text;
    if (either("dist_unit", "distance_units", text))
        gs->setDistanceUnit(vorn_common_qt::distanceUnitFromString(text));
    if (either("speed_unit", "speed_units", text))
        gs->setSpeedUnit(vorn_common_qt::speedUnitFromString(text));
    if (either("latlon_unit", "lat_lon_units", text))
        gs->setLatLonFormat(vorn_common_qt::latLonFormatFromString(text));
    if (getText(config, key("graph_background_color"), text))
        gs->setBackgroundColor(QColor(text));
    if (getText(config, key("graph_grid_color"), text))
        gs->setGridColor(QColor(text));
    if (getText(config, key("graph_text_color"), text))
        gs->setTextColor(QColor(text));
    // A word other than these three leaves both the automatic flag and the manual mode unchanged.
    if (getText(config, key("display_mode"), text)) {
        if (text == QLatin1String("auto")) {
            d->autoMode = true;
        } else if (text == QLatin1String("day")) {
            d->autoMode = false;
            d->manualMode = displayModeDay;
        } else if (text == QLatin1String("night")) {
            d->autoMode = false;
            d->manualMode = displayModeNight;
        }
    }
    auto loadTime = [&](const char *current, const char *older, unsigned &hour, unsigned &minute) {
        // Moves on to the older key also when the current one holds a time that does not parse. If
        // neither works, hour and minute keep their values.
        for (const char *k : {current, older})
            if (getText(config, key(k), text) && parseTimeOfDay(text, hour, minute))
                return;
    };
    loadTime("display_day_mode_time", "day_start_time", d->dayStartHour, d->dayStartMinute);
    loadTime("display_night_mode_time", "night_start_time", d->nightStartHour, d->nightStartMinute);
    auto loadSound = [&](const char *enableKey, const char *soundKey, const QString &fallback) {
        alertSoundSettings_t s(true, QString(), 1);
        bool enabled = true;
        if (getKey(config, key(enableKey), enabled))
            s.setEnabled(enabled);
        // An empty name counts as no name and selects the fallback sound. A missing enable key
        // leaves the sound enabled.
        const bool named = getText(config, key(soundKey), text) && !text.isEmpty();
        s.setSoundFile(context()->soundFilePath(named ? text : fallback));
        return s;
    };
    gs->setGeneralAlertSoundSettings(loadSound("enable_general_sounds", "general_alarm_sound", generalDefaultSound));
    alertSoundSettings_t quality = loadSound("enable_quality_sounds", "quality_alarm_sound", qualityDefaultSound);
    int interval = 0;
    if (getKey(config, key("quality_time"), interval))
        quality.setInterval(interval);
    gs->setQualityAlertSoundSettings(quality);
    unsigned rot = 0;
    if (getKey(config, key("rot_sample_size"), rot))
        context()->controllerContext()->controller()->setRotSampleSize(rot);
    // Comes after the mode and both start times have been read, so the display changes once, to
    // the final state, and the timer is started or stopped to match.
    applyDisplaySettings();
    reset();  // the editors follow what was loaded
    mainWindowDialog_t::loadSettings(config, index);
}

} // namespace qc
} // namespace tarsel
