// Receiver settings files (".vst") from a device window, end to end: the
// real device server and misket driver on the server's pseudo-terminal,
// the receiver emulator on its far side. "Save Device Settings" has the
// server write the device's settings to the file chosen; "Load Device
// Settings" and a file dropped on the window have the device take them
// (settings that switch its CSV output on make the server open the file
// they name). A cancelled choice, a refused drop and a file of another
// kind ask nothing; a file that is not there, or not a settings file, is
// the server's error on that port.

#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"
#include "vorn-wire/ids.h"

#include "misket_stateful_receiver.h"
#include "qt/app_session.h"

#include <QAction>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tarsel;
using namespace vorn_common_qt;

namespace {

const int waitMs = 20000;
using emulator_t = hobrak_test::misket_stateful_receiver_t;
using session_t = hobrak_test::app_session_t<emulator_t>;

QAction *deviceAction(device_t *device, const QString &text)
{
    for (QAction *a : device->findChildren<QAction *>())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Runs the action; the file dialog it opens gets `typed` in its name field
// and is accepted (an empty `typed` cancels it). Returns the dialogs'
// titles.
QStringList chooseFile(QAction *action, const QString &typed)
{
    QStringList titles;
    QTimer typer;
    typer.setInterval(10);
    QObject::connect(&typer, &QTimer::timeout, [&] {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files)
            return;
        titles << files->windowTitle();
        if (typed.isEmpty()) {
            static_cast<QDialog *>(files)->reject();
            return;
        }
        files->findChild<QLineEdit *>("fileNameEdit")->setText(typed);
        static_cast<QDialog *>(files)->accept();
    });
    typer.start();
    action->trigger();
    typer.stop();
    return titles;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The saved settings with the device's CSV output switched on, into one
// file: loading them has the server open that file.
bool writeWithCsvOutput(const QByteArray &saved, const QString &path, const QString &csv)
{
    QByteArray out;
    for (const QByteArray &line : saved.split('\n')) {
        if (line.startsWith("csv_output_enabled="))
            out += "csv_output_enabled=true\n";
        else if (line.startsWith("csv_output_path="))
            out += "csv_output_path=" + csv.toUtf8() + "\n";
        else if (line.startsWith("csv_output_mode="))
            out += "csv_output_mode=3\n";
        else if (!line.isEmpty())
            out += line + "\n";
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

// A drag of one local file entering the window, then its drop with the
// confirmation answered; true when the window took each.
struct dropResult_t
{
    bool enterAccepted = false;
    bool dropAccepted = false;
    QStringList boxes;
};
dropResult_t dropFile(QWidget *window, const QString &path, QMessageBox::StandardButton answer)
{
    dropResult_t r;
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    r.enterAccepted = enter.isAccepted();
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            r.boxes << box->windowTitle() + "|" + box->text();
            box->button(answer)->click();
        }
    });
    answerer.start();
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(window, &drop);
    answerer.stop();
    r.dropAccepted = drop.isAccepted();
    return r;
}

} // namespace

