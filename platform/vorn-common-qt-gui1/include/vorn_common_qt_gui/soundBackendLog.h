#pragma once

#include <QLoggingCategory>

namespace vorn_common_qt_gui {

// The sound back end of the toolkit says so on the terminal when it finds
// no sound server, the first time the program reaches it (at the first
// alarm): "PulseAudioService: pa_context_connect() failed", a warning of
// the toolkit's default category. Nothing is wrong with the program then:
// alarms are shown, not heard.
//
// Installed once at start, before the first sound: such a line of the back
// end goes on as a debug line of the category "tarsel.sound" (off unless
// QT_LOGGING_RULES="tarsel.sound.debug=true"); every other message goes to
// the handler that was there before, unchanged.
void routeSoundBackendMessages();

// The category the back end's lines go to.
const QLoggingCategory &soundLog();

} // namespace vorn_common_qt_gui
