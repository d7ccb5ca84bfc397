#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <vorn-common-qt/units.h>

#include "vorn_common_qt_gui/alertSoundSettings.h"

namespace vorn_common_qt_gui {

enum displayMode_t { displayModeDay = 1, displayModeNight = 2 };

// The display preferences of the application: time offset, units and
// formats, graph colours, day or night mode and the alert sounds. Every
// setter emits its change signal, also when the value stays the same.
class guiSettings_t : public QObject
{
    Q_OBJECT

public:
    // Style tags of the two display modes.
    static const QString dayModeTag;   // "day"
    static const QString nightModeTag; // "night"

    static guiSettings_t *get();

    // Back to: offset 0, degrees, metres, knots, off-white / light grey /
    // near-black graph colours, day mode, the general sound on (interval 1 s) and the
    // quality sound off (interval 5 s), both without file.
    void useDefaults();

    int utcOffset() const { return m_utcOffset; } // seconds
    vorn_common_qt::latLonFormat_t latLonFormat() const { return m_latLonFormat; }
    vorn_common_qt::distanceUnit_t distanceUnit() const { return m_distanceUnit; }
    vorn_common_qt::speedUnit_t speedUnit() const { return m_speedUnit; }
    QColor backgroundColor() const { return m_background; }
    QColor gridColor() const { return m_grid; }
    QColor textColor() const { return m_text; }
    displayMode_t displayMode() const { return m_displayMode; }
    // The style tag of the display mode.
    QString displayModeTag() const;
    alertSoundSettings_t generalAlertSoundSettings() const { return m_generalSound; }
    alertSoundSettings_t qualityAlertSoundSettings() const { return m_qualitySound; }

    void setUtcOffset(int seconds);
    void setLatLonFormat(vorn_common_qt::latLonFormat_t format);
    void setDistanceUnit(vorn_common_qt::distanceUnit_t unit);
    void setSpeedUnit(vorn_common_qt::speedUnit_t unit);
    void setBackgroundColor(const QColor &colour);
    void setGridColor(const QColor &colour);
    void setTextColor(const QColor &colour);
    void setDisplayMode(displayMode_t mode);
    void setGeneralAlertSoundSettings(const alertSoundSettings_t &sound);
    void setQualityAlertSoundSettings(const alertSoundSettings_t &sound);

signals:
    void utcOffsetChanged(int seconds);
    void latLonFormatChanged(vorn_common_qt::latLonFormat_t format);
    void distanceUnitChanged(vorn_common_qt::distanceUnit_t unit);
    void speedUnitChanged(vorn_common_qt::speedUnit_t unit);
    void backgroundColorChanged(const QColor &colour);
    void gridColorChanged(const QColor &colour);
    void textColorChanged(const QColor &colour);
    void displayModeChanged(vorn_common_qt_gui::displayMode_t mode);
    void generalAlertSoundSettingsChanged(const vorn_common_qt_gui::alertSoundSettings_t &sound);
    void qualityAlertSoundSettingsChanged(const vorn_common_qt_gui::alertSoundSettings_t &sound);

private:
    guiSettings_t();
    void reset();

    int m_utcOffset;
    vorn_common_qt::latLonFormat_t m_latLonFormat;
    vorn_common_qt::distanceUnit_t m_distanceUnit;
    vorn_common_qt::speedUnit_t m_speedUnit;
    QColor m_background;
    QColor m_grid;
    QColor m_text;
    displayMode_t m_displayMode;
    alertSoundSettings_t m_generalSound;
    alertSoundSettings_t m_qualitySound;
};

} // namespace vorn_common_qt_gui

Q_DECLARE_METATYPE(vorn_common_qt_gui::displayMode_t)
Q_DECLARE_METATYPE(vorn_common_qt_gui::alertSoundSettings_t)
