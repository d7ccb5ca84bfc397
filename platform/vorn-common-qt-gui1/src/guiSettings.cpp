/*
 * Holds the display settings in one shared object and tells listeners when they are set. Code
 * reaches the object through get(); each setter stores its value and then emits the matching
 * signal, even when the value stays the same. reset() puts the defaults in place silently, while
 * useDefaults() does so and emits the signals as well.
 */
#include "vorn_common_qt_gui/guiSettings.h"

namespace vorn_common_qt_gui {

const QString guiSettings_t::dayModeTag = QStringLiteral("day");
const QString guiSettings_t::nightModeTag = QStringLiteral("night");

guiSettings_t::guiSettings_t()
{
    // Queued connections need their argument types known to the meta-type system, so the types the
    // signals carry are registered before any can be emitted.
    qRegisterMetaType<vorn_common_qt::latLonFormat_t>();
    qRegisterMetaType<vorn_common_qt::distanceUnit_t>();
    qRegisterMetaType<vorn_common_qt::speedUnit_t>();
    qRegisterMetaType<displayMode_t>();
    qRegisterMetaType<alertSoundSettings_t>();
    reset();
}

guiSettings_t *guiSettings_t::get()
{
    // A heap object behind a static pointer is not destroyed at exit, so code that runs late in
    // the shutdown can still use it.
    static guiSettings_t *instance = new guiSettings_t;
    return instance;
}

void guiSettings_t::reset()
{
    m_utcOffset = 0;
    m_latLonFormat = vorn_common_qt::latLonDegrees;
    m_distanceUnit = vorn_common_qt::distanceMeters;
    m_speedUnit = vorn_common_qt::speedKnots;
    m_background = QColor(0xfc, 0xfc, 0xfa);
    m_grid = QColor(0xb8, 0xbe, 0xc6);
    m_text = QColor(0x2b, 0x30, 0x36);
    m_displayMode = displayModeDay;
    m_generalSound = alertSoundSettings_t(true, QString(), 1);
    m_qualitySound = alertSoundSettings_t(false, QString(), 5);
}

void guiSettings_t::useDefaults()
{
    // All values are set before the first signal, so a slot that reads another setting already
    // finds its default.
    reset();
    emit utcOffsetChanged(m_utcOffset);
    emit latLonFormatChanged(m_latLonFormat);
    emit distanceUnitChanged(m_distanceUnit);
    emit speedUnitChanged(m_speedUnit);
    emit backgroundColorChanged(m_background);
    emit gridColorChanged(m_grid);
    emit textColorChanged(m_text);
    emit displayModeChanged(m_displayMode);
    emit generalAlertSoundSettingsChanged(m_generalSound);
    emit qualityAlertSoundSettingsChanged(m_qualitySound);
}

QString guiSettings_t::displayModeTag() const
{
    // Any mode other than night gives the day tag.
    return m_displayMode == displayModeNight ? nightModeTag : dayModeTag;
}

void guiSettings_t::setUtcOffset(int seconds)
{
    m_utcOffset = seconds;
    emit utcOffsetChanged(seconds);
}

void guiSettings_t::setLatLonFormat(vorn_common_qt::latLonFormat_t format)
{
    m_latLonFormat = format;
    emit latLonFormatChanged(format);
}

void guiSettings_t::setDistanceUnit(vorn_common_qt::distanceUnit_t unit)
{
    m_distanceUnit = unit;
    emit distanceUnitChanged(unit);
}

void guiSettings_t::setSpeedUnit(vorn_common_qt::speedUnit_t unit)
{
    m_speedUnit = unit;
    emit speedUnitChanged(unit);
}

void guiSettings_t::setBackgroundColor(const QColor &colour)
{
    // An invalid colour is dropped, but the signal still goes out with the colour that stays in
    // force.
    if (colour.isValid())
        m_background = colour;
    emit backgroundColorChanged(m_background);
}

void guiSettings_t::setGridColor(const QColor &colour)
{
    if (colour.isValid())
        m_grid = colour;
    emit gridColorChanged(m_grid);
}

void guiSettings_t::setTextColor(const QColor &colour)
{
    if (colour.isValid())
        m_text = colour;
    emit textColorChanged(m_text);
}

void guiSettings_t::setDisplayMode(displayMode_t mode)
{
    // A value outside the two modes, such as one cast from a number, leaves the mode as it was;
    // the signal then reports the old one.
    if (mode == displayModeDay || mode == displayModeNight)
        m_displayMode = mode;
    emit displayModeChanged(m_displayMode);
}

void guiSettings_t::setGeneralAlertSoundSettings(const alertSoundSettings_t &sound)
{
    m_generalSound = sound;
    emit generalAlertSoundSettingsChanged(sound);
}

void guiSettings_t::setQualityAlertSoundSettings(const alertSoundSettings_t &sound)
{
    m_qualitySound = sound;
    emit qualityAlertSoundSettingsChanged(sound);
}

} // namespace vorn_common_qt_gui