class deviceSettingsE2eTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    emulator_t emu;

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void saveLoadAndDrop()
    {
        session_t s(emu);
        QString err = s.start(waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        err = s.add_device(s.device_type("misket"), "Rover", waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        device_t *device = s.device;
        QVERIFY(s.run_until(
            [&] {
                auto *proxy = qobject_cast<remoteMisketDevice_t *>(device->remoteDevice());
                return proxy && proxy->activePortValid();
            },
            waitMs));
        QAction *save = deviceAction(device, "Save Device Settings");
        QAction *load = deviceAction(device, "Load Device Settings");
        QVERIFY(save && load);
        QVERIFY(s.run_until([&] { return save->isEnabled() && load->isEnabled(); }, waitMs));

        // Save: the server writes the device's settings where the user chose.
        const QString files = dir.path() + "/vst";
        QVERIFY(QDir().mkpath(files));
        const QString saved = files + "/rover." + SettingsFileSuffix;
        QCOMPARE(chooseFile(save, saved), QStringList{"Save Device Settings"});
        QVERIFY2(s.run_until([&] { return fileBytes(saved).size() > 0; }, waitMs), qPrintable(saved));
        QCOMPARE(QDir::currentPath(), files);
        const QByteArray stored = fileBytes(saved);
        QVERIFY2(stored.contains('='), stored.constData());

        // Cancelled: nothing asked of the server.
        remoteController_t *controller = s.context->controllerContext()->controller();
        QSignalSpy portErrors(controller, &remoteController_t::portError);
        const QString missing = files + "/missing." + SettingsFileSuffix;
        QDir::setCurrent(dir.path());
        QCOMPARE(chooseFile(load, QString()), QStringList{"Load Device Settings"});
        QCOMPARE(QDir::currentPath(), dir.path());

        // Load: the device takes the stored settings; those of its CSV
        // output have the server open the file they name.
        QVERIFY2(stored.contains("csv_output_enabled=false"), stored.constData());
        const QString loaded = files + "/csv-on." + SettingsFileSuffix;
        const QString csv = files + "/loaded.csv";
        QVERIFY(writeWithCsvOutput(stored, loaded, csv));
        QDir::setCurrent(dir.path());
        QCOMPARE(chooseFile(load, loaded), QStringList{"Load Device Settings"});
        QVERIFY2(s.run_until([&] { return QFile::exists(csv); }, waitMs), qPrintable(csv));
        QCOMPARE(QDir::currentPath(), files);

        // A file that is not a settings file: the server's error on this
        // port, naming the file and the line.
        const QString broken = files + "/broken." + SettingsFileSuffix;
        {
            QFile f(broken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not settings\n");
        }
        QCOMPARE(chooseFile(load, broken), QStringList{"Load Device Settings"});
        QVERIFY(s.run_until([&] { return portErrors.count() > 0; }, waitMs));
        QCOMPARE(portErrors.first().at(0).toUInt(), device->port()->id());
        QCOMPARE(portErrors.first().at(1).toUInt(), unsigned(vorn_wire::req_load_device_settings));
        QVERIFY2(portErrors.first().at(2).toString().startsWith(broken + ": line 1"),
                 qPrintable(portErrors.first().at(2).toString()));
        portErrors.clear();

        // Dropped on the window: asked first; Yes loads it, as the menu does.
        const QString droppedCsv = files + "/dropped.csv";
        const QString dropped = files + "/dropped." + SettingsFileSuffix;
        QVERIFY(writeWithCsvOutput(stored, dropped, droppedCsv));
        QDir::setCurrent(dir.path());
        dropResult_t r = dropFile(device, dropped, QMessageBox::Yes);
        QVERIFY(r.enterAccepted);
        QCOMPARE(r.boxes, QStringList{"Confirm Import|Are you sure you want import this file?"});
        QVERIFY(r.dropAccepted);
        QVERIFY2(s.run_until([&] { return QFile::exists(droppedCsv); }, waitMs), qPrintable(droppedCsv));
        QCOMPARE(QDir::currentPath(), files);
        // the server answers the drops' requests in order: a file that is
        // not there, dropped next, is its error, so the good one was taken
        // without one
        QDir::setCurrent(dir.path());
        r = dropFile(device, missing, QMessageBox::Yes);
        QVERIFY(r.dropAccepted);
        QVERIFY(s.run_until([&] { return portErrors.count() > 0; }, waitMs));
        QCOMPARE(portErrors.size(), 1);
        QVERIFY(portErrors.first().at(2).toString().startsWith(missing + ": "));
        portErrors.clear();

        // No: nothing loaded. A file of another kind is not taken.
        QDir::setCurrent(dir.path());
        r = dropFile(device, missing, QMessageBox::No);
        QVERIFY(!r.dropAccepted);
        QCOMPARE(r.boxes.size(), 1);
        const QString text = files + "/notes.txt";
        {
            QFile f(text);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not settings\n");
        }
        r = dropFile(device, text, QMessageBox::Yes);
        QVERIFY(!r.enterAccepted);
        QVERIFY(!r.dropAccepted);
        QCOMPARE(QDir::currentPath(), dir.path());
        // A request the server answers in order, after what the two drops
        // would have asked: its error is the only one.
        const QString last = broken;
        QCOMPARE(chooseFile(load, last), QStringList{"Load Device Settings"});
        QStringList errors;
        QVERIFY(s.run_until(
            [&] {
                errors.clear();
                for (const auto &e : portErrors)
                    errors << e.at(2).toString();
                return !errors.filter(last + ": ").isEmpty();
            },
            waitMs));
        QCOMPARE(errors.size(), 1);
        device->grab().save(hobrak_test::screenshot_dir() + "/device-settings-file.png");
    }
};

QTEST_MAIN(deviceSettingsE2eTest)
#include "deviceSettingsE2eTest.moc"
