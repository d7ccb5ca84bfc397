/*
 * Plays a configured alert sound: a settings value carries the on/off flag, the file and the
 * interval, and playSound() checks the flag, the file and the audio output before it takes the
 * effect from a cache keyed by path. Settings that name the same path therefore share one effect.
 */
#include "vorn_common_qt_gui/alertSoundSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace vorn_common_qt_gui {

namespace {

// One effect per file, kept for the life of the application so a repeat
// does not reload the file.
QSoundEffect *effectFor(const QString &path)
{
    static QHash<QString, QPointer<QSoundEffect>> effects;
    // The reference points into the hash, so the assignment below stores the new effect there; an
    // entry whose effect has been destroyed reads as null and is filled again.
    QPointer<QSoundEffect> &effect = effects[path];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
    }
    return effect.data();
}

} // namespace

alertSoundSettings_t::alertSoundSettings_t(bool enabled, const QString &soundFile, int interval)
    : m_enabled(enabled), m_soundFile(soundFile), m_interval(interval < 0 ? 0 : interval)
{
}

bool alertSoundSettings_t::playSound() const
{
    if (!m_enabled || m_soundFile.isEmpty() || !QFileInfo(m_soundFile).isFile())
        return false;
    if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty())
        return false;
    QSoundEffect *effect = effectFor(m_soundFile);
    effect->play();
    return true;
}

bool alertSoundSettings_t::operator==(const alertSoundSettings_t &other) const
{
    return m_enabled == other.m_enabled && m_soundFile == other.m_soundFile &&
           m_interval == other.m_interval;
}

} // namespace vorn_common_qt_gui
