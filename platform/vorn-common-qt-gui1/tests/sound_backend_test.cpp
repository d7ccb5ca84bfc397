// The sound back end's line about a missing sound server stays off the
// terminal: it goes on as a debug line of "tarsel.sound", shown only when
// that category is turned on; every other message is passed on unchanged.
// The program runs with a sound server address that leads nowhere, so the
// back end's own line comes as it does on a machine without sound.

#include "vorn_common_qt_gui/alertSoundSettings.h"
#include "vorn_common_qt_gui/soundBackendLog.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorn_common_qt_gui;

namespace {

struct line_t
{
    QtMsgType type;
    QString category;
    QString text;
};

QList<line_t> &lines()
{
    static QList<line_t> l;
    return l;
}

// Stands for the terminal: what reaches the handler before ours.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    lines() << line_t{type, QString::fromLatin1(context.category ? context.category : ""), text};
}

QList<line_t> withText(const QString &start)
{
    QList<line_t> found;
    for (const line_t &l : std::as_const(lines()))
        if (l.text.startsWith(start))
            found << l;
    return found;
}

bool writeWav(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    const quint32 samples = 800;
    s.writeRawData("RIFF", 4);
    s << quint32(36 + samples * 2);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    s.writeRawData("data", 4);
    s << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        s << qint16(0);
    return true;
}

} // namespace

class soundBackendTest : public QObject
{
    Q_OBJECT

private slots:
    // after the test library's own handler, as the application installs
    // it over the toolkit's
    void initTestCase()
    {
        qInstallMessageHandler(capture);
        routeSoundBackendMessages();
    }

    void init()
    {
        lines().clear();
        QLoggingCategory::setFilterRules(QString());
    }

    // The line, as the back end writes it: off the terminal by default, a
    // debug line of "tarsel.sound" when asked for; lines of the program and
    // lines of other categories go through as they were.
    void theBackendsLineIsRouted_data()
    {
        QTest::addColumn<bool>("soundDebug");
        QTest::newRow("by default") << false;
        QTest::newRow("tarsel.sound.debug=true") << true;
    }
    void theBackendsLineIsRouted()
    {
        QFETCH(bool, soundDebug);
        if (soundDebug)
            QLoggingCategory::setFilterRules(QStringLiteral("tarsel.sound.debug=true"));
        qWarning("PulseAudioService: pa_context_connect() failed");
        qWarning("device window %s not found", "Rover");
        qCWarning(soundLog, "PulseAudioService: a line the program writes itself");
        const QList<line_t> backend = withText("PulseAudioService: pa_context_connect");
        if (soundDebug) {
            QCOMPARE(backend.size(), 1);
            QCOMPARE(backend[0].type, QtDebugMsg);
            QCOMPARE(backend[0].category, QStringLiteral("tarsel.sound"));
        } else {
            QCOMPARE(backend.size(), 0);
        }
        const QList<line_t> other = withText("device window Rover not found");
        QCOMPARE(other.size(), 1);
        QCOMPARE(other[0].type, QtWarningMsg);
        QCOMPARE(other[0].category, QStringLiteral("default"));
        const QList<line_t> own = withText("PulseAudioService: a line the program");
        QCOMPARE(own.size(), 1);
        QCOMPARE(own[0].type, QtWarningMsg);
    }

    // The program's first alarm sound reaches the back end, which finds no
    // sound server here: nothing of it is written as a warning (its line is
    // in "tarsel.sound"), and the sound is not played.
    void theFirstSoundWithoutAServerWarnsNothing()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tarsel.sound.debug=true"));
        QTemporaryDir dir;
        const QString wav = dir.filePath("general_alarm.wav");
        QVERIFY(writeWav(wav));
        const bool played = alertSoundSettings_t(true, wav, 1).playSound();
        const bool noSound = QMediaDevices::audioOutputs().isEmpty();
        QCOMPARE(played, !noSound);
        for (const line_t &l : std::as_const(lines()))
            QVERIFY2(l.type != QtWarningMsg && l.type != QtCriticalMsg, qPrintable(l.category + ": " + l.text));
        // the back end did say it, where it is asked for
        if (noSound) {
            const QList<line_t> backend = withText("PulseAudioService: ");
            QVERIFY(!backend.isEmpty());
            QCOMPARE(backend[0].category, QStringLiteral("tarsel.sound"));
        }
    }
};

int main(int argc, char **argv)
{
    // a sound server address that leads nowhere: the back end cannot
    // connect, as on a machine without sound
    QTemporaryDir runtime;
    qputenv("PULSE_SERVER", ("unix:" + runtime.path() + "/no-server").toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QApplication app(argc, argv);
    soundBackendTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sound_backend_test.moc"
