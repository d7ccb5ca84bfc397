// A dalrek device added in the application framework and opened on the
// device server's pseudo-terminal, with the stateful dalrek receiver on the
// far side: the device window loads the dalrek device-GUI plug-in, its menu
// holds the family's nineteen pages, and the solution page opened from it
// shows the receiver's elevation mask.

#include "vorn-message-dalrek/deviceInfoDalrek.h"

#include "dalrek_stateful_receiver.h"
#include "qt/device_window_e2e.h"

#include <QTemporaryDir>
#include <QtTest>

class dalrekDeviceWindowE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::dalrek_stateful_receiver_t emu;

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void nineteenPagesInTheDeviceWindowMenu()
    {
        emu.set("NAVELEVMASK", "15.000000");
        hobrak_test::check_device_window(
            emu, {vorn_common_qt::deviceInfoDalrek_t::instance().desc(), "dalrek", "Solution Control...",
                  "elevationMaskLabel", "15.0"});
    }
};

QTEST_MAIN(dalrekDeviceWindowE2eTest)
#include "dalrekDeviceWindowE2eTest.moc"
