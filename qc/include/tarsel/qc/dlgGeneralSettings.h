#pragma once
// "General Settings": the application-wide display preferences (UTC offset,
// units, graph colours, alarm sounds), the device server's rate-of-turn
// sample size, and the day and night display mode, chosen by hand or by
// the time of day.

#include "tarsel/dialogBases.h"

#include "vorn_common_qt_gui/guiSettings.h"

namespace tarsel {
namespace qc {

class dlgGeneralSettings_t : public tarsel::mainWindowDialog_t
{
    Q_OBJECT
public:
    dlgGeneralSettings_t(tarsel::context_t *context, QWidget *parent);
    ~dlgGeneralSettings_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;
    void useDefaults() override;

    // "HH:MM" with leading zeros.
    static QString timeOfDayString(unsigned hour, unsigned minute);
    // An unsigned hour, one character and an unsigned minute, read as a
    // stream would; valid when the character is ":" and the time exists.
    static bool parseTimeOfDay(const QString &text, unsigned &hour, unsigned &minute);
    // The mode at minute of day t, with day mode starting at minute day and
    // night mode at minute night.
    static vorn_common_qt_gui::displayMode_t modeAt(unsigned t, unsigned day, unsigned night);

    bool autoMode() const;
    vorn_common_qt_gui::displayMode_t manualMode() const;
    bool modeTimerActive() const;

public slots:
    void updateUi() override;
    bool submit();
    void reset();
    void utcOffsetStrings(QString &hours, QString &minutes);
    void updateUtcOffset();
    void resetUtcOffset();
    void updateLatLonFormat();
    void resetLatLonFormat();
    void updateDistanceUnit();
    void resetDistanceUnit();
    void updateSpeedUnit();
    void resetSpeedUnit();
    void updateBackgroundGraphColor();
    void resetBackgroundGraphColor();
    void updateGridGraphColor();
    void resetGridGraphColor();
    void updateTextGraphColor();
    void resetTextGraphColor();
    void updateGeneralAlertSoundSettings();
    void resetGeneralAlertSoundSettings();
    void updateQualityAlertSoundSettings();
    void resetQualityAlertSoundSettings();
    void updateRotSampleSize();
    void resetRotSampleSize();
    void checkMode();
    void updateCurrentMode(vorn_common_qt_gui::displayMode_t mode);
    void resetMode();
    void checkGeneralAlertSoundSettings();
    void checkQualityAlertSoundSettings();
    void applyDisplaySettings();
    void getSoundsList();

private:
    bool validateInputs();
    void updateAll();
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
