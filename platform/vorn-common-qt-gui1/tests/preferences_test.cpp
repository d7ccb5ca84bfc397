// Alert sounds and the style manager.
#include <vorn_common_qt_gui/alertSoundSettings.h>
#include <vorn_common_qt_gui/styleManager.h>

#include <QLabel>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace vorn_common_qt_gui;

namespace {

// A short silent 8 kHz mono WAV file.
bool writeWav(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const quint32 samples = 800;
    QByteArray d;
    auto u32 = [&d](quint32 v) { d.append(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&d](quint16 v) { d.append(reinterpret_cast<const char *>(&v), 2); };
    d.append("RIFF");
    u32(36 + samples * 2);
    d.append("WAVEfmt ");
    u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
    d.append("data");
    u32(samples * 2);
    d.append(QByteArray(samples * 2, '\0'));
    return f.write(d) == d.size();
}

} // namespace

class preferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void alertSoundValue();
    void alertSoundSilentWhenItCannotPlay();
    void styleSheetsByTags();
};

void preferencesTest::alertSoundValue()
{
    alertSoundSettings_t sound(true, QString(), 1);
    QVERIFY(sound.enabled());
    QCOMPARE(sound.interval(), 1);
    sound.setSoundFile("/x/general_alarm.wav");
    sound.setInterval(5);
    sound.setEnabled(false);
    alertSoundSettings_t copy = sound;
    QCOMPARE(copy, sound);
    QCOMPARE(copy.soundFile(), QString("/x/general_alarm.wav"));
    QCOMPARE(copy.interval(), 5);
    QVERIFY(!copy.enabled());
    copy.setInterval(-3);
    QCOMPARE(copy.interval(), 0);
    QVERIFY(copy != sound);
}

void preferencesTest::alertSoundSilentWhenItCannotPlay()
{
    QTemporaryDir dir;
    const QString wav = dir.filePath("general_alarm.wav");
    QVERIFY(writeWav(wav));
    QVERIFY(!alertSoundSettings_t(false, wav, 1).playSound());            // disabled
    QVERIFY(!alertSoundSettings_t(true, QString(), 1).playSound());       // no file set
    QVERIFY(!alertSoundSettings_t(true, dir.filePath("gone.wav"), 1).playSound());
    // With a file it plays exactly when there is somewhere to play it.
    QCOMPARE(alertSoundSettings_t(true, wav, 1).playSound(),
             !QMediaDevices::audioOutputs().isEmpty());
}

void preferencesTest::styleSheetsByTags()
{
    styleManager_t *sm = styleManager_t::get();
    QCOMPARE(styleManager_t::get(), sm);
    sm->setSheet({"day"}, "QLabel { color: black; }");
    sm->setSheet({"day", widgetQuality_t::badString}, "QLabel { background: red; }");
    sm->setSheet({"night", widgetQuality_t::badString}, "QLabel { background: maroon; }");
    sm->setGlobalTags({"day"});

    QLabel plain, bad;
    sm->setWidgetTags(&plain, {});
    sm->setWidgetTags(&bad, {widgetQuality_t::badString});
    QCOMPARE(plain.styleSheet(), QString("QLabel { color: black; }"));
    QCOMPARE(bad.styleSheet(), QString("QLabel { background: red; }"));

    // A mode switch re-styles the registered widgets.
    styleTags_t tags = sm->globalTags();
    tags.remove("day");
    tags.insert("night");
    sm->setGlobalTags(tags);
    QCOMPARE(bad.styleSheet(), QString("QLabel { background: maroon; }"));
    QCOMPARE(plain.styleSheet(), QString());
    // A sheet registered again under the same tags replaces the old one.
    sm->setSheet({"night", widgetQuality_t::badString}, "QLabel { background: purple; }");
    QCOMPARE(bad.styleSheet(), QString("QLabel { background: purple; }"));
    {
        QLabel temporary;
        sm->setWidgetTags(&temporary, {widgetQuality_t::goodString});
    }
    sm->setGlobalTags({"day"}); // the destroyed label is gone from the list
    QCOMPARE(widgetQuality_t::warnString, QString("warn"));
}

QTEST_MAIN(preferencesTest)
#include "preferences_test.moc"
