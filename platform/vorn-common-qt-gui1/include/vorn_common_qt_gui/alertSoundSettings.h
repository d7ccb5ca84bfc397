#pragma once

#include <QString>

namespace vorn_common_qt_gui {

// An alert sound: whether it sounds, the sound file (a WAV file path) and
// the interval in seconds at which an alarm that stays on repeats it.
class alertSoundSettings_t
{
public:
    alertSoundSettings_t(bool enabled = true, const QString &soundFile = QString(),
                         int interval = 1);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    QString soundFile() const { return m_soundFile; }
    void setSoundFile(const QString &path) { m_soundFile = path; }
    int interval() const { return m_interval; }
    // Negative intervals are taken as 0.
    void setInterval(int seconds) { m_interval = seconds < 0 ? 0 : seconds; }

    // Plays the sound once when enabled and the file exists. Returns false,
    // silently, when disabled, without a file, or without an audio output.
    bool playSound() const;

    bool operator==(const alertSoundSettings_t &other) const;
    bool operator!=(const alertSoundSettings_t &other) const { return !(*this == other); }

private:
    bool m_enabled;
    QString m_soundFile;
    int m_interval;
};

} // namespace vorn_common_qt_gui
