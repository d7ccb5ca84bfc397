// A misket device added in the application framework and opened on the
// device server's pseudo-terminal, with the receiver emulator on the far
// side: the device window loads the misket device-GUI plug-in, its menu
// lists the receiver pages, and a page opened from it shows the live
// receiver.

#include "vorn-message-misket/deviceInfoMisket.h"

#include "vorn_common_qt_gui/tarselDeviceGui.h"

#include "misket_stateful_receiver.h"
#include "qt/app_session.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarsel;
using namespace vorn_common_qt;

class misketDeviceWindowE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::misket_stateful_receiver_t emu;

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void pagesInTheDeviceWindowMenu()
    {
        hobrak_test::app_session_t<hobrak_test::misket_stateful_receiver_t> s(emu);
        QString err = s.start();
        QVERIFY2(err.isEmpty(), qPrintable(err));
        err = s.add_device(deviceInfoMisket_t::instance().desc(), "Rover");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        device_t* device = s.device;
        const auto runUntil = [&](const std::function<bool()>& pred, int ms) { return s.run_until(pred, ms); };
        QVERIFY(runUntil([&] { return device->deviceGui() && !device->deviceGui()->menu()->isEmpty(); }, 20000));

        QStringList titles;
        for (QAction* a : device->deviceGui()->menu()->actions())
            titles << a->text();
        for (const char* t : {"Solution Control...", "Corrections Receiver...", "RTK Configuration...",
                              "Differential Configuration...", "Navigation Modes...", "Antenna Information..."})
            QVERIFY2(titles.contains(t), qPrintable(titles.join("|")));

        QAction* solution = device->deviceGui()->menu()->actions().at(titles.indexOf("Solution Control..."));
        solution->setEnabled(true);
        solution->trigger();
        QWidget* page = nullptr;
        for (auto* p : device->deviceGui()->pageGroup()->pages())
            if (p->title() == "Solution Control...")
                page = p->widget();
        QVERIFY(page && page->isVisible());
        auto* datum = page->findChild<QLabel*>("datumLabel");
        QVERIFY(runUntil([&] { return datum->text() == "WGS84"; }, 30000));
        const QString shots = hobrak_test::screenshot_dir();
        page->grab().save(shots + "/misket-device-window-solution-control.png");
        device->grab().save(shots + "/misket-device-window.png");
    }
};

QTEST_MAIN(misketDeviceWindowE2eTest)
#include "misketDeviceWindowE2eTest.moc"
