// A pannix (torvel) device added in the application framework and opened
// on the device server's pseudo-terminal, with the family's stateful
// receiver on the far side: the device window loads the family's device-GUI
// plug-in, its menu holds the family's pages, and the solution page opened
// from it shows the receiver's elevation mask.

#include "vorn-gui-pannix/pxPageNames.h"
#include "vorn-message-pannix/deviceInfoPannix.h"

#include "pxEmulator.h"
#include "qt/device_window_e2e.h"

#include <QTemporaryDir>
#include <QtTest>

class pxDeviceWindowE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::px_emulator_t emu;

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void familyPagesInTheDeviceWindowMenu()
    {
        emu.set("NAVELEVMASK", "15.000000");
        hobrak_test::check_device_window(
            emu, {vorn_common_qt::PXQ_DEVICE_INFO::instance().desc(), PXG_STR(PXQ_WORD), "Solution Control...",
                  "elevationMaskLabel", "15.0"});
    }
};

QTEST_MAIN(pxDeviceWindowE2eTest)
#include "pxDeviceWindowE2eTest.moc"
