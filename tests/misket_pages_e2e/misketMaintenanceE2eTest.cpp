// Maintenance from the pages, end to end: the firmware update page and the
// web interface page, on a misket device that the real device server runs
// on its pseudo-terminal, drive the misket driver's updater and uploader
// against the receiver emulator's bootloader and web loader. The pages show
// the progress as the driver reports it and the result; the receiver comes
// back afterwards.

#include "vorn-gui-misket/misketUiFirmwareSelection.h"
#include "vorn-gui-misket/misketUiFirmwareUpdate.h"
#include "vorn-gui-misket/misketUiWebInterface.h"
#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/strings.h"
#include "vorn/webui_pkg.h"

#include "firmware_package_maker.h"
#include "misket_stateful_receiver.h"
#include "qt/e2e_session.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using session_t = hobrak_test::controller_session_t<remoteMisketDevice_t, hobrak_test::misket_stateful_receiver_t>;

namespace {

QMessageBox* shownBox(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return qobject_cast<QMessageBox*>(w);
    return nullptr;
}

// The percent texts a label showed, one per progress report.
struct percentLog_t {
    QStringList shown;
    bool between() const
    {
        for (const QString& s : shown)
            if (s != "0.00%" && s != "100.00%")
                return true;
        return false;
    }
};

} // namespace

class misketMaintenanceE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::misket_stateful_receiver_t emu;

    bool runUntil(const std::function<bool()>& pred, int ms) { return hobrak_test::run_until(emu, pred, ms); }

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        emu.loaders().set_reboot_ms(300);
    }

    void firmwareUpdateFromThePage()
    {
        session_t s(emu);
        const QString err = s.start("misket");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        misketUiFirmwareUpdate_t page(s.device);
        page.resize(600, 560);
        page.show();
        auto* stack = page.findChild<QStackedWidget*>("stackedWidget");
        // Reached through USB1: the page opens for an update.
        QVERIFY(runUntil([&] { return stack->currentWidget()->objectName() == "packagePage"; }, 30000));

        std::map<std::uint32_t, std::string> nav, pio;
        const QString path = dir.filePath("update.srec");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(hobrak_test::fw_component(2, 0x10000, 40, 64, &nav) +
                                             hobrak_test::fw_component(6, 0x20000, 12, 32, &pio)));
        file.close();
        page.findChild<misketUiFirmwareSelector_t*>()->handleFileSelected(path);
        auto* start = page.findChild<QPushButton*>("startUpdateButton");
        QVERIFY(start->isEnabled());

        percentLog_t percents;
        auto* percent = page.findChild<QLabel*>("percentLabel");
        connect(s.device, &remoteDevice_t::firmwareUpdateProgressUpdated, this,
                [&] { percents.shown << percent->text(); });
        start->click();
        QVERIFY(runUntil([&] { return shownBox("firmwareSuccessBox") || shownBox("firmwareFailureBox"); }, 120000));
        auto* status = page.findChild<QLabel*>("statusLabel");
        QVERIFY2(shownBox("firmwareSuccessBox"), qPrintable(status->text()));
        QCOMPARE(status->text(), QString("Update complete"));
        QVERIFY2(percents.between(), qPrintable(percents.shown.join(' ')));
        page.grab().save(hobrak_test::screenshot_dir() + "/misket-firmware-update-live.png");
        using L = hobrak_test::misket_loaders_t;
        QCOMPARE(emu.loaders().memory[L::main_boot], nav);
        QCOMPARE(emu.loaders().memory[L::pio_boot], pio);
        // The port is given back, and the receiver with it: the driver sets
        // the link up again and queries the receiver.
        QVERIFY(runUntil([&] { return s.pty->lockState() == portUnlocked; }, 30000));
        const std::size_t after = emu.received().size();
        QVERIFY(runUntil([&] { return emu.received().find("[DATUM]", after) != std::string::npos; }, 60000));
        // The box's OK power-cycles the receiver.
        shownBox("firmwareSuccessBox")->button(QMessageBox::Ok)->click();
        QVERIFY(runUntil([&] { return emu.received().find("[SHUTDOWN]", after) != std::string::npos; }, 30000));
        page.findChild<QDialogButtonBox*>("progressButtonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(stack->currentWidget()->objectName(), QString("packagePage"));
    }

    void webUploadFromThePage()
    {
        session_t s(emu);
        const QString err = s.start("misket");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        misketUiWebInterface_t page(s.device);
        page.resize(560, 420);
        page.show();

        const std::string html(2500, 'p');
        const std::vector<std::pair<std::string, std::string>> files = {{"index.html", html},
                                                                        {"css/site.css", "body{color:red}"}};
        const QString path = dir.filePath("site.vwp");
        vorn::webui_pkg_writer_t w;
        QVERIFY(w.open(path.toStdString()));
        for (const auto& f : files)
            QVERIFY(w.add_file(f.first, f.second.data(), std::uint32_t(f.second.size())));
        QVERIFY(w.finish());

        percentLog_t percents;
        auto* percent = page.findChild<QLabel*>("uploadPercentLabel");
        connect(s.device, &remoteMisketDevice_t::webUiUploadPercentUpdated, this,
                [&] { percents.shown << percent->text(); });
        auto* cancel = page.findChild<QPushButton*>("cancelUploadButton");
        bool cancelSeen = false;
        connect(s.device, &remoteMisketDevice_t::webUiUploadStateUpdated, this,
                [&] { cancelSeen = cancelSeen || cancel->isEnabled(); });
        QMetaObject::invokeMethod(&page, "startUpload", Q_ARG(QString, path));
        auto* status = page.findChild<QLabel*>("uploadStatusLabel");
        QVERIFY2(runUntil([&] { return status->text() == "Upload Complete"; }, 120000), qPrintable(status->text()));
        QVERIFY(cancelSeen);
        QVERIFY(!cancel->isEnabled());
        QVERIFY(page.findChild<QPushButton*>("selectPackageButton")->isEnabled());
        QVERIFY2(percents.between(), qPrintable(percents.shown.join(' ')));
        for (const auto& f : files) {
            const auto it = emu.loaders().web_files.find("A:/WEB/ZOD/" + f.first);
            QVERIFY(it != emu.loaders().web_files.end());
            QCOMPARE(it->second, f.second);
        }
        // The receiver is back: the driver queries it again, and the page
        // learns the port it is reached through (USB1: the switch is
        // offered, no warning).
        const std::size_t after = emu.received().size();
        QVERIFY(runUntil([&] { return emu.received().find("[DATUM]", after) != std::string::npos; }, 60000));
        QVERIFY(runUntil([&] { return s.device->activePortValid(); }, 60000));
        QCOMPARE(int(s.device->activePort()), 4);
        QVERIFY(runUntil([&] { return page.findChild<QLabel*>("warningLabel")->isHidden(); }, 10000));
        page.grab().save(hobrak_test::screenshot_dir() + "/misket-web-upload-live.png");
    }
};

QTEST_MAIN(misketMaintenanceE2eTest)
#include "misketMaintenanceE2eTest.moc"
