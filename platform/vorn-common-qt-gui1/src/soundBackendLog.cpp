#include "vorn_common_qt_gui/soundBackendLog.h"

#include <QAtomicPointer>
#include <QString>

#include <cstring>

namespace vorn_common_qt_gui {

Q_LOGGING_CATEGORY(soundLogCategory, "tarsel.sound", QtInfoMsg)

const QLoggingCategory &soundLog() { return soundLogCategory(); }

namespace {

// The handler in place before ours; set once, read from any thread.
QAtomicPointer<void(QtMsgType, const QMessageLogContext &, const QString &)> previousHandler;

bool isSoundBackendMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // the back end's lines carry no category of their own: they are known
    // by the name they start with
    if (type == QtFatalMsg)
        return false;
    if (context.category && std::strcmp(context.category, "default") != 0)
        return false;
    return text.startsWith(QLatin1String("PulseAudioService: "));
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QtMessageHandler previous = previousHandler.loadAcquire();
    if (!isSoundBackendMessage(type, context, text)) {
        if (previous)
            previous(type, context, text);
        return;
    }
    const QLoggingCategory &category = soundLog();
    if (!previous || !category.isDebugEnabled())
        return;
    const QMessageLogContext routed(context.file, context.line, context.function, category.categoryName());
    previous(QtDebugMsg, routed, text);
}

} // namespace

void routeSoundBackendMessages()
{
    static const bool installed = [] {
        previousHandler.storeRelease(qInstallMessageHandler(handle));
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace vorn_common_qt_gui
