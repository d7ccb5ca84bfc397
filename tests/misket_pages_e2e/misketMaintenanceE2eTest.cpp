// Maintenance from the pages, end to end: the firmware update page and the
// web interface page, on a misket device that the real device server runs
// on its pseudo-terminal, drive the misket driver's updater and uploader
// against the receiver emulator's bootloader and web loader
// (qt/maintenance_e2e.h).

#include "vorn-gui-misket/misketUiFirmwareSelection.h"
#include "vorn-gui-misket/misketUiFirmwareUpdate.h"
#include "vorn-gui-misket/misketUiWebInterface.h"
#include "vorn-message-misket/remoteMisketDevice.h"

#include "misket_stateful_receiver.h"
#include "qt/maintenance_e2e.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace hobrak_test::maintenance_e2e;
using session_t = hobrak_test::controller_session_t<remoteMisketDevice_t, hobrak_test::misket_stateful_receiver_t>;

class misketMaintenanceE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::misket_stateful_receiver_t emu;

private slots:
    void initTestCase()
    {
        const QString err = prepare(dir, emu);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void firmwareUpdateFromThePage()
    {
        firmware_update_from_the_page<session_t, misketUiFirmwareUpdate_t, misketUiFirmwareSelector_t>(
            emu, "misket", dir.path(), 0, "misket-firmware-update-live");
    }

    void webUploadFromThePage()
    {
        web_upload_from_the_page<session_t, misketUiWebInterface_t>(emu, "misket", dir.path(),
                                                                    "misket-web-upload-live");
    }
};

QTEST_MAIN(misketMaintenanceE2eTest)
#include "misketMaintenanceE2eTest.moc"
