// A misket device added in the application framework and opened on the
// device server's pseudo-terminal, with the receiver emulator on the far
// side: the device window loads the misket device-GUI plug-in, its menu
// lists the receiver pages, and a page opened from it shows the live
// receiver.

#include "vorn-message-misket/deviceInfoMisket.h"

#include "misket_stateful_receiver.h"
#include "qt/device_window_e2e.h"

#include <QTemporaryDir>
#include <QtTest>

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
        hobrak_test::check_device_window(
            emu, {vorn_common_qt::deviceInfoMisket_t::instance().desc(), "misket", "Solution Control...",
                  "datumLabel", "WGS84"});
    }
};

QTEST_MAIN(misketDeviceWindowE2eTest)
#include "misketDeviceWindowE2eTest.moc"
