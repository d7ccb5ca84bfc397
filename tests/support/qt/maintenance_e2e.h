// Maintenance from the pages, end to end, for every family whose driver
// runs the misket line's bootloaders and web loader: the firmware update
// page and the web interface page, on a device that the real device server
// runs on its pseudo-terminal, drive the driver's updater and uploader
// against the receiver emulator. The pages show the progress as the driver
// reports it and the result; the receiver comes back afterwards. Each
// check is a Qt Test check: the caller's test function ends at the first
// that fails.
#pragma once

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn/webui_pkg.h"

#include "firmware_package_maker.h"
#include "receiver_loaders.h"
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

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace hobrak_test::maintenance_e2e {

inline QMessageBox* shown_box(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return qobject_cast<QMessageBox*>(w);
    return nullptr;
}

// The percent texts a label showed, one per progress report.
struct percent_log_t {
    QStringList shown;
    bool between() const
    {
        for (const QString& s : shown)
            if (s != "0.00%" && s != "100.00%")
                return true;
        return false;
    }
};

// The test folder's environment; the emulated receiver restarts quickly.
template <class Emulator>
QString prepare(const QTemporaryDir& dir, Emulator& emu)
{
    emu.loaders().set_reboot_ms(300);
    return prepare_e2e_environment(dir);
}

// A family's page on a device that the driver runs (no page when the
// start failed), and the wait that lets the emulator answer meanwhile.
template <class Session, class Page, class Emulator>
struct live_page_t {
    Emulator& emu;
    Session s;
    QString error;
    std::unique_ptr<Page> page;

    live_page_t(Emulator& e, const char* driver) : emu(e), s(e), error(s.start(driver))
    {
        if (error.isEmpty())
            page = std::make_unique<Page>(s.device);
    }
    bool until(const std::function<bool()>& pred, int ms) { return run_until(emu, pred, ms); }
};

// A package of NAV and PIOAPP of the family's product, chosen through the
// page's selector, loaded under the port lock; the success box's OK power
// cycles the receiver. Session is a controller_session_t, started here on
// the driver.
template <class Session, class Page, class Selector, class Emulator>
void firmware_update_from_the_page(Emulator& emu, const char* driver, const QString& dir, std::uint8_t product,
                                   const QString& shot)
{
    live_page_t<Session, Page, Emulator> live(emu, driver);
    QVERIFY2(live.error.isEmpty(), qPrintable(live.error));
    auto& s = live.s;
    Page& page = *live.page;
    page.resize(600, 560);
    page.show();
    auto* stack = page.template findChild<QStackedWidget*>("stackedWidget");
    // Reached through USB1: the page opens for an update.
    QVERIFY(live.until([&] { return stack->currentWidget()->objectName() == "packagePage"; }, 30000));

    std::map<std::uint32_t, std::string> nav, pio;
    package_style_t style = quintar_style;
    style.product = product;
    const QString path = dir + "/update.srec";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(fw_component_as(style, 2, 0x10000, 40, 64, &nav) +
                                         fw_component_as(style, 6, 0x20000, 12, 32, &pio)));
    file.close();
    page.template findChild<Selector*>()->handleFileSelected(path);
    auto* start = page.template findChild<QPushButton*>("startUpdateButton");
    QVERIFY(start->isEnabled());

    percent_log_t percents;
    QObject context;  // ends the connections before what they write to
    auto* percent = page.template findChild<QLabel*>("percentLabel");
    QObject::connect(s.device, &vorn_common_qt::remoteDevice_t::firmwareUpdateProgressUpdated, &context,
                     [&] { percents.shown << percent->text(); });
    start->click();
    auto* status = page.template findChild<QLabel*>("statusLabel");
    QVERIFY2(live.until([&] { return shown_box("firmwareSuccessBox") || shown_box("firmwareFailureBox"); }, 120000),
             qPrintable(status->text()));
    QVERIFY2(shown_box("firmwareSuccessBox"), qPrintable(status->text()));
    QCOMPARE(status->text(), QString("Update complete"));
    QVERIFY2(percents.between(), qPrintable(percents.shown.join(' ')));
    page.grab().save(screenshot_dir() + "/" + shot + ".png");
    using L = misket_loaders_t;
    QCOMPARE(emu.loaders().memory[L::main_boot], nav);
    QCOMPARE(emu.loaders().memory[L::pio_boot], pio);
    // The port is given back, and the receiver with it: the driver sets
    // the link up again and queries the receiver.
    QVERIFY(live.until([&] { return s.pty->lockState() == vorn_common_qt::portUnlocked; }, 30000));
    const std::size_t after = emu.received().size();
    QVERIFY(live.until([&] { return emu.received().find("[DATUM]", after) != std::string::npos; }, 60000));
    // The box's OK power-cycles the receiver.
    shown_box("firmwareSuccessBox")->button(QMessageBox::Ok)->click();
    QVERIFY(live.until([&] { return emu.received().find("[SHUTDOWN]", after) != std::string::npos; }, 30000));
    page.template findChild<QDialogButtonBox*>("progressButtonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(stack->currentWidget()->objectName(), QString("packagePage"));
}

// A web package of two files uploaded from the page: every file where the
// web loader keeps it, the cancel button offered while it runs, and the
// receiver back on USB1 afterwards.
template <class Session, class Page, class Emulator>
void web_upload_from_the_page(Emulator& emu, const char* driver, const QString& dir, const QString& shot)
{
    live_page_t<Session, Page, Emulator> live(emu, driver);
    QVERIFY2(live.error.isEmpty(), qPrintable(live.error));
    auto& s = live.s;
    Page& page = *live.page;
    using device_t = std::remove_pointer_t<decltype(s.device)>;
    page.resize(560, 420);
    page.show();

    const std::string html(2500, 'p');
    const std::vector<std::pair<std::string, std::string>> files = {{"index.html", html},
                                                                    {"css/site.css", "body{color:red}"}};
    const QString path = dir + "/site.vwp";
    vorn::webui_pkg_writer_t w;
    QVERIFY(w.open(path.toStdString()));
    for (const auto& f : files)
        QVERIFY(w.add_file(f.first, f.second.data(), std::uint32_t(f.second.size())));
    QVERIFY(w.finish());

    percent_log_t percents;
    bool cancelSeen = false;
    QObject context;  // ends the connections before what they write to
    auto* percent = page.template findChild<QLabel*>("uploadPercentLabel");
    QObject::connect(s.device, &device_t::webUiUploadPercentUpdated, &context,
                     [&] { percents.shown << percent->text(); });
    auto* cancel = page.template findChild<QPushButton*>("cancelUploadButton");
    QObject::connect(s.device, &device_t::webUiUploadStateUpdated, &context,
                     [&] { cancelSeen = cancelSeen || cancel->isEnabled(); });
    QMetaObject::invokeMethod(&page, "startUpload", Q_ARG(QString, path));
    auto* status = page.template findChild<QLabel*>("uploadStatusLabel");
    QVERIFY2(live.until([&] { return status->text() == "Upload Complete"; }, 120000), qPrintable(status->text()));
    QVERIFY(cancelSeen);
    QVERIFY(!cancel->isEnabled());
    QVERIFY(page.template findChild<QPushButton*>("selectPackageButton")->isEnabled());
    QVERIFY2(percents.between(), qPrintable(percents.shown.join(' ')));
    for (const auto& f : files) {
        const auto it = emu.loaders().web_files.find("A:/WEB/ZOD/" + f.first);
        QVERIFY(it != emu.loaders().web_files.end());
        QCOMPARE(it->second, f.second);
    }
    // The receiver is back: the driver queries it again, and the page
    // learns the port it is reached through (USB1: the switch is offered,
    // no warning).
    const std::size_t after = emu.received().size();
    QVERIFY(live.until([&] { return emu.received().find("[DATUM]", after) != std::string::npos; }, 60000));
    QVERIFY(live.until([&] { return s.device->activePortValid(); }, 60000));
    QCOMPARE(int(s.device->activePort()), 4);
    QVERIFY(live.until([&] { return page.template findChild<QLabel*>("warningLabel")->isHidden(); }, 10000));
    page.grab().save(screenshot_dir() + "/" + shot + ".png");
}

} // namespace hobrak_test::maintenance_e2e
